// The daily stock report's row model without database or window: grouping, display filters,
// unit costs, boxes, subtotals and the total row; and the arithmetic of a saved adjustment.
#include <gtest/gtest.h>

#include "reports/stock/InvnRows.h"

namespace {

// Builds report lines in memory, passes them with a set of display options to invnRows, and checks
// the rows that come back. line() makes one product, storehouse and cost with fixed buying and
// selling prices of 100 and 150, so the expected values can be worked out by hand. shape() reduces
// a row list to short texts when only order, kind and stock matter; tests of money and boxes read
// the fields directly. The last test checks invnAdjustEffect, which tells how a saved adjustment
// changes one row.
InvnLine line(const char* cls, const char* code, int scode, double price, double pre, double in, double out,
              double amount = -1) {
    InvnLine l;
    l.clscode = QString::fromUtf8(cls);
    l.clsname = QStringLiteral("분류") + l.clscode;
    l.code = QString::fromUtf8(code);
    l.name = QStringLiteral("상품") + l.code;
    l.manage = 1;
    l.scode = scode;
    l.sname = QStringLiteral("창고%1").arg(scode);
    l.price = price;
    l.pre = pre;
    l.in = in;
    l.out = out;
    l.cur = pre + in - out;
    // A negative amount stands for "not given" and is worked out as stock times cost, so a
    // negative amount cannot be passed in by hand.
    l.amount = amount < 0 ? l.cur * price : amount;
    l.buyprice = 100;
    l.saleprice = 150;
    return l;
}

// "kind caption code/scode cur" for each row, to compare the shape of a list at a glance.
QStringList shape(const std::vector<InvnRow>& rows) {
    QStringList out;
    for (const InvnRow& r : rows) {
        // The caption sits in a different field per kind: the name for a product subtotal, the
        // class name for a class subtotal and the total.
        switch (r.kind) {
            case InvnRowKind::Data:
                out << QStringLiteral("%1/%2 %3").arg(r.code).arg(r.scode).arg(r.cur);
                break;
            case InvnRowKind::ProductSubtotal:
                // The two-text form of arg fills both places in one pass, so a percent sign in the
                // name could not be taken for a placeholder.
                out << QStringLiteral("%1 %2 %3").arg(r.name, r.code).arg(r.cur);
                break;
            case InvnRowKind::ClassSubtotal:
                out << QStringLiteral("%1 %2 %3").arg(r.clsname, r.clscode).arg(r.cur);
                break;
            case InvnRowKind::Total:
                out << QStringLiteral("%1 %2").arg(r.clsname).arg(r.cur);
                break;
        }
    }
    return out;
}

}  // namespace

TEST(InvnRows, PlainViewPoolsTheCostsOfAProductAndStorehouseIntoOneRowValuedByAverage) {
    const auto rows = invnRows({line("A", "P1", 1, 100, 10, 0, 0), line("A", "P1", 1, 130, 0, 10, 0)}, {});
    ASSERT_EQ(rows.size(), 2u);  // one row and the total, no subtotal for a single group
    EXPECT_EQ(rows[0].cur, 20);
    // 10 x 100 + 10 x 130. The unit cost is then worked back from it as 2300 / 20 = 115.
    EXPECT_EQ(rows[0].amount, 2300);
    EXPECT_DOUBLE_EQ(rows[0].cost, 115);
    // Valued at the product's buying price, 20 x 100, not at the average cost of 115; the sale
    // value is 20 x 150.
    EXPECT_EQ(rows[0].buyValue, 2000);
    EXPECT_EQ(rows[0].saleValue, 3000);
    EXPECT_EQ(rows[1].kind, InvnRowKind::Total);
    EXPECT_EQ(rows[1].clsname, "[합 계]");
}

TEST(InvnRows, PerCostViewKeepsACostPerRowWithTheProductSubtotal) {
    InvnShow s;
    s.perCost = true;
    // The dearer cost is given first on purpose, so that the cheaper one leading the result shows
    // invnRows sorting them.
    const auto rows = invnRows({line("A", "P1", 1, 130, 0, 10, 0), line("A", "P1", 1, 100, 10, 0, 0),
                                line("A", "P2", 1, 50, 4, 0, 0)},
                               s);
    // P2 has one row and gets no subtotal, and with a single class there is no class subtotal
    // either.
    EXPECT_EQ(shape(rows), QStringList({"P1/1 10", "P1/1 10", "[소 계] P1 20", "P2/1 4", "[합 계] 24"}));
    EXPECT_EQ(rows[0].cost, 100);  // cheaper cost first
    EXPECT_EQ(rows[1].cost, 130);
    EXPECT_EQ(rows[2].clscode, "A");  // the class copied into the product subtotal
    EXPECT_EQ(rows[2].amount, 2300);
    // 2300 for P1 and 4 x 50 for P2; the subtotal row is not counted again.
    EXPECT_EQ(rows[4].amount, 2500);
}

