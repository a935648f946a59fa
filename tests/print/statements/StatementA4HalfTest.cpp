// The half-page statements on the recording surface, against the places of their position
// tables: copies and halves, name sizes, marks and parentheses, two-line fits and the address
// rule, the totals row's page, end lines with their page break, the notice board, the remark slot,
// numbers wider than their field and the book trade's rate.
#include "LayoutFixture.h"
#include "common/KoreanText.h"
#include "print/engine/forms/FormDraw.h"
#include "print/statements/StatementSettings.h"

namespace {
const double kLower = 35.1;
}

// Runs the same three lines with each value of the copies setting and checks what follows from it:
// which colours are drawn, where the recipient's number stands, which phone line is on top and how
// many dividers there are.
TEST_F(LayoutTest, HalfCopiesSettingDecidesTheFormTheHalvesAndThePhoneLines) {
    s.set.phones = 1;
    s.set.splitSpec = 1;
    s.set.specWidth = 20;
    const struct {
        int copies;
        bool red, blue;
        std::vector<double> recipientLines;  // the recipient's registration number
        QString phoneAt15;                   // the phone line at line 1.5
        bool sendTelLower;
        // Packed with red in the lowest byte and blue in the third, which is how the QColor of the
        // divider check takes it apart.
        qint32 dividerColour;
    } cases[] = {
        {0, true, true, {5, 5 + kLower}, "[수신T:051-222-3333 F:051-222-3334]", true, kFormRed},
        {1, true, false, {5}, "[수신T:051-222-3333 F:051-222-3334]", false, kFormRed},
        {2, false, true, {5}, "[송신T:02-111-2222 F:02-111-2223]", false, kFormBlue},
    };
    for (const auto& c : cases) {
        s.set.upperOnly = c.copies;
        // The two settings have to agree: 0 goes with both halves, 1 and 2 each with a single copy
        // in the upper half.
        s.set.bothHalves = c.copies == 0 ? 1 : 0;
        run(1, lines(3));
        std::vector<double> got;
        for (const Placed& p : all("222-33-44444")) {
            EXPECT_DOUBLE_EQ(p.col, 77.5);
            EXPECT_DOUBLE_EQ(p.size, 14);
            EXPECT_TRUE(p.bold);
            EXPECT_EQ(p.face, "돋움체");  // the face the drawn form leaves
            got.push_back(p.line);
        }
        ASSERT_EQ(got.size(), c.recipientLines.size()) << c.copies;
        // The copies are compared in print order, the upper one first, so 5 is followed by 40.1.
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.recipientLines[i], 1e-9) << c.copies;
        EXPECT_EQ(strokes(kFormRed) > 0, c.red) << c.copies;
        EXPECT_EQ(strokes(kFormBlue) > 0, c.blue) << c.copies;
        EXPECT_EQ(textAt(1.5, 9), c.phoneAt15) << c.copies;
        EXPECT_EQ(textAt(36.5, 9) == "[송신T:02-111-2222 F:02-111-2223]", c.sendTelLower) << c.copies;
        // the name/specification divider at column 52 - 20 + 0.5 (the cell's middle)
        int dividers = 0;
        // Stroke positions times 15 give columns and times 6 give lines, so the divider is found
        // by its column 32.5 alone, on whichever half it stands.
        for (const PrnRecord& r : printer.records)
            if (r.kind == PrnRecord::Stroke && std::abs(r.stroke.from.x() * 15 - 32.5) < 1e-6) {
                ++dividers;
                if (r.stroke.from.y() * 6 < 20)
                    EXPECT_EQ(r.stroke.colour,
                              QColor(c.dividerColour & 0xFF, 0, (c.dividerColour >> 16) & 0xFF));
            }
        EXPECT_EQ(dividers, c.copies == 0 ? 2 : 1) << c.copies;
        // every line of the statement on each printed copy
        EXPECT_EQ(all("콜라").size(), 3 * c.recipientLines.size());
        EXPECT_EQ(all("(1/1)").size(), c.recipientLines.size());
    }
}

