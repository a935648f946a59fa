// The slip listing on a real database: the day and month views, the cells of each listed line,
// the box split, the own-lines filter, the order, lines whose product row is gone, and the
// tax-invoice marks.
#include <QStringList>

#include "SlipFixture.h"
#include "slips/SlipList.h"

namespace {
using namespace slipcol;

// Without a day the filter asks for the whole month. The side is left at its default, so a
// purchase listing has to set side = 0 itself.
SlipListFilter filter(const char* customer, const char* month, const char* day = "") {
    SlipListFilter f;
    f.customer = QString::fromLatin1(customer);
    f.month = QString::fromLatin1(month);
    f.day = QString::fromLatin1(day);
    // Tests the first character, so the default "" turns the day view off and "15" turns it on.
    f.dayView = *day != 0;
    return f;
}

// Keeps the order and any duplicates, so comparing the result with a list checks the sorting as
// well as the selection.
QStringList codes(const std::vector<SlipListLine>& lines) {
    QStringList out;
    for (const SlipListLine& l : lines) out << l.code;
    return out;
}

struct SlipListTest : SlipTest {};

TEST_F(SlipListTest, DayAndMonthViewsOfOneSide) {
    SlipList list(mainDb());
    EXPECT_EQ(codes(list.lines(filter("S00001", "2024-03", "15"))),
              (QStringList{"240315000201", "240315000101"}));  // empty statement number first
    EXPECT_EQ(codes(list.lines(filter("S00001", "2024-03"))).size(), 4);
    EXPECT_EQ(codes(list.lines(filter("S00001", "2024-04"))), QStringList{"240402000101"});
    EXPECT_TRUE(list.lines(filter("S00001", "2024-05")).empty());
    // The same code is asked on both sides: B00001 has a line only with side 0, so the default
    // side must come back empty.
    SlipListFilter buy = filter("B00001", "2024-03");
    buy.side = 0;
    EXPECT_EQ(codes(list.lines(buy)), QStringList{"240315000101"});
    EXPECT_TRUE(list.lines(filter("B00001", "2024-03")).empty());
}

TEST_F(SlipListTest, OrderByTimeAndOwnLinesAndProductFilter) {
    SlipList list(mainDb());
    SlipListFilter f = filter("S00001", "2024-03");
    // By time the 09:30 line of the 15th precedes the 14:05 one, and the lines of the 20th follow.
    f.sortByTime = true;
    EXPECT_EQ(codes(list.lines(f)),
              (QStringList{"240315000201", "240315000101", "240320000202", "240320000102"}));
    // One filter is reused through this test and its conditions add up, so each one is switched
    // off or cleared before the next is tried. The time order stays on.
    f.ownOnly = true;
    f.userCode = QStringLiteral("02");
    EXPECT_EQ(codes(list.lines(f)), (QStringList{"240320000202", "240320000102"}));
    // The user code may stay set: with ownOnly off it no longer restricts, and the line of the
    // 15th is listed again.
    f.ownOnly = false;
    f.productCode = QStringLiteral("P00002");
    EXPECT_EQ(codes(list.lines(f)), (QStringList{"240315000201", "240320000202"}));
    f.productCode.clear();
    f.dealNo = QStringLiteral("240315000101");
    EXPECT_EQ(codes(list.lines(f)), QStringList{"240315000101"});
}

TEST_F(SlipListTest, CellsOfAListedLine) {
    SlipList list(mainDb());
    const auto lines = list.lines(filter("S00001", "2024-03", "15"));
    // Stops here on a wrong count, since the indexing below would run past the vector. Index 0 is
    // 240315000201, index 1 is 240315000101.
    ASSERT_EQ(lines.size(), 2u);
    SlipRowContext ctx;
    ctx.useBoxes = true;
    ctx.useProvisionalSales = true;
    const SlipLookups names = list.lookups(1, false, false);
    const SlipGridRow pen = slipGridRow(lines[1], ctx, names);
    EXPECT_EQ(pen.cell[DealNo].text, "240315-0001-01");
    EXPECT_EQ(pen.cell[Day].text, "15");
    EXPECT_EQ(pen.cell[Charge].text, "김영업");
    EXPECT_EQ(pen.cell[Time].text, "14:05");
    EXPECT_EQ(pen.cell[Kind].text, "일반");
    EXPECT_EQ(pen.cell[Unit].text, "EA");
    EXPECT_EQ(pen.cell[Code2].text, "M-1");
    EXPECT_EQ(pen.cell[Picture].text, "pen.jpg");
    EXPECT_DOUBLE_EQ(pen.cell[Box].number, 2);  // 30 pieces of 12 a box
    // The rest of the split: 30 - 2 * 12 = 6.
    EXPECT_DOUBLE_EQ(pen.cell[Piece].number, 6);
    EXPECT_DOUBLE_EQ(pen.cell[Total].number, 16500);
    EXPECT_TRUE(pen.cell[V].text.isEmpty());
    EXPECT_FALSE(pen.boldName);
    const SlipGridRow book = slipGridRow(lines[0], ctx, names);
    // An empty statement number becomes a single space, not an empty text.
    EXPECT_EQ(book.cell[DealNo].text, " ");
    EXPECT_EQ(book.cell[V].text, "○");
    EXPECT_EQ(book.cell[TaxNo].text, "T24031500001");
    EXPECT_EQ(book.cell[Time].text, "09:30");
    EXPECT_TRUE(book.cell[Charge].text.isEmpty());
    EXPECT_TRUE(book.boldName);
    EXPECT_TRUE(book.cell[Box].text.isEmpty() && !book.cell[Box].isNumber);  // no pack quantity
    // Without a pack quantity nothing is divided, so the whole quantity of 2 stands as pieces.
    EXPECT_DOUBLE_EQ(book.cell[Piece].number, 2);
    // Supply plus VAT less the discount; the pen line above has no discount, giving 15000 + 1500 =
    // 16500.
    EXPECT_DOUBLE_EQ(book.cell[Total].number, 4000 + 400 - 400);
}

TEST_F(SlipListTest, LineKindsAreColouredAndBoxesTypedDirectlyAreShownAsStored) {
    mainDb().exec(QStringLiteral("UPDATE sale SET boxqnt = 1, piceqnt = 9 WHERE code = '240320000102'"));
    SlipList list(mainDb());
    const auto lines = list.lines(filter("S00001", "2024-03", "20"));
    // In the default order the updated 240320000102 comes first on this day, the reverse of the
    // order by time.
    ASSERT_EQ(lines.size(), 2u);
    SlipRowContext ctx;
    ctx.useProvisionalSales = true;
    ctx.useBoxes = true;
    // With direct input the stored 1 and 9 are shown as they are, not worked out from the
    // quantity.
    ctx.boxDirectInput = 1;
    const SlipGridRow out = slipGridRow(lines[0], ctx, {});
    EXPECT_EQ(out.cell[Kind].text, "가출");
    EXPECT_EQ(out.lineKind, 1);
    EXPECT_DOUBLE_EQ(out.cell[Box].number, 1);
    EXPECT_DOUBLE_EQ(out.cell[Piece].number, 9);
    EXPECT_EQ(slipGridRow(lines[1], ctx, {}).lineKind, 2);
    // The kind's label depends on this option: the same line now has an empty kind cell.
    ctx.useProvisionalSales = false;
    EXPECT_TRUE(slipGridRow(lines[0], ctx, {}).cell[Kind].text.isEmpty());
}

TEST_F(SlipListTest, ALineWhoseProductIsGoneIsStillListed) {
    mainDb().exec(QStringLiteral("DELETE FROM product_m WHERE code = 'P00002'"));
    SlipList list(mainDb());
    const auto lines = list.lines(filter("S00001", "2024-03", "15"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].hasProduct);
    EXPECT_TRUE(lines[1].hasProduct);
    // The product name is still shown without the product row, while the unit has no source left
    // and stays blank.
    const SlipGridRow row = slipGridRow(lines[0], {}, {});
    EXPECT_EQ(row.cell[PName].text, "공책");
    EXPECT_TRUE(row.cell[Unit].text.isEmpty());
    EXPECT_DOUBLE_EQ(row.cell[Amount].number, 4000);
}

TEST_F(SlipListTest, BusinessTypeThreeReadsTheListPriceAndKeepsLinesWithoutOne) {
    mainDb().exec(QStringLiteral("DELETE FROM product_d WHERE pcode = 'P00002'"));
    SlipList list(mainDb());
    SlipListFilter f = filter("S00001", "2024-03", "15");
    // The business type is set twice: in the filter for the query and in the row context for the
    // cells.
    f.businessType = 3;
    const auto lines = list.lines(f);
    ASSERT_EQ(lines.size(), 2u);
    SlipRowContext ctx;
    ctx.businessType = 3;
    EXPECT_DOUBLE_EQ(slipGridRow(lines[1], ctx, {}).cell[ListPrice].number, 500);
    // The line without a price row shows 0 and is not dropped from the listing.
    EXPECT_DOUBLE_EQ(slipGridRow(lines[0], ctx, {}).cell[ListPrice].number, 0);
}

TEST_F(SlipListTest, NamesOfSitesAndVehiclesOfTheOffice) {
    // Vehicle 7 and site 4 belong to office 1. The other sale points to vehicle 8 of office 2 and
    // to site 9, which is not inserted here.
    mainDb().execScript(QStringLiteral(
        "INSERT INTO office (code, compname) VALUES (2, '지점');"
        "INSERT INTO delcar (code, ocode, carno, fare) VALUES (7, 1, '12가3456', 30000), (8, 2, '99나9999', "
        "0);"
        "INSERT INTO constrt (code, ocode, ccode, constname) VALUES (4, 1, 'S00001', '본관공사');"
        "UPDATE sale SET delcarcode = 7, gcode = 4 WHERE code = '240315000101';"
        "UPDATE sale SET delcarcode = 8, gcode = 9 WHERE code = '240315000201';"));
    SlipList list(mainDb());
    const auto lines = list.lines(filter("S00001", "2024-03", "15"));
    // Loads the names for office 1 only, after the inserts, so code 8 finds no name and its cell
    // falls back to a space.
    const SlipLookups names = list.lookups(1, true, true);
    SlipRowContext ctx;
    ctx.useDeliveryCar = true;
    ctx.useConstructionSites = true;
    EXPECT_EQ(slipGridRow(lines[1], ctx, names).cell[Car].text, "12가3456");
    EXPECT_EQ(slipGridRow(lines[1], ctx, names).cell[Site].text, "본관공사");
    EXPECT_EQ(slipGridRow(lines[0], ctx, names).cell[Car].text, " ");  // another office's vehicle
    EXPECT_EQ(slipGridRow(lines[0], ctx, names).cell[Site].text, " ");
    // The option decides on its own: the vehicle's name is still in the lookups, yet the cell is
    // blank.
    ctx.useDeliveryCar = false;
    EXPECT_EQ(slipGridRow(lines[1], ctx, names).cell[Car].text, " ");
}

TEST_F(SlipListTest, TaxMarksIgnoreTheProductFilter) {
    SlipList list(mainDb());
    SlipListFilter f = filter("S00001", "2024-03");
    f.productCode = QStringLiteral("P00001");
    const auto marks = list.taxMarks(f);
    // All four sales of the month come back although the filter names one product. 240315000201 is
    // at index 1 here but first in the day listing, so match marks to lines by code, not by
    // position.
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[1].first, "240315000201");
    EXPECT_EQ(marks[1].second, "T24031500001");
}