TEST(InvnRows, SubtotalsFollowTheGroupRules) {
    const std::vector<InvnLine> two = {line("A", "P1", 1, 0, 1, 0, 0), line("A", "P1", 2, 0, 2, 0, 0),
                                       line("B", "P2", 1, 0, 4, 0, 0)};
    // A subtotal normally appears only where it adds something: the group has more than one row
    // and is not the whole list. Class B with its single row therefore goes straight to the total,
    // unless one-line subtotals are asked for. The product subtotal comes before that of its
    // class.
    const struct {
        const char* what;
        std::vector<InvnLine> lines;
        bool oneLine;
        QStringList want;
    } cases[] = {
        {"one product only gets no subtotal",
         {line("A", "P1", 1, 0, 1, 0, 0), line("A", "P1", 2, 0, 2, 0, 0)},
         false,
         {"P1/1 1", "P1/2 2", "[합 계] 3"}},
        {"two classes: the class of two rows gets its class and product subtotals",
         two,
         false,
         {"P1/1 1", "P1/2 2", "[소 계] P1 3", "[분류계] A 3", "P2/1 4", "[합 계] 7"}},
        {"one-line subtotals give every group its rows",
         two,
         true,
         {"P1/1 1", "P1/2 2", "[소 계] P1 3", "[분류계] A 3", "P2/1 4", "[소 계] P2 4", "[분류계] B 4",
          "[합 계] 7"}},
    };
    for (const auto& c : cases) {
        InvnShow s;
        s.oneLineSubtotal = c.oneLine;
        EXPECT_EQ(shape(invnRows(c.lines, s)), c.want) << c.what;
    }
}

TEST(InvnRows, DisplayFiltersLeaveRowsOut) {
    // Each line is left out by a different filter, so the codes that remain show which filter
    // acted.
    InvnLine zero = line("A", "P1", 1, 0, 5, 0, 5);     // receipts and issues cancel
    InvnLine still = line("A", "P2", 1, 0, 3, 0, 0);    // no movement in the period
    InvnLine moved = line("A", "P3", 1, 0, 0, 2, 0);    // received
    InvnLine service = line("A", "P4", 1, 0, 0, 1, 0);  // not stock-managed
    service.manage = 0;
    InvnLine placed = line("A", "P5", 1, 0, 0, 1, 0);
    placed.loadplace = QStringLiteral("a-01");
    placed.salecharge = QStringLiteral("07");
    const std::vector<InvnLine> all = {zero, still, moved, service, placed};
    auto codes = [&](const InvnShow& s) {
        QStringList out;
        for (const InvnRow& r : invnRows(all, s))
            if (r.kind == InvnRowKind::Data) out << r.code;
        return out;
    };
    InvnShow s;
    // By default only P4 is missing: a line that is not stock-managed needs viewNoStock, while
    // zero stock and lines without movement are shown.
    EXPECT_EQ(codes(s), QStringList({"P1", "P2", "P3", "P5"}));
    s.viewNoStock = true;
    EXPECT_EQ(codes(s), QStringList({"P1", "P2", "P3", "P4", "P5"}));
    // Back to the defaults, so each filter below is tried without the ones before it.
    s = {};
    s.viewZero = false;
    s.ioOnly = true;
    // Both filters must pass: P1 moved but ends at 0, P2 has stock but did not move, and P4 is not
    // stock-managed.
    EXPECT_EQ(codes(s), QStringList({"P3", "P5"}));  // zero left out even though it moved
    s = {};
    s.loadPlace = QStringLiteral("A-01");
    // The line holds "a-01", so the location is compared without case.
    EXPECT_EQ(codes(s), QStringList({"P5"}));
    s = {};
    s.chargeUser = QStringLiteral("07");
    EXPECT_EQ(codes(s), QStringList({"P5"}));
}

TEST(InvnRows, NothingShownGivesNoTotalRow) {
    InvnShow s;
    s.viewZero = false;
    // 5 - 5 leaves 0, the only row is hidden, and the total goes with it instead of standing alone
    // at 0.
    EXPECT_TRUE(invnRows({line("A", "P1", 1, 0, 5, 0, 5)}, s).empty());
    EXPECT_TRUE(invnRows({}, {}).empty());
}

