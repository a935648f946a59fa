// The delivery report on the closing benchmark's books at 1,000,000 slip lines over 24 months
// (about 41,700 lines a month, both sides), the sales lines given recipients, delivery kinds and
// waybill marks: F5 to a filled grid for the last month as lines and summed per day and customer,
// each beside a raw SQLite twin that steps its statement and builds the same rows as text cells
// (the lines summed per day and customer as the window sums them), compared with the window's
// cell by cell before it is timed, and both alternated run by run; and "송장 F9" with 1,000 ticked lines,
// from the click to the written sheet and the marked lines. Timed in CPU time of this process (the machine
// may be shared); the wall time is a counter. The timed queries follow one untimed query of
// another month.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <memory>

#include "BenchSpread.h"
#include "ClosingBooks.h"
#include "DeliverTwin.h"
#include "TwinRows.h"
#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "db/MainDb.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "reports/other/FrmRPT_Deliver.h"

namespace {

using namespace closingbooks;
constexpr int kBenchMonths = 24;

class QuietPresenter : public Presenter {
public:
    void box(Icon, const QString&, const QString&) override {}
    int ask(const QString&, const QString&, bool, int def) override { return def; }
    void floatNotice(const QString&, int) override {}
};

QString monthStart(int m) { return dayText(kFirstDay.addMonths(m)); }
QString monthEnd(int m) { return dayText(kFirstDay.addMonths(m + 1).addDays(-1)); }

void prepare(FrmRPT_Deliver& w, int sumType, int month) {
    w.InitForm(1);
    w.hcmbBPlace->setListIndex(0);
    w.hmDate->setText1(monthStart(month));
    w.hmDate->setText2(monthEnd(month));
    w.cmb1SumType->setCurrentIndex(sumType);
}

// The masters the window reads and delivery data on every sales line: a third of them issued,
// some never marked.
void giveDeliveryData(BenchDb& b) {
    b.db.exec(
        QStringLiteral("INSERT OR IGNORE INTO pclass (code, name, listview, plevel, fullpath) VALUES "
                       "('0001', '기본', 0, 2, '00010000')"));
    b.db.exec(QStringLiteral("UPDATE customer SET compalias = compname"));
    b.db.exec(QStringLiteral(
        "UPDATE sale SET dename = '수화인' || substr(code, 9), denick = substr(code, 9),"
        " dezip = '12345', deaddr1 = '서울시 강남구 테헤란로 ' || (CAST(code AS INTEGER) % 500),"
        " deaddr2 = (CAST(code AS INTEGER) % 90) || '호', detel = '02-555-' || substr(code, 9),"
        " dehp = '010-5555-' || substr(code, 9), receipttype = 1 + CAST(code AS INTEGER) % 2,"
        " delivertype = CAST(code AS INTEGER) % 5, message = '부재시 경비실',"
        " print_ox = CASE CAST(code AS INTEGER) % 7 WHEN 0 THEN NULL WHEN 1 THEN 1 WHEN 2 THEN 1"
        " ELSE 0 END, dealtime = '0930'"));
}

BenchDb& books() {
    static std::unique_ptr<BenchDb> b;
    static QTemporaryDir program;
    if (!b) {
        // the closing benchmark's month books, given their delivery data (kept copies of both
        // where the benchmarks keep their books)
        b = std::make_unique<BenchDb>(1000000, kBenchMonths);
        const QString folder = keptBooksFolder();
        const QString kept =
            folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("deliver-1000000-24-v1.db"));
        if (!kept.isEmpty() && QFile::exists(kept)) {
            const QString path = b->db.path();
            b->db.close();
            sqlite3_close_v2(b->raw);
            QFile::remove(path);
            QFile::copy(kept, path);
            b->db.open(path, Connection::Mode::ReadWrite);
            b->openRaw();
        } else {
            giveDeliveryData(*b);
            if (!kept.isEmpty()) {
                QFile::remove(kept + QStringLiteral(".part"));
                b->db.exec(QStringLiteral("VACUUM INTO ?"), {kept + QStringLiteral(".part")});
                QFile::rename(kept + QStringLiteral(".part"), kept);
            }
        }
        mainDb().open(b->db.path(), Connection::Mode::ReadWrite);
        appState().programFolder = program.path();
        appState().loginUserCode = QStringLiteral("00");
        appState().loginOffice = 1;
        static QuietPresenter quiet;
        setPresenter(&quiet);
        setExcelExportOpener([](const QString&) {});
        // a running program has its fonts, statements and grid code warm
        FrmRPT_Deliver w;
        prepare(w, 0, kBenchMonths - 2);
        w.query();
    }
    return *b;
}

