// Numbering the ticked rows, stamping receipts, deleting numbers and taking a first issue back.
#include <QSignalSpy>

#include "StatementFixture.h"
#include "common/RecordNotices.h"
#include "print/statements/ReceivableSheets.h"
#include "print/statements/StatementNumbering.h"

namespace {
std::vector<StatementRow> listed(StatementFilter f) { return StatementList(mainDb()).query(f); }
// The pointer goes into the caller's vector and is valid only until that vector grows. Callers use
// the result without a null check, so the code has to be in the list.
StatementRow* find(std::vector<StatementRow>& rows, const QString& code) {
    for (StatementRow& r : rows)
        if (r.slipCode == code) return &r;
    return nullptr;
}
// The user code 07 becomes the last two digits of every number issued through this context.
NumberingContext context(bool daily = false) {
    NumberingContext c;
    c.userCode = QStringLiteral("07");
    c.daily = daily;
    return c;
}
}  // namespace

TEST_F(StatementTest, NumberingCases) {
    const QString a1 = QStringLiteral("260301000107"), a2 = QStringLiteral("260301000207"),
                  a3 = QStringLiteral("260302000107"), b1 = QStringLiteral("260302000207");
    // A number is the date, a four-digit serial and the user code: 260301, 0001, 07. A new one
    // starts when the customer changes, even back to an earlier one: a1, b1, a3 give three
    // numbers, and a3 takes serial 0002 because b1 has 0001 of that day. A change of site, or of
    // day in daily mode, starts one too.
    const struct {
        const char* what;
        bool daily, sites;
        QStringList ticked;     // in list order
        QStringList numbers;    // of the ticked lines, in that order
        QStringList receiptsA;  // C00001's receipts of 03-01 and 03-02
    } cases[] = {
        {"daily off: one number from the first date",
         false,
         false,
         {a1, a2, a3},
         {"260301000107", "260301000107", "260301000107"},
         {"260301000107", ""}},
        {"daily on: a number a day",
         true,
         false,
         {a1, a2, a3},
         {"260301000107", "260301000107", "260302000107"},
         {"260301000107", "260302000107"}},
        {"alternating customers",
         false,
         false,
         {a1, b1, a3},
         {"260301000107", "260302000107", "260302000207"},
         {"260301000107", "260302000207"}},
        {"two sites of one customer",
         false,
         true,
         {a1, a2, a3},
         {"260301000107", "260301000107", "260302000107"},
         {"260301000107", "260302000107"}},
        {"unticked rows stay unissued", false, false, {a2}, {"260301000107"}, {"260301000107", ""}},
    };
    for (const auto& c : cases) {
        // Numbers left by the case before would push the serials on.
        fresh();
        StatementFilter f = march();
        f.sites = c.sites;
        std::vector<StatementRow> all = listed(f), rows;
        for (const QString& code : c.ticked) {
            // A copy, so ticking it leaves the row in the full list unticked.
            StatementRow r = *find(all, code);
            r.ticked = true;
            rows.push_back(r);
        }
        // Adds one unticked row that is not among the ticked ones: b1, or a2 where b1 is ticked
        // second. value(1) gives an empty string for the one-row case, which then takes b1.
        StatementRow unticked = *find(all, b1 == c.ticked.value(1) ? a2 : b1);
        rows.push_back(unticked);
        // The spy has to listen before issue() sends its notice.
        QSignalSpy notices(&recordNotices(), &RecordNotices::saved);
        const NumberingOutcome out = StatementNumbering(mainDb(), context(c.daily)).issue(rows);
        QStringList got, stored;
        for (int i = 0; i < c.ticked.size(); ++i) {
            // The number must reach both places: the row in memory, which is printed from, and the
            // sale line in the database.
            got << rows[size_t(i)].dealNo;
            stored << dealNoOf(QStringLiteral("sale"), c.ticked[i]);
        }
        EXPECT_EQ(got, c.numbers) << c.what;
        EXPECT_EQ(stored, c.numbers) << c.what;
        EXPECT_EQ(dealNoOf(QStringLiteral("sale"), unticked.slipCode), "") << c.what;
        EXPECT_EQ(receiptNumbers(QStringLiteral("C00001")), c.receiptsA) << c.what;
        EXPECT_EQ(out.lineCodes, c.ticked) << c.what;
        // one notice for the whole run
        EXPECT_EQ(notices.count(), c.ticked.isEmpty() ? 0 : 1) << c.what;
        EXPECT_EQ(out.failures, 0) << c.what;
        EXPECT_TRUE(rec.entries.empty()) << c.what;
    }
}

