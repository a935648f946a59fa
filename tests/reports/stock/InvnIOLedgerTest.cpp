// The in-and-out ledger's rows without a window: both orders, carried-forward rows, running
// stock, marks, detail texts, subtotals and the total row.
#include <gtest/gtest.h>

#include "reports/stock/InvnIOLedger.h"

namespace {

// Feeds hand-made lines to the ledger functions and checks the rows that come back, with no
// database. line() builds one movement, whose sect decides its direction: 0, 1 and 2 come in, 4
// and 6 go out. ledgerInOut takes receipts and issues as two lists and interleaves them per
// product, while ledgerByDate takes one list already in order. Both also take the quantities
// carried forward per product code, and the running stock starts from these. ioDetail and
// compareIOProducts are checked on their own.
IOLine line(const char* pcode, const char* name, const char* date, int sect, double qnt, double price = 0) {
    IOLine l;
    l.pcode = QLatin1String(pcode);
    // Names hold Korean text and need UTF-8; codes and dates are plain ASCII, for which Latin-1 is
    // enough.
    l.pname = QString::fromUtf8(name);
    l.dealdate = QLatin1String(date);
    l.sect = sect;
    l.qnt = qnt;
    l.price = price;
    return l;
}

// The running stock of the line rows (product, subtotal and total rows left out).
std::vector<double> stocks(const std::vector<IORow>& rows) {
    std::vector<double> out;
    // The carried-forward row is left out too, so the first value is the stock after the first
    // movement, not the opening stock.
    for (const IORow& r : rows)
        if (r.kind == IORowKind::Line) out.push_back(r.stock);
    return out;
}

TEST(InvnIOLedger, InAndOutOrderChargesIssuesAgainstTheStockAndDateOrderKeepsTheDates) {
    const std::vector<IOLine> receipts = {line("A", "가", "2026-03-01", 0, 10),
                                          line("A", "가", "2026-03-05", 0, 10)};
    const std::vector<IOLine> issues = {line("A", "가", "2026-03-02", 4, 5),
                                        line("A", "가", "2026-03-03", 4, 5),
                                        line("A", "가", "2026-03-04", 4, 5)};
    const auto inOut = ledgerInOut(receipts, issues, {}, {});
    // The receipt of 10 is used up by two issues of 5, then the receipt of 03-05 comes before the
    // issue of 03-04 and the stock never falls below 0.
    EXPECT_EQ(stocks(inOut), (std::vector<double>{10, 5, 0, 10, 5}));
    std::vector<IOLine> all = {receipts[0], issues[0], issues[1], issues[2], receipts[1]};
    // By date the third issue comes before the second receipt, so the stock dips to -5 until that
    // receipt lifts it to 5.
    EXPECT_EQ(stocks(ledgerByDate(all, {}, {}, false, 0)), (std::vector<double>{10, 5, 0, -5, 5}));
    // in-and-out order: the whole row of a receipt is marked
    EXPECT_EQ(inOut[1].mark, IOMark::Row);
    EXPECT_EQ(inOut[2].mark, IOMark::None);
}

TEST(InvnIOLedger, IssuesWithoutReceiptsStartFromTheCarriedQuantity) {
    const std::vector<IOLine> issues = {line("A", "가", "2026-03-02", 4, 5),
                                        line("A", "가", "2026-03-03", 6, 2)};
    const auto rows = ledgerInOut({}, issues, {{QStringLiteral("A"), 3}}, {});
    // 3 carried - 5 = -2, then -2 - 2 = -4: with no receipt to wait for, the issues are listed all
    // the same and the stock goes negative.
    EXPECT_EQ(stocks(rows), (std::vector<double>{-2, -4}));
    EXPECT_EQ(rows.front().date, QStringLiteral("[전기이월]"));
    EXPECT_EQ(rows.front().stock, 3);
}

TEST(InvnIOLedger, AProductWithIssuesOnlyFormsOneGroupInItsPlace) {
    // the lists ordered by name without case: "apple" < "Banana" < "cherry"
    const std::vector<IOLine> receipts = {line("A", "apple", "2026-03-01", 0, 1),
                                          line("C", "cherry", "2026-03-01", 0, 1)};
    const std::vector<IOLine> issues = {line("A", "apple", "2026-03-02", 4, 1),
                                        line("B", "Banana", "2026-03-02", 4, 1),
                                        line("C", "cherry", "2026-03-02", 4, 1)};
    QStringList products;
    // Collects one code per product group, so a product split between the two lists into two
    // groups would show up twice.
    for (const IORow& r : ledgerInOut(receipts, issues, {}, {}))
        if (r.kind == IORowKind::Product) products << r.pcode;
    // B has issues only and must still land between A and C. That needs both lists in the order
    // used to compare products; with case counted, "Banana" would sort before "apple".
    EXPECT_EQ(products, (QStringList{"A", "B", "C"}));
}

TEST(InvnIOLedger, ProductsCompareAsTheDatabaseOrdersThemWithoutCase) {
    // The pair "_" and "a" tells the two ways of ignoring case apart: "_" lies between the
    // capitals and the small letters, so it comes before "a" only when letters are folded to lower
    // case.
    struct Case {
        const char *a, *b;
        int sign;
    } cases[] = {{"Banana", "apple", 1}, {"apple", "APPLE", 0}, {"콜라", "사이다", 1},
                 {"ab", "abc", -1},      {"Z", "a", 1},         {"_", "a", -1}};
    for (const Case& c : cases) {
        const int d = compareIOProducts(line("X", c.a, "", 0, 0), line("X", c.b, "", 0, 0));
        // Only the sign of the result matters, so it is reduced to -1, 0 or 1 before comparing.
        EXPECT_EQ((d > 0) - (d < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST(InvnIOLedger, CarriedRowsSubtotalsAndTheTotalRow) {
    const std::vector<IOLine> lines = {line("A", "가", "2026-03-01", 0, 10),
                                       line("A", "가", "2026-03-02", 4, 4),
                                       line("B", "나", "2026-03-03", 2, 5)};
    // Z has a carried quantity but no line in the period, so it must get no group and add nothing
    // to the total.
    const QHash<QString, double> carried = {{QStringLiteral("A"), 30}, {QStringLiteral("Z"), 99}};
    const auto rows = ledgerByDate(lines, carried, {}, false, 0);
    ASSERT_EQ(rows.size(), 8u);  // A: carried, 2 lines, subtotal; B: carried, line, subtotal; total
    EXPECT_EQ(rows[0].stock, 30);
    EXPECT_EQ(rows[0].pnorm, QStringLiteral(" "));  // an empty norm as a blank
    EXPECT_EQ(rows[3].kind, IORowKind::Subtotal);
    EXPECT_EQ(rows[3].date, QStringLiteral("[소 계]"));
    EXPECT_EQ(*rows[3].in, 10);
    EXPECT_EQ(*rows[3].out, 4);
    // 30 carried + 10 in - 4 out.
    EXPECT_EQ(rows[3].stock, 36);
    EXPECT_EQ(rows[4].stock, 0);  // B has no carried row
    EXPECT_EQ(rows[6].stock, 5);
    const IORow& t = rows.back();
    EXPECT_EQ(t.kind, IORowKind::Total);
    EXPECT_EQ(t.pname, QStringLiteral("[합 계]"));
    EXPECT_EQ(t.date, QStringLiteral("이월계:"));
    // The total row has no price of its own; that cell holds the sum of the carried quantities,
    // captioned by the date cell.
    EXPECT_EQ(*t.price, 30);  // Z moved not in the period: not counted
    EXPECT_EQ(*t.in, 15);
    EXPECT_EQ(*t.out, 4);
    // 30 carried + 15 in - 4 out, which equals the two subtotals, 36 + 5.
    EXPECT_EQ(t.stock, 41);
    // Carried quantities alone produce no rows, not even a total.
    EXPECT_TRUE(ledgerByDate({}, carried, {}, false, 0).empty());
}

TEST(InvnIOLedger, TheInOnlyViewMarksAPriceOnlyWhenItChanges) {
    const std::vector<IOLine> lines = {
        line("A", "가", "2026-03-01", 0, 1, 100.004), line("A", "가", "2026-03-02", 0, 1, 100.0),
        line("B", "나", "2026-03-03", 0, 1, 120), line("B", "나", "2026-03-04", 1, 1, 100)};
    std::vector<IOMark> marks;
    for (const IORow& r : ledgerByDate(lines, {}, {}, true, 2))
        if (r.kind == IORowKind::Line) marks.push_back(r.mark);
    // At 2 decimals 100.004 and 100.0 are the same price, so the second line stays unmarked. The
    // first line has no price before it, and 120 and then 100 each differ from the one before.
    EXPECT_EQ(marks, (std::vector<IOMark>{IOMark::Price, IOMark::None, IOMark::Price, IOMark::Price}));
    marks.clear();
    for (const IORow& r : ledgerByDate(lines, {}, {}, false, 2))
        if (r.kind == IORowKind::Line) marks.push_back(r.mark);
    // Outside the in-only view the price mark does not depend on a change: all four receipts carry
    // it.
    EXPECT_EQ(marks, std::vector<IOMark>(4, IOMark::Price));
}

TEST(InvnIOLedger, DetailTextsOfEveryKind) {
    IONames n;
    n.offices = {{1, QStringLiteral("본사")}, {2, QStringLiteral("둘째상사")}};
    n.storehouses = {{1, QStringLiteral("본창고")}, {2, QStringLiteral("제2창고")}};
    n.saleTypes = {{1, QStringLiteral("일반")}, {2, QStringLiteral("샘플")}};
    // The alias means different things by sect: a partner's name, a reason, a set's name or, for a
    // move between storehouses, the storehouse number as text. A nonzero other office makes it an
    // office move, and the alias is then not shown.
    auto l = [](int sect, const char* alias, int tcode = 1, int other = 0) {
        IOLine x = line("A", "가", "", sect, 1);
        x.compalias = QString::fromUtf8(alias);
        x.tcode = tcode;
        x.otherOffice = other;
        return x;
    };
    IOLine set = l(7, "세트상품 대");
    set.setQnt = 2;
    // Unknown numbers keep their brackets around an empty name: type 9 gives "[]" and storehouse 7
    // gives "(入)". An adjustment without a reason drops the brackets, and type 1 gets no prefix.
    struct Case {
        IOLine line;
        const char* text;
    } cases[] = {
        {l(0, "매입처"), "매입처"},
        {l(4, "고객", 1), "고객"},
        {l(4, "고객", 2), "[샘플]고객"},
        {l(4, "고객", 9), "[]고객"},
        {l(1, "1", 1, 2), "사업장이동入(둘째상사出)"},
        {l(5, "2", 1, 2), "사업장이동出(둘째상사入)"},
        {l(1, "2"), "창고이동入(제2창고出)"},
        {l(5, "1"), "창고이동出(본창고入)"},
        {l(5, "7"), "창고이동出(入)"},
        {l(2, "실사"), "재고조정入(실사)"},
        {l(2, ""), "재고조정入"},
        {l(6, "파손"), "재고조정出(파손)"},
        {l(3, "비고"), "세트구성"},
        {set, "세트: 세트상품 대(2)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ioDetail(c.line, n), QString::fromUtf8(c.text)) << c.text;
}

}  // namespace
