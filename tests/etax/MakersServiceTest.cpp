// The maker's e-tax service way against a real MariaDB server on 127.0.0.1 holding bill_zorim
// and bill_publish: invoices sent with their rows, the local etax and the points; the zero-points
// refusal; the same-day question; a failure after the first invoice; the remote deletion.
#include "etax/ETaxDB.h"
#include "support/ETaxTestServer.h"
#include "taxinvoice/ETaxFixture.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/issue/TaxInvoiceDeletion.h"
#include "taxinvoice/sending/MakersServiceSending.h"

namespace {
// Makes invoices in the local database, sends them with MakersServiceSending and checks both ends:
// bill_publish and the points in bill_zorim on the server, etax and the rows' state at home.
// makeTwo() fills rows, and the sender works on these same rows and writes its results into them.
// ScriptedQuestions gives the user's replies in order and keeps what was asked or told. To
// succeed, a run needs the supplier as a member with points left, and its number on the client's
// passed list, put there beforehand or by the sign-in callback.
const QString kSupplier = QStringLiteral("220-81-62517");

struct MakersServiceTest : ETaxTest {
    ETaxTestServer server;
    std::unique_ptr<ETaxMySqlClient> client;
    std::vector<TaxIssueRow> rows;
    ScriptedQuestions q;

    void SetUp() override {
        // The base fixture comes first, as the local database and the message recorder used by the
        // tests belong to it.
        ETaxTest::SetUp();
        if (!ETaxTestServer::available()) GTEST_FAIL() << ETaxTestServer::missing();
        server.create();
        client = std::make_unique<ETaxMySqlClient>();
        // deleteSentInvoice() is given no client, so it depends on the one registered here.
        setETaxDb(client.get());
    }
    void TearDown() override {
        // The shared pointer is cleared before the client is destroyed, or it would point at a
        // dead object. TearDown also runs after a failed SetUp; reset() on an empty pointer does
        // nothing then.
        setETaxDb(nullptr);
        client.reset();
        ETaxTest::TearDown();
    }
    // C00001 two lines and C00002 one line of 2026-03-02, made into two invoices.
    void makeTwo() {
        setCustomer("C00001", "compsn", "124-81-00998");
        line({"260302000107", "2026-03-02", "C00001", "P00001", 10, 1000});
        line({"260302000207", "2026-03-02", "C00001", "P00002", 5, 500});
        line({"260302000307", "2026-03-02", "C00002", "P00001", 3, 1000});
        rows = listUnissuedTaxLines(mainDb(), marchFilter(tax::Grouping::PerLine));
        // Rows that cannot be selected stay unticked, and the loops over rows in the tests pass
        // over them in the same way.
        for (TaxIssueRow& r : rows) r.ticked = r.selectable();
        TaxMakeContext c;
        c.way = 3;
        c.grouping = tax::Grouping::PerLine;
        c.issueDate = c.periodTo = QStringLiteral("2026-03-31");
        // A failed ASSERT leaves makeTwo() but not the calling test, which goes on and fails at
        // its own checks.
        ASSERT_EQ(TaxInvoiceStore(mainDb()).make(rows, c).codes.size(), 2);
    }
    MakersServiceSending sending() { return MakersServiceSending(mainDb(), *client, rows, settings(), q); }
    // An invoice that was not sent gives 0, so a value above 0 means that the server's id has been
    // kept.
    qint64 etaxOf(const QString& code) {
        return mainDb()
            .scalar(QStringLiteral("SELECT etax FROM taxlist_m WHERE code = ?"), {code})
            .toLongLong();
    }
    // There is no WHERE, so this needs exactly one member in bill_zorim.
    QString points() { return server.scalar(QStringLiteral("SELECT leftpoint FROM bill_zorim")); }
};
}  // namespace

