// The estimate (17), the quarter-page (25) and the contract (26) layouts on the recording surface:
// the estimate's total in slot 20 and after a page break, the four quarters with their offsets,
// balance-only statements and sheets, the receipts of the run's side, the contract's boxes in
// centimetres, its amounts and its seal.
#include "LayoutFixture.h"
#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "print/statements/StatementContract.h"
#include "print/statements/StatementEstimate.h"
#include "print/statements/StatementQuarter.h"
#include "print/statements/StatementSettings.h"

namespace {
struct CustomLayoutTest : LayoutTest {
    StatementLoopResult result;
    // Runs kind over rows on the printer recording, keeping the loop's result.
    void runKeeping(int kind, const std::vector<StatementRow>& rows) {
        printer.clear();
        last = &printer;
        s.layout = kind;
        std::unique_ptr<StatementBandSet> bands = makeStatementBands(kind);
        ASSERT_NE(bands, nullptr);
        result = printStatements(mainDb(), s, *bands, rows, &printer);
        collect(printer);
    }
    // Statements of one line each, numbered apart.
    static std::vector<StatementRow> statements(int n) {
        std::vector<StatementRow> v;
        for (int i = 0; i < n; ++i)
            v.push_back(item(i, 1000, QStringLiteral("콜라"), 0,
                             QStringLiteral("2603010001%1").arg(i, 2, 10, QLatin1Char('0'))));
        return v;
    }
    // Strokes in centimetres from the page's corner.
    struct CmStroke {
        QRectF cm;
        int width, style;
        QColor colour;
        PrnStroke::Shape shape;
    };
    std::vector<CmStroke> cmStrokes() const {
        std::vector<CmStroke> v;
        for (const PrnRecord& r : last->records)
            if (r.kind == PrnRecord::Stroke)
                v.push_back({QRectF(r.stroke.from * 2.54, r.stroke.to * 2.54), r.stroke.width, r.stroke.style,
                             r.stroke.colour, r.stroke.shape});
        return v;
    }
    int countStrokes(double x1, double y1, double x2, double y2, int width, QColor colour, bool box,
                     int style = 0) const {
        int n = 0;
        for (const CmStroke& s : cmStrokes()) {
            const QRectF& r = s.cm;
            n += std::abs(r.left() - x1) < 1e-6 && std::abs(r.top() - y1) < 1e-6 &&
                 std::abs(r.right() - x2) < 1e-6 && std::abs(r.bottom() - y2) < 1e-6 && s.width == width &&
                 s.colour == colour && s.style == style && (s.shape == PrnStroke::Rect) == box;
        }
        return n;
    }
    // Texts placed in centimetres.
    const Placed* cmText(const QString& text, int page = 0) const {
        for (const Placed& p : texts)
            if (p.text.trimmed() == text && (page == 0 || p.page == page)) return &p;
        return nullptr;
    }
};
}  // namespace