TEST_F(LayoutTest, HalfHeaderItemsStandOnTheirPlaces) {
    s.set.accountNo = QStringLiteral("국민 123-456");
    mainDb().exec(QStringLiteral(
        "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('08', 'HONG', '홍길동', 1)"));
    // the slip line of the first row, with its person in charge
    line(QStringLiteral("sale"), QStringLiteral("L0000"), QStringLiteral("2026-03-01"),
         QStringLiteral("C00002"), QStringLiteral("P00001"), 1, 1000, 0, 0);
    // The footer's name is reached through this slip line: its charge '08' leads to the local_user
    // row added above.
    mainDb().exec(QStringLiteral("UPDATE sale SET charge = '08' WHERE code = 'L0000'"));
    std::vector<StatementRow> rows{item(0), item(1)};
    s.set.printSerial = 1;
    run(0, rows);
    const struct {
        double line, col;
        const char* text;
    } cases[] = {
        {0.5, 106, "(1/1)"},        {0.5 + kLower, 106, "(1/1)"}, {3, 16, "2026년 03월 01일  0001-07"},
        {5, 27, "111-22-33333"},    {7.0, 15, "공급회사"},        {7.0, 46, "김대표"},
        {7.0, 65.5, "다라마트"},    {7.0, 96.5, "이사장"},        {9.1, 15, "서울 종로"},
        {9.1, 65.5, "부산 해운대"}, {11.2, 15, "도소매"},         {11.2, 34.3, "음료"},
        {11.2, 65.5, "소매"},       {11.2, 87, "식품"},           {11.2 + kLower, 87, "식품"},
        {35.5, 9, "국민 123-456"},  {33, 8, "담당자: 홍길동"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textAt(c.line, c.col), QString::fromUtf8(c.text)) << c.line << "/" << c.col;
    EXPECT_TRUE(all("담당자: 홍길동", 1).size() == 1);  // the upper copy only
    // kind 0 on the printer: preprinted paper, no form, the job's face; in the preview the form
    EXPECT_EQ(strokes(kFormRed), 0);
    EXPECT_EQ(at(5, 27)->face, "굴림체");
    // The same rows once more as a preview: there the form's red strokes appear, which the printer
    // run just above had none of.
    run(0, rows, true);
    EXPECT_GT(strokes(kFormRed), 0);
    for (const Placed& p : texts) EXPECT_FALSE(p.bold) << p.text.toStdString();  // the preview never bolds
}

// The size setting is saved anew before each run. With a specification width of 20 the divider is
// at 32.5 and the specification starts at column 33; unit and price keep size 10 whatever the
// setting.
TEST_F(LayoutTest, HalfNameSizeSetsTheNameAndTheSpecificationOnly) {
    s.set.splitSpec = 1;
    s.set.specWidth = 20;
    std::vector<StatementRow> rows = lines(1);
    rows[0].spec = QStringLiteral("500ml");
    for (int size : {10, 11, 12}) {
        saveStatementSetting(stmtset::nameFontSize, QString::number(size));
        run(1, rows);
        const Placed* name = at(15, 9);
        const Placed* spec = at(15, 33);
        ASSERT_TRUE(name && spec) << size;
        EXPECT_EQ(name->text, "콜라");
        EXPECT_EQ(spec->text, "500ml");
        EXPECT_DOUBLE_EQ(name->size, size);
        EXPECT_DOUBLE_EQ(spec->size, size);
        EXPECT_DOUBLE_EQ(at(15, 55)->size, 10) << "unit";
        EXPECT_DOUBLE_EQ(at(15, 74)->size, 10) << "price";
    }
}

// Line kind 1 puts the quantity in parentheses, line kind 2 the amount and the tax. The
// parentheses take the place of padding, so the width stays the same: "         1" and "(
// 1)" are both 10 characters. Kind 15 prints the two line kinds with neither mark nor parentheses.
TEST_F(LayoutTest, HalfMarksAndParenthesesOfProvisionalLines) {
    const struct {
        int kind, lineKind;
        const char* name;
        const char* qty;     // at column 62 (kinds 0, 1) or 54 (15)
        const char* amount;  // at column 87 (73)
        const char* tax;     // at column 103 (87)
    } cases[] = {
        {0, 0, "콜라(S)", "         1", "        1,000", "         100"},
        {0, 1, "콜라(S) [가출]", "(       1)", "        1,000", "         100"},
        {0, 2, "콜라(S) [가대]", "         1", "(      1,000)", "(       100)"},
        {15, 1, "콜라(S)", "      1", "        1,000", "        100"},
        {15, 2, "콜라(S)", "      1", "        1,000", "        100"},
    };
    for (const auto& c : cases) {
        std::vector<StatementRow> rows{item(1, 1000, QStringLiteral("콜라"), c.lineKind)};
        rows[0].spec = QStringLiteral("S");
        run(c.kind, rows);
        // Kind 15 has its numbers further left, at 54, 73 and 87 in place of 62, 87 and 103.
        const bool remark = c.kind == 15;
        EXPECT_EQ(textAt(15, 9), QString::fromUtf8(c.name)) << c.kind << "/" << c.lineKind;
        EXPECT_EQ(textAt(15, remark ? 54 : 62), QString::fromUtf8(c.qty)) << c.kind << "/" << c.lineKind;
        EXPECT_EQ(textAt(15, remark ? 73 : 87), QString::fromUtf8(c.amount)) << c.kind << "/" << c.lineKind;
        EXPECT_EQ(textAt(15, remark ? 87 : 103), QString::fromUtf8(c.tax)) << c.kind << "/" << c.lineKind;
    }
    // an empty specification gives no empty parentheses
    run(0, {item(1)});
    EXPECT_EQ(textAt(15, 9), "콜라");
}

// Widths are counted in bytes, a Korean syllable as two. Twelve syllables are 24 bytes and fit the
// 25 of one line; fourteen are 28 and take two lines, half a line above and below the single
// line's place (6.5 and 7.5 around 7.0).
TEST_F(LayoutTest, HalfTwoLineFitsAndTheAddressLimits) {
    const struct {
        const char* compname;  // the recipient's, 25 bytes a line
        std::vector<double> nameLines;
        QString addr1, addr2;  // the supplier's, 40 bytes on one line
        // The two address parts are joined by a blank that counts too: 19 + 1 + 20 = 40 bytes stay
        // on one line at 9.1, while 20 + 1 + 20 = 41 go to 8.6 and 9.6.
        std::vector<double> addrLines;
    } cases[] = {
        {"가나다라마바사아자차카타",
         {7.0},
         QString(19, QLatin1Char('a')),
         QString(20, QLatin1Char('b')),
         {9.1}},  // 24 bytes; 40
        {"가나다라마바사아자차카타파하",
         {6.5, 7.5},
         QString(20, QLatin1Char('a')),
         QString(20, QLatin1Char('b')),
         {8.6, 9.6}},  // 28; 41
    };
    for (const auto& c : cases) {
        mainDb().exec(QStringLiteral("UPDATE customer SET compname = ? WHERE code = 'C00002'"),
                      {QString::fromUtf8(c.compname)});
        s.supplier.insert(QStringLiteral("addr1"), c.addr1);
        s.supplier.insert(QStringLiteral("addr2"), c.addr2);
        run(1, lines(1));
        std::vector<double> got;
        for (const Placed& p : texts)
            if (p.col == 65.5 && p.line < 8) got.push_back(p.line);
        ASSERT_EQ(got.size(), c.nameLines.size()) << c.compname;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.nameLines[i], 1e-9);
        got.clear();
        for (const Placed& p : texts)
            if (p.col == 15 && p.line > 8 && p.line < 10) got.push_back(p.line);
        ASSERT_EQ(got.size(), c.addrLines.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.addrLines[i], 1e-9);
    }
    // the recipient's limit is 47 bytes: 47 on one line, 48 on two
    for (int extra : {0, 1}) {
        // Here too the joining blank counts: 23 + 1 + 23 = 47 bytes, and one more letter makes 48.
        // Exactly one of the places 9.1 and 8.6 is filled each time.
        mainDb().exec(QStringLiteral("UPDATE customer SET addr1 = ?, addr2 = ? WHERE code = 'C00002'"),
                      {QString(23, QLatin1Char('a')), QString(23 + extra, QLatin1Char('b'))});
        run(1, lines(1));
        EXPECT_EQ(textAt(9.1, 65.5).isEmpty(), extra == 1) << extra;
        EXPECT_EQ(textAt(8.6, 65.5).isEmpty(), extra == 0) << extra;
    }
}

