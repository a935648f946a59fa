// The tax invoice window's relay issue through the module and a stand-in connector: one
// request of both invoices, each invoice's issue code stored, nothing stored on a refusal.
#include <QDir>

#include "StandInConnector.h"
#include "taxinvoice/ETaxFixture.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/sending/RelaySending.h"

namespace {
// Issues two tax invoices from made-up sales lines through RelaySending, with a scripted connector
// in place of the real one. SetUp inserts the lines, ticks the selectable ones and makes the
// invoices, so a test body begins with invoices that have no issue code yet. A test then checks
// the connector's calls and request text on one side and the codes in the database on the other.
struct IssuingTest : ETaxTest {
    std::vector<TaxIssueRow> rows;
    StandInScript s;
    QDateTime clock{QDate(2026, 3, 31), QTime(14, 5, 9)};
    // Declared after s, which its factory is built on. The clock is read at each call through the
    // lambda, so codes and file names carry the fixed time.
    TrusBill bill{standInFactory(s), appState().programFolder, [this] { return clock; }};
    int windows = 0;

    void SetUp() override {
        ETaxTest::SetUp();
        // Stands in for the log-in window: it counts its openings and logs in at once with the
        // flag it was given.
        bill.setLoginWindow([this](int flag) {
            ++windows;
            bill.TrusBillLogin(QStringLiteral("zorim"), QStringLiteral("pw"), flag);
        });
        // arg() accepts two digits after the percent sign, so the marker in the first text is %10:
        // d = 1 gives 26030100107.
        for (int d = 1; d <= 4; ++d)
            line({QStringLiteral("2603%1000107").arg(d, 2, 10, QLatin1Char('0')),
                  QStringLiteral("2026-03-%1").arg(d, 2, 10, QLatin1Char('0')), "C00002", "P00001", double(d),
                  1000});
        rows = listUnissuedTaxLines(mainDb(), marchFilter(tax::Grouping::PerLine));
        for (TaxIssueRow& r : rows) r.ticked = r.selectable();
        TaxMakeContext c;
        c.way = 4;
        c.grouping = tax::Grouping::PerLine;
        c.issueDate = c.periodTo = QStringLiteral("2026-03-31");
        // Four sales lines become two invoices. If that fails, GoogleTest skips the test body,
        // which depends on it.
        ASSERT_EQ(TaxInvoiceStore(mainDb()).make(rows, c).codes.size(), 2);
    }
    QStringList storedCodes() {
        QStringList l;
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT etaxpubcode FROM taxlist_m ORDER BY code"));
        for (int r = 0; r < rs.rowCount(); ++r) l << rs.text(r, 0);
        return l;
    }
};
}  // namespace

TEST_F(IssuingTest, BothInvoicesGoInOneRequestAndKeepTheirCodes) {
    ScriptedQuestions q;
    q.replies = {false, false};
    RelaySending send(mainDb(), bill, rows, settings(), q);
    ASSERT_TRUE(send.ETax2_ST1_Main());
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(s.calls, (QStringList{"Login(zorim,pw,1,1)", "SendPublish(PUB_NL_V3)", "Close"}));
    // The clock's 2026-03-31 14:05:09 appears as 20260331, then 99, then 140509. A six-digit
    // running number follows, which tells the two invoices of one request apart.
    const QString stem = QStringLiteral("ZIRI022208162517zorim2026033199140509");
    EXPECT_EQ(storedCodes(), (QStringList{stem + "000001", stem + "000002"}));
    ASSERT_EQ(s.requests.size(), 1);
    const QString& t = s.requests[0];
    EXPECT_EQ(t.count(QStringLiteral("<data pubcode=")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("<data pubcode=\"") + stem + QStringLiteral("000002\"\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("<ID>2026033199140509000002</ID>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<NameText>다라마트</NameText>")));
    EXPECT_TRUE(t.contains(QStringLiteral("sms = \"01033334444\"")));
    // Two line items in each of two invoices would give four; the count covers the whole request.
    EXPECT_EQ(t.count(QStringLiteral("<TaxInvoiceTradeLineItem>")), 4);
    EXPECT_FALSE(bill.connectorOpen());
    EXPECT_TRUE(QFileInfo::exists(
        QDir(bill.xmlFolder()).filePath(QStringLiteral("20260331_140509_PubLargeEBill(PUB_NL_V3).xml"))));
}

// The scripted 4 is the connector's result and comes back as the error number in the message
// title. Both invoices keep an empty code, and the connector is closed on this path too.
TEST_F(IssuingTest, ARefusedRequestStoresNoCode) {
    s.script(QStringLiteral("SendPublish"), 4, QStringLiteral("인증서가 올바르지 않습니다."));
    ScriptedQuestions q;
    RelaySending send(mainDb(), bill, rows, settings(), q);
    EXPECT_FALSE(send.ETax2_ST1_Main());
    EXPECT_EQ(q.warns, QStringList{processingErrorText()});
    EXPECT_EQ(storedCodes(), (QStringList{QString(), QString()}));
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries[0].title, "발행실패(오류번호: 4)");
    EXPECT_EQ(s.calls.last(), "Close");
}