TEST(InvnRows, HiddenPurchasePricesAreNeverInTheRows) {
    InvnShow s;
    s.hideBuyPrice = true;
    // The view by cost is switched on as well, since it is the one that would otherwise put a cost
    // on each row.
    s.perCost = true;
    const auto rows = invnRows({line("A", "P1", 1, 100, 10, 0, 0), line("A", "P2", 1, 100, 2, 0, 0)}, s);
    // Covers the total row too, where a sum of the amounts would give the hidden prices away.
    for (const InvnRow& r : rows) {
        EXPECT_EQ(r.cost, 0);
        EXPECT_EQ(r.amount, 0);
        EXPECT_EQ(r.buyprice, 0);
        EXPECT_EQ(r.buyValue, 0);
    }
    // Selling values stay: (10 + 2) x 150.
    EXPECT_EQ(rows.back().saleValue, 1800);
}

TEST(InvnRows, BoxesOnlyWithBoxesInUseAndAPackOfAtLeastOne) {
    InvnLine l = line("A", "P1", 1, 0, 30, 0, 0);
    l.packqnt = 12;
    InvnLine neg = line("A", "P2", 1, 0, -30, 0, 0);
    neg.packqnt = 12;
    InvnLine none = line("A", "P3", 1, 0, 30, 0, 0);
    InvnShow s;
    // The line has a pack size of 12, so it is the switched-off option alone that leaves the boxes
    // unset.
    EXPECT_FALSE(invnRows({l}, s)[0].boxes);
    s.useBoxes = true;
    const auto rows = invnRows({l, neg, none}, s);
    EXPECT_EQ(rows[0].boxes, (BoxPieces{2, 6}));
    // Division goes towards zero and both parts keep the sign: -30 is -2 packs and -6 pieces, not
    // -3 packs and 6 pieces.
    EXPECT_EQ(rows[1].boxes, (BoxPieces{-2, -6}));
    EXPECT_FALSE(rows[2].boxes);
    // 2 - 2 boxes and 6 - 6 pieces. The 30 pieces without a pack size are not in it, and a sum of
    // zero still differs from having no boxes at all.
    EXPECT_EQ(rows.back().boxes, (BoxPieces{0, 0}));  // the total sums the rows that have boxes
}

TEST(InvnRows, QuantitiesAreSummedToFourDecimals) {
    const auto rows =
        invnRows({line("A", "P1", 1, 0, 0.1, 0.2, 0), line("A", "P1", 1, 0, 0, 0, 0.00004)}, {});
    // 0.1 + 0.2 - 0.00004 is about 0.29996, which rounds to 0.3000 at four decimals. The exact
    // comparison holds only because the sum is rounded.
    EXPECT_EQ(rows[0].cur, 0.3);
}

TEST(InvnAdjust, TheAdjustmentMovesOneColumnOfItsRow) {
    const QString start = QStringLiteral("2026-03-01"), end = QStringLiteral("2026-03-31");
    const struct {
        const char* date;
        int scode;
        double qty, price;
        bool applies;
        double pre, in, out;
    } cases[] = {
        {"2026-03-10", 1, 5, 100, true, 0, 5, 0},   // within, positive: received
        {"2026-03-10", 1, -3, 100, true, 0, 0, 3},  // within, negative: issued
        {"2026-02-20", 1, 4, 100, true, 4, 0, 0},   // before the period: carried forward
        {"2026-03-31", 1, 2, 100, true, 0, 2, 0},   // on the last day
        {"2026-04-01", 1, 5, 100, false, 0, 0, 0},  // after the period
        {"2026-03-10", 2, 5, 100, false, 0, 0, 0},  // another storehouse
        {"2026-03-10", 1, 5, 120, false, 0, 0, 0},  // another cost
    };
    for (const auto& c : cases) {
        // The row is the one of storehouse 1 at cost 100. Date, storehouse and cost must all fit,
        // or the adjustment leaves it alone.
        const InvnAdjustEffect e =
            invnAdjustEffect({QString::fromLatin1(c.date), c.scode, c.qty, c.price}, 1, 100, start, end);
        EXPECT_EQ(e.applies, c.applies) << c.date << " " << c.qty;
        // For an adjustment that does not apply only the flag is checked, not the amounts.
        if (!e.applies) continue;
        EXPECT_EQ(e.pre, c.pre);
        EXPECT_EQ(e.in, c.in);
        EXPECT_EQ(e.out, c.out);
        // The stock moves by the signed quantity whichever column takes it: -3 shows as 3 issued,
        // with the stock down 3 and the amount down 300.
        EXPECT_EQ(e.cur, c.qty);
        EXPECT_EQ(e.amount, 100 * c.qty);
    }
}