// Setting 0 puts the totals on the first page, 1 on the last and 2 on both. Sixteen lines of 1,000
// plus 100 tax make 17,600, and that total of the whole statement is printed even on page 1, which
// holds only 15 of them.
TEST_F(LayoutTest, HalfTotalsRowStandsOnThePagesTheSettingChooses) {
    mainDb().exec(QStringLiteral("UPDATE customer SET prnmisu = 1 WHERE code = 'C00002'"));
    const struct {
        int totalPage;
        std::vector<int> pages;
    } cases[] = {{0, {1}}, {1, {2}}, {2, {1, 2}}};
    for (const auto& c : cases) {
        s.set.totalPage = c.totalPage;
        run(0, lines(16));  // 15 lines and 1
        std::vector<int> got;
        for (const Placed& p : all("￦17,600"))
            if (p.col == 56) {
                EXPECT_NEAR(p.line, got.size() % 2 == 0 ? 30.5 : 30.5 + 34.9, 1e-9);
                EXPECT_TRUE(p.bold);
                EXPECT_DOUBLE_EQ(p.size, 11);
                got.push_back(p.page);
            }
        std::vector<int> want;
        // Each page is expected twice, once per copy.
        for (int page : c.pages) want.insert(want.end(), {page, page});
        EXPECT_EQ(got, want) << c.totalPage;
        // the balances (zero shown) at 76.5 and 97 on the same pages
        int balances = 0;
        // Adds 1 for each cell at column 76.5 that starts with the won sign, so a balance left
        // blank would make the count fall short.
        for (const Placed& p : texts) balances += p.col == 76.5 && p.text.trimmed().startsWith("￦");
        EXPECT_EQ(balances, int(want.size())) << c.totalPage;
    }
}

