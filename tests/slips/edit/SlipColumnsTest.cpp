// The slip grid's shape: cursor stops from the stored setting, shown columns by switches,
// business type and side, and the widths handed to the name and size columns.
#include <gtest/gtest.h>

#include <vector>

#include "slips/edit/SlipColumns.h"

namespace {
using namespace slipcol;

// Collects the cursor stops as column numbers. Columns count from 1 up to and including Count, and
// the result is ascending, so expected lists must be written in column order and not in the order
// of the setting.
std::vector<int> stops(const SlipGridShape& g) {
    std::vector<int> out;
    for (int c = 1; c <= Count; ++c)
        if (g.isStop(c)) out.push_back(c);
    return out;
}

// Other code addresses columns by number, so a column inserted in the middle would shift the ones
// behind it; the titles at known positions and the two constants catch that.
TEST(SlipColumns, FixedNumbersAndTitles) {
    const auto& cols = slipColumns();
    EXPECT_EQ(cols[V].title, "V");
    EXPECT_EQ(cols[Qnt].title, "수량");
    EXPECT_EQ(cols[PName].title, "상  품  명");
    EXPECT_EQ(cols[SaleNo].title, "전표번호");
    EXPECT_EQ(cols[62].title, "수화인HP");
    EXPECT_TRUE(cols[Picture].title.isEmpty());
    EXPECT_EQ(COL_DEALNO, 4);
    EXPECT_EQ(COL_SALENO, 39);
}

// One stored setting, a list of tokens parted by semicolons, with the stops it must give and the
// tokens it must report as unknown.
struct StopCase {
    const char* setting;
    bool boxes;
    std::vector<int> stops;
    QStringList unknown;
};

TEST(SlipColumns, CursorStopsFromTheSetting) {
    // With boxes on, the token qnt stands for three stops, 22, 23 and 24; with boxes off only 24
    // remains. An empty token between two semicolons is reported as unknown while its neighbours
    // still count, and tokens are case-sensitive, so PNAME gives no stop.
    const StopCase cases[] = {
        {"pname;qnt;price", true, {16, 22, 23, 24, 29}, {}},
        {"pname;qnt;price", false, {16, 24, 29}, {}},
        {"qnt;;price", false, {24, 29}, {QString()}},
        {"PNAME", false, {}, {QStringLiteral("PNAME")}},
        {"", false, {}, {}},
        {"date;user;pnorm;amt;vat;dc", false, {5, 7, 20, 30, 31, 32}, {}},
    };
    for (const StopCase& c : cases) {
        SlipGridSetup s;
        s.cursorStops = QString::fromLatin1(c.setting);
        s.useBoxes = c.boxes;
        const SlipGridShape g = slipGridShape(s);
        EXPECT_EQ(stops(g), c.stops) << c.setting;
        EXPECT_EQ(g.unknownTokens, c.unknown) << c.setting;
        // 0 means that there is no stop at all, which cannot be mistaken for a column because
        // numbering starts at 1. The check for an empty list also keeps front() and back() from
        // being called on one.
        EXPECT_EQ(g.firstStop, c.stops.empty() ? 0 : c.stops.front()) << c.setting;
        EXPECT_EQ(g.lastStop, c.stops.empty() ? 0 : c.stops.back()) << c.setting;
    }
}

TEST(SlipColumns, VehicleAndSiteColumnsShownButNotStopsWhileTheyTakeNoInput) {
    SlipGridSetup s;
    s.useDeliveryCar = true;
    s.useConstructionSites = true;
    const SlipGridShape g = slipGridShape(s);
    EXPECT_FALSE(g.hidden[Car]);
    EXPECT_FALSE(g.hidden[Site]);
    // These three are the stops of a setup whose cursor setting was left at its default.
    EXPECT_EQ(stops(g), (std::vector<int>{16, 24, 29}));
    EXPECT_EQ(g.firstStop, int(PName));
}

TEST(SlipColumns, BoxesOffWidenTheNameByTheirWidths) {
    SlipGridSetup on;
    // Both setups show the vehicle and site columns, so the widths compared below differ by the
    // boxes alone.
    on.useBoxes = true;
    on.useDeliveryCar = true;
    on.useConstructionSites = true;
    SlipGridSetup off = on;
    off.useBoxes = false;
    const SlipGridShape a = slipGridShape(on), b = slipGridShape(off);
    EXPECT_FALSE(a.hidden[PackQnt]);
    EXPECT_TRUE(b.hidden[PackQnt] && b.hidden[Box] && b.hidden[Piece]);
    // The room of the hidden columns is handed on, not lost: PackQnt and Box go to the name, Piece
    // goes to the size, and the sum of the five widths stays the same.
    EXPECT_DOUBLE_EQ(b.width[PName], a.width[PName] + a.width[PackQnt] + a.width[Box]);
    EXPECT_DOUBLE_EQ(b.width[Norm], a.width[Norm] + a.width[Piece]);
}

TEST(SlipColumns, ProductCodeColumnsByBits) {
    SlipGridSetup s;
    // The value is a set of bits. With 7 both code columns show; with 2, binary 010, only Code2 is
    // left. The barcode column also needs its own switch, so 7 alone does not show it.
    s.productCodeBits = 7;
    SlipGridShape g = slipGridShape(s);
    EXPECT_FALSE(g.hidden[PCode]);
    EXPECT_FALSE(g.hidden[Code2]);
    EXPECT_TRUE(g.hidden[Barcode]);
    s.useBarcode = true;
    g = slipGridShape(s);
    EXPECT_FALSE(g.hidden[Barcode]);
    s.productCodeBits = 2;
    g = slipGridShape(s);
    EXPECT_TRUE(g.hidden[PCode]);
    EXPECT_FALSE(g.hidden[Code2]);
}

TEST(SlipColumns, SideAndBusinessType) {
    for (int side : {0, 1}) {
        for (int type : {0, 1, 3, 7, 17}) {
            SlipGridSetup s;
            s.side = side;
            s.businessType = type;
            const SlipGridShape g = slipGridShape(s);
            EXPECT_TRUE(g.hidden[BuyPrice] && g.hidden[Margin]);
            EXPECT_EQ(g.hidden[DealNo], side == 0);
            EXPECT_EQ(g.hidden[Perimeter], !(side == 1 && type == 1));
            EXPECT_EQ(g.hidden[Norm], type == 1);
            EXPECT_EQ(g.hidden[ListPrice], type != 3);
            EXPECT_EQ(g.hidden[Weight], type != 7);
            for (int c = 49; c <= 62; ++c) {
                // Of columns 49 to 62 only sales of business type 17 show some, and even there 51,
                // 53, 54 and 55 stay hidden.
                const bool shown = side == 1 && type == 17 && (c == 49 || c == 50 || c == 52 || c >= 56);
                EXPECT_EQ(g.hidden[size_t(c)], !shown) << side << " " << type << " " << c;
            }
        }
    }
    SlipGridSetup buy3;
    buy3.side = 0;
    buy3.businessType = 3;
    const SlipGridShape b = slipGridShape(buy3);
    // For business type 3 the side also picks the titles of price, rate and amount; the two setups
    // differ in nothing but the side.
    EXPECT_EQ(b.title[Price], "매입가");
    EXPECT_EQ(b.title[PriceRate], "매입율");
    EXPECT_EQ(b.title[Amount], "매입금액");
    SlipGridSetup sale3 = buy3;
    sale3.side = 1;
    const SlipGridShape s = slipGridShape(sale3);
    EXPECT_EQ(s.title[Price], "공급가");
    EXPECT_EQ(s.title[PriceRate], "공급율");
    EXPECT_EQ(s.title[Amount], "공급가액");
    SlipGridSetup frame;
    frame.businessType = 1;
    // Compared with the default stops 16, 24 and 29, business type 1 adds 17 and 18, and type 7
    // below adds 26.
    EXPECT_EQ(stops(slipGridShape(frame)), (std::vector<int>{16, 17, 18, 24, 29}));
    SlipGridSetup steel;
    steel.businessType = 7;
    EXPECT_EQ(stops(slipGridShape(steel)), (std::vector<int>{16, 24, 26, 29}));
}

TEST(SlipColumns, SitesOnThePurchaseSideOnlyWithTheirOption) {
    SlipGridSetup s;
    s.useConstructionSites = true;
    s.side = 0;
    EXPECT_TRUE(slipGridShape(s).hidden[Site]);
    // Purchases need both switches before the site column shows, whereas a sale needs only
    // useConstructionSites, as the last check proves with buySitesOn off again.
    s.buySitesOn = true;
    EXPECT_FALSE(slipGridShape(s).hidden[Site]);
    EXPECT_FALSE(slipGridShape(s).isStop(Site));  // no input while sites cannot be chosen
    s.side = 1;
    s.buySitesOn = false;
    EXPECT_FALSE(slipGridShape(s).hidden[Site]);
}
}  // namespace
