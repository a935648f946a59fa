// The full-page statements on the recording surface, against the places of their position table:
// the header of the general and the B form, who draws the form, the lens split, kind 21's total
// column, kind 18's footer, the points line, the remark box and the end lines with their break.
#include "LayoutFixture.h"
#include "common/AppState.h"
#include "common/KoreanText.h"
#include "print/engine/forms/FormDraw.h"
#include "print/statements/StatementSettings.h"

TEST_F(LayoutTest, FullHeaderItemsOfTheGeneralAndTheBForm) {
    s.set.phones = 1;
    s.set.accountNo = QStringLiteral("농협 1-2");
    mainDb().exec(QStringLiteral("INSERT INTO custgroup (code, name) VALUES (3, '도매그룹')"));
    mainDb().exec(QStringLiteral(
        "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('08', 'HONG', '홍길동', 1)"));
    mainDb().exec(QStringLiteral("UPDATE customer SET gcode = 3, charge = '08' WHERE code = 'C00002'"));
    line(QStringLiteral("sale"), QStringLiteral("L0000"), QStringLiteral("2026-03-01"),
         QStringLiteral("C00002"), QStringLiteral("P00001"), 1, 1000, 0, 0);
    const struct {
        int kind;
        double line, col;
        const char* text;  // "" = nothing there
    } cases[] = {
        {3, 0.5, 106, "(1/1)"},
        {3, 5.2, 76, "[수신T:051-222-3333 F:051-222-3334]"},
        {3, 6.2, 76, "[송신T:02-111-2222 F:02-111-2223]"},
        {3, 6, 14, "2026년 03월 01일  0001-07"},
        {3, 8, 24, "111-22-33333"},
        {3, 8, 78.5, "222-33-44444"},
        {3, 10, 13, "공급회사"},
        {3, 10, 43, "김대표"},
        {3, 10, 63, "다라마트"},
        {3, 10, 93.5, "이사장"},
        {3, 11.5, 13, "서울"},
        {3, 11.5, 63, "부산"},
        {3, 12.5, 13, "종로"},
        {3, 12.5, 63, "해운대"},
        {3, 14, 13, "도소매"},
        {3, 14, 32, "음료"},
        {3, 14, 63, "소매"},
        {3, 14, 84, "식품"},
        {3, 61, 14, "농협 1-2"},
        {3, 18, 6, "콜라"},
        {3, 18, 53, "병"},
        {3, 18, 58.5, "          1"},
        {3, 18, 71, "      1,000"},
        {3, 18, 83.5, "         1,000"},
        {3, 18, 99.5, "          100"},
        {18, 5.2, 76, ""},
        {18, 8, 78.5, ""},
        {18, 7.5, 58.5, "도매그룹"},
        {18, 8, 68, "소매"},
        {18, 8, 93.5, "식품"},
        {18, 14, 63, "051-222-3333"},
        {18, 14, 84, "010-1"},
        {18, 62, 92, "담당자: 홍길동"},
    };
    int kind = -1;
    for (const auto& c : cases) {
        if (c.kind != kind) {
            kind = c.kind;
            run(kind, {item(0)});
        }
        EXPECT_EQ(textAt(c.line, c.col), QString::fromUtf8(c.text))
            << c.kind << " " << c.line << "/" << c.col;
    }
}

TEST_F(LayoutTest, FullFormOnThePrinterOnlyForBlankPaperKinds) {
    s.set.splitSpec = 1;
    s.set.specWidth = 20;
    const struct {
        int kind;
        bool preview;
        bool form;
        int rulePen;  // the 규격 rule's pen (0 = none)
    } cases[] = {
        {2, false, false, 4}, {2, true, true, 1},  {3, false, true, 1},  {7, false, false, 4},
        {8, false, true, 1},  {20, true, true, 0}, {19, false, true, 0}, {21, false, true, 1},
    };
    for (const auto& c : cases) {
        run(c.kind, {item(0)}, c.preview);
        const PagedRecording& out = c.preview ? paper : printer;
        int rule = 0, other = 0;
        for (const PrnRecord& r : out.records) {
            if (r.kind != PrnRecord::Stroke) continue;
            if (std::abs(r.stroke.from.x() * 15 - 30.5) < 1e-6 &&
                std::abs(r.stroke.from.y() * 6 - 17.9) < 1e-6)
                rule = r.stroke.width;
            else
                ++other;
        }
        EXPECT_EQ(other > 0, c.form) << c.kind << " preview " << c.preview;
        // on the preview pens are halved
        EXPECT_EQ(rule, c.rulePen == 0 ? 0 : c.preview ? previewPenWidth(c.rulePen) : c.rulePen) << c.kind;
    }
}