TEST_F(LayoutTest, HalfEndLinesFollowTheLastLineAndAFullPageBreaksFirst) {
    s.set.dcMethod = 1;
    s.set.qtyTotal = 1;
    const struct {
        int kind, rows;
        double dc;
        int dcPage;
        // For kind 10 the last case works out as 15.38 for the dc line and 15.38 + 1.38 = 16.76
        // for the end mark, directly below because no quantity total comes between.
        double dcLine, endLine;
        int endPage;  // 0 = no end mark
    } cases[] = {
        {0, 14, 500, 1, 15 + 14, 16, 2},  // the dc line fills page 1, the quantity total opens page 2
        {0, 15, 500, 2, 15, 17, 2},       // a full page: the dc line opens page 2
        {0, 15, 0, 0, 0, 16, 2},          // the quantity total opens page 2
        {10, 7, 500, 2, 15.38, 2 + 14 + 0.38 * 2, 2},  // rows 1.38 lines apart, no quantity total
    };
    for (const auto& c : cases) {
        std::vector<StatementRow> rows = lines(c.rows);
        // The discount sits on the first item only, yet its line comes after the last one. With 0
        // there is no dc line at all.
        rows[0].dc = c.dc;
        run(c.kind, rows);
        const std::vector<Placed> dc = all(QStringLiteral("dc:") + lPad(QStringLiteral("500"), 10));
        if (c.dcPage == 0) {
            EXPECT_TRUE(dc.empty());
        } else {
            ASSERT_FALSE(dc.empty()) << c.kind << "/" << c.rows;
            EXPECT_EQ(dc[0].page, c.dcPage);
            EXPECT_NEAR(dc[0].line, c.dcLine, 1e-9);
            EXPECT_DOUBLE_EQ(dc[0].col, 87);
        }
        EXPECT_EQ(all("[수량합계]").empty(), c.kind == 10) << c.kind;
        const std::vector<Placed> end = all("==== 이 하 여 백 ====");
        ASSERT_FALSE(end.empty()) << c.kind << "/" << c.rows;
        EXPECT_EQ(end[0].page, c.endPage);
        EXPECT_NEAR(end[0].line, c.endLine, 1e-9) << c.kind << "/" << c.rows;
        EXPECT_DOUBLE_EQ(end[0].col, 20);
        // the new page has its header: the page mark (2/1) of a one-page count
        if (c.endPage == 2) EXPECT_FALSE(all("(2/1)", 2).empty()) << c.kind << "/" << c.rows;
    }
    // a last line on a full page without extra lines: no end mark
    s.set.qtyTotal = 0;
    run(0, lines(15));
    EXPECT_TRUE(all("==== 이 하 여 백 ====").empty());
}