// Pure formatting, so a plain TEST without the database fixture.
TEST(SlipListRow, Formats) {
    // Twelve digits are cut 6-4-2.
    EXPECT_EQ(formatDealNo(QStringLiteral("240105000101")), "240105-0001-01");
    EXPECT_EQ(formatDealNo(QString()), " ");
    EXPECT_EQ(formatDealTime(QStringLiteral("1405")), "14:05");
    EXPECT_EQ(formatDealTime(QStringLiteral("0930")), "09:30");
    // An empty time gives midnight, not a blank as the empty number does.
    EXPECT_EQ(formatDealTime(QString()), "00:00");
    double w = 0, h = 0;
    EXPECT_TRUE(splitFrameNorm(QStringLiteral("30x40"), w, h));
    EXPECT_DOUBLE_EQ(w, 30);
    EXPECT_DOUBLE_EQ(h, 40);
    // Only the small x separates width and height.
    EXPECT_FALSE(splitFrameNorm(QStringLiteral("30X40"), w, h));
    // With limits 115 and 700, the cases at or below the lower and at or above the upper are
    // marked, both limits included; 180 lies between and is not.
    const std::tuple<double, bool> perimeters[] = {
        {100, true}, {115, true}, {180, false}, {700, true}, {1400, true}};
    for (auto [p, marked] : perimeters) EXPECT_EQ(framePerimeterMarked(p, 115, 700), marked) << p;
}
}  // namespace
