// Estimates on the slip benchmark's database (1,000,000 sales lines, 400 customers, 2,000
// products) with 10,000 stored estimates of 10 lines each in 2024: a line written with the head's
// amount in one transaction, an estimate of 200 lines shown in the estimate window, the same
// estimate (10 pages) from "인쇄 F7" to its preview and printed to a PDF file, an estimate of 100
// lines moved into sales, and the search list of the whole year.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "SlipBenchDb.h"
#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/HCTerm.h"
#include "estimates/EstimateMove.h"
#include "estimates/EstimatePrintLayout.h"
#include "estimates/EstimateStore.h"
#include "estimates/FrmEsti_sel.h"
#include "estimates/FrmSlip_esti.h"
#include "grid/SpreadGrid.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/preview/FrmPrintPreview.h"

namespace {

using slipbench::customerCode;
using slipbench::padded;
using slipbench::productCode;
using slipbench::productName;

constexpr int kEstimates = 10000;
constexpr int kLinesEach = 10;
constexpr int kShownLines = 200;
const QString kShown = QStringLiteral("240601000100");
const QString kMoved = QStringLiteral("240602000100");
constexpr int kMovedLines = 100;

struct Estimates {
    Estimates() {
        slipbench::database();
        Connection& db = mainDb();
        Transaction tr(db);
        PreparedStatement head = db.prepare(QStringLiteral(
            "INSERT INTO estimate_m (code, ocode, ccode, estidate, derivedate, title, amount, vattype,"
            " refer, validate, paytype, bigo, state, gcode, extra1, extra2)"
            " VALUES (?, 1, ?, ?, ?, '견적', ?, 0, '', '', '', '', 0, 0, '', '')"));
        PreparedStatement line = db.prepare(QStringLiteral(
            "INSERT INTO estimate_d (mcode, Seq, pcode, pname, pnorm, unit, qnt, price, amount, vat,"
            " dtlbigo) VALUES (?, ?, ?, ?, '', 'EA', ?, 500, ?, ?, '')"));
        auto add = [&](const QString& code, const QString& date, int cust, int lines) {
            head.bindAll({code, customerCode(cust), date, date, lines * 550.0}).exec();
            for (int s = 1; s <= lines; ++s) {
                const int p = 1 + (cust + s) % slipbench::kProducts;
                line.bindAll({code, s, productCode(p), productName(p), 1.0, 500.0, 50.0}).exec();
            }
        };
        for (int i = 0; i < kEstimates; ++i) {
            const QString date =
                QStringLiteral("2024-%1-%2").arg(padded(1 + i % 12, 2), padded(1 + i % 28, 2));
            add(QStringLiteral("24%1%2%3")
                    .arg(padded(1 + i % 12, 2), padded(1 + i % 28, 2), padded(i, 4))
                    .append(QStringLiteral("00")),
                date, i % slipbench::kCustomers, kLinesEach);
        }
        add(kShown, QStringLiteral("2024-06-01"), 0, kShownLines);
        add(kMoved, QStringLiteral("2024-06-02"), 1, kMovedLines);
        tr.commit();
    }
};

void estimates() { static Estimates e; }

// One later line of an estimate with the new amount of its head.
void BM_EstimateLineWritten(benchmark::State& state) {
    estimates();
    EstimateStore store(mainDb());
    EstimateLine l;
    l.productCode = productCode(7);
    l.name = productName(7);
    l.quantity = 2;
    l.price = 500;
    l.amount = 1000;
    l.vat = 100;
    const QString code = mainDb().scalar(QStringLiteral("SELECT MIN(code) FROM estimate_m")).toString();
    double amount = 5500;
    for (auto _ : state) {
        amount += 1100;
        if (!store.insertLine(code, l, amount)) state.SkipWithError("not written");
    }
}

// An estimate of 200 lines shown: head, customer, lines into the grid, the grand total.
void BM_EstimateShown(benchmark::State& state) {
    estimates();
    FrmSlip_esti w;
    w.resize(1100, 700);
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        w.DispData(kShown);
        QApplication::processEvents();
    }
    state.counters["rows"] = w.spList->maxRows();
    if (w.spList->maxRows() != kShownLines + 1) state.SkipWithError("wrong row count");
}