TEST_F(LayoutTest, HalfNoticeBoardWithAndWithoutCaption) {
    saveStatementSetting(stmtset::noticeBoard, QStringLiteral("첫째 줄\r\n둘째 줄"));
    s.set.useNoticeBoard = 1;
    run(0, lines(13));  // 12 lines a page with the notice board
    EXPECT_EQ(textAt(15 + 11, 9), "콜라");
    EXPECT_EQ(textAt(15, 9, 2), "콜라");
    const Placed* caption = at(27, 10);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "알");
    EXPECT_EQ(textAt(27, 15), "첫째 줄");
    EXPECT_DOUBLE_EQ(at(27, 15)->size, 10);
    EXPECT_EQ(all("알").size(), 2u);  // both copies of the page with totals
    // kind 23: without caption, whatever the switch
    s.set.useNoticeBoard = 0;
    // Kind 23 prints the same text with the switch off, at the same place but in size 11 rather
    // than 10.
    run(23, lines(2));
    EXPECT_EQ(textAt(27, 15), "첫째 줄");
    EXPECT_DOUBLE_EQ(at(27, 15)->size, 11);
    EXPECT_TRUE(all("알").empty());
    // kind 22 never
    run(22, lines(2));
    EXPECT_TRUE(all("첫째 줄").empty());
}

// As specified, each line's remark printed into line 1, column 46, over the one before.
TEST_F(LayoutTest, HalfRemarkSlotHoldsThePagesRemarksJoinedAndCut) {
    // The middle line has no remark, and the joined text shows no empty part for it: one " / "
    // between the two that exist.
    std::vector<StatementRow> rows = lines(3);
    rows[0].remark = QStringLiteral("오전 배송");
    rows[2].remark = QStringLiteral("현금");
    run(1, rows);
    // Column 46 is not enough to tell the slot, so the line is tested as well: near the top for
    // the upper copy, 1 + 35.1 = 36.1 for the lower.
    auto inSlot = [](const Placed& p) {
        return p.col == 46 && (p.line < 2 || std::abs(p.line - 36.1) < 1e-9);
    };
    std::vector<Placed> slot;
    for (const Placed& p : texts)
        if (inSlot(p)) slot.push_back(p);
    ASSERT_EQ(slot.size(), 2u);  // once per copy
    EXPECT_EQ(slot[0].text, "오전 배송 / 현금");
    EXPECT_NEAR(slot[0].line, 1, 1e-9);
    EXPECT_NEAR(slot[1].line, 1 + kLower, 1e-9);
    // cut to 65 bytes
    rows[1].remark = QString(70, QLatin1Char('x'));
    // "오전 배송" is 9 bytes and the separator 3, so 53 of the 70 letters fit into the 65 and the
    // third line's remark drops out completely.
    run(1, rows);
    for (const Placed& p : texts)
        if (inSlot(p)) {
            EXPECT_EQ(lenB(p.text), 65) << p.text.toStdString();
            EXPECT_TRUE(p.text.startsWith("오전 배송 / xxx")) << p.text.toStdString();
        }
    // each page its own remarks
    rows = lines(16);
    // With 15 lines to a page, index 0 is on page 1 and index 15 is the first and only line of
    // page 2.
    rows[0].remark = QStringLiteral("첫 장");
    rows[15].remark = QStringLiteral("둘째 장");
    run(0, rows);
    EXPECT_EQ(textAt(1, 46, 1), "첫 장");
    EXPECT_EQ(textAt(1, 46, 2), "둘째 장");
}

// As specified, LPad cut a wider number to its field's first bytes: it keeps every digit in
// smaller type inside its field.
TEST_F(LayoutTest, HalfNumbersWiderThanTheirFieldKeepEveryDigit) {
    // With a quantity of 1, price and amount are the same 17-character text, too long for both the
    // 11-character price field and the 13-character amount field.
    std::vector<StatementRow> rows{item(1, 1234567890123.0)};
    run(1, rows);
    bool amount = false, price = false;
    for (const Placed& p : texts) {
        if (p.text == "1,234,567,890,123" && std::abs(p.line - 15) < 0.2) {
            // As the texts are equal, only the column tells them apart: the price field starts at
            // 74, the amount field at 87, and 85 lies between.
            const bool isPrice = p.col < 85;
            if (isPrice)
                expectFittedInField(p, 74, 11, 10);
            else
                expectFittedInField(p, 87, 13, 10);
            (isPrice ? price : amount) = true;
        }
    }
    // The loop checks only what it comes across, so without these two flags a number that was cut
    // or not printed would go unnoticed.
    EXPECT_TRUE(price);
    EXPECT_TRUE(amount);
}