TEST_F(LayoutTest, FullLensSpecificationSplitsIntoItsColumns) {
    s.set.splitSpec = 1;
    const struct {
        const char* spec;
        const char* parts[3];
    } cases[] = {
        {"-2.00*-0.75*180", {"  -2.00", "  -0.75", "    180"}},
        {"-1.50", {"  -1.50", "       ", "       "}},
        {"-12.000*1*90", {"-12.000", "      1", "     90"}},
    };
    for (const auto& c : cases) {
        std::vector<StatementRow> rows{item(0)};
        rows[0].spec = QString::fromUtf8(c.spec);
        run(19, rows);
        EXPECT_EQ(textAt(18, 6), "콜라") << c.spec;  // never the 규격 after the name
        EXPECT_EQ(textAt(18, 26), c.parts[0]) << c.spec;
        EXPECT_EQ(textAt(18, 35), c.parts[1]) << c.spec;
        EXPECT_EQ(textAt(18, 44), c.parts[2]) << c.spec;
    }
}

// As specified, kind 21 cut prices past 7 bytes and amounts past 9: each keeps every digit in
// smaller type inside its own field, clear of the next.
TEST_F(LayoutTest, FullKind21TotalColumnKeepsEveryDigit) {
    run(21, {item(0, 1000)});
    EXPECT_EQ(textAt(18, 72), "  1,000");
    EXPECT_EQ(textAt(18, 82), "    1,000");
    EXPECT_EQ(textAt(18, 93.5), "    100");
    EXPECT_EQ(textAt(18, 103.5), "    1,100");
    run(21, {item(0, 12345670)});
    std::vector<const Placed*> wide;
    for (const Placed& p : texts)
        if (std::abs(p.line - 18) < 0.2 && p.text == "12,345,670") wide.push_back(&p);
    ASSERT_EQ(wide.size(), 2u) << "price and amount";
    std::sort(wide.begin(), wide.end(), [](const Placed* a, const Placed* b) { return a->col < b->col; });
    expectFittedInField(*wide[0], 72, 7, 10);
    expectFittedInField(*wide[1], 82, 9, 10);
    const Placed* total = near("13,580,237", 18);
    ASSERT_NE(total, nullptr);
    expectFittedInField(*total, 103.5, 9, 10);
}

TEST_F(LayoutTest, FullKind18FooterHasTheTotalLessTheDiscountAndTheDiscount) {
    mainDb().exec(QStringLiteral("UPDATE customer SET prnmisu = 1 WHERE code = 'C00002'"));
    mainDb().exec(
        QStringLiteral("INSERT INTO receive (ocode, dealdate, ccode, amount, dc, type, deallistno)"
                       " VALUES (1, '2026-03-01', 'C00002', 500, 300, 1, '')"));
    run(18, {item(0)});
    EXPECT_EQ(textAt(64, 9.8).trimmed(), "￦1,000");
    EXPECT_EQ(textAt(64, 30).trimmed(), "￦100");
    EXPECT_EQ(textAt(64, 49.7).trimmed(), "￦800");
    EXPECT_EQ(textAt(64, 71.5).trimmed(), "￦300");
    EXPECT_TRUE(textAt(62.2, 13).isEmpty());  // no previous-balance line (clear of the box's bottom rule)
    EXPECT_TRUE(at(64, 49.7)->bold);
    // kind 3: the total and the balance cell, and the previous-balance line
    run(3, {item(0)});
    EXPECT_EQ(textAt(64, 49.7).trimmed(), "￦1,100");
    EXPECT_TRUE(textAt(64, 71.5).trimmed().startsWith("￦"));
    EXPECT_TRUE(textAt(62.2, 13).startsWith("전미수: ￦"));
    s.set.printTotal = 0;
    run(3, {item(0)});
    EXPECT_TRUE(textAt(64, 49.7).isEmpty());
    EXPECT_TRUE(textAt(62.2, 13).isEmpty());
}

