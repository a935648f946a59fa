// Printed numbers per office, year and side; invoice codes; the VAT recomputation.
#include <cmath>

#include "TaxFixture.h"
#include "taxinvoice/TaxNumbering.h"
#include "taxinvoice/VatRecalc.h"

namespace {
// Stores a head without detail lines, which is enough here because numbers and codes are derived
// from the heads. Part is 1 for sales and 0 for purchases.
void head(const QString& code, int serial, int book, int issue, int office, int part, const QString& date) {
    mainDb().exec(
        QStringLiteral("INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd, taxtype,"
                       " ccode, issuedate, blank, bigo) VALUES (?, ?, ?, ?, ?, ?, 0, 1, 'C00001', ?, 0, '')"),
        {code, serial, book, issue, office, part, date});
}
}  // namespace

// The next numbers follow the highest ones stored for the same office, year and side; a group with
// no head starts at 1/1/1.
TEST_F(TaxTest, NumbersRunPerOfficeYearAndSideAndTheBookTurnsAfterIssue999) {
    struct Case {
        const char* what;
        int office, part;
        const char* base;
        const char* serial;
        const char* book;
        const char* issue;
    };
    head(QStringLiteral("251201000107"), 400, 1, 400, 1, 1, QStringLiteral("2025-12-01"));
    head(QStringLiteral("260110000107"), 998, 1, 998, 1, 1, QStringLiteral("2026-01-10"));
    // Issue 999 fills book 1, so the next is book 2, issue 1. The serial does not restart with the
    // book: 999 is followed by 1000.
    head(QStringLiteral("260111000107"), 999, 1, 999, 1, 1, QStringLiteral("2026-01-11"));
    // These high numbers would push the sales of office 1 to 5001 if the side were not kept apart.
    head(QStringLiteral("260112000107"), 5000, 9, 9, 1, 0, QStringLiteral("2026-01-12"));  // a purchase
    head(QStringLiteral("260113000107"), 7, 1, 7, 2, 1, QStringLiteral("2026-01-13"));     // office 2
    const Case cases[] = {
        {"after issue 999 of book 1", 1, 1, "2026-06-30", "001000", "002", "001"},
        {"first of a year, whatever earlier years hold", 1, 1, "2027-01-02", "000001", "001", "001"},
        {"the year before", 1, 1, "2025-05-05", "000401", "001", "401"},
        {"purchases apart", 1, 0, "2026-02-01", "005001", "009", "010"},
        {"another office apart", 2, 1, "2026-02-01", "000008", "001", "008"},
        {"an office with none", 3, 1, "2026-02-01", "000001", "001", "001"},
    };
    for (const Case& c : cases) {
        const TaxNumbers n = nextTaxNumbers(mainDb(), c.office, QString::fromLatin1(c.base), c.part);
        EXPECT_EQ(n.serialText(), QString::fromLatin1(c.serial)) << c.what;
        EXPECT_EQ(n.bookText(), QString::fromLatin1(c.book)) << c.what;
        EXPECT_EQ(n.issueText(), QString::fromLatin1(c.issue)) << c.what;
    }
    // the next after the turn stays in the new book
    head(QStringLiteral("260630000107"), 1000, 2, 1, 1, 1, QStringLiteral("2026-06-30"));
    // Issue 999 of book 1 is still stored and is higher than issue 1 of book 2. The issue
    // therefore has to be counted within the latest book, which gives 002 and 002.
    const TaxNumbers n = nextTaxNumbers(mainDb(), 1, QStringLiteral("2026-07-01"), 1);
    EXPECT_EQ(n.bookText() + n.issueText(), QStringLiteral("002002"));
}

// Made of yymmdd, a four-digit serial and a two-digit user code: 260305, 0001 and 07.
TEST_F(TaxTest, AnInvoiceCodeIsTheDayTheNextSerialAndTheUserCode) {
    EXPECT_EQ(newTaxInvoiceCode(mainDb(), QStringLiteral("2026-03-05"), QStringLiteral("07")),
              QStringLiteral("260305000107"));
    head(QStringLiteral("260305000107"), 1, 1, 1, 1, 1, QStringLiteral("2026-03-05"));
    // Entered by user 03, yet it uses up serial 0002 for everyone: the day's serial is shared
    // between users, so user 07 gets 0003 next.
    head(QStringLiteral("260305000203"), 2, 1, 2, 1, 1, QStringLiteral("2026-03-05"));
    // A one-digit user code is padded, "7" to "07", which keeps the code at twelve digits.
    EXPECT_EQ(newTaxInvoiceCode(mainDb(), QStringLiteral("2026-03-05"), QStringLiteral("7")),
              QStringLiteral("260305000307"));
    // a month line stands for the first day
    EXPECT_EQ(newTaxInvoiceCode(mainDb(), QStringLiteral("2026-03"), QStringLiteral("07")),
              QStringLiteral("260301000107"));
}

// Kind 1 takes the VAT out of the total, kind 2 adds it on top.
TEST(VatRecalcTest, EachKindUnderEachRounding) {
    struct Case {
        int kind, rounding;
        double total;
        double supply, tax, newTotal;
    };
    // Rounding 0 cuts off, 1 rounds to nearest, 2 rounds up: for kind 2, a tax of 1000.5 gives
    // 1000 or 1001 under 0 and 1, and 1000.1 gives 1001 under 2. For kind 1, 10001 / 11 = 909.18
    // gives tax 909 and leaves supply 9092, so both still add up to the total.
    const Case cases[] = {
        {1, 0, 11000, 10000, 1000, 11000},
        {1, 1, 10001, 9092, 909, 10001},
        {2, 0, 10005, 10005, 1000, 11005},
        {2, 1, 10005, 10005, 1001, 11006},
        {2, 2, 10001, 10001, 1001, 11002},
        {2, 1, 10001, 10001, 1000, 11001},
        {2, 0, 70, 70, 7, 77},
        {1, 0, -11000, -10000, -1000, -11000},
    };
    for (const Case& c : cases) {
        // Supply and tax start at values no case expects, so a result left unwritten fails.
        double supply = 1, tax = 2, total = c.total;
        vatRecalc(vatRecalcKindOf(c.kind), c.rounding, supply, tax, total);
        EXPECT_EQ(supply, c.supply) << c.kind << "/" << c.rounding << " " << c.total;
        EXPECT_EQ(tax, c.tax) << c.kind << "/" << c.rounding << " " << c.total;
        EXPECT_EQ(total, c.newTotal) << c.kind << "/" << c.rounding << " " << c.total;
    }
    double supply = 1, tax = 2, total = 3;
    vatRecalc(vatRecalcKindOf(0), 1, supply, tax, total);
    // The weights let one sum check all three values: 1 + 20 + 300.
    EXPECT_EQ(supply + tax * 10 + total * 100, 321);  // as on the slip: nothing changes
    // A number outside the known kinds falls back to the one that leaves the amounts alone.
    EXPECT_EQ(vatRecalcKindOf(7), VatRecalcKind::AsOnSlip);
}