// The rate is the line's price as a share of the product's list price, which is read from
// product_d: 700 of 1,000 gives 70%. The list price itself is printed at column 67.
TEST_F(LayoutTest, BookTradeRateIsWholeAndBlankWithoutAListPrice) {
    mainDb().exec(QStringLiteral("UPDATE product_d SET saleprice = 1000 WHERE pcode = 'P00001'"));
    const struct {
        double price;
        const char* rate;
    } cases[] = {{1000, "100%"}, {700, "70%"}};
    for (const auto& c : cases) {
        run(22, {item(1, c.price)});
        bool found = false;
        for (const Placed& p : texts)
            if (p.text.trimmed() == QString::fromUtf8(c.rate) && std::abs(p.line - 15) < 0.2) {
                found = true;
                // "100%" has four characters for a three-byte field. It may shrink but must not
                // start left of column 78.
                EXPECT_GE(p.col, 78 - 1e-6);  // inside its 3-byte field, "100%" smaller
            }
        EXPECT_TRUE(found) << c.rate;
        EXPECT_EQ(textAt(15, 67), lPad(QStringLiteral("1,000"), 10));
    }
    mainDb().exec(QStringLiteral("UPDATE product_d SET saleprice = 0 WHERE pcode = 'P00001'"));
    // With a list price of 0 there is nothing to take a share of, so no percent sign may appear
    // anywhere on the statement.
    run(22, {item(1, 700)});
    for (const Placed& p : texts) EXPECT_FALSE(p.text.contains('%')) << p.text.toStdString();
    EXPECT_EQ(textAt(15, 83), lPad(QStringLiteral("700"), 10));  // the rest of the line prints
}

// Kinds 23, 30 and 22 print the code, the price without tax (1,000) and the amount with it
// (1,100), each kind in columns of its own.
TEST_F(LayoutTest, HalfCodedAndBookDetailColumns) {
    s.set.codeKind = 3;  // the product code before the name
    // Fifteen syllables are 30 bytes, over the 27 that kinds 23 and 30 allow, and the cut falls
    // inside the fourteenth. Kind 22 prints the same name whole, behind the code.
    std::vector<StatementRow> rows{item(0, 1000, QStringLiteral("아주긴상품이름입니다만열네글자"))};
    // Eleven bytes for a field of ten: the last syllable needs bytes 10 and 11, so it is dropped
    // whole and a blank fills the tenth, giving "500ml*240 ".
    rows[0].spec = QStringLiteral("500ml*240병");
    rows[0].remark = QStringLiteral("냉장");
    const struct {
        int kind;
        double line, col;
        QString text;
    } cases[] = {
        {23, 14.8, 9, "P00001 "},
        {23, 14.8, 28, leftB(QStringLiteral("아주긴상품이름입니다만열네글자"), 27, true)},
        {23, 14.8, 58, "500ml*240 "},
        {23, 14.8, 69.5, "    1"},
        {23, 14.8, 78.5, "      1,000"},
        {23, 14.8, 91, "        1,100"},
        {23, 14.8, 106.5, "냉장"},
        {23, 14.8 + 35.1, 28, leftB(QStringLiteral("아주긴상품이름입니다만열네글자"), 27, true)},
        {30, 14.8, 7, "P00001 "},
        {30, 14.8, 43, "500ml*240 "},
        {30, 14.8, 77, "    1"},
        {30, 14.8, 87, "      1,000"},
        {30, 14.8, 102, "        1,100"},
        {30, 14.8 + 35.1, 19, ""},  // one copy only
        {22, 15, 9, "P00001 아주긴상품이름입니다만열네글자"},
        {22, 15, 59, "     1"},
        {22, 15, 83, "     1,000"},
        {22, 15, 100, "          1,100"},
    };
    int kind = -1;
    for (const auto& c : cases) {
        // The statement is printed again only when the kind changes, so the cases of one kind have
        // to stay together in the table.
        if (c.kind != kind) {
            kind = c.kind;
            s.set.bothHalves = kind == 30 ? 0 : 1;
            s.set.printSupplier = kind == 30 ? 0 : 1;
            run(kind, rows);
        }
        EXPECT_EQ(textAt(c.line, c.col), c.text) << c.kind << " " << c.line << "/" << c.col;
    }
    // kind 30: the name cut at 27 bytes reaches the 규격 column at 43: smaller, clear of it
    s.set.bothHalves = 0;
    s.set.printSupplier = 0;
    run(30, rows);
    // Found by its text, since the point here is the size it was given. At full size 27 bytes from
    // column 19 would reach 46, past the specification at 43; the limit of 42.5 keeps half a
    // column free.
    const Placed* name = near(leftB(QStringLiteral("아주긴상품이름입니다만열네글자"), 27, true), 14.8);
    ASSERT_NE(name, nullptr);
    EXPECT_DOUBLE_EQ(name->col, 19);
    EXPECT_LT(name->size, 10);
    EXPECT_LE(name->col + placedColumns(*name, name->text), 42.5 + 1e-6);
}

