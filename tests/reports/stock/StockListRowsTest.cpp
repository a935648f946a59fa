// The row models of the direct stock lists without widgets: the refill rule of the safety-stock
// list, the box split of the shipped report and the fast view's balances and subtotals.
#include <gtest/gtest.h>

#include "reports/stock/InvnFastQuery.h"
#include "reports/stock/SafeStockQuery.h"
#include "reports/stock/ShippedStockQuery.h"

namespace {

TEST(SafeStockRule, TargetIsTheMaximumWhenSetAndTheOrderRefillsTheDeficit) {
    struct Case {
        double min, max, stock;
        double target;
        std::optional<double> order;
    };
    // The target is max when it is above zero, otherwise min: {10, 30, 4} gives 30 and orders 30 -
    // 4 = 26, while a max of -5 counts as not set and leaves 10. Stock at or over the target gives
    // no order at all, not an order of 0.
    for (const Case& k : std::vector<Case>{{10, 0, 4, 10, 6},
                                           {10, 30, 4, 30, 26},
                                           {10, 30, 12, 30, 18},  // listed as kind 0 or 1 only
                                           {10, -5, 10, 10, std::nullopt},
                                           {10, 0, 15, 10, std::nullopt},
                                           {0, 0, -7, 0, 7},        // negative stock ordered back
                                           {5, 0, 2.5, 5, 2.5}}) {  // not rounded
        SafeStockLine l;
        l.safeqnt = k.min;
        l.safeqntmax = k.max;
        l.sumqnt = k.stock;
        EXPECT_EQ(safeTarget(l), k.target) << k.min << '/' << k.max << '/' << k.stock;
        EXPECT_EQ(safeOrderQty(l), k.order) << k.min << '/' << k.max << '/' << k.stock;
    }
}

TEST(ShippedStockRows, BoxesOnlyWithAPackAndTheTotalLast) {
    std::vector<ShippedStockLine> lines(3);
    lines[0].packqnt = 10, lines[0].curqnt = 23, lines[0].outqnt = 4;
    lines[1].packqnt = 5, lines[1].curqnt = -7, lines[1].outqnt = 1, lines[1].norm = QStringLiteral("1L");
    lines[2].packqnt = 0, lines[2].curqnt = 3;
    const auto rows = shippedStockRows(lines, true);
    ASSERT_EQ(rows.size(), 4u);
    // 23 pieces in packs of 10 are 2 boxes and 3 pieces. For -7 in packs of 5 both parts carry the
    // sign, -1 and -2, because the division cuts toward zero and does not round down to -2 and 3.
    EXPECT_EQ(rows[0].boxes, (BoxPieces{2, 3}));
    EXPECT_EQ(rows[1].boxes, (BoxPieces{-1, -2}));
    EXPECT_FALSE(rows[2].boxes);
    // An empty norm comes out as a single blank; a filled one is kept.
    EXPECT_EQ(rows[0].line.norm, QStringLiteral(" "));
    EXPECT_EQ(rows[1].line.norm, QStringLiteral("1L"));
    EXPECT_EQ(rows[3].kind, StockRowKind::Total);
    // The total adds all three lines, also the one without a pack: 23 - 7 + 3 = 19.
    EXPECT_EQ(rows[3].line.curqnt, 19);
    EXPECT_EQ(rows[3].line.outqnt, 5);
    EXPECT_FALSE(shippedStockRows(lines, false)[0].boxes);
    // Without lines there is no total row either.
    EXPECT_TRUE(shippedStockRows({}, true).empty());
}

InvnFastLine fastLine(const char* pcode, double qnt, double buy = 10) {
    InvnFastLine l;
    l.pcode = QLatin1String(pcode);
    l.qnt = qnt;
    l.buyprice = buy;
    return l;
}

// "kind:code:stock:balance" of each row ("-" for no balance).
QStringList shape(const std::vector<InvnFastRow>& rows) {
    QStringList out;
    for (const InvnFastRow& r : rows) {
        const char* k = r.kind == FastRowKind::Data ? "D" : r.kind == FastRowKind::Subtotal ? "S" : "T";
        // The total row has no product code, so it reads as "T::10:6" with nothing between the
        // first two colons.
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(QLatin1String(k), r.line.pcode, QString::number(r.line.qnt),
                        r.orderBalance ? QString::number(*r.orderBalance) : QStringLiteral("-"));
    }
    return out;
}

TEST(InvnFastRows, BalanceOnTheFirstRowAndSubtotalsAfterRunsOfAProduct) {
    const std::vector<InvnFastLine> lines{fastLine("A", 5), fastLine("A", 3), fastLine("B", 2),
                                          fastLine("C", -1), fastLine("C", 1)};
    QHash<QString, double> balances{{QStringLiteral("A"), 6}};
    InvnFastShow show;
    // B and C have no entry in the balances and show 0, while "-" marks a later row of the same
    // product. The subtotal repeats its product's balance, and the total counts it once: 6 + 0 +
    // 0. B has one line and therefore no subtotal here.
    EXPECT_EQ(shape(invnFastRows(lines, balances, show)),
              (QStringList{"D:A:5:6", "D:A:3:-", "S:A:8:6", "D:B:2:0", "D:C:-1:0", "D:C:1:-", "S:C:0:0",
                           "T::10:6"}));
    show.oneLineSubtotal = true;
    // Without a balance map no row has a balance, not even 0. With oneLineSubtotal the single line
    // of B gets its subtotal too.
    EXPECT_EQ(shape(invnFastRows(lines, std::nullopt, show)),
              (QStringList{"D:A:5:-", "D:A:3:-", "S:A:8:-", "D:B:2:-", "S:B:2:-", "D:C:-1:-", "D:C:1:-",
                           "S:C:0:-", "T::10:-"}));
    show.subtotals = false;
    // Five data rows and the total remain.
    EXPECT_EQ(invnFastRows(lines, balances, show).size(), 6u);
}

TEST(InvnFastRows, OneProductGetsNoSubtotalAndHiddenPricesNoAmount) {
    InvnFastShow show;
    show.oneLineSubtotal = true;
    show.hideBuyPrice = true;
    // With one product in the whole list the total already says what a subtotal would, so none
    // appears even with oneLineSubtotal set.
    const auto rows = invnFastRows({fastLine("A", 5, 100), fastLine("A", 3, 100)}, std::nullopt, show);
    EXPECT_EQ(shape(rows), (QStringList{"D:A:5:-", "D:A:3:-", "T::8:-"}));
    for (const InvnFastRow& r : rows) {
        // Hiding the price clears it on the total row as well as on the data rows.
        EXPECT_FALSE(r.amount);
        EXPECT_EQ(r.line.buyprice, 0);
    }
    show.hideBuyPrice = false;
    // 5 * 100 + 3 * 100, read from the total as the last row.
    EXPECT_EQ(*invnFastRows({fastLine("A", 5, 100), fastLine("A", 3, 100)}, std::nullopt, show).back().amount,
              800);
}

}  // namespace
