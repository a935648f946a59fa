// What the money stores check before they write: a received note settles one payment, numbers
// a column can hold, and a lock another PC holds past the wait.
#include <sqlite3.h>

#include <limits>

#include "MoneyFixture.h"
#include "common/StoredNumber.h"
#include "money/CashBookStore.h"
#include "money/NoteRecord.h"
#include "money/NoteStore.h"
#include "money/ReceiptStore.h"
#include "services/ServiceSql.h"

namespace {
// A NaN makes every ordered comparison false, so a check written only as "value > cap" would let
// it through. Infinity is caught by such a check, which is why both are tried.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// Builds a new store over the main database at each call, so no save can lean on state kept in the
// store object of an earlier one.
ReceiptStore receiptStore() { return ReceiptStore(mainDb()); }

TEST_F(MoneyTest, APaymentTakesOnlyAReceivedNoteThatIsStillHeld) {
    // One note for each way of no longer being held. Each has its own code, so the refusal text,
    // which is built from the code, also shows that the right note was named.
    const struct {
        const char* code;
        int outtype;
    } states[] = {
        {"N-1", BillMatured}, {"N-2", BillHandedOver}, {"N-3", BillDiscounted}, {"N-4", BillDishonoured}};
    for (const auto& s : states) {
        const QString code = QString::fromLatin1(s.code);
        addNote(code, BillReceivable, 30000, s.outtype);
        // Taken after addNote, so the note itself is already in it and only the refused save could
        // make a difference. Clearing rec likewise leaves just the messages of this save.
        const QString before = snapshot();
        rec.clear();
        const auto paid = receiptStore().save(entry(0, QStringLiteral("S00001"), 30000, PayNote, code), 1);
        EXPECT_FALSE(paid) << s.code;
        EXPECT_EQ(paid.refusal, noteNotHeldText(code));
        // Compared with a list of one, so a refusal shown twice fails as well as one not shown.
        EXPECT_EQ(rec.texts(), QStringList{noteNotHeldText(code)});
        EXPECT_EQ(snapshot(), before) << s.code;
    }
    // a held note goes to one payment; a second payment with it is refused
    addNote(QStringLiteral("N-5"), BillReceivable, 30000);
    const auto first =
        receiptStore().save(entry(0, QStringLiteral("S00001"), 30000, PayNote, QStringLiteral("N-5")), 1);
    ASSERT_TRUE(first);
    // This snapshot already contains the first payment. The second one comes from another
    // supplier, so it cannot pass as a change of the first.
    const QString before = snapshot();
    EXPECT_FALSE(
        receiptStore().save(entry(0, QStringLiteral("S00002"), 30000, PayNote, QStringLiteral("N-5")), 1));
    EXPECT_EQ(snapshot(), before);
    // the payment that holds it is changed as before
    ReceiptRecord r = *first.saved;
    // The record came back from the first save, so saving it again means changing that payment.
    // Its note is no longer free, yet the payment that took it must still pass the check, even
    // with an amount of 29000 against a note of 30000.
    r.dealdate = QStringLiteral("2026-03-12");
    r.amount = 29000;
    EXPECT_TRUE(receiptStore().save(r, 2));
    // One row shows that the second save changed the payment in place and did not add another.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM payment WHERE subcode = 'N-5'")), 1);
}

TEST_F(MoneyTest, MoneyStoresRefuseNumbersNoColumnCanHold) {
    addNote(QStringLiteral("N-7"), BillReceivable, 1000);
    const QString before = snapshot();
    const qint64 cash = count(QStringLiteral("SELECT COUNT(*) FROM cashbook"));
    // The member pointer lets one loop spoil a different field of an otherwise good receipt in
    // each row. The caption is the field's name as it must appear in the refusal.
    const struct {
        const char* what;
        double ReceiptRecord::*field;
        double value;
        const char* caption;
    } receipts[] = {
        {"NaN amount", &ReceiptRecord::amount, kNaN, "금액"},
        {"infinite amount", &ReceiptRecord::amount, kInf, "금액"},
        {"discount past the cap", &ReceiptRecord::dc, -1e12 - 1, "할인"},
        {"infinite points used", &ReceiptRecord::usepoint, kInf, "사용포인트"},
    };
    for (const auto& c : receipts) {
        ReceiptRecord r = entry(1, QStringLiteral("B00001"), 1000);
        // Only this field is wrong, so the caption in the refusal can come from nothing else.
        r.*c.field = c.value;
        const auto saved = receiptStore().save(r, 1);
        EXPECT_FALSE(saved) << c.what;
        EXPECT_EQ(saved.refusal, unstorableNumberText(QString::fromUtf8(c.caption))) << c.what;
    }
    EXPECT_EQ(snapshot(), before);
    // SQLite stores a NaN bound as a number as NULL, so a balance that had taken one in would read
    // as null here.
    EXPECT_FALSE(value(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = 'B00001'")).isNull());

    NoteRecord n;
    n.code = QStringLiteral("N-8");
    n.part = BillReceivable;
    // 2e12 is finite but past the cap, so the loop covers both kinds of refusal: not a number at
    // all, and a number too large.
    for (double bad : {kNaN, kInf, 2e12}) {
        n.amount = bad;
        EXPECT_EQ(NoteStore(mainDb()).save(n, 1).refusal, unstorableNumberText(QStringLiteral("금액")));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote WHERE code = 'N-8'")), 0);

    mainDb().exec(QStringLiteral("INSERT INTO accounts (name, section) VALUES ('잡비', 1)"));
    CashBookRecord c;
    c.sdate = QStringLiteral("2026-03-05");
    c.acntname = QStringLiteral("잡비");
    c.outlay = kInf;
    EXPECT_EQ(CashBookStore(mainDb()).insert(c).refusal, unstorableNumberText(QStringLiteral("지출")));
    // The outlay is made good before the income is spoiled. Otherwise the refusal could still name
    // the outlay.
    c.outlay = 500;
    c.income = kNaN;
    EXPECT_EQ(CashBookStore(mainDb()).insert(c).refusal, unstorableNumberText(QStringLiteral("수입")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook")), cash);
    // The same record with both numbers in order goes in, which shows that the numbers alone
    // caused the refusals above.
    c.income = 0;
    const auto row = CashBookStore(mainDb()).insert(c);
    ASSERT_TRUE(row);
    rec.clear();
    // An update takes the value as text, so the limit has to be checked after parsing too. The
    // largest amount accepted is 999999999999.
    const QString huge = QStringLiteral("1000000000000");  // one past the cap
    EXPECT_FALSE(CashBookStore(mainDb()).update(row.saved->code, CashBookField::Outlay, huge));
    EXPECT_EQ(rec.lastText(), unstorableNumberText(QStringLiteral("지출")));
    EXPECT_EQ(num(QStringLiteral("SELECT outlay FROM cashbook WHERE code = ?"), {row.saved->code}), 500);
}

TEST_F(MoneyTest, AReceiptWhileAnotherPcHoldsTheLockIsToldAndWritesNothing) {
    Connection other;
    other.open(mainDb().path());
    other.begin();
    // The condition matches no row, but SQLite takes the write lock for any UPDATE inside a
    // transaction. The lock is held until the rollback and no data changes.
    other.exec(QStringLiteral("UPDATE options SET optvalue = optvalue WHERE 0"));
    // Cuts the wait for the lock to 50 ms, so the refusal comes at once and not after a long wait.
    sqlite3_busy_timeout(mainDb().handle(), 50);
    const QString before = snapshot();
    rec.clear();
    const auto saved = receiptStore().save(entry(1, QStringLiteral("B00001"), 1000), 1);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.refusal, svc::busySavingText());
    EXPECT_EQ(rec.texts(), QStringList{svc::busySavingText()});
    other.rollback();
    sqlite3_busy_timeout(mainDb().handle(), 30000);
    // Read after the other connection has let go. The entry refused above is then saved unchanged,
    // so the lock was the only obstacle.
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(receiptStore().save(entry(1, QStringLiteral("B00001"), 1000), 1));
}

}  // namespace