TEST_F(LayoutTest, HalfFootersOfTheBFormTheBookTradeBarcodeAndMolvane) {
    mainDb().exec(QStringLiteral("UPDATE customer SET prnmisu = 1 WHERE code = 'C00002'"));
    s.set.printReceipts = 1;
    // Plain is a bare number and Money has the won sign, both compared in full. For Balance only
    // the sign is checked, so the cell must be filled but its amount is left open.
    enum What { Plain, Money, Balance };
    const struct {
        int kind;
        double line, col;
        What what;
        const char* text;  // the value of Plain and Money cells
    } cases[] = {
        {10, 25, 60, Plain, "1"},
        {10, 25, 85, Plain, "1,000"},
        {10, 25, 101, Plain, "100"},
        {10, 25 + 35.1, 85, Plain, "1,000"},
        {22, 30.5, 15, Money, "￦1,100"},
        {22, 30.5, 43, Balance, ""},
        {22, 30.5, 69, Money, "￦0"},
        {22, 30.5, 97, Balance, ""},
        {22, 30.5 + 35.1, 15, Money, "￦1,100"},
        {23, 30.5, 10, Money, "￦1,100"},
        {23, 30.5, 32.5, Balance, ""},
        {23, 30.5, 54, Balance, ""},
        {23, 30.5, 76, Money, "￦0"},
        {23, 30.5, 97, Balance, ""},
        {23, 30.5 + 35.1, 97, Balance, ""},
        {30, 30.5, 10, Balance, ""},
        {30, 30.5, 32.5, Money, "￦1,100"},
        {30, 30.5, 54, Balance, ""},
    };
    int kind = -1;
    for (const auto& c : cases) {
        if (c.kind != kind) {
            kind = c.kind;
            s.set.bothHalves = kind == 30 ? 0 : 1;
            run(kind, {item(0)});
        }
        const Placed* p = at(c.line, c.col);
        // A missing item ends the test here, before the pointer is used for weight, size and text.
        ASSERT_NE(p, nullptr) << c.kind << " " << c.line << "/" << c.col;
        EXPECT_TRUE(p->bold) << c.kind << " " << c.col;
        EXPECT_DOUBLE_EQ(p->size, 11);
        if (c.what == Balance)
            EXPECT_TRUE(p->text.trimmed().startsWith("￦")) << c.kind << " " << c.col;
        else
            EXPECT_EQ(p->text.trimmed(), QString::fromUtf8(c.text)) << c.kind << " " << c.col;
    }
    // kind 10's quantity sum whatever the totals switch; its money sums only with it
    s.set.printTotal = 0;
    s.set.bothHalves = 1;
    // With the totals switch off, kind 10 keeps the quantity at column 60 and loses the money at
    // 85.
    run(10, {item(0)});
    EXPECT_EQ(textAt(25, 60).trimmed(), "1");
    EXPECT_TRUE(textAt(25, 85).isEmpty());
    run(22, {item(0)});
    EXPECT_TRUE(textAt(30.5, 15).isEmpty());
}

