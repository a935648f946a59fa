// Deleting issued invoices: the questions, one deletion per invoice, the remote record of the
// maker's service, the warning about invoices filed through the relay.
#include "TaxFixture.h"
#include "etax/ETaxDB.h"
#include "support/TempDir.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/issue/TaxInvoiceDeletion.h"

namespace {
using tax::Grouping;

// The maker's service database stood in for by a real SQLite file with its sent-invoice table.
struct FileETaxDb : ETaxDB {
    Connection db;
    explicit FileETaxDb(const QString& path) {
        db.open(path, Connection::Mode::Create);
        db.execScript(
            QStringLiteral("CREATE TABLE bill_publish (idx INTEGER PRIMARY KEY, from_companynum TEXT)"));
    }
    QString getSQLResult_ETAX(const QString& sql) override { return db.scalar(sql).toString(); }
    int sqlExecute_ETAX(const QString& sql) override { return db.exec(sql); }
    int getRecordset_ETAX(MySqlRecordsetPtr&, const QString&) override {
        ADD_FAILURE() << "remote rows";
        return 0;
    }
    qint64 sqlInsertID_ETAX() override { return 0; }
};

struct Answers : TaxDeleteQuestions {
    QStringList asked, infos, opened;
    QList<bool> replies;  // one per question, in order
    bool ask(const QString& text, bool) override {
        asked << text;
        return replies.isEmpty() ? false : replies.takeFirst();
    }
    void info(const QString& text) override { infos << text; }
    void openSite(const QString& address) override { opened << address; }
};

// The issued rows of the making: one row per invoice line, as the issued list shows them.
std::vector<TaxIssueRow> madePerLine() {
    std::vector<TaxIssueRow> rows = listUnissuedTaxLines(mainDb(), [] {
        TaxIssueFilter f;
        f.fromDate = QStringLiteral("2026-03-01");
        f.toDate = QStringLiteral("2026-03-31");
        f.grouping = Grouping::PerLine;
        return f;
    }());
    for (TaxIssueRow& r : rows) r.ticked = true;
    TaxMakeContext c;
    c.grouping = Grouping::PerLine;
    c.issueDate = c.periodTo = QStringLiteral("2026-03-31");
    EXPECT_TRUE(TaxInvoiceStore(mainDb()).make(rows, c).ok);
    return rows;
}
}  // namespace

TEST_F(TaxTest, EachInvoiceIsDeletedOnceAtItsFirstTickedRowAndFreesItsLines) {
    march();
    std::vector<TaxIssueRow> rows = madePerLine();
    ASSERT_EQ(rows[0].invoiceCode, rows[2].invoiceCode);  // C00001: three lines on one invoice
    const QString first = rows[0].invoiceCode;
    for (size_t i = 3; i < rows.size(); ++i) rows[i].ticked = false;
    Answers a;
    a.replies = {true};
    TaxDeletionContext ctx;
    ctx.issuedView = true;
    const TaxDeletionOutcome out = deleteTaxInvoices(mainDb(), rows, ctx, a);
    EXPECT_EQ(out.deleted, QStringList{first});
    EXPECT_EQ(a.asked, QStringList{"선택된 계산서 발행 자료를 삭제 하시겠습니까?"});
    EXPECT_TRUE(a.infos.isEmpty());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[size_t(i)].invoiceCode, tax::unissuedText());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d WHERE code = ?"), {first}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sale WHERE taxlistno = ?"), {first}), 0);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 0);  // the others stay
    // a second deletion of the same invoice (another PC was first) says so and changes nothing
    rows[0].invoiceCode = first;
    a.replies = {true};
    EXPECT_TRUE(deleteTaxInvoices(mainDb(), rows, ctx, a).deleted.isEmpty());
    EXPECT_EQ(a.infos, QStringList{taxDeleteFailedText()});
}

TEST_F(TaxTest, TheDeletionsQuestionsAndRefusals) {
    march();
    std::vector<TaxIssueRow> rows = madePerLine();
    TaxDeletionContext ctx;
    Answers a;
    // the unissued list: nothing happens
    EXPECT_TRUE(deleteTaxInvoices(mainDb(), rows, ctx, a).deleted.isEmpty());
    EXPECT_TRUE(a.asked.isEmpty());
    ctx.issuedView = true;
    // direct invoices ask first; No ends it
    ctx.direct = true;
    a.replies = {false};
    EXPECT_FALSE(deleteTaxInvoices(mainDb(), rows, ctx, a).asked);
    EXPECT_EQ(a.asked.last(),
              QStringLiteral("임의발행내역은 삭제후 재발행되지 않습니다. 삭제를 계속하시겠습니까?"));
    ctx.direct = false;
    // nothing ticked: the hint
    std::vector<TaxIssueRow> none = rows;
    for (TaxIssueRow& r : none) r.ticked = false;
    deleteTaxInvoices(mainDb(), none, ctx, a);
    EXPECT_EQ(a.infos.last(), QStringLiteral("삭제할 자료를 선택 후 [F4]나 [Del]키를 누르세요."));
    // an e-filed row lengthens the question; No keeps everything
    rows[0].state = QStringLiteral("전자신고");
    EXPECT_TRUE(hasEFiledRow(rows));
    a.replies = {false};
    deleteTaxInvoices(mainDb(), rows, ctx, a);
    EXPECT_TRUE(
        a.asked.last().contains(QStringLiteral("(국세청에 전자신고된 계산서를 삭제하면 트러스빌\r\n")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 3);
}

TEST_F(TaxTest, SentInvoicesLoseTheirRemoteRecordOrWarnAboutTheRelay) {
    march();
    std::vector<TaxIssueRow> rows = madePerLine();
    TestFolder remoteFolder;
    FileETaxDb remote(remoteFolder.path(QStringLiteral("etax.db")));
    remote.db.exec(
        QStringLiteral("INSERT INTO bill_publish (idx, from_companynum) VALUES (7, '123-45-67890')"));
    remote.db.exec(
        QStringLiteral("INSERT INTO bill_publish (idx, from_companynum) VALUES (8, '9999999999')"));
    // rows: C00001 x3, C00002, C00003 x2: three invoices
    rows[0].etaxNo1 = QStringLiteral("7");
    rows[3].etaxNo1 = QStringLiteral("8");  // another sender's record: not ours to delete
    rows[4].etaxNo2 = QStringLiteral("ZIRI02...");
    Answers a;
    a.replies = {true, true};
    TaxDeletionContext ctx;
    ctx.issuedView = true;
    ctx.relaySite = QStringLiteral("https://www.trusbill.or.kr");
    setETaxDb(&remote);
    const TaxDeletionOutcome out = deleteTaxInvoices(mainDb(), rows, ctx, a);
    setETaxDb(nullptr);
    EXPECT_EQ(out.deleted.size(), 3);
    EXPECT_EQ(remote.db.scalar(QStringLiteral("SELECT GROUP_CONCAT(idx) FROM bill_publish")).toString(), "8");
    EXPECT_EQ(a.infos,
              QStringList{"전자계산서 삭제를 실패하였습니다.(4행)\r\n이미 삭제 되었을수도 있습니다."});
    EXPECT_TRUE(a.asked.last().endsWith(QStringLiteral("지금 트러스빌로 이동하시겠습니까?")));
    EXPECT_EQ(a.opened, QStringList{"https://www.trusbill.or.kr"});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 0);
    // without a client the remote deletion fails as a failed statement does
    EXPECT_FALSE(deleteSentInvoice(8, QStringLiteral("999-99-99999")));
}
