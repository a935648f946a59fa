// One PC processing received notes on a shared database file, for the two-process tests.
// Arguments: the database file, the user code, the note count, "mature", "discount" or "pay".
// Waits for a line on its input, then processes the notes R001.. in order and prints
// "DONE code", "SKIP code" (changed by someone else first) or "FAIL code" per note. "pay" hands
// each note over with a payment to supplier S00001; SKIP is the refusal of a note not held.
// Every box shown is printed as "MSG text".
#include <QTextStream>

#include "common/messages.h"
#include "db/MainDb.h"
#include "money/NoteProcessStore.h"
#include "money/ReceiptStore.h"
#include "support/WorkerProgram.h"

namespace {
QTextStream& out = workerOut();
}  // namespace

int main(int argc, char** argv) {
    WorkerProgram w(argc, argv);
    const QStringList& args = w.args;
    if (!w.open(5)) return 2;
    NoteProcessStore store(mainDb(), 1, args[2]);
    const NoteCashChoice cash{true, 1, 1, QStringLiteral("어음입금")};
    const NoteDiscount discount{QStringLiteral("2026-03-31"), 12, QStringLiteral("12"), FeeRounding::HalfUp,
                                QStringLiteral("국민은행")};
    w.in().readLine();
    const int n = args[3].toInt();
    for (int i = 1; i <= n; ++i) {
        const QString code = QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
        if (args[4] == QLatin1String("pay")) {
            ReceiptRecord p;
            p.side = 0;
            p.type = PayNote;
            p.subcode = code;
            p.ccode = QStringLiteral("S00001");
            p.dealdate = QStringLiteral("2026-04-01");
            p.amount = 10000000;
            p.regucode = args[2];
            const SaveResult<ReceiptRecord> saved = ReceiptStore(mainDb()).save(p, 1);
            out << (saved                                    ? "DONE "
                    : saved.refusal == noteNotHeldText(code) ? "SKIP "
                                                             : "FAIL ")
                << code << '\n';
            out.flush();
            continue;
        }
        const NoteResult r = args[4] == QLatin1String("discount") ? store.discount(code, discount, cash)
                                                                  : store.mature(code, cash);
        out << (r == NoteResult::Done        ? "DONE "
                : r == NoteResult::Unchanged ? "SKIP "
                                             : "FAIL ")
            << code << '\n';
        out.flush();
    }
    return 0;
}