TEST_F(MakersServiceTest, EachInvoiceIsOneRemoteRowWithItsIdKeptAndOnePointTaken) {
    makeTwo();
    server.member(kSupplier, 5);
    // the gate: a joined number goes to the sign-in window, which passes it
    q.onSignIn = [&](bool joined, const QString& regNo) {
        EXPECT_TRUE(joined);
        client->addPassMember(regNo);
    };
    q.replies = {true, false};  // send; no paper copy
    MakersServiceSending s = sending();
    ASSERT_TRUE(s.ETax_ST1_Main()) << q.infos.join("|").toStdString() << rec.texts().join("|").toStdString();
    EXPECT_TRUE(s.sent());
    EXPECT_FALSE(s.supplierCopy());
    EXPECT_EQ(q.signIns, QStringList{"login " + kSupplier});
    // Five points less one for each of the two invoices leaves 3, the figure that the last
    // question also names.
    EXPECT_EQ(points(), "3");
    EXPECT_EQ(server.scalar("SELECT COUNT(*) FROM bill_zorim WHERE lastbilldate = CURDATE()"), "1");
    EXPECT_TRUE(q.asked.last().contains(QStringLiteral("남은 충전건수: 3건")));
    ASSERT_EQ(server.scalar("SELECT COUNT(*) FROM bill_publish"), "2");
    for (const TaxIssueRow& r : rows) {
        if (!r.selectable()) continue;
        const qint64 id = etaxOf(r.invoiceCode);
        EXPECT_GT(id, 0);
        EXPECT_EQ(r.etaxNo1, QString::number(id));
        EXPECT_EQ(r.state, "메일발행");
        // The kept id is the key of the remote row, so every check below also proves that the id
        // was stored with the right invoice.
        const QString where = QStringLiteral(" FROM bill_publish WHERE idx = ") + QString::number(id);
        EXPECT_EQ(server.scalar("SELECT from_companynum" + where), kSupplier);
        EXPECT_EQ(server.scalar("SELECT irecved" + where), "1");
        // The date is held in three columns, the month with its leading zero: 2026, 03 and 31.
        EXPECT_EQ(server.scalar("SELECT CONCAT_WS('-',`year`,`month`,`day`)" + where), "2026-03-31");
    }
    // the Korean texts arrive whole through the Korean code page
    const qint64 second = etaxOf(rows[2].invoiceCode);
    const QString where = QStringLiteral(" FROM bill_publish WHERE idx = ") + QString::number(second);
    EXPECT_EQ(server.scalar("SELECT companyName" + where), "다라마트");
    EXPECT_EQ(server.scalar("SELECT chiefName" + where), "이대표");
    // The single line of C00002 is 3 pieces at 1000, which makes 3000; its second item stays an
    // empty text.
    EXPECT_EQ(server.scalar("SELECT offerPrice" + where), "3000");
    EXPECT_EQ(server.scalar("SELECT cnt_1" + where), "3");
    EXPECT_EQ(server.scalar("SELECT item_2" + where), "");
    // a second run signs in no more
    q.signIns.clear();
    EXPECT_TRUE(client->isPassMember(kSupplier));
}

TEST_F(MakersServiceTest, ZeroPointsRefuseTheFirstInvoiceWithTheServiceDesksTelephone) {
    makeTwo();
    server.member(kSupplier, 0);
    client->addPassMember(kSupplier);
    q.replies = {true};
    ETaxRunSettings s = settings();
    s.helpDeskTel = QStringLiteral("1588-0000");
    EXPECT_FALSE(MakersServiceSending(mainDb(), *client, rows, s, q).ETax_ST1_Main());
    ASSERT_EQ(q.infos.size(), 1);
    // The telephone of the run settings stands in the brackets, followed by the number of points
    // left.
    EXPECT_EQ(q.infos[0], QStringLiteral("발행가능 상태가 아닙니다.(1588-0000)\r\n\r\n남은건수: [0]"));
    EXPECT_EQ(server.scalar("SELECT COUNT(*) FROM bill_publish"), "0");
    // Neither invoice got a remote id, so both can be taken back.
    EXPECT_EQ(takeBackTaxInvoices(mainDb(), rows).size(), 2);
}

