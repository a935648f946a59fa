// The answer record, set expansion, box split and the search parameter of the picker.
#include "PickerFixture.h"
#include "common/Settings.h"
#include "master/products/ProductAnswer.h"

namespace {

using AnswerTest = PickerTest;

// The empty seventh field must survive, because readers find the fields by their position.
TEST_F(AnswerTest, RecordIsEightFieldsInOrder) {
    const QString rec = answerRecord({"P1", "이름", "규격", "880", "1200", "EA", "", "K1"});
    EXPECT_EQ(rec.split(QChar(0)), (QStringList{"P1", "이름", "규격", "880", "1200", "EA", "", "K1"}));
}

TEST_F(AnswerTest, SetExpandsIntoItsComponentsInSequence) {
    // Asks for three sets in office 1, so each component quantity is multiplied by three: 2
    // becomes 6 and 0.5 becomes 1.5.
    const QString answer = expandSetProduct(mainDb(), QStringLiteral("P00004"), 3, 1);
    // The mark stands between records and not after the last one, so two components contain it
    // once.
    const QString mark = QStringLiteral("|") + nul() + nul() + QStringLiteral("|");
    ASSERT_EQ(answer.count(mark), 1);
    const QList<QStringList> recs = readAnswerRecords(answer);
    ASSERT_EQ(recs.size(), 2);
    // P00001 comes first because its seq is 1, although its row was inserted second.
    EXPECT_EQ(recs[0], (QStringList{"P00001", "육각볼트", "M10", "880001", "1200", "EA", "6", "K1"}));
    EXPECT_EQ(recs[1], (QStringList{"P00003", "육각너트", "M10", "880003", "300", "EA", "1.5", "K3"}));

    // Quantity 0 counts as one set; prices are the office's.
    const QList<QStringList> single =
        readAnswerRecords(expandSetProduct(mainDb(), QStringLiteral("P00004"), 0, 2));
    ASSERT_EQ(single.size(), 2);
    // These are the quantities of a single set, 2 and 0.5, and not zeros.
    EXPECT_EQ(single[0][6], "2");
    EXPECT_EQ(single[1][6], "0.5");
    // The sale price of office 2, which the fixture sets 50 above the 1200 of office 1.
    EXPECT_EQ(single[0][4], "1250");

    // A product without component rows gives an empty answer, not a record of itself.
    EXPECT_EQ(expandSetProduct(mainDb(), QStringLiteral("P00002"), 1, 1), QString()) << "no components";
}

TEST_F(AnswerTest, MultipleChoiceReadsLikeSetComponents) {
    const QString a = answerRecord({"P1", "하나", "", "", "10", "EA", "2", ""});
    const QString b = answerRecord({"P2", "둘", "", "", "20", "EA", "3", ""});
    const QString joined = joinMultiChoice({a, b});
    // Each record except the last is followed by one more U+0000 before the mark. Splitting it
    // would give a ninth, empty field, which the reader removes so that both forms read alike.
    EXPECT_EQ(joined, a + nul() + QStringLiteral("|") + nul() + nul() + QStringLiteral("|") + b);
    const QList<QStringList> recs = readAnswerRecords(joined);
    ASSERT_EQ(recs.size(), 2);
    EXPECT_EQ(recs[0].size(), 8) << "the empty field after the eighth is dropped";
    EXPECT_EQ(recs[0][0], "P1");
    EXPECT_EQ(recs[1][6], "3");
}

TEST(BoxSplitTest, Cases) {
    struct Case {
        double pack, qty, boxes, pieces;
    };
    // Pack size and quantity are rounded first, halves to the even number. A pack of 0.5 becomes
    // 0, and then everything stays in pieces, as with a pack of 0. Negative quantities split
    // toward zero: -30 in twelves is -2 boxes and -6 pieces.
    const Case cases[] = {
        {12, 30, 2, 6},   {0, 30, 0, 30},    {0.5, 7, 0, 7},   {1, 7, 7, 0},
        {12, 0, 0, 0},    {12, -30, -2, -6}, {12, 24.5, 2, 0},  // 24.5 rounds to the even 24
        {12, 25.5, 2, 2},                                       // 25.5 rounds to 26
        {2.5, 10, 5, 0},                                        // 2.5 pieces per box round to 2
    };
    for (const Case& c : cases) {
        const BoxSplit s = splitBoxQty(c.pack, c.qty);
        EXPECT_EQ(s.boxes, c.boxes) << c.pack << " " << c.qty;
        EXPECT_EQ(s.pieces, c.pieces) << c.pack << " " << c.qty;
    }
}

TEST(BoxSplitTest, TypedPiecesCarryIntoBoxes) {
    struct Case {
        double pack, boxes, pieces, outBoxes, outPieces, qty;
    };
    // The total is boxes times pack plus pieces, split again. One box of 12 and 30 pieces are 42,
    // which gives 3 boxes and 6 pieces. Exactly 6 pieces in a pack of 6 become a further box and
    // leave 0, and -13 gives -1 and -1.
    const Case cases[] = {
        {12, 1, 30, 3, 6, 42},
        {12, 1, 5, 1, 5, 17},
        {12, 0, -13, -1, -1, -13},
        {6, 2, 6, 3, 0, 18},
    };
    for (const Case& c : cases) {
        const BoxEntry e = carryBoxPieces(c.pack, c.boxes, c.pieces);
        EXPECT_EQ(e.boxes, c.outBoxes) << c.pieces;
        EXPECT_EQ(e.pieces, c.outPieces) << c.pieces;
        EXPECT_EQ(e.quantity, c.qty) << c.pieces;
    }
}

TEST_F(AnswerTest, ParameterFields) {
    // The fields are read by position: storehouse, customer, side, multiple choice. A field
    // missing at the end is not the same as an empty one, as the two side checks show.
    PickerSearchParams p = parsePickerParam(param({"0", "C001"}), false, 0);
    EXPECT_EQ(p.customer, "C001");
    EXPECT_EQ(p.side, 2) << "an absent side stays none";
    p = parsePickerParam(param({"0", "C001", ""}), false, 0);
    EXPECT_EQ(p.side, 0) << "an empty side reads as purchases";
    // The storehouse "2x" is read as 2. All set fields are on, but the second argument switches
    // sets off, so none of them takes effect.
    p = parsePickerParam(param({"2x", "C001", "1", "1", "", "1", "1", "1"}), false, 0);
    EXPECT_EQ(p.storehouse, 2);
    EXPECT_TRUE(p.multiSelect);
    EXPECT_FALSE(p.setMode || p.setRefusal || p.setExpansion) << "set fields need UseSetGoods";
    // The sixth field asks for no set mode, but the mode argument of 1 turns it on because
    // multiple choice is off.
    p = parsePickerParam(param({"1", "C001", "1", "0", "", "0", "1", "1"}), true, 1);
    EXPECT_TRUE(p.setMode) << "set mode forced in single choice with SetGoodsMode 1";
    EXPECT_TRUE(p.setRefusal);
    EXPECT_TRUE(p.setExpansion);
    // With multiple choice on, set mode is not forced, so the refusal field is ignored although it
    // is 1.
    p = parsePickerParam(param({"1", "C001", "1", "1", "", "0", "1"}), true, 1);
    EXPECT_FALSE(p.setMode);
    EXPECT_FALSE(p.setRefusal) << "refusal only read in set mode";
}

TEST_F(AnswerTest, FilterSwitchesFollowSettingsCustomerAndSide) {
    // All three settings are on, so the differences between the cases come only from the parameter
    // and the search word.
    for (const char* key : {"주매입처상품만검색", "거래처별지정상품만검색", "거래처별지정상품소분류만검색"})
        saveSetting(QStringLiteral("Config"), QString::fromUtf8(key), QStringLiteral("1"));
    struct Case {
        QString param;
        QString word;
        bool main, products, classes, traded;
    };
    // The main supplier filter needs a customer and side 0, while the assignment filters need a
    // customer and either side. The trade marks need a side and a search word but no customer, as
    // the last case shows.
    const Case cases[] = {
        {param({"0", "C001"}), "볼트", false, false, false, false},  // side 2: no side filters
        {param({"0", "C001", "0"}), "볼트", true, true, true, true},
        {param({"0", "C001", "1"}), "", false, true, true, false},
        {param({"0", "", "0"}), "볼트", false, false, false, true},
    };
    for (const Case& c : cases) {
        // Each case is parsed with sets switched off, so the set fields have no influence on the
        // switches.
        const PickerFilterSwitches s = pickerFilterSwitches(parsePickerParam(c.param, false, 0), c.word);
        EXPECT_EQ(s.mainSupplierOnly, c.main) << c.param.toStdString();
        EXPECT_EQ(s.assignedProductsOnly, c.products);
        EXPECT_EQ(s.assignedClassesOnly, c.classes);
        EXPECT_EQ(s.traded, c.traded);
    }
}

}  // namespace
