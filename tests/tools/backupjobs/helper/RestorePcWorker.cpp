// A PC starting the business program on the data folder while restores run: it connects as the
// business program does and saves sales lines of customer 000001.
// Arguments: the database file, then "hold" or a line count.
//   Prints "REFUSED" when the connect failed, else "CONNECTED"; every box shown as "MSG text".
//   hold:  saves one line per "save" line on its input, ends at "quit" or the input's end.
//   count: saves that many lines, then ends.
//   Each save prints "SAVED code" or "FAIL text".
#include <QTextStream>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "slips/store/SlipLineStore.h"
#include "support/WorkerProgram.h"

namespace {
QTextStream& out = workerOut();

void saveOne(SlipLineStore& store, int i) {
    SlipContext c;
    c.side = 1;
    c.customerCode = QStringLiteral("000001");
    c.customerText = c.customerCode;
    c.userCode = QStringLiteral("00");
    c.firstProdMsg = 0;
    SlipRow r;
    r.productCode = QStringLiteral("000101");
    r.productName = r.productCode;
    r.quantity = 1 + i % 3;
    r.dealDate = QStringLiteral("2024-03-05");
    const SlipSaveResult s = store.saveNew(c, r);
    if (s.ok)
        out << "SAVED " << s.row.code << '\n';
    else
        out << "FAIL " << QString(s.refusal).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << '\n';
    out.flush();
}
}  // namespace

int main(int argc, char** argv) {
    WorkerProgram w(argc, argv);
    const QStringList& args = w.args;
    if (args.size() < 3) return 2;
    appState().loginUserCode = QStringLiteral("00");
    appState().loginOffice = 1;
    appState().options.safetyStockAlert.set(0);
    if (!dbConnect(args[1], QString(), false, false)) {
        out << "REFUSED\n";
        out.flush();
        return 0;
    }
    out << "CONNECTED\n";
    out.flush();
    SlipLineStore store(mainDb());
    if (args[2] == QLatin1String("hold")) {
        for (int i = 0;; ++i) {
            const QString line = w.in().readLine();
            if (line.isNull() || line == QLatin1String("quit")) break;
            if (line == QLatin1String("save")) saveOne(store, i);
        }
    } else {
        const int n = args[2].toInt();
        for (int i = 0; i < n; ++i) saveOne(store, i);
    }
    dbTerminate();
    return 0;
}