// The estimate of 100 lines into sales lines with the balance and the stock, one transaction.
void BM_EstimateMovedToSale(benchmark::State& state) {
    estimates();
    const auto record = EstimateStore(mainDb()).load(kMoved);
    if (!record) return state.SkipWithError("no estimate");
    EstimateMoveInput in;
    in.estimateCode = kMoved;
    in.customerCode = record->head.customerCode;
    in.date = QStringLiteral("2024-06-02");
    in.vatKind = EstimateVatKind::Added;
    for (const EstimateLine& l : record->lines) {
        EstimateMoveRow r;
        r.row = l.seq;
        r.productCode = l.productCode;
        r.name = l.name;
        r.quantity = l.quantity;
        r.price = l.price;
        r.amount = l.amount;
        r.vat = l.vat;
        in.rows.push_back(r);
    }
    for (auto _ : state) {
        const EstimateMoveReport r = moveEstimateToSale(mainDb(), in);
        if (!r) {
            state.SkipWithError(r.why.toStdString().c_str());
            break;
        }
    }
    state.counters["lines"] = double(in.rows.size());
}

// The search list of the year 2024: the query, the site persons and the grid filled.
void BM_EstimateSearchYear(benchmark::State& state) {
    estimates();
    appState().options.businessType.set(2);
    FrmEsti_sel w;
    w.htDate->setText1(QStringLiteral("2024-01-01"));
    w.htDate->setText2(QStringLiteral("2024-12-31"));
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        w.Refresh_Sheet();
        QApplication::processEvents();
    }
    state.counters["rows"] = w.spList->maxRows();
    if (w.spList->maxRows() < kEstimates) state.SkipWithError("wrong row count");
}

// Presses the preview's print or close button as soon as the preview is the modal window.
void answerPreview(bool print) {
    auto* t = new QTimer;
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, [t, print] {
        auto* pv = qobject_cast<FrmPrintPreview*>(QApplication::activeModalWidget());
        if (!pv) return;
        t->stop();
        t->deleteLater();
        (print ? pv->btnPrint : pv->btnClose)->click();
    });
    t->start();
}

struct PrintedWindow {
    slipbench::SilentPresenter silent;  // the PDF printer's "saved" notice
    FrmSlip_esti w;
    PrintedWindow() {
        setPresenter(&silent);
        saveSetting(QStringLiteral("Config"), QStringLiteral("A4일반_Printer"), QStringLiteral("PDF"));
        w.resize(1100, 700);
        w.show();
        QApplication::processEvents();
        w.DispData(kShown);
        QApplication::processEvents();
    }
    ~PrintedWindow() { setPresenter(nullptr); }
};

// "인쇄 F7" on the estimate of 200 lines: its 10 pages drawn into the preview, which is closed.
void BM_EstimatePreviewed(benchmark::State& state) {
    estimates();
    PrintedWindow p;
    for (auto _ : state) {
        answerPreview(false);
        p.w.btnPrint->click();
    }
    state.counters["pages"] = estimatePageCount(p.w.spList->maxRows() - 1);
}

// The same confirmed in the preview and printed to a PDF file (preview included).
void BM_EstimatePrintedToPdf(benchmark::State& state) {
    estimates();
    PrintedWindow p;
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        prnSetPdfFile(dir.filePath(QStringLiteral("estimate%1.pdf").arg(++n)));
        answerPreview(true);
        p.w.btnPrint->click();
    }
    if (prnLastPdfFile().isEmpty()) state.SkipWithError("no PDF written");
}

}  // namespace

BENCHMARK(BM_EstimatePreviewed)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_EstimatePrintedToPdf)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_EstimateMovedToSale)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_EstimateSearchYear)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_EstimateLineWritten)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_EstimateShown)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