TEST_F(StatementTest, SerialsCountOnPerDateAndStopPastFFFF) {
    // The serial is hexadecimal: 9999 is followed by 999A and ABCD by ABCE, while FFFF has no
    // successor in four digits. The existing numbers end in 00 and the new ones in 07, so the
    // serial counts on across users.
    const struct {
        const char* existing;
        const char* expected;  // "" = not numbered
    } cases[] = {{"260301000500", "260301000607"},
                 {"260301999900", "260301999A07"},
                 {"260301ABCD00", "260301ABCE07"},
                 {"260301FFFF00", ""}};
    for (const auto& c : cases) {
        fresh();
        // The existing number belongs to another customer, which shows that a date has one serial
        // for all customers.
        line(QStringLiteral("sale"), QStringLiteral("X1"), QStringLiteral("2026-03-01"),
             QStringLiteral("C00002"), QStringLiteral("P00001"), 1, 1, 0, 0, QString::fromLatin1(c.existing));
        std::vector<StatementRow> rows = listed(march());
        rows[0].ticked = true;
        const NumberingOutcome out = StatementNumbering(mainDb(), context()).issue(rows);
        EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260301000107")), c.expected) << c.existing;
        EXPECT_EQ(rows[0].dealNo, c.expected) << c.existing;
        // When the serials run out, the user gets a message, the statement counts as one failure
        // and its receipts stay unstamped as well.
        if (QString::fromLatin1(c.expected).isEmpty()) {
            EXPECT_EQ(out.failures, 1);
            EXPECT_EQ(rec.lastText(), "해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.");
            EXPECT_EQ(receiptNumbers(QStringLiteral("C00001")), (QStringList{"", ""}));
        }
    }
}

TEST_F(StatementTest, AStatementOneOfWhoseLinesIsGoneIsNotNumberedAtAll) {
    // The rows are listed before the line is deleted, so issue() works from a list that no longer
    // matches the table.
    std::vector<StatementRow> rows = listed(march());
    for (StatementRow& r : rows) r.ticked = true;
    // the second line was deleted meanwhile
    mainDb().exec(QStringLiteral("DELETE FROM sale WHERE code = '260301000207'"));
    const NumberingOutcome out = StatementNumbering(mainDb(), context()).issue(rows);
    // Failures count statements, not lines: C00001's three lines make one statement.
    EXPECT_EQ(out.failures, 1);
    EXPECT_FALSE(out.takenElsewhere);
    EXPECT_EQ(rec.texts(), QStringList{"명세표 번호 부여중 오류가 발생했습니다."});
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260301000107")), "");  // rolled back
    EXPECT_EQ(rows[0].dealNo, "");
    EXPECT_EQ(receiptNumbers(QStringLiteral("C00001")), (QStringList{"", ""}));
    // Each statement stands or falls by itself, so C00002's is numbered although the one before it
    // was rolled back.
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260302000207")), "260302000107");
}

TEST_F(StatementTest, AStatementAnotherPcNumberedMeanwhileIsToldAndLeftAsItWas) {
    std::vector<StatementRow> rows = listed(march());
    for (StatementRow& r : rows) r.ticked = true;
    // another PC numbered the second line meanwhile
    mainDb().exec(QStringLiteral("UPDATE sale SET deallistno = '260301000111' WHERE code = '260301000207'"));
    const NumberingOutcome out = StatementNumbering(mainDb(), context()).issue(rows);
    EXPECT_EQ(out.failures, 1);
    // This flag sets a line numbered elsewhere apart from a line that is gone, which gives the
    // general error. The message here also announces that the list is queried again.
    EXPECT_TRUE(out.takenElsewhere);
    EXPECT_EQ(rec.texts(),
              QStringList{"다른 PC에서 방금 명세표 번호를 부여한 자료가 있습니다. 목록을 다시 조회합니다."});
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260301000107")), "");  // rolled back
    EXPECT_EQ(rows[0].dealNo, "");
    EXPECT_EQ(receiptNumbers(QStringLiteral("C00001")), (QStringList{"", ""}));
    // the other customer's statement was numbered
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260302000207")), "260302000107");
}

