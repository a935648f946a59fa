// The relay way through a publisher of the tests that keeps the requests it is handed and
// answers as scripted: the issue codes kept, "전자신고" on the rows, nothing marked on failure.
#include "taxinvoice/ETaxFixture.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/issue/TaxInvoiceDeletion.h"
#include "taxinvoice/sending/RelaySending.h"

namespace {
// Makes two invoices of three lines and hands them to RelaySending with a KeepingRelay in the
// publisher's place. A good run signs in, sends both invoices in one request and stores each issue
// code twice, in etaxpubcode of the invoice and in etaxNo2 of its rows. After a refused sign-in or
// request the run answers false and no code is stored, which is what lets takeBackTaxInvoices()
// undo the making. The rows are shared by all these steps, so makeSix() or a list of issued rows
// must come first.
struct RelayTest : ETaxTest {
    std::vector<TaxIssueRow> rows;

    // Six lines of C00002 made for the relay: two invoices of three lines.
    void makeSix() {
        // The day is also the quantity, so a line can be known by its number: the second invoice
        // starts with quantity 4.
        for (int d = 1; d <= 6; ++d)
            line({QStringLiteral("2603%1000107").arg(d, 2, 10, QLatin1Char('0')),
                  QStringLiteral("2026-03-%1").arg(d, 2, 10, QLatin1Char('0')), "C00002", "P00001", double(d),
                  1000});
        rows = listUnissuedTaxLines(mainDb(), marchFilter(tax::Grouping::PerLine));
        for (TaxIssueRow& r : rows) r.ticked = r.selectable();
        TaxMakeContext c;
        c.way = 4;
        c.grouping = tax::Grouping::PerLine;
        c.issueDate = c.periodTo = QStringLiteral("2026-03-31");
        // Six lines of one customer give two codes, as each document of this way takes three lines
        // here.
        ASSERT_EQ(TaxInvoiceStore(mainDb()).make(rows, c).codes.size(), 2);
    }
    // A NULL code reads as an empty text.
    QString pubCodeOf(const QString& code) {
        return mainDb()
            .scalar(QStringLiteral("SELECT etaxpubcode FROM taxlist_m WHERE code = ?"), {code})
            .toString();
    }
};
}  // namespace

TEST_F(RelayTest, SixLinesGoAsTwoDocumentsOfOneRequestEachWithItsCode) {
    makeSix();
    KeepingRelay relay;
    ScriptedQuestions q;
    q.replies = {false, true};  // no paper copy; show the management window
    RelaySending s(mainDb(), relay, rows, settings(), q);
    ASSERT_TRUE(s.ETax2_ST1_Main());
    EXPECT_TRUE(s.sent());
    EXPECT_FALSE(s.supplierCopy());
    EXPECT_EQ(q.manageShown, 1);
    ASSERT_EQ(relay.requests.size(), 1u);
    const std::vector<EBillRecord>& bills = relay.requests[0];
    ASSERT_EQ(bills.size(), 2u);
    // The registration number goes out without its hyphens.
    EXPECT_EQ(relay.parts, (QStringList{"2208162517|99|00", "2208162517|99|00"}));
    EXPECT_EQ(bills[0].pubCode, "PUB0001");
    EXPECT_EQ(bills[1].pubCode, "PUB0002");
    for (size_t k = 0; k < 2; ++k) {
        // Slots count from 0: the third is filled and the fourth is empty, so each document has
        // exactly three lines.
        EXPECT_EQ(bills[k].lineName[2].isEmpty(), false);
        EXPECT_TRUE(bills[k].lineName[3].isEmpty());
        // The first quantity is 1 for k = 0 and 4 for k = 1, which proves that the lines were
        // split in order.
        EXPECT_EQ(bills[k].lineQnt[0], double(3 * k + 1));
    }
    QStringList seen;  // the invoice codes in list order
    for (const TaxIssueRow& r : rows) {
        if (!r.selectable()) continue;
        if (!seen.contains(r.invoiceCode)) seen << r.invoiceCode;
        EXPECT_EQ(r.state, "전자신고");
        // The place of an invoice code among those seen is the place of its document in the
        // request, so each row must carry the issue code of its own invoice and not just any code.
        EXPECT_EQ(r.etaxNo2, bills[size_t(seen.indexOf(r.invoiceCode))].pubCode);
    }
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(pubCodeOf(seen[0]), "PUB0001");
    EXPECT_EQ(pubCodeOf(seen[1]), "PUB0002");
    EXPECT_EQ(q.asked.size(), 2);
    EXPECT_TRUE(q.asked[0].contains("공급자 보관용 종이 세금계산서"));
}

TEST_F(RelayTest, ARefusedRequestMarksNothingAndTheRunIsTakenBack) {
    makeSix();
    KeepingRelay relay;
    // The relay still keeps a request that it refuses, so one request is counted below.
    relay.accept = false;
    ScriptedQuestions q;
    RelaySending s(mainDb(), relay, rows, settings(), q);
    EXPECT_FALSE(s.ETax2_ST1_Main());
    EXPECT_FALSE(s.sent());
    EXPECT_EQ(q.warns, QStringList{processingErrorText()});
    EXPECT_EQ(relay.requests.size(), 1u);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE etaxpubcode <> ''")), 0);
    for (const TaxIssueRow& r : rows) EXPECT_TRUE(r.etaxNo2.isEmpty());
    // With no issue code stored both invoices can be taken back, and after that neither an invoice
    // nor a mark on a sale line is left.
    EXPECT_EQ(takeBackTaxInvoices(mainDb(), rows).size(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sale WHERE taxlistno <> ''")), 0);
}

TEST_F(RelayTest, AFailedSignInSendsNothing) {
    makeSix();
    KeepingRelay relay;
    relay.signedIn = false;
    ScriptedQuestions q;
    EXPECT_FALSE(RelaySending(mainDb(), relay, rows, settings(), q).ETax2_ST1_Main());
    // One attempt to sign in and no second try. The sender adds no message of its own.
    EXPECT_EQ(relay.logins, 1);
    EXPECT_TRUE(relay.requests.empty());
    EXPECT_TRUE(q.infos.isEmpty() && q.warns.isEmpty());
}

TEST_F(RelayTest, AnIssuedInvoiceOfFiveLinesIsRefusedNotSplit) {
    std::vector<TaxIssueRow> five;
    // The five rows share one invoice code. Lines of an issued invoice belong together, so the
    // sender cannot spread them over two documents as making does.
    for (int i = 0; i < 5; ++i) five.push_back(row("C00002", "콜라", 1, 100, QStringLiteral("T0005")));
    rows = list(five);
    KeepingRelay relay;
    ScriptedQuestions q;
    ETaxRunSettings s = settings();
    s.issuedView = true;
    EXPECT_FALSE(RelaySending(mainDb(), relay, rows, s, q).ETax2_ST1_Main());
    EXPECT_EQ(q.infos, QStringList{threeLinesText(4)});
    // The number of lines is checked before the sign-in, so the relay is not even called.
    EXPECT_EQ(relay.logins, 0);
    EXPECT_TRUE(relay.requests.empty());
}
