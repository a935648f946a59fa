// What every slip write checks before or under its lock: the closing month as stored now,
// numbers a column can hold, texts cut to their columns, and a lock another PC holds too long.
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "SlipStoreFixture.h"
#include "common/KoreanText.h"
#include "common/StoredNumber.h"
#include "services/MonthClosing.h"
#include "services/ServiceSql.h"
#include "slips/store/SlipCopy.h"

// GoogleTest finds this printer by looking in the namespace of QString, the global one, so it has
// to stay outside the unnamed namespace below. With it a failed comparison shows quoted UTF-8
// text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// Seventeen significant digits are enough to read the same double back, so the old and new values
// handed to saveChange as text lose nothing.
QString exactNum(double v) { return QString::number(v, 'g', 17); }
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct SaveGuardsTest : SlipStoreTest {
    // The closing month stored by another PC; this PC still holds the value read at login.
    void closedElsewhere(const QString& yyyymm) {
        Connection other;
        other.open(mainDb().path());
        // Written through a second connection to the same file, so the store can learn of the
        // closing only by reading options again.
        other.exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, ?)"),
                   {kClosingMonthOption, yyyymm});
        // The cached month is made to differ from the stored one. A check that looked only at
        // appState would miss the closing, and the refusals below would not come.
        appState().closingMonth = QStringLiteral("000000");
    }
    // The quantity is 2, which is why the changes below pass exactNum(2) as the old value.
    SlipRow storedRow(const QString& date = QStringLiteral("2024-03-05")) {
        return add(context(), entry(QStringLiteral("000101"), 2, date)).row;
    }
};

TEST_F(SaveGuardsTest, EveryWriteReadsTheMonthClosedOnAnotherPc) {
    const SlipRow march = storedRow();
    const SlipRow april = storedRow(QStringLiteral("2024-04-10"));
    closedElsewhere(QStringLiteral("202403"));
    // Taken after both lines and the closing are in, so only the four refused writes could make a
    // later snapshot differ.
    const QString before = snapshot();
    struct Case {
        const char* what;
        std::function<SlipSaveResult()> write;
    };
    const Case cases[] = {
        {"new line", [&] { return store.saveNew(context(), entry(QStringLiteral("000101"), 1)); }},
        {"quantity",
         [&] {
             SlipRow r = march;
             r.quantity = 5;
             return store.saveChange(context(), r, SlipField::Quantity, exactNum(2), exactNum(5));
         }},
        {"day into the closed month",
         [&] {
             // The stored line lies in the open month 202404 and only its new date falls in
             // 202403, so the check has to cover the target date too. The two texts carry just the
             // days, 10 and 20; the month travels in dealDate.
             SlipRow r = april;
             r.dealDate = QStringLiteral("2024-03-20");
             return store.saveChange(context(), r, SlipField::Day, QStringLiteral("10"),
                                     QStringLiteral("20"));
         }},
        {"delete", [&] { return store.remove(context(), march.code); }},
    };
    for (const Case& c : cases) {
        // Emptied per case, because the check below wants exactly one box for each refusal.
        rec.clear();
        const SlipSaveResult r = c.write();
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.refusal, slipClosedMonthText()) << c.what;
        EXPECT_EQ(rec.texts(), QStringList{slipClosedMonthText()}) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
    }
    // the open month still takes writes
    SlipRow r = april;
    // April comes after the closed month. Without this last save the test would also pass on a
    // store that refused everything.
    r.quantity = 4;
    EXPECT_TRUE(store.saveChange(context(), r, SlipField::Quantity, exactNum(2), exactNum(4)).ok);
}

