// The continuous-form statements and the A4 30-line form on the recording surface, against their
// position tables: headers, kind 4's box and piece columns and its remark slot, the price x
// quantity amount, kind 14's page subtotals, carried totals and page mark, the discount rate, the
// unit and "원" texts, kind 6's remainders, kind 24's wide columns and the end markers.
#include "LayoutFixture.h"
#include "common/KoreanText.h"
#include "common/Settings.h"
#include "print/statements/StatementDotTables.h"
#include "print/statements/StatementSettings.h"

namespace {
// Prints a few statement rows per layout kind and compares the recorded texts with the expected
// line, column and page. A test first prepares the switches in s, the saved settings or the
// database rows, then calls run, and finally looks the result up through textAt, at, all or texts.
// Those lookups show the latest run alone, so the checks on one layout must come before the next
// run. Expected amounts follow from the rows passed in, usually 1,000 plus 100 tax each.
struct DotFormTest : LayoutTest {
    // The base set-up goes first, so nothing it assigns can undo the serial switch set here.
    void SetUp() override {
        LayoutTest::SetUp();
        s.set.printSerial = 1;
    }
    // Drops the padding that right-aligns numbers, for checks where only the value matters. Tests
    // that pin the alignment as well compare textAt directly, blanks included.
    QString trimmedAt(double line, double col, int page = 1) const {
        return textAt(line, col, page).trimmed();
    }
};
}  // namespace