void window(benchmark::State& state, int sumType) {
    books();
    FrmRPT_Deliver w;
    prepare(w, sumType, kBenchMonths - 1);
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = w.sp1List->maxRows();
    benchspread::failWhenEmpty(state, w.sp1List->maxRows());
}

// The window queried and its twin run on the window's statement, their rows compared every cell
// (the run fails when they differ).
struct WindowAndTwin {
    BenchDb& b = books();  // the books open before the window is made
    FrmRPT_Deliver w;
    std::unique_ptr<delivertwin::Twin> twin;
    // Whether the twin's rows are the window's.
    bool same(benchmark::State& state, int sumType) {
        prepare(w, sumType, kBenchMonths - 1);
        const SqlCondition st = deliverStatement(w.currentFilter());
        twin = std::make_unique<delivertwin::Twin>(b.raw, st.sql, st.params, w.rowOptions());
        w.query();
        twin->run();
        return !twinrows::failWhenDifferent(state, *w.sp1List, twin->rows);
    }
};

// The twin alone, after its rows were found to be the window's.
void rawTwin(benchmark::State& state, int sumType) {
    WindowAndTwin t;
    if (!t.same(state, sumType)) return;
    benchspread::cpuTimed(state, [&] { t.twin->run(); });
    state.counters["rows"] = double(t.twin->rows.size());
    benchspread::failWhenEmpty(state, double(t.twin->rows.size()));
}

// The window and its twin alternated run by run, the first of each pair changing, after the
// twin's rows were found to be the window's: every pair's ratio, the largest as ratio_max. Each
// side of a pair is the smaller of two runs, the sides' runs interleaved: on a shared machine a
// single run of either side can meet a burst of other work.
void pairs(benchmark::State& state, int sumType) {
    WindowAndTwin t;
    if (!t.same(state, sumType)) return;
    benchspread::alternated(
        state, [&] { t.w.query(); }, [&] { t.twin->run(); }, 7, 2);
    state.counters["rows"] = t.w.sp1List->maxRows();
    benchspread::failWhenEmpty(state, t.w.sp1List->maxRows());
}

// The same without the grid: the statement read and the row model built.
void model(benchmark::State& state, int sumType) {
    books();
    FrmRPT_Deliver w;
    prepare(w, sumType, kBenchMonths - 1);
    const DeliverFilter f = w.currentFilter();
    const DeliverRowOptions o = w.rowOptions();
    size_t lines = 0, rows = 0;
    benchspread::cpuTimed(state, [&] {
        const auto read = readDeliverLines(mainDb(), f);
        lines = read.size();
        rows = deliverRows(read, o).size();
    });
    state.counters["lines"] = double(lines);
    state.counters["rows"] = double(rows);
    benchspread::failWhenEmpty(state, double(rows));
}

// 1,000 ticked lines of the month: the sheet filled, written and the lines marked.
void waybill(benchmark::State& state) {
    BenchDb& b = books();
    FrmRPT_Deliver w;
    prepare(w, 0, kBenchMonths - 1);
    w.query();
    SpreadGrid& g = *w.sp1List;
    int ticked = 0;
    for (int r = 1; r <= g.maxRows() && ticked < 1000; ++r)
        if (!g.getText(33, r).isEmpty()) {
            g.setText(1, r, QStringLiteral("1"));
            ++ticked;
        }
    b.db.exec(QStringLiteral("UPDATE sale SET print_ox = 0 WHERE dealdate >= ?"),
              {monthStart(kBenchMonths - 1)});
    benchspread::cpuTimed(state, [&] { w.btnInvoice_Click(); });
    state.counters["ticked"] = ticked;
    benchspread::failWhenEmpty(state, ticked);
    state.counters["sheet_rows"] = w.spExcel->maxRows();
    state.counters["marked"] =
        double(b.count(QStringLiteral("SELECT COUNT(*) FROM sale WHERE print_ox = 1 AND dealdate >= ?"),
                       {monthStart(kBenchMonths - 1)}));
}

BENCHMARK_CAPTURE(window, month_lines, 0)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(rawTwin, month_lines, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(window, month_per_day_customer, 1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(rawTwin, month_per_day_customer, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(pairs, month_lines, 0)->Apply(benchspread::pairRuns);
BENCHMARK_CAPTURE(pairs, month_per_day_customer, 1)->Apply(benchspread::pairRuns);
BENCHMARK_CAPTURE(model, month_lines, 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(model, month_per_day_customer, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK(waybill)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return benchspread::anyEmpty() ? 1 : 0;
}
