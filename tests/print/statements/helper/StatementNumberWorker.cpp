// One PC numbering statements on a shared database file, for the two-process test.
// Arguments: the database file, the user code, the first line number, the line count.
// Says "READY" once open, waits for a line on its input, then numbers the lines W<first>.. as statements of
// three lines each, in order, and prints "NUM code number" per line ("NUM code -" when not numbered).
// The first time it finds the file locked by another it says "WAIT", and goes on waiting.
#include <sqlite3.h>

#include <QTextStream>

#include "common/messages.h"
#include "db/MainDb.h"
#include "print/statements/StatementNumbering.h"
#include "support/WorkerProgram.h"

namespace {
int onBusy(void* stream, int tries) {
    static bool told = false;
    if (!told) {
        told = true;
        auto* out = static_cast<QTextStream*>(stream);
        *out << "WAIT\n";
        out->flush();
    }
    if (tries > 60000) return 0;
    sqlite3_sleep(1);
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    WorkerProgram w(argc, argv);
    const QStringList& args = w.args;
    if (!w.open(5)) return 2;
    QTextStream& out = workerOut();
    sqlite3_busy_handler(mainDb().handle(), onBusy, &out);
    NumberingContext ctx;
    ctx.userCode = args[2];
    ctx.announce = false;
    StatementNumbering numbering(mainDb(), ctx);
    w.waitForGo();
    const int first = args[3].toInt(), n = args[4].toInt();
    for (int i = first; i < first + n; i += 3) {
        std::vector<StatementRow> rows;
        for (int k = i; k < i + 3 && k < first + n; ++k) {
            StatementRow r;
            r.slipCode = QStringLiteral("W%1").arg(k, 4, 10, QLatin1Char('0'));
            r.customerText = QStringLiteral("C00001 가나상사");
            r.ccode = QStringLiteral("C00001");
            r.dealDate = QStringLiteral("2026-03-09");
            r.ticked = true;
            rows.push_back(r);
        }
        numbering.issue(rows);
        for (const StatementRow& r : rows)
            out << "NUM " << r.slipCode << ' ' << (r.dealNo.isEmpty() ? QStringLiteral("-") : r.dealNo)
                << '\n';
        out.flush();
    }
    return 0;
}