TEST_F(MakersServiceTest, ASecondInvoiceToTheSameBuyerOnTheSameDayIsAskedFor) {
    makeTwo();
    server.member(kSupplier, 10);
    client->addPassMember(kSupplier);
    // The row put in beforehand carries the buyer number of C00002 and the same date parts that
    // sending writes, month 03 included, so the second invoice meets it and the first does not.
    server.admin->real_query(QStringLiteral(
        "INSERT INTO bill_publish (from_companynum, companyNum, year, month, day) VALUES ('220-81-62517',"
        " '120-81-47521', '2026', '03', '31')"));
    q.replies = {true, false};  // send; not again the same day
    EXPECT_FALSE(sending().ETax_ST1_Main());
    ASSERT_EQ(q.asked.size(), 2);
    EXPECT_TRUE(q.asked[1].startsWith(
        QStringLiteral("같은날 같은 거래처로 1건의 전자계산서를 발행한적이 있습니다.")));
    // the first invoice (another buyer) went out; the second stopped at the question
    EXPECT_EQ(server.scalar("SELECT COUNT(*) FROM bill_publish"), "2");
    EXPECT_EQ(points(), "9");
    EXPECT_GT(etaxOf(rows[0].invoiceCode), 0);
    EXPECT_EQ(etaxOf(rows[2].invoiceCode), 0);
}

TEST_F(MakersServiceTest, AFailureAfterTheFirstInvoiceLeavesItSentAndTakesTheRestBack) {
    makeTwo();
    // One point is enough for the first invoice; the second finds 0 and is refused.
    server.member(kSupplier, 1);
    client->addPassMember(kSupplier);
    q.replies = {true};
    EXPECT_FALSE(sending().ETax_ST1_Main());
    ASSERT_EQ(q.infos.size(), 1);
    EXPECT_TRUE(q.infos[0].startsWith(QStringLiteral("발행가능 상태가 아닙니다.")));
    const QString first = rows[0].invoiceCode, second = rows[2].invoiceCode;
    const qint64 id = etaxOf(first);
    EXPECT_GT(id, 0);
    // The invoice with a remote id is left alone and just the other code comes back, so an invoice
    // already on the server does not lose its local record.
    EXPECT_EQ(takeBackTaxInvoices(mainDb(), rows), QStringList{second});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE code = ?"), {first}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE code = ?"), {second}), 0);
    EXPECT_EQ(markOf("260302000107"), first);
    // The empty mark frees the sale line to be invoiced again, while the line of the sent invoice
    // keeps its code.
    EXPECT_EQ(markOf("260302000307"), "");
    EXPECT_EQ(server.scalar("SELECT COUNT(*) FROM bill_publish"), "1");
    EXPECT_EQ(points(), "0");
}

TEST_F(MakersServiceTest, AnUnjoinedSupplierGoesToTheJoinWindowAndStopsWithoutPassing) {
    makeTwo();
    q.replies = {true};
    // No member was added and no sign-in callback is set, so nothing passes the number and the run
    // ends false without a message.
    EXPECT_FALSE(sending().ETax_ST1_Main());
    EXPECT_EQ(q.signIns, QStringList{"join " + kSupplier});
    EXPECT_TRUE(q.infos.isEmpty());
    EXPECT_EQ(server.scalar("SELECT COUNT(*) FROM bill_publish"), "0");
}

TEST_F(MakersServiceTest, TheRemoteDeletionTakesOnlyTheSendersOwnRow) {
    // The ids are given outright so that the calls below can name the rows: 7 is the supplier's, 8
    // is another sender's.
    server.admin->real_query(
        QStringLiteral("INSERT INTO bill_publish (idx, from_companynum) VALUES (7, '220-81-62517'),"
                       " (8, '120-81-47521')"));
    EXPECT_FALSE(deleteSentInvoice(8, kSupplier));
    // The id exists but the sender differs. Both must match, and the row must survive this call
    // for the next one to delete it.
    EXPECT_FALSE(deleteSentInvoice(7, QStringLiteral("120-81-47521")));
    EXPECT_TRUE(deleteSentInvoice(7, kSupplier));
    EXPECT_FALSE(deleteSentInvoice(7, kSupplier));  // already gone
    EXPECT_EQ(server.scalar("SELECT GROUP_CONCAT(idx) FROM bill_publish"), "8");
}
