// The relay service's status answer of 10,000 invoices (CP949, as the service sends it) read
// from its file into the list window's grid, with the names, colours and the total row.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "BenchDb.h"
#include "common/Cp949.h"
#include "etax/relay/FrmTrusBill_Manage.h"
#include "grid/SpreadGrid.h"

namespace {
// Builds the whole answer as one string and converts it once at the end. The file lies in the
// caller's folder, so the returned path is good only while that QTemporaryDir lives.
QString answerFile(QTemporaryDir& dir) {
    QString t =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<ebconnector_rule>\r\n<result>\r\n");
    const char* states[] = {"30", "50", "60", "65", "99"};
    const char* nts[] = {"10", "30", "40", "20"};
    // The five states and four nts codes have no common factor, so 20 invoices in a row show every
    // pairing. Invoice 30 is dated the 3rd, with a price of 31000, a tax of 3100, status 30 and
    // nts 40. The running number also ends pubcode, which keeps it unique.
    for (int i = 0; i < 10000; ++i)
        t +=
            QStringLiteral(
                "<data pubdate=\"202603%1\" signdate=\"202603%1\" coname=\"거래처%2\" coregno=\"1208147521\" "
                "itemname1=\"콜라 외 2건\" supprice=\"%3\" tax=\"%4\" status=\"%5\" reason=\"\" nts=\"%6\" "
                "pubcode=\"ZIRI022208162517member20260317990930150000%2\"/>\r\n")
                .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                .arg(i)
                .arg(1000 * (i % 97 + 1))
                .arg(100 * (i % 97 + 1))
                .arg(QLatin1String(states[i % 5]), QLatin1String(nts[i % 4]));
    t += QStringLiteral("</result>\r\n</ebconnector_rule>\r\n");
    const QString path = dir.filePath(QStringLiteral("answer.xml"));
    QFile f(path);
    // The file is closed, and so flushed, when f goes out of scope on return, before the window
    // reads it.
    if (f.open(QIODevice::WriteOnly)) f.write(toCp949(t));
    return path;
}

void BM_TenThousandInvoicesIntoTheList(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = answerFile(dir);
    FrmTrusBill_Manage w;
    for (auto _ : state) {
        w.LoadAnswerFile(path);
        // 10,000 invoices and the total row. The same window loads the file again on each run, so
        // an exact count also shows that a load replaces the earlier rows instead of adding to
        // them.
        if (w.spList->maxRows() != 10001) state.SkipWithError("rows missing");
    }
}
}  // namespace

BENCHMARK(BM_TenThousandInvoicesIntoTheList)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
