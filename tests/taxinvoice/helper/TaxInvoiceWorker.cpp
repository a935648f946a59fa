// One PC making tax invoices on a shared database file, for the two-process test.
// Arguments: the database file, the user code, then the customer codes whose unissued lines it
// ticks, in order. Says "READY" once open and listed, waits for a line on its input, then makes
// one invoice per line and prints "MADE code" per invoice and "STOP" when the making stopped.
#include <QTextStream>

#include "common/messages.h"
#include "db/MainDb.h"
#include "support/WorkerProgram.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/issue/TaxIssueList.h"

int main(int argc, char** argv) {
    WorkerProgram w(argc, argv);
    const QStringList& args = w.args;
    if (!w.open(4)) return 2;
    QTextStream& out = workerOut();
    TaxIssueFilter f;
    f.fromDate = QStringLiteral("2026-03-01");
    f.toDate = QStringLiteral("2026-03-31");
    f.grouping = tax::Grouping::PerLine;
    std::vector<TaxIssueRow> rows;
    for (const QString& cust : args.mid(3)) {
        f.custCode = cust;
        for (TaxIssueRow& r : listUnissuedTaxLines(mainDb(), f)) {
            r.ticked = true;
            rows.push_back(std::move(r));
        }
    }
    TaxMakeContext ctx;
    ctx.grouping = tax::Grouping::PerLine;
    ctx.issueDate = ctx.periodTo = QStringLiteral("2026-03-31");
    ctx.userCode = args[2];
    ctx.announce = false;
    w.waitForGo();
    const TaxMakeOutcome made = TaxInvoiceStore(mainDb()).make(rows, ctx);
    for (const QString& code : made.codes) out << "MADE " << code << '\n';
    if (!made.ok) out << "STOP\n";
    out << "END\n";
    out.flush();
    return 0;
}