TEST_F(SaveGuardsTest, NumbersNoColumnCanHoldAreRefusedBeforeAnythingIsWritten) {
    const SlipRow line = storedRow();
    const double bal = balance(QStringLiteral("000001"));
    struct Case {
        const char* what;
        // A pointer to member lets one loop spoil a different field of an otherwise valid row.
        double SlipRow::*field;
        double value;
        const char* caption;
    };
    const Case cases[] = {
        {"NaN quantity", &SlipRow::quantity, kNaN, "수량"},
        {"infinite quantity", &SlipRow::quantity, kInf, "수량"},
        {"quantity past the cap", &SlipRow::quantity, 1e13, "수량"},
        {"negative infinite fare", &SlipRow::fare, -kInf, "운임"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = snapshot();
        rec.clear();
        SlipRow e = entry(QStringLiteral("000101"), 1);
        e.*c.field = c.value;
        const SlipSaveResult n = store.saveNew(context(), e);
        EXPECT_FALSE(n.ok);
        EXPECT_EQ(n.refusal, unstorableNumberText(QString::fromUtf8(c.caption)));
        // The box shown and the returned refusal must be the same text, and it must be shown once.
        EXPECT_EQ(rec.texts(), QStringList{n.refusal});
        EXPECT_EQ(snapshot(), before);
    }
    // a change: the typed quantity, and a price whose product overflows the amount
    const struct {
        SlipField field;
        double SlipRow::*member;
        double value;
        const char* caption;
    } changes[] = {
        {SlipField::Quantity, &SlipRow::quantity, kNaN, "수량"},
        {SlipField::Quantity, &SlipRow::quantity, -kInf, "수량"},
        {SlipField::Price, &SlipRow::price, 1e300, "단가"},
        {SlipField::Price, &SlipRow::price, 900000000000.0, "공급가액"},
    };
    for (const auto& c : changes) {
        const QString before = snapshot();
        // Each change starts from the stored line with quantity 2. A price of 900000000000 gives
        // an amount of 1800000000000, so the refusal names the amount, while 1e300 is refused
        // under the caption of the price itself.
        SlipRow r = line;
        // Read before the next line overwrites the member, since saveChange needs the old text as
        // well.
        const QString old = exactNum(r.*c.member);
        r.*c.member = c.value;
        const SlipSaveResult s = store.saveChange(context(), r, c.field, old, exactNum(c.value));
        EXPECT_FALSE(s.ok) << c.value;
        EXPECT_EQ(s.refusal, unstorableNumberText(QString::fromUtf8(c.caption))) << c.value;
        EXPECT_EQ(snapshot(), before) << c.value;
    }
    EXPECT_EQ(balance(QStringLiteral("000001")), bal);
    // balance() turns NULL into 0, and SQLite stores a bound NaN as NULL, so a spoiled balance
    // could pass as 0 in the line above. This asks for NULL directly.
    EXPECT_FALSE(mainDb()
                     .scalar(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = '000001'"))
                     .isNull());
}

TEST_F(SaveGuardsTest, ProductNameAndSizeAreCutToTheirColumnByBytes) {
    SlipRow e = entry(QStringLiteral("000101"), 1);
    e.productName = QString(10000, QChar(0xAC00));  // 가: two bytes each
    e.spec = QStringLiteral("a") + QString(10000, QChar(0xB098));
    const SlipSaveResult n = add(context(), e);
    // Has to be an ASSERT: the next lines read through stored, which is not there after a refusal.
    ASSERT_TRUE(n.stored);
    // The column takes 50 bytes, and 25 syllables of two bytes fill it exactly.
    EXPECT_EQ(n.stored->pname, QString(25, QChar(0xAC00)));
    // One byte for the letter and 48 for 24 syllables make 49. The next syllable would end at byte
    // 51, so it is dropped whole.
    EXPECT_EQ(n.stored->pnorm, QStringLiteral("a") + QString(24, QChar(0xB098)));  // 49 bytes: no half
    // The row handed back carries the cut name, not the typed one.
    EXPECT_EQ(n.row.productName, n.stored->pname);

    SlipRow r = n.row;
    const QString typed = QString(300, QLatin1Char('x'));
    r.spec = typed;
    const SlipSaveResult s = store.saveChange(context(), r, SlipField::Spec, n.row.spec, typed);
    ASSERT_TRUE(s.stored);
    EXPECT_EQ(s.stored->pnorm, QString(50, QLatin1Char('x')));
    // Goes on from the row the store returned, so the old product name passed next is the stored
    // one.
    r = s.row;
    r.productName = QString(80, QChar(0xAC00));
    const SlipSaveResult p =
        store.saveChange(context(), r, SlipField::Product, s.row.productName, r.productName);
    ASSERT_TRUE(p.stored);
    EXPECT_LE(lenB(p.stored->pname), 50);
    EXPECT_EQ(p.stored->pname, QString(25, QChar(0xAC00)));
}

TEST_F(SaveGuardsTest, ALockHeldByAnotherPcIsToldAsSuchAndWritesNothing) {
    const SlipRow line = storedRow();
    Connection other;
    other.open(mainDb().path());
    other.begin();  // BEGIN IMMEDIATE: the other PC is saving
    // WHERE 0 matches no row, so options stays as it is while the transaction holds the write
    // lock.
    other.exec(QStringLiteral("UPDATE options SET optvalue = optvalue WHERE 0"));
    // Waits 50 ms per attempt, so the three refused writes end quickly instead of sitting out a
    // long timeout.
    sqlite3_busy_timeout(mainDb().handle(), 50);
    const QString before = snapshot();
    rec.clear();
    const SlipSaveResult n = store.saveNew(context(), entry(QStringLiteral("000101"), 1));
    EXPECT_FALSE(n.ok);
    EXPECT_EQ(n.refusal, svc::busySavingText());
    EXPECT_EQ(n.row.productCode, QStringLiteral("000101")) << "the typed row comes back";
    SlipRow r = line;
    r.quantity = 7;
    const SlipSaveResult c = store.saveChange(context(), r, SlipField::Quantity, exactNum(2), exactNum(7));
    EXPECT_EQ(c.refusal, svc::busySavingText());
    const SlipSaveResult d = store.remove(context(), line.code);
    EXPECT_EQ(d.refusal, svc::busySavingText());
    EXPECT_EQ(rec.texts(),
              QStringList({svc::busySavingText(), svc::busySavingText(), svc::busySavingText()}));
    // Frees the write lock. The save at the end differs from the first refused one only in this,
    // so the refusals came from the lock.
    other.rollback();
    EXPECT_EQ(snapshot(), before);
    // The timeout belongs to the connection, so it is raised again before the save that must
    // succeed.
    sqlite3_busy_timeout(mainDb().handle(), 30000);
    EXPECT_TRUE(store.saveNew(context(), entry(QStringLiteral("000101"), 1)).ok);
}

}  // namespace