TEST_F(StatementTest, BalanceOnlyRowsAreNeverNumberedDeletedOrCancelled) {
    StatementFilter f = march();
    std::vector<StatementRow> rows = receivableSheetRows(mainDb(), f, ReceivableSheet::Receipts);
    ASSERT_EQ(rows.size(), 1u);
    rows[0].ticked = true;
    StatementRow after = listed(f)[0];  // a line after a balance row is not reached either
    after.ticked = true;
    rows.push_back(after);
    StatementNumbering n(mainDb(), context());
    EXPECT_TRUE(n.issue(rows).lineCodes.isEmpty());
    // The balance row keeps the text it was listed with in place of a number.
    EXPECT_EQ(rows[0].dealNo, "입금-001");
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), after.slipCode), "");
    EXPECT_TRUE(n.remove(rows).lineCodes.isEmpty());
    EXPECT_TRUE(n.cancel(rows).lineCodes.isEmpty());
    // Reprinting goes by the same rule: a balance row stamps no receipt.
    n.stampReprintReceipts(rows);
    EXPECT_EQ(receiptNumbers(QStringLiteral("C00003")), QStringList{""});
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(StatementTest, DeletionFreesTheTickedLinesAndTheirReceipts) {
    // A second line and a receipt share the number of the line to be freed, to show how far
    // remove() reaches.
    line(QStringLiteral("sale"), QStringLiteral("260303000207"), QStringLiteral("2026-03-03"),
         QStringLiteral("C00002"), QStringLiteral("P00002"), 1, 1, 0, 0, QStringLiteral("260303000100"));
    receipt(QStringLiteral("2026-03-03"), QStringLiteral("C00002"), 100, QStringLiteral("260303000100"));
    StatementFilter f = march();
    f.issuedView = true;
    std::vector<StatementRow> rows = listed(f);
    ASSERT_EQ(rows.size(), 2u);
    rows[0].ticked = true;
    const NumberingOutcome out = StatementNumbering(mainDb(), context()).remove(rows);
    // remove() goes by ticked line, so the other line keeps the shared number. The receipt is
    // freed all the same.
    EXPECT_EQ(out.lineCodes, QStringList{"260303000107"});
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260303000107")), "");
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260303000207")),
              "260303000100");  // not ticked
    EXPECT_EQ(receiptNumbers(QStringLiteral("C00002")), QStringList{""});
    EXPECT_EQ(rows[0].dealNoText(), "미발행");
    // Without the lock anybody may delete; with it only user 00 may.
    const struct {
        int lock;
        const char* user;
        bool refused;
    } rights[] = {{0, "07", false}, {1, "07", true}, {1, "00", false}};
    for (const auto& r : rights)
        EXPECT_EQ(!StatementNumbering::deletionRefusal(r.lock, QString::fromLatin1(r.user)).isEmpty(),
                  r.refused)
            << r.lock << r.user;
    EXPECT_EQ(StatementNumbering::deletionRefusal(1, QStringLiteral("07")),
              "환경설정에 의해 명세표 발행된 자료는 관리자만 삭제할 수 있습니다.");
}

// Unlike remove(), cancel() goes by the number: one ticked row is enough to free all three lines
// that carry it, together with the receipt.
TEST_F(StatementTest, UndoFreesEveryLineOfTheNumberListedOrNot) {
    std::vector<StatementRow> rows = listed(march());
    for (StatementRow& r : rows) r.ticked = true;
    StatementNumbering n(mainDb(), context());
    n.issue(rows);
    // Makes sure that a line which will not be in the shown list really carries the number before
    // it is taken back.
    ASSERT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260302000107")), "260301000107");
    // the first row alone is ticked and listed; its number also stands on unlisted lines
    std::vector<StatementRow> shown{rows[0]};
    const NumberingOutcome out = n.cancel(shown);
    EXPECT_EQ(out.numbers, QStringList{"260301000107"});
    EXPECT_EQ(out.lineCodes.size(), 3);
    for (const char* code : {"260301000107", "260301000207", "260302000107"})
        EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QString::fromLatin1(code)), "") << code;
    EXPECT_EQ(receiptNumbers(QStringLiteral("C00001")), (QStringList{"", ""}));
    // The other customer's number, issued in the same run, stays.
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("260302000207")), "260302000107");
    EXPECT_EQ(shown[0].dealNoText(), "미발행");
}

TEST_F(StatementTest, ReprintStampsReceiptsEnteredAfterTheFirstIssue) {
    receipt(QStringLiteral("2026-03-03"), QStringLiteral("C00002"), 100);
    StatementFilter f = march();
    f.issuedView = true;
    std::vector<StatementRow> rows = listed(f);
    rows[0].ticked = true;
    StatementNumbering(mainDb(), context()).stampReprintReceipts(rows);
    // The late receipt takes over the number the listed line already has, and no new one is
    // issued.
    EXPECT_EQ(receiptNumbers(QStringLiteral("C00002")), QStringList{"260303000100"});
    NumberingContext buy = context();
    buy.table = QStringLiteral("buy");
    buy.moneyTable = QStringLiteral("payment");
    receipt(QStringLiteral("2026-03-03"), QStringLiteral("C00002"), 50);
    StatementNumbering(mainDb(), buy).stampReprintReceipts(rows);  // writes only on the sales side
    // The first receipt keeps its stamp and the new one stays blank, because the context now names
    // the purchase tables.
    EXPECT_EQ(receiptNumbers(QStringLiteral("C00002")), (QStringList{"260303000100", ""}));
}

TEST_F(StatementTest, NumbersShownAsTheSlipWindowShowsThem) {
    EXPECT_EQ(formatStatementNumber(QStringLiteral("260301000107")), "260301-0001-07");
    // A missing number gives a single blank, not an empty text.
    EXPECT_EQ(formatStatementNumber(QString()), " ");
    // The prefix is the date without its century and dashes, the same six digits that begin a
    // number.
    EXPECT_EQ(statementNumberPrefix(QStringLiteral("2026-03-01")), "260301");
}
