// One PC making tax invoices on a shared database file, for the two-process test.
// Arguments: the database file, the user code, then the customer codes whose unissued lines it
// ticks, in order. Says "READY" once open and listed, waits for a line on its input, then makes
// one invoice per line and prints "MADE code" per invoice and "STOP" when the making stopped.
#include <QCoreApplication>
#include <QTextStream>

#include "common/messages.h"
#include "db/MainDb.h"
#include "support/PrintingPresenter.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/issue/TaxIssueList.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 2;
    QTextStream out(stdout);
    PrintingPresenter presenter(out);
    setPresenter(&presenter);
    mainDb().open(args[1]);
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
    out << "READY\n";
    out.flush();
    QTextStream in(stdin);
    in.readLine();
    const TaxMakeOutcome made = TaxInvoiceStore(mainDb()).make(rows, ctx);
    for (const QString& code : made.codes) out << "MADE " << code << '\n';
    if (!made.ok) out << "STOP\n";
    out << "END\n";
    out.flush();
    setPresenter(nullptr);
    mainDb().close();
    return 0;
}