TEST_F(CustomLayoutTest, EstimateTotalInSlot20AndAfterAPageBreak) {
    const struct {
        int lines;
        int pages;     // pages of the statement
        int lastSlot;  // the slot of the last line on the last page
    } cases[] = {{19, 1, 19}, {20, 2, 0}, {21, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        runKeeping(17, lines(c.lines));
        EXPECT_EQ(printer.pages, c.pages);
        const auto total = all(QStringLiteral("[ 합 계 ]"));
        ASSERT_EQ(total.size(), 1u);
        EXPECT_EQ(total[0].page, c.pages);
        EXPECT_NEAR(total[0].line, 64.5, 0.01);
        EXPECT_NEAR(total[0].col, 12, 0.01);
        EXPECT_EQ(textAt(64.5, 94, c.pages), lPad(formatAmount(c.lines * 1100, 0, true, false), 14));
        // each page repeats year-month and customer
        EXPECT_EQ(all(QStringLiteral("2026        03")).size(), size_t(c.pages));
        EXPECT_EQ(all(QStringLiteral("다라마트")).size(), size_t(c.pages));
        if (c.lastSlot > 0) EXPECT_EQ(textAt(2 * c.lastSlot + 24.5, 12, c.pages), QStringLiteral("콜라"));
    }
    // the twentieth line on page 1 at line 64.5, double-spaced from 26.5
    runKeeping(17, lines(20));
    EXPECT_EQ(textAt(26.5, 12), QStringLiteral("콜라"));
    EXPECT_EQ(textAt(64.5, 12), QStringLiteral("콜라"));
    EXPECT_EQ(textAt(26.5, 94), lPad(QStringLiteral("1,100"), 14));
    EXPECT_EQ(textAt(26.5, 77), lPad(QStringLiteral("1,000"), 11));
    // no amounts, no date: the total still printed
    s.set.printAmount = 0;
    s.set.printIssueDate = 0;
    runKeeping(17, lines(3));
    EXPECT_EQ(at(26.5, 94), nullptr);
    EXPECT_EQ(textAt(64.5, 94), lPad(QStringLiteral("3,300"), 14));
    EXPECT_TRUE(all(QStringLiteral("2026        03")).empty());
}

TEST_F(CustomLayoutTest, QuarterSlotsOffsetsAndSheets) {
    s.opt.customLayoutNo = 2;  // the layout's installations: dates on every line
    runKeeping(25, statements(5));
    EXPECT_EQ(result.statements, 5);
    EXPECT_EQ(result.documents, 2);  // four on the first sheet, the fifth on a new one
    const double places[][2] = {{6.9, 2}, {6.9, 62}, {41.9, 2}, {41.9, 62}};
    const auto names = all(QStringLiteral("다라마트"));
    ASSERT_EQ(names.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(names[size_t(i)].line, places[i % 4][0], 0.01) << i;
        EXPECT_NEAR(names[size_t(i)].col, places[i % 4][1], 0.01) << i;
        EXPECT_EQ(names[size_t(i)].size, 11);
    }
    // a form per sheet: its cutting cross twice
    int crosses = 0;
    for (const CmStroke& st : cmStrokes())
        crosses += st.style == 1 && std::abs(st.cm.top() - 14.4) < 1e-6 && st.cm.height() == 0;
    EXPECT_EQ(crosses, 2);
    // number line, detail and subtotal in the second quarter
    EXPECT_EQ(textAt(4.4, 72), QStringLiteral("260301  0001-01"));
    EXPECT_EQ(textAt(16, 63), QStringLiteral("03-01 "));
    EXPECT_EQ(textAt(16, 72), leftB(QStringLiteral("콜라"), 12));
    EXPECT_EQ(textAt(16, 84), lPad(QStringLiteral("1"), 7));
    EXPECT_EQ(textAt(16, 93), lPad(QStringLiteral("1,000"), 8));
    EXPECT_EQ(textAt(16, 103), lPad(QStringLiteral("1,100"), 12));
    EXPECT_EQ(textAt(27.2, 43 + 60), lPad(QStringLiteral("1,100"), 12));
}

TEST_F(CustomLayoutTest, QuarterStatementContinuesInTheNextQuarterAndSheet) {
    std::vector<StatementRow> rows = lines(12);
    rows[11].productName = QStringLiteral("가나다라마바사아");  // 16 bytes: cut to 12
    runKeeping(25, rows);
    EXPECT_EQ(textAt(25, 12), leftB(QStringLiteral("콜라"), 12));  // line 10 in quarter 0
    // line 12 in quarter 1, smaller: its 12 bytes reach the quantity's field
    const Placed* cut = near(QStringLiteral("가나다라마바"), 17);
    ASSERT_NE(cut, nullptr);
    EXPECT_DOUBLE_EQ(cut->col, 72);
    EXPECT_EQ(all(QStringLiteral("다라마트")).size(), 2u);
    EXPECT_EQ(printer.pages, 1);
    // 45 lines: four quarters, then a second sheet of the same document
    runKeeping(25, lines(45));
    EXPECT_EQ(printer.pages, 2);
    EXPECT_EQ(result.documents, 1);
    EXPECT_EQ(textAt(16, 12, 2), leftB(QStringLiteral("콜라"), 12));
}

TEST_F(CustomLayoutTest, QuarterBalanceOnlyStatementAndLastReceipt) {
    s.set.printBalance = 1;
    StatementRow bal;
    bal.kind = StatementRow::Kind::Balance;
    bal.ticked = true;
    bal.dealNo = QStringLiteral("미수-C00004");
    bal.slipCode = stmt::balanceRowCode();
    bal.ccode = QStringLiteral("C00004");
    bal.customerText = QStringLiteral("C00004 사아유통");
    bal.dealDate = QStringLiteral("2026-03-01");
    runKeeping(25, {bal});
    EXPECT_FALSE(all(QStringLiteral("사아유통")).empty());
    EXPECT_EQ(at(4.4, 12), nullptr) << "no date and number line";
    for (double line = 16; line <= 25; ++line) EXPECT_EQ(at(line, 12), nullptr);
    const Placed* cur = at(9.5, 24);
    ASSERT_NE(cur, nullptr) << "the balance with this statement";
    EXPECT_EQ(cur->size, 11);
    EXPECT_FALSE(cur->text.trimmed().isEmpty());
    // the customer's last receipt before the date (none on it)
    EXPECT_EQ(textAt(12, 19), QStringLiteral("12월 01일 ") + lPad(QStringLiteral("1,000"), 10));

    // on the purchase side every receipt look reads the payment table
    mainDb().exec(
        QStringLiteral("INSERT INTO payment (ocode, dealdate, ccode, amount, dc, type, deallistno)"
                       " VALUES (1, '2026-03-01', 'C00002', 3000, 500, 1, '')"));
    receipt(QStringLiteral("2026-03-01"), QStringLiteral("C00002"), 9000);
    s.moneyTable = QStringLiteral("payment");
    runKeeping(25, lines(1));
    EXPECT_EQ(textAt(12, 19), QStringLiteral("03월 01일 ") + lPad(QStringLiteral("3,500"), 10));
    s.moneyTable = QStringLiteral("receive");
    runKeeping(25, lines(1));
    EXPECT_EQ(textAt(12, 19), QStringLiteral("03월 01일 ") + lPad(QStringLiteral("9,000"), 10));
    // nothing below with the total off
    s.set.printTotal = 0;
    runKeeping(25, lines(1));
    EXPECT_EQ(at(12, 19), nullptr);
    EXPECT_EQ(at(27.2, 43), nullptr);
}

TEST_F(CustomLayoutTest, QuarterFormTextsAreSettingsEmptyByDefault) {
    QuarterBands bands;
    band([&] { bands.Prn_Form_Tirel(); });
    const std::vector<Placed> before = texts;
    for (const Placed& p : before) EXPECT_FALSE(p.text.isEmpty());
    const QString firm = QStringLiteral("조림상사");
    saveStatementSetting(stmtset::quarterFirm, firm);
    saveStatementSetting(stmtset::quarterAccount, QStringLiteral("계좌 000-111"));
    band([&] { bands.Prn_Form_Tirel(); });
    EXPECT_EQ(texts.size(), before.size() + 8);  // two texts in four quarters
    const auto firms = all(firm);
    ASSERT_EQ(firms.size(), 4u);
    for (size_t q = 0; q < 4; ++q) {
        EXPECT_NEAR(firms[q].col / 15 * 2.54, quarter::kOrigin[q][0] + 6.85, 1e-6);
        EXPECT_NEAR(firms[q].line / 6 * 2.54, quarter::kOrigin[q][1] + 1.8, 1e-6);
    }
    // the form's rules in centimetres: the frame and item table of each quarter, width 5
    for (const auto& o : quarter::kOrigin) {
        EXPECT_EQ(countStrokes(o[0], o[1], o[0] + 9.85, o[1] + 14.0, 5, Qt::black, true), 1);
        EXPECT_EQ(countStrokes(o[0] + 0.2, o[1] + 5.9, o[0] + 9.6, o[1] + 12.0, 5, Qt::black, true), 1);
        EXPECT_EQ(countStrokes(o[0] + 4.8, o[1] + 1.7, o[0] + 9.6, o[1] + 3.7, 5, Qt::black, true, 1), 1);
        EXPECT_EQ(countStrokes(o[0] + 3.1, o[1] + 4.95, o[0] + 6.9, o[1] + 4.95, 5, Qt::black, false, 1), 1);
    }
    EXPECT_EQ(countStrokes(10.05, 0, 10.05, 28.8, 5, Qt::black, false, 1), 1);
}

TEST_F(CustomLayoutTest, ContractFormBoxesInCentimetresAndTheScaleRestored) {
    ContractBands bands;
    band([&] {
        bands.Prn_Form_Bovrak(s);
        EXPECT_EQ(prnSetScaleMode(kScaleInches), kScaleInches) << "the scale mode restored";
    });
    const QColor red(255, 0, 0);
    const struct {
        double x1, y1, x2, y2;
        int width;
        QColor colour;
        bool box;
    } cases[] = {
        {6.0, 1.1, 12.0, 1.1, 3, Qt::black, false},
        {6.0, 1.25, 12.0, 1.25, 9, Qt::black, false},
        {0, 2.9, 18, 2.9, 6, Qt::black, false},
        {8.1, 3.3, 18.0, 5.1, 3, Qt::black, true},
        {16.2, 3.3, 16.2, 5.1, 3, Qt::black, false},
        {0, 6.5, 5.5, 6.5, 6, Qt::black, false},
        {0, 7.6 + 0.76, 18, 7.6 + 0.76, 3, Qt::black, false},
        {0, 16.72, 18, 16.72, 6, Qt::black, false},
        {15.0, 6.8, 15.0, 16.72, 3, Qt::black, false},
        {0, 17.72, 18, 18.62, 6, red, true},
        {0, 19.52, 18, 20.42, 3, Qt::black, true},
        {18, 18.62, 18, 19.52, 3, Qt::black, false},
        {2.0, 17.72, 2.0, 20.42, 3, Qt::black, false},
        {14.2, 19.52, 14.2, 20.42, 3, Qt::black, false},
        {9.1, 20.72, 18, 23.92, 3, Qt::black, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countStrokes(c.x1, c.y1, c.x2, c.y2, c.width, c.colour, c.box), 1)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    EXPECT_EQ(countStrokes(6.5, 18.62, 6.5, 19.52, 3, Qt::black, false), 0) << "row 2 has side lines only";
    const Placed* title = cmText(QStringLiteral("계  약  서"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->size, 24);
    EXPECT_TRUE(title->bold);
    EXPECT_NEAR(title->line / 6 * 2.54, 0.2, 1e-6);
    for (int r : {1, 12}) ASSERT_NE(cmText(QString::number(r)), nullptr) << r;
    EXPECT_NE(cmText(QStringLiteral("송금계좌번호 :")), nullptr) << "the account line without its setting";
    // the slogan is a setting: nothing by default, red when set
    for (const PrnRecord& r : last->records)
        if (r.kind == PrnRecord::Text && std::abs(r.text.topLeft.y() * 2.54 - 2.4) < 1e-6)
            ADD_FAILURE() << "slogan";
    saveStatementSetting(stmtset::contractSlogan, QStringLiteral("믿음의 가구"));
    band([&] { bands.Prn_Form_Bovrak(s); });
    const Placed* slogan = cmText(QStringLiteral("믿음의 가구"));
    ASSERT_NE(slogan, nullptr);
    EXPECT_NEAR(slogan->line / 6 * 2.54, 2.4, 1e-6);
    for (const PrnRecord& r : last->records)
        if (r.kind == PrnRecord::Text && r.text.text == QStringLiteral("믿음의 가구"))
            EXPECT_EQ(r.text.colour, red);
}

TEST_F(CustomLayoutTest, ContractAmountsSealAndEndMark) {
    mainDb().exec(QStringLiteral("UPDATE customer SET opendate = '2026-04-10' WHERE code = 'C00002'"));
    receipt(QStringLiteral("2026-03-01"), QStringLiteral("C00002"), 2000, QStringLiteral("260301000107"));
    std::vector<StatementRow> rows = lines(5);
    rows[0].qnt = 1250;
    rows[0].price = 10;
    rows[0].dc = 300;
    s.opt.useBoxes = 1;
    s.set.boxPiece = 1;
    rows[0].boxes = 2;
    rows[0].pieces = 3;
    s.seal = QImage(8, 8, QImage::Format_RGB32);
    s.seal.fill(Qt::red);
    runKeeping(26, rows);
    const auto cm = [](const Placed& p) { return QPointF(p.col / 15 * 2.54, p.line / 6 * 2.54); };
    // the consumer amount from the line's numeric quantity, beside its box text
    const Placed* consumer = cmText(QStringLiteral("12,500"));
    ASSERT_NE(consumer, nullptr);
    EXPECT_NEAR(cm(*consumer).y(), 0.76 + 7.05, 1e-6);
    EXPECT_NE(cmText(QStringLiteral("2/3(1,250)")), nullptr);
    // four amounts with the won sign
    const double total = 4 * 1100 + 1100;  // the line totals as listed
    const struct {
        QString text;
        double x, y;
    } amounts[] = {
        {QStringLiteral("￦") + formatAmount(total, 0), 2.2, 18.0},
        {QStringLiteral("소비자금액 :   ￦") + formatAmount(total + 300, 0), 1.8, 16.9},
        {QStringLiteral("￦2,000"), 8.2, 18.0},
        {QStringLiteral("￦") + formatAmount(total - 2000, 0), 14.4, 18.0},
    };
    for (const auto& a : amounts) {
        const Placed* p = cmText(a.text);
        ASSERT_NE(p, nullptr) << a.text.toStdString();
        EXPECT_NEAR(cm(*p).x(), a.x, 1e-6) << a.text.toStdString();
        EXPECT_NEAR(cm(*p).y(), a.y, 1e-6) << a.text.toStdString();
        EXPECT_EQ(p->size, 10);
        EXPECT_TRUE(p->bold);
    }
    // header: number with the date, customer, delivery date from the customer record
    EXPECT_NE(cmText(QStringLiteral("계약번호 : 260301-0001-07")), nullptr);
    EXPECT_NE(cmText(QStringLiteral("2026-04-10")), nullptr);
    EXPECT_NE(cmText(QStringLiteral("부산 해운대")), nullptr);
    // the seal over the contractor's mark, 1.5 cm square
    int seals = 0;
    for (const PrnRecord& r : last->records)
        if (r.kind == PrnRecord::Picture) {
            ++seals;
            EXPECT_NEAR(r.picture.left() * 2.54, 6.4, 1e-6);
            EXPECT_NEAR(r.picture.top() * 2.54, 20.5, 1e-6);
            EXPECT_NEAR(r.picture.width() * 2.54, 1.5, 1e-6);
            EXPECT_NEAR(r.picture.height() * 2.54, 1.5, 1e-6);
        }
    EXPECT_EQ(seals, 1);
    // the end mark in row 6
    const Placed* mark = cmText(QStringLiteral("===== 이     하     여     백 ====="));
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(cm(*mark).y(), 0.76 * 6 + 7.05, 0.1);
    // 12 lines: no mark; a 13th starts a second full contract page
    s.set.printSeal = 0;
    runKeeping(26, lines(12));
    EXPECT_EQ(cmText(QStringLiteral("===== 이     하     여     백 =====")), nullptr);
    for (const PrnRecord& r : last->records) EXPECT_NE(r.kind, PrnRecord::Picture);
    runKeeping(26, lines(13));
    EXPECT_EQ(printer.pages, 2);
    EXPECT_NE(cmText(QStringLiteral("계  약  서"), 2), nullptr);
    // a total of 0: no amounts
    std::vector<StatementRow> zero = lines(1, 0);
    runKeeping(26, zero);
    EXPECT_EQ(cmText(QStringLiteral("￦")), nullptr);
}
