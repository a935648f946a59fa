// One PC making purchase tax invoices on a shared database file, for the two-process test.
// Arguments: the database file, the user code, the first serial, then the supplier codes whose
// unprocessed lines of March 2026 it marks. Says "READY" once listed, waits for a line on its
// input, makes the invoices and prints "MADE code" per invoice, then "END".
#include <QTextStream>

#include "common/messages.h"
#include "db/MainDb.h"
#include "support/WorkerProgram.h"
#include "taxinvoice/purchase/PurchaseTaxStore.h"

int main(int argc, char** argv) {
    WorkerProgram w(argc, argv);
    const QStringList& args = w.args;
    if (!w.open(5)) return 2;
    QTextStream& out = workerOut();
    PurchaseTaxFilter f;
    f.fromDate = QStringLiteral("2026-03-01");
    f.toDate = QStringLiteral("2026-03-31");
    std::vector<PurchaseTaxLine> lines;
    for (const QString& cust : args.mid(4)) {
        f.custCode = cust;
        for (PurchaseTaxLine& l : listUnprocessedBuyLines(mainDb(), f)) lines.push_back(std::move(l));
    }
    PurchaseMakeContext ctx;
    ctx.issueDate = QStringLiteral("2026-03-31");
    ctx.userCode = args[2];
    ctx.firstSerial = args[3].toInt();
    ctx.announce = false;
    w.waitForGo();
    const PurchaseMakeOutcome made = PurchaseTaxStore(mainDb()).make(lines, ctx);
    for (const QString& code : made.codes) out << "MADE " << code << '\n';
    out << "END\n";
    out.flush();
    return 0;
}