TEST_F(LayoutTest, FullPointsLine) {
    mainDb().exec(QStringLiteral("UPDATE customer SET curnpoint = 1300 WHERE code = 'C00002'"));
    mainDb().exec(
        QStringLiteral("INSERT INTO receive (ocode, dealdate, ccode, amount, dc, type, deallistno, savepoint,"
                       " usepoint) VALUES (1, '2026-03-01', 'C00002', 0, 0, 1, '', 1500, 200)"));
    run(3, {item(0)});
    EXPECT_TRUE(textAt(62.2, 45).isEmpty());  // points not used
    s.opt.usePoints = true;
    run(3, {item(0)});
    EXPECT_EQ(textAt(62.2, 45), "[포인트] 적립:1,500 사용:200 잔여:1,300");
    EXPECT_TRUE(at(62.2, 45)->bold);
    saveStatementSetting(stmtset::printPoints, QStringLiteral("0"));
    run(3, {item(0)});
    EXPECT_TRUE(textAt(62.2, 45).isEmpty());
}

// As specified, every remark of a page printed into the box's first line, over the one before.
TEST_F(LayoutTest, FullRemarkBoxHoldsThePagesRemarksJoined) {
    std::vector<StatementRow> rows = lines(3);
    rows[0].remark = QStringLiteral("오전 배송");
    rows[2].remark = QStringLiteral("현금");
    run(3, rows);
    EXPECT_EQ(all("오전 배송 / 현금").size(), 1u);
    EXPECT_EQ(textAt(60, 14), "오전 배송 / 현금");
    // in the tax column instead, on the line
    s.set.remarkInTax = 1;
    run(3, rows);
    EXPECT_EQ(textAt(18, 99.5), "오전 배송");
    EXPECT_TRUE(textAt(60, 14).isEmpty());
}

TEST_F(LayoutTest, FullEndLinesBreakAFullPage) {
    s.set.qtyTotal = 1;
    const struct {
        int kind, rows;
        int page;
        double qtyLine, endLine;
    } cases[] = {
        {3, 41, 1, 59, 0},       // the quantity total fills the page: no end mark
        {3, 42, 2, 18, 19},      // a full page: page 2 with its header
        {8, 21, 2, 18.2, 20.2},  // two lines a row
        {3, 5, 1, 23, 24},
    };
    for (const auto& c : cases) {
        run(c.kind, lines(c.rows));
        const std::vector<Placed> qty = all("[수량합계]");
        ASSERT_EQ(qty.size(), 1u) << c.kind << "/" << c.rows;
        EXPECT_EQ(qty[0].page, c.page);
        EXPECT_NEAR(qty[0].line, c.qtyLine, 1e-9) << c.kind << "/" << c.rows;
        EXPECT_DOUBLE_EQ(qty[0].col, 6);
        const std::vector<Placed> end = all("===== 이     하     여     백 =====");
        if (c.endLine == 0) {
            EXPECT_TRUE(end.empty());
        } else {
            ASSERT_EQ(end.size(), 1u);
            EXPECT_NEAR(end[0].line, c.endLine, 1e-9);
            EXPECT_EQ(end[0].page, c.page);
        }
        if (c.page == 2) EXPECT_FALSE(all("222-33-44444", 2).empty()) << "the new page's header";
    }
    // a lead text of more than 42 bytes in kind 8 without the split: two rows of 42 bytes
    std::vector<StatementRow> rows{item(0, 1000, QString(30, QChar(0xAC00)))};
    run(8, rows);
    EXPECT_EQ(textAt(17.95, 6), QString(21, QChar(0xAC00)));
    EXPECT_EQ(textAt(18.95, 6), QString(9, QChar(0xAC00)));
    run(3, rows);
    EXPECT_EQ(textAt(18, 6), QString(21, QChar(0xAC00)));
}

TEST_F(LayoutTest, PriceChangeMarkInTheTaxColumnOfBothFamilies) {
    s.priceChangeMark = 1;
    const struct {
        int kind;
        double line, col;
        const char* ccode;
        bool billPriceEdit;
        const char* text;
    } cases[] = {
        {0, 15, 103, "C00002", false, "(+)200"},  // bought at 1,000 on 21 February
        {3, 18, 99.5, "C00002", false, "(+)200"},
        {15, 15, 87, "C00002", false, "(+)200"},
        {0, 15, 103, "C00004", false, "첫거래"},
        {3, 18, 99.5, "C00002", true, "          120"},  // the customer's bills are edited: the VAT
    };
    for (const auto& c : cases) {
        mainDb().exec(QStringLiteral("UPDATE customer SET billpriceedit = ? WHERE code = ?"),
                      {c.billPriceEdit ? 1 : 0, QString::fromLatin1(c.ccode)});
        std::vector<StatementRow> rows{item(0, 1200)};
        rows[0].ccode = QString::fromLatin1(c.ccode);
        run(c.kind, rows);
        EXPECT_EQ(textAt(c.line, c.col), QString::fromUtf8(c.text)) << c.kind << " " << c.ccode;
    }
}