TEST_F(LayoutTest, HalfEndLinesColumnsWithAndWithoutTheRemarkColumn) {
    s.set.dcMethod = 1;
    s.set.qtyTotal = 1;
    s.set.printReceipts = 1;
    // The receipt carries the statement's own number besides its day and customer.
    receipt(QStringLiteral("2026-03-01"), QStringLiteral("C00002"), 2500, QStringLiteral("260301000107"));
    std::vector<StatementRow> rows = lines(2);
    rows[0].dc = 300;
    const struct {
        int kind;
        double dc, qty, receipts;
    } cases[] = {{0, 87, 62, 88}, {1, 87, 62, 88}, {15, 73, 51, 74}, {16, 73, 51, 74}};
    for (const auto& c : cases) {
        run(c.kind, rows);
        EXPECT_EQ(textAt(17, c.dc), "dc:" + lPad(QStringLiteral("300"), 10)) << c.kind;
        EXPECT_EQ(textAt(18, 9), "[수량합계]") << c.kind;
        EXPECT_EQ(textAt(18, c.qty), lPad(QStringLiteral("2"), 10)) << c.kind;
        EXPECT_EQ(textAt(19, 9), "[ 입  금 ]") << c.kind;
        EXPECT_EQ(textAt(19, c.receipts), lPad(QStringLiteral("2,500"), 12)) << c.kind;
        EXPECT_EQ(textAt(20, 20), "==== 이 하 여 백 ====") << c.kind;
        EXPECT_EQ(textAt(20 + 35.1, 20), "==== 이 하 여 백 ====") << c.kind;
    }
    // business type 7: the weight total; business type 4: no totals row, the summary line after the end mark
    s.opt.businessType = 7;
    rows[0].weight = 1.5;
    run(0, rows);
    EXPECT_EQ(textAt(18, 9), "[중량합계]");
    EXPECT_EQ(textAt(18, 62), lPad(QStringLiteral("1.5"), 10));
    s.opt.businessType = 4;
    run(0, rows);
    const Placed* summary = at(21, 9);
    ASSERT_NE(summary, nullptr);
    // Two lines of 1,100 less the discount of 300 give 1,900. The line stands at 21, directly
    // under the end mark at 20.
    EXPECT_EQ(summary->text, "합계: ￦1,900  전미수금:  총합계:");  // no balances for this customer
    EXPECT_TRUE(summary->bold);
    EXPECT_DOUBLE_EQ(summary->size, 12);
    EXPECT_TRUE(textAt(30.5, 56).isEmpty());
}

TEST_F(LayoutTest, HalfProvisionalRemaindersBeforeTheEndMark) {
    line(QStringLiteral("sale"), QStringLiteral("X00001"), QStringLiteral("2026-03-01"),
         QStringLiteral("C00002"), QStringLiteral("P00002"), 10, 500, 1, 0, QStringLiteral("260301000107"));
    run(0, lines(1));
    EXPECT_EQ(textAt(16, 20), "==== 이 하 여 백 ====");  // not asked for
    s.opt.provisionalSales = true;
    run(0, lines(1));
    EXPECT_EQ(textAt(16, 9), "[잔량]생수(2L):10");
    EXPECT_EQ(textAt(17, 20), "==== 이 하 여 백 ====");
}

// Seven items fill a page of kind 10. They start at 15.38 and are 1.38 apart, so the last is at
// 15.38 + 6 × 1.38 = 23.66, written below as 7 + 14 + 2.66.
TEST_F(LayoutTest, HalfBFormOfKind10) {
    run(10, lines(7));
    EXPECT_GT(strokes(kFormRed), 0);  // the B form, always both copies
    EXPECT_GT(strokes(kFormBlue), 0);
    EXPECT_EQ(textAt(3, 99), "051-222-3333");  // the recipient's phone whatever the phone setting
    EXPECT_EQ(textAt(38, 99), "051-222-3333");
    EXPECT_EQ(textAt(15.38, 9), "콜라");
    EXPECT_EQ(textAt(7 + 14 + 2.66, 9), "콜라");  // its last line
    EXPECT_EQ(textAt(7 + 14 + 2.66 + 35.1, 9), "콜라");
}