// One table row per text, with the switches set before the first run. Kinds 27 and 29 share places
// with 12 and 5 but leave out the customer's trade texts, so their empty entries name columns
// where 12 and 5 do print, such as 13.5/76 with "소매".
TEST_F(DotFormTest, HeaderTextsOfEveryHeaderRoutine) {
    s.set.phones = 1;
    s.set.accountNo = QStringLiteral("농협 1-2");
    const struct {
        int kind;
        double line, col;
        const char* text;  // "" = nothing there
        int size;
    } cases[] = {
        {12, 3, 4, "농협 1-2", 10},
        {12, 4, 12, "20260301-0001-07", 10},
        {12, 6, 12, "2026년 03월 01일", 10},
        {12, 5, 38, "[수신T:051-222-3333 F:051-222-3334]", 10},
        {12, 6, 38, "[송신T:02-111-2222 F:02-111-2223]", 10},
        {12, 7.5, 26, "111-22-33333", 14},
        {12, 7.5, 88, "222-33-44444", 14},
        {12, 9.5, 16, "공급회사", 10},
        {12, 9.5, 44, "김대표", 10},
        {12, 9.5, 76, "다라마트", 10},
        {12, 9.5, 107.5, "이사장", 10},
        {12, 11.5, 16, "서울 종로", 9},
        {12, 11.5, 76, "부산 해운대", 9},
        {12, 13.5, 16, "도소매", 10},
        {12, 13.5, 39, "음료", 10},
        {12, 13.5, 76, "소매", 10},
        {12, 13.5, 100, "식품", 10},
        {27, 11.5, 76, "부산 해운대", 9},
        {27, 13.5, 76, "", 0},
        {27, 13.5, 100, "", 0},
        {14, 2, 4, "농협 1-2", 10},
        {14, 3.5, 11, "2026년 03월 01일", 10},
        {14, 2, 78, "[수신T:051-222-3333 F:051-222-3334]", 10},
        {14, 5.5, 62, "222-33-44444", 14},
        {14, 7.5, 93, "이사장", 10},
        {14, 11.5, 30, "음료", 10},
        {14, 11.5, 83, "식품", 10},
        {14, 62.5, 98, "1/1쪽", 11},
        {5, 1, 13, "20260301-0001-07", 10},
        {5, 1, 31, ", 농협 1-2", 10},
        {5, 1, 96, "2026      03       01", 10},
        {5, 2.2, 77, "222-33-44444", 14},
        {5, 3.8, 107, "이사장", 11},
        {5, 5.3, 77, "부산 해운대", 9},
        {5, 6.8, 77, "소매", 11},
        {5, 6.8, 107, "식품", 11},
        {29, 6.8, 77, "", 0},
        {29, 2.2, 77, "222-33-44444", 14},
        {6, 3, 16, "20260301-0001-07", 10},
        {6, 4.4, 16, "2026.03.01", 10},
        {6, 4.4, 100, "1/1쪽", 10},
        {6, 3, 40, "[송신T:02-111-2222 F:02-111-2223]", 10},
        {6, 4.4, 40, "[수신T:051-222-3333 F:051-222-3334]", 10},
        {6, 27, 7, "※농협 1-2", 10},
        {6, 5.6, 19, "111-22-33333", 14},
        {6, 7.2, 47, "김대표", 11},
        {6, 8.7, 79, "부산 해운대", 9},
        {24, 1.5, 22, "2026.03.01", 10},
        {24, 3.5, 121, "20260301-0001-07", 10},
        {24, 4.5, 31, "111-22-33333", 10},
        {24, 5.5, 69, "김대표", 10},
        {24, 5.5, 147, "이사장", 10},
        {24, 6.5, 110, "부산 해운대", 10},
    };
    // No case has kind -1, so the first one always prints. After that a layout is printed again
    // only when the kind changes, which is why the cases are grouped by kind.
    int kind = -1;
    for (const auto& c : cases) {
        if (c.kind != kind) run(kind = c.kind, {item(0)});
        const Placed* p = at(c.line, c.col);
        if (*c.text == 0) {
            EXPECT_EQ(p, nullptr) << c.kind << " " << c.line << "/" << c.col;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.kind << " " << c.line << "/" << c.col;
        EXPECT_EQ(p->text, QString::fromUtf8(c.text)) << c.kind << " " << c.line << "/" << c.col;
        EXPECT_DOUBLE_EQ(p->size, c.size) << c.kind << " " << c.line << "/" << c.col;
        EXPECT_EQ(p->bold, c.size == 14 || (c.kind == 14 && c.line == 62.5)) << c.kind << " " << c.line;
    }
    // without the supplier switch the supplier's texts go
    s.set.printSupplier = 0;
    // The switch takes effect only in a new print. The customer's number at column 88 must
    // survive, which shows that just the supplier's half was dropped.
    run(12, {item(0)});
    EXPECT_EQ(at(7.5, 26), nullptr);
    EXPECT_NE(at(7.5, 88), nullptr);
}

// The second row's numbers fit together: 3 boxes of 12 and 4 loose pieces make the quantity of 40.
// The first row has no boxes, so its box columns stay blank and do not show 0, while its 10 pieces
// are still printed.
TEST_F(DotFormTest, BoxAndPieceColumnsOfKind4) {
    StatementRow pieces = item(0);
    pieces.qnt = 10;
    pieces.pieces = 10;
    StatementRow boxes = item(1);
    boxes.qnt = 40;
    boxes.boxes = 3;
    boxes.pieces = 4;
    run(4, {pieces, boxes});
    const struct {
        double line, col;
        const char* text;
    } cases[] = {
        {16.8, 57, ""},
        {16.8, 67.5, ""},
        {16.8, 79.5, "        10"},
        {18.3, 57, "       12"},
        {18.3, 67.5, "         3"},
        {18.3, 79.5, "         4"},
        {18.3, 92, "      1,000"},
        {18.3, 105, "          1,100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textAt(c.line, c.col), QString::fromUtf8(c.text)) << c.line << "/" << c.col;
}

TEST_F(DotFormTest, AmountColumnIsPriceTimesQuantity) {
    // Price 1,000 times quantity 3 gives 3,000, while the stored amount is 2,727 with 273 tax. A
    // layout that printed the stored amount would show 2,727 and fail.
    StatementRow r = item(0, 1000);
    r.qnt = 3;
    r.amount = 2727;
    r.tax = 273;
    r.total = 3000;
    const struct {
        int kind;
        double line, col;
    } cases[] = {{12, 16.8, 86}, {27, 16.8, 86}, {14, 14, 82.5}};
    for (const auto& c : cases) {
        run(c.kind, {r});
        EXPECT_EQ(trimmedAt(c.line, c.col), QStringLiteral("3,000")) << c.kind;
    }
    // kind 4 prints the stored line total instead
    run(4, {r});
    EXPECT_EQ(trimmedAt(16.8, 105), QStringLiteral("3,000"));
    // With a total of 3,000 the previous run could not tell the stored total from price times
    // quantity. Lowering only the total to 2,900 separates them.
    r.total = 2900;
    run(4, {r});
    EXPECT_EQ(trimmedAt(16.8, 105), QStringLiteral("2,900"));
}

// A page holds 46 rows of 1,000 plus 100 tax. After page 2 the running amount is 92 x 1,000 =
// 92,000 and the running total 92 x 1,100 = 101,200. While totals are on, all three pages are
// expected to show both the page row and the running row.
TEST_F(DotFormTest, Kind14SubtotalsAndCarriedTotalsOnEveryPageButTheLast) {
    mainDb().exec(QStringLiteral("UPDATE customer SET prnmisu = 1 WHERE code = 'C00002'"));
    run(14, lines(100));  // 46 + 46 + 8
    ASSERT_EQ(printer.pages, 3);
    const struct {
        int page;
        const char* pageAmount;
        const char* runAmount;
        const char* runTotal;
        bool totals;
    } cases[] = {
        {1, "46,000", "46,000", "50,600", false},
        {2, "46,000", "92,000", "101,200", false},
        {3, "8,000", "100,000", "110,000", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimmedAt(62.5, 4, c.page), QStringLiteral("소계")) << c.page;
        EXPECT_EQ(trimmedAt(63.5, 4, c.page), QStringLiteral("누계")) << c.page;
        EXPECT_EQ(trimmedAt(62.5, 10, c.page), QString::fromUtf8(c.pageAmount)) << c.page;
        EXPECT_EQ(trimmedAt(63.5, 10, c.page), QString::fromUtf8(c.runAmount)) << c.page;
        EXPECT_EQ(trimmedAt(63.5, 52, c.page), QString::fromUtf8(c.runTotal)) << c.page;
        EXPECT_TRUE(at(62.5, 10, c.page)->bold);
        EXPECT_FALSE(at(62.5, 4, c.page)->bold);
        EXPECT_EQ(trimmedAt(62.5, 98, c.page), QStringLiteral("%1/3쪽").arg(c.page));
        // The grand totals line belongs to page 3 alone; on pages 1 and 2 the same place must be
        // empty.
        EXPECT_EQ(trimmedAt(60.6, 10, c.page), c.totals ? QStringLiteral("￦100,000") : QString()) << c.page;
        EXPECT_EQ(trimmedAt(60.6, 72.5, c.page).startsWith(QStringLiteral("￦")), c.totals) << c.page;
    }
    // one page: the totals line alone
    run(14, lines(3));
    EXPECT_EQ(trimmedAt(60.6, 52), QStringLiteral("￦3,300"));
    EXPECT_EQ(at(62.5, 4), nullptr);
    // without totals the last page carries nothing at its foot, the others their subtotals
    s.set.printTotal = 0;
    run(14, lines(100));
    EXPECT_EQ(trimmedAt(62.5, 4, 2), QStringLiteral("소계"));
    EXPECT_EQ(at(62.5, 4, 3), nullptr);
    EXPECT_EQ(at(60.6, 10, 3), nullptr);
}

TEST_F(DotFormTest, EndMarkersOnTheNextLineOrTheFixedPlace) {
    const QString wide = QStringLiteral("===== 이     하     여     백 =====");
    const struct {
        int kind, rows;
        double line, col;
        const char* marker;  // "" = none
    } cases[] = {
        {14, 45, 59, 14, "==== 이 하 여 백 ===="},
        {14, 46, 62, 14, "==== 이 하 여 백 ===="},
        {5, 7, 20.3, 44, "W"},
        {5, 11, 0, 0, ""},
        {29, 3, 12.8, 44, "W"},
        {6, 3, 17, 44, "W"},
        {24, 3, 12.5, 70, "W"},
    };
    for (const auto& c : cases) {
        run(c.kind, lines(c.rows));
        const QString want =
            QString::fromUtf8(c.marker) == QLatin1String("W") ? wide : QString::fromUtf8(c.marker);
        // Counting over the whole run also catches a second marker at some other place, which the
        // position check alone would miss.
        int markers = 0;
        for (const Placed& p : texts)
            markers += p.text.contains(QStringLiteral("이")) && p.text.contains('=');
        EXPECT_EQ(markers, want.isEmpty() ? 0 : 1) << c.kind << " " << c.rows;
        if (!want.isEmpty()) EXPECT_EQ(textAt(c.line, c.col), want) << c.kind << " " << c.rows;
    }
}

// The rate is the discount over amount plus tax: 990 of 9,900 gives 10%, and 100 of 495 is 20.2,
// printed as 20%. A zero amount leaves no base to divide by and a zero discount has nothing to
// show, so both print no text.
TEST_F(DotFormTest, DiscountRateIsTruncatedAndNeedsAnAmount) {
    const struct {
        double amount, tax, dc;
        const char* text;  // "" = nothing
    } cases[] = {
        {9000, 900, 990, "10%"}, {450, 45, 100, "20%"}, {1000, 0, 1110, "111%"},
        {0, 0, 100, ""},         {1000, 100, 0, ""},
    };
    for (int kind : {5, 29}) {
        for (const auto& c : cases) {
            StatementRow r = item(0, c.amount);
            r.tax = c.tax;
            r.dc = c.dc;
            r.total = c.amount + c.tax - c.dc;
            s.set.dcMethod = 1;
            run(kind, {r});
            const double y = kind == 5 ? 9.8 : 8.3;
            // Joins whatever stands right of column 110 near the first row, so the check holds
            // whether number and sign are one text or two. The 0.2 line tolerance allows for a
            // text placed slightly off the row.
            QString rate;
            for (const Placed& p : texts)
                if (std::abs(p.line - y) < 0.2 && p.col > 110) rate += p.text.trimmed();
            EXPECT_EQ(rate, QString::fromUtf8(c.text)) << kind << " " << c.amount << " " << c.dc;
        }
    }
    // a rate wider than three bytes: smaller, inside its field
    StatementRow r = item(0, 1000);
    r.tax = 0;
    r.dc = 1110;
    run(5, {r});
    // Four characters for a three-byte field: 1,110 of 1,000 is 111%.
    const std::vector<Placed> rate = all(QStringLiteral("111%"));
    ASSERT_EQ(rate.size(), 1u);
    expectFittedInField(rate[0], 118, 3, 11);
}

TEST_F(DotFormTest, UnitTextsAndWonSuffixes) {
    // With the unit switch on, the quantity has just three bytes beside the unit text; with it
    // off, the quantity starts at column 64, seven wide, and no unit follows. The saved value
    // lasts until it is overwritten, hence the explicit "0" further down.
    saveSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_단위인쇄"), QStringLiteral("1"));
    StatementRow r = item(0, 10);
    r.qnt = 1250;
    r.amount = 12500;
    r.tax = 1250;
    r.total = 13750;
    run(6, {r, item(1)});
    EXPECT_EQ(textAt(12.8, 68), QStringLiteral("병 "));
    EXPECT_EQ(textAt(14.2, 63.5), QStringLiteral("  1"));
    const std::vector<Placed> wide = all(QStringLiteral("1,250"));
    ASSERT_EQ(wide.size(), 1u) << "the quantity lost digits";
    expectFittedInField(wide[0], 63.5, 3, 11);  // wider than its 3 bytes: smaller, inside them
    saveSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_단위인쇄"), QStringLiteral("0"));
    run(6, {r});
    EXPECT_EQ(textAt(12.8, 64), QStringLiteral("  1,250"));
    EXPECT_EQ(at(12.8, 68), nullptr);
    // kind 5: "원" after the balances, the total with the discount and the receipts
    mainDb().exec(QStringLiteral("UPDATE customer SET prnmisu = 1 WHERE code = 'C00002'"));
    s.set.printReceipts = 1;
    StatementRow d = item(0, 10000);
    // Only the discount is changed, so the row's total stays 11,000. The foot adds the two: 11,000
    // + 500 = 11,500, with the 500 shown beside it and 11,000 in the large field.
    d.dc = 500;
    run(5, {d});
    const struct {
        double line, col;
        const char* text;
        int size;
    } cases[] = {
        {26, 20, "원", 11},       {27.1, 20, "11,500원", 11}, {27.1, 42, "500", 11}, {27.1, 86, "10,000", 11},
        {27.1, 103, "1,000", 11}, {28.2, 20, "0원", 11},      {29.3, 20, "원", 11},  {28.8, 62, "11,000", 16},
    };
    for (const auto& c : cases) {
        const Placed* p = at(c.line, c.col);
        ASSERT_NE(p, nullptr) << c.line << "/" << c.col;
        // the balances end with "원", whatever the customer's balance
        if (QString::fromUtf8(c.text) == QStringLiteral("원"))
            EXPECT_TRUE(p->text.trimmed().endsWith(QStringLiteral("원"))) << c.line;
        else
            EXPECT_EQ(p->text.trimmed(), QString::fromUtf8(c.text)) << c.line << "/" << c.col;
        EXPECT_DOUBLE_EQ(p->size, c.size);
        EXPECT_TRUE(p->bold);
    }
}

// The specification is joined to the name in brackets, and the slash is part of the box text. The
// quantity stays 1 although boxes and pieces are 2 and 5, so it is printed as stored and not
// worked out from them.
TEST_F(DotFormTest, Kind24WideColumns) {
    StatementRow r = item(0);
    r.boxes = 2;
    r.pieces = 5;
    r.remark = QStringLiteral("긴급");
    r.spec = QStringLiteral("1.5L");
    run(24, {r});
    const struct {
        double line, col;
        const char* text;
    } cases[] = {
        {9.5, 10, "콜라(1.5L)"},
        {9.5, 55, "병"},
        {9.5, 63, "    2/"},
        {9.5, 68.5, "    5"},
        {9.5, 82, "      1"},
        {9.5, 90, "    1,000"},
        {9.5, 102, "          1,000"},
        {9.5, 118, "            100"},
        {9.5, 136, "긴급"},
        {28, 42, "      ￦1,000"},
        {28, 95, "        ￦100"},
        {28, 143, "      ￦1,100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textAt(c.line, c.col), QString::fromUtf8(c.text)) << c.line << "/" << c.col;
    // The notice is split at its line breaks; the first line lands at 29.5 and the third is
    // dropped. Switching totals off later removes the notice too, although the setting is still
    // saved.
    saveSetting(QStringLiteral("Config"), QStringLiteral("명세서_알림판"),
                QStringLiteral("알림 하나\r\n둘\r\n셋"));
    run(24, {r});
    EXPECT_EQ(textAt(29.5, 16), QStringLiteral("알림 하나"));
    EXPECT_EQ(all(QStringLiteral("셋")).size(), 0u);
    s.set.printTotal = 0;
    run(24, {r});
    EXPECT_EQ(at(28, 143), nullptr);
    EXPECT_EQ(at(29.5, 16), nullptr);
}

// Remarks of one page are joined with " / ", and a row without one adds no separator. The 28th row
// opens page 2, whose slot starts afresh with its own remark.
TEST_F(DotFormTest, Kind4RemarkSlotHoldsOneTextPerPage) {
    StatementRow a = item(0), b = item(1), c = item(2);
    a.remark = QStringLiteral("첫째 비고");
    b.remark = QStringLiteral("둘째");
    std::vector<StatementRow> rows{a, b, c};
    for (int i = 3; i < 28; ++i) rows.push_back(item(i));
    rows.back().remark = QStringLiteral("다음 쪽");
    run(4, rows);  // 27 lines and 1
    // textAt shows one text for a place, so the count is needed to prove that the remarks were not
    // printed over each other.
    int onPage1 = 0;
    for (const Placed& p : texts) onPage1 += p.page == 1 && p.line == 55.5 && p.col == 24;
    EXPECT_EQ(onPage1, 1);
    EXPECT_EQ(textAt(55.5, 24, 1), QStringLiteral("첫째 비고 / 둘째"));
    EXPECT_EQ(textAt(55.5, 24, 2), QStringLiteral("다음 쪽"));
    // cut to the slot's width
    std::vector<StatementRow> many;
    for (int i = 0; i < 20; ++i) {
        many.push_back(item(i));
        many.back().remark = QStringLiteral("비고%1").arg(i);
    }
    // Joined in full, the twenty remarks come to 127 characters, well over the 80 allowed. Only
    // the start is compared, leaving the exact cutting point open.
    run(4, many);
    EXPECT_LE(lenB(textAt(55.5, 24)), 80);
    EXPECT_TRUE(textAt(55.5, 24).startsWith(QStringLiteral("비고0 / 비고1 / ")));
}

// The remainder needs the option and a sale stored under the statement's number without dashes,
// both in place before run. Rows step by 1.4 from 12.8, so after three the marker is at 17 and the
// remainder one step lower, at 18.4.
TEST_F(DotFormTest, Kind6RemaindersAfterTheMarkerAndAfterABreak) {
    s.opt.provisionalSales = true;
    const QString number = QStringLiteral("260301000107");
    line(QStringLiteral("sale"), QStringLiteral("V0001"), QStringLiteral("2026-03-01"),
         QStringLiteral("C00002"), QStringLiteral("P00001"), 10, 1000, 1, 0, number);
    run(6, lines(3));
    EXPECT_EQ(textAt(17, 44), QStringLiteral("===== 이     하     여     백 ====="));
    EXPECT_TRUE(textAt(18.4, 7).startsWith(QStringLiteral("[잔량]"))) << textAt(18.4, 7).toStdString();
    // a full last page: no marker, the remainder opens the next page
    run(6, lines(10));
    EXPECT_EQ(printer.pages, 2);
    EXPECT_TRUE(textAt(12.8, 7, 2).startsWith(QStringLiteral("[잔량]")));
    int markers = 0;
    for (const Placed& p : texts) markers += p.text.contains(QStringLiteral("여     백"));
    EXPECT_EQ(markers, 0);
}
