// Typing sales lines into the slip window on a database of 1,000,000 sales lines: for each of
// 100 lines the product code, Enter, the quantity and Enter, through QTest keys, each line
// stored with its balance, stock and totals as a person types it. The firm keeps no delivery
// vehicles, so Enter on a stored line comes back to the product column of the entry row.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <string>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "SlipBenchDb.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadGrid.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "master/products/ProductWindows.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipWindows.h"
#include "slips/edit/SlipColumns.h"

namespace {

using slipbench::database;
constexpr int kTyped = 100;

void typeKeys(SpreadGrid& g, const QString& s) {
    for (QChar c : s) {
        QWidget* target = g.isEditing() ? g.indexWidget(g.currentIndex()) : nullptr;
        if (!target) target = &g;
        const Qt::Key k = c.unicode() < 128 ? Qt::Key(QTest::asciiToKey(char(c.unicode()))) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, target, k, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, k, QString(c), Qt::NoModifier);
    }
}

// A dialog the typing opened (a picker or question the run did not expect) is closed, and the
// run fails naming it, instead of waiting for an answer that never comes.
struct DialogWatch {
    QTimer timer;
    QString opened;
    DialogWatch() {
        timer.setInterval(200);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            if (opened.isEmpty()) opened = QString::fromLatin1(m->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        });
        timer.start();
    }
};

void pressEnter(SpreadGrid& g) {
    QWidget* target = g.isEditing() ? g.indexWidget(g.currentIndex()) : nullptr;
    QTest::keyClick(target ? target : &g, Qt::Key_Return);
    QApplication::processEvents();
}

// 100 lines typed: product code, Enter, quantity, Enter.
void BM_SlipTyping100Lines(benchmark::State& state) {
    database();
    registerCustomerWindows();
    registerOfficeWindows();
    registerProductWindows();
    registerSlipWindows();
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표커서탭설정"), QStringLiteral("pname;qnt"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표수정묻지않기"), QStringLiteral("1"));
    appState().options.useDeliveryCar.set(false);
    DialogWatch watch;
    static int day = 0;  // on from the last repetition
    for (auto _ : state) {
        state.PauseTiming();
        // each run on a day of its own in the year the books fill, so that the totals refresh
        // after each line sums the customer's filled day, month and year
        ++day;
        auto w = std::make_unique<FrmSlip_sale>();
        w->resize(1200, 700);
        w->InitForm(1, QStringLiteral("C00007"), QStringLiteral("거래처7"),
                    QStringLiteral("2024-%1-%2")
                        .arg(1 + (day / 28) % 12, 2, 10, QLatin1Char('0'))
                        .arg(1 + day % 28, 2, 10, QLatin1Char('0')),
                    QString());
        w->show();
        w->activateWindow();
        QApplication::processEvents();
        SpreadGrid& g = *w->spList;
        g.setFocus();
        g.setActiveCell(slipcol::PName, g.maxRows());
        QApplication::processEvents();
        const int before = g.maxRows();
        state.ResumeTiming();
        for (int i = 0; i < kTyped && watch.opened.isEmpty(); ++i) {
            if (g.activeCol() != slipcol::PName || g.activeRow() != g.maxRows()) {
                state.SkipWithError("the cursor is not on the product column of the entry row");
                break;
            }
            typeKeys(g, slipbench::productCode(1 + (i * 37) % slipbench::kProducts));
            pressEnter(g);
            typeKeys(g, QString::number(1 + i % 9));
            pressEnter(g);
        }
        state.PauseTiming();
        if (!watch.opened.isEmpty()) {
            static std::string message;
            message = "typing opened " + watch.opened.toStdString();
            state.SkipWithError(message.c_str());
        } else if (g.maxRows() != before + kTyped)
            state.SkipWithError("lines were not stored");
        else if (w->spSum->getNumber(2, 3) <= 0)
            state.SkipWithError("no year total");
        w.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_SlipTyping100Lines)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(benchspread::spread3);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
