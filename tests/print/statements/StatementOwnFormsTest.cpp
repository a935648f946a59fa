// The Kafo (28) and Merustan (31) statements on the recording surface, against their tables: both
// copies of the form in their inks and widths, the centred and right-aligned captions, the header
// with the weekday and the supplier's e-mail, the detail columns, the footers with every guide
// message, account and reference setting, the end mark, returns left out of the totals.
#include <QLocale>

#include "LayoutFixture.h"
#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "print/statements/StatementOwnForms.h"
#include "print/statements/StatementSettings.h"

namespace {
// Text widths and rule positions use two scales: rules() divides a column by 15 to get inches,
// while a measured text width is multiplied by this value before it is added to a text's column.
// Mixing them up would shift the computed right edges and centres.
constexpr double kTextColumnsPerInch = 14.284;  // the grid's columns per inch of text width

// The helpers read what the latest run() or band() call recorded. find() searches the placed
// texts, rules() counts matching strokes, and columns() measures a text again, because a
// right-aligned or centred text can be checked only once its width is known.
struct OwnFormTest : LayoutTest {
    void SetUp() override {
        // The base setup goes first so that nothing it puts into s can undo the two values below.
        LayoutTest::SetUp();
        // With 1 the date line ends in the statement number, as in "0001-07"; with 0 it stops
        // after " - ", which the end of the header test checks.
        s.set.printSerial = 1;
        s.supplier.insert(QStringLiteral("email"), QStringLiteral("sales@example.kr"));
    }
    // The text's width in columns as the printer measures it.
    static double columns(const Placed& p, double perInch = kTextColumnsPerInch) {
        // A separate output takes over the recorded face, size and weight, so measuring adds
        // nothing to the records that the tests count.
        RecordingOutput o(true);
        o.setFontName(p.face);
        o.setFontSize(p.size);
        o.setFontBold(p.bold);
        return o.textWidth(p.text) * perInch;
    }
    // The strokes of a colour and width between two grid points (either direction).
    int rules(qint32 rgb, int width, double y1, double x1, double y2, double x2) const {
        // The colour is packed with red in the low byte: 255 gives pure red, and 16711680 (255 *
        // 65536) gives pure blue.
        const QColor c(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
        const QPointF a((x1 + 0.5) / 15, (y1 + 0.5) / 6), b((x2 + 0.5) / 15, (y2 + 0.5) / 6);
        // The end points come from divisions of fractional positions, so they are compared with a
        // small tolerance and not for equality.
        auto near = [](QPointF p, QPointF q) {
            return std::abs(p.x() - q.x()) < 1e-6 && std::abs(p.y() - q.y()) < 1e-6;
        };
        // The result is a count and not a yes or no, so a caller expecting 1 also notices a rule
        // that was drawn twice.
        int n = 0;
        for (const PrnRecord& r : last->records)
            n += r.kind == PrnRecord::Stroke && r.stroke.colour == c && r.stroke.width == width &&
                 ((near(r.stroke.from, a) && near(r.stroke.to, b)) ||
                  (near(r.stroke.from, b) && near(r.stroke.to, a)));
        return n;
    }
    // Blanks around the text are ignored, and the first match on the line and page is returned, or
    // null if there is none. The pointer refers into texts, so it holds only while that container
    // is left unchanged.
    const Placed* find(const QString& text, double line, int page = 1) const {
        for (const Placed& p : texts)
            if (p.text.trimmed() == text && std::abs(p.line - line) < 0.01 && p.page == page) return &p;
        return nullptr;
    }
};
}  // namespace

// The form is drawn alone, with no statement rows, and each copy is compared with one table of
// offsets from its top. The table holds a sample of the inner rules; the stroke counts cover the
// rest by comparing one copy with the other.
TEST_F(OwnFormTest, BothCopiesOfTheFormInRedAndBlueWithTheirRules) {
    const struct {
        int kind;
        double top[2], bottom;  // copy tops, frame height
        // rules of the table: y1, x1, y2, x2 (relative to the top), width
        std::vector<std::array<double, 5>> rules;
    } cases[] = {
        {28,
         {0.8, 35.9},
         31.1,
         {{2, 3, 2, 116, 4},
          {1, 71.7, 1, 116, 1},
          {30.1, 19.2, 30.1, 59.5, 1},
          {30.1, 68.5, 30.1, 116, 1},
          {2, 15.2, 7, 15.2, 1},
          {0, 83.7, 2, 83.7, 1},
          {5, 87.9, 7, 87.9, 1},
          {7, 104, 25.7, 104, 1},
          {27.1, 100.2, 29.1, 100.2, 1},
          {29.1, 68.5, 31.1, 68.5, 1}}},
        {31,
         {1.1, 36.2},
         31.0,
         {{2, 3, 2, 116, 4},
          {1, 71.5, 1, 116, 1},
          {2, 15, 7, 15, 1},
          {0, 83.5, 2, 83.5, 1},
          {5, 87.75, 7, 87.75, 1},
          {3, 92.75, 4, 92.75, 1},
          {7, 61.3, 26.5, 61.3, 1},
          {7, 98, 28, 98, 1},
          {29, 68.5, 29, 116, 1},
          {26.5, 3 + 56.5 / 3, 31, 3 + 56.5 / 3, 1},
          {26.5, 3 + 113.0 / 3, 30, 3 + 113.0 / 3, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        OwnFormBands bands(c.kind);
        // The form method is called directly and not through run(), because run() leaves the form
        // out unless it is given the preview flag.
        band([&] { c.kind == 28 ? bands.Prn_Form_KAFO() : bands.Prn_Form_MERUSTAN(); });
        const qint32 inks[] = {255, 16711680};
        // Equal counts show a rule that is missing from one copy even if the table does not list
        // it. The lower bound is needed too, since two empty copies would also be equal.
        EXPECT_EQ(strokes(inks[0]), strokes(inks[1]));
        EXPECT_GT(strokes(inks[0]), 40);
        for (int k = 0; k < 2; ++k) {
            const double t = c.top[k];
            EXPECT_EQ(rules(inks[k], 4, t, 3, t, 116), 1) << "top of copy " << k;
            EXPECT_EQ(rules(inks[k], 4, t + c.bottom, 3, t + c.bottom, 116), 1) << "bottom of copy " << k;
            EXPECT_EQ(rules(inks[k], 4, t, 116, t + c.bottom, 116), 1) << "right of copy " << k;
            for (const auto& r : c.rules)
                EXPECT_EQ(rules(inks[k], int(r[4]), t + r[0], r[1], t + r[2], r[3]), 1)
                    << "copy " << k << " rule " << r[0] << " " << r[1] << " " << r[2] << " " << r[3];
        }
        // the title bold on the printer, the copy captions right-aligned, the heads centred
        const double captionRight = c.kind == 28 ? 65.7 : 65.5;
        for (int k = 0; k < 2; ++k) {
            const Placed* title = find(QStringLiteral("거 래 명 세 표"), c.top[k] + 0.8);
            ASSERT_NE(title, nullptr);
            EXPECT_NEAR(title->col, 14, 0.01);
            EXPECT_EQ(title->size, 18);
            EXPECT_TRUE(title->bold);
            const Placed* cap =
                find(k == 0 ? QStringLiteral("(공급자 보관용)") : QStringLiteral("(공급받는자 보관용)"),
                     c.top[k] + 1.3);
            ASSERT_NE(cap, nullptr);
            // The two captions differ in length, so their starting columns differ as well; what
            // they share is the right edge, found as the start plus the measured width.
            EXPECT_NEAR(cap->col + columns(*cap), captionRight, 0.01);
            EXPECT_EQ(cap->size, 9);
        }
        // Here x is the left edge of the space in which the text is centred. For heads that follow
        // a rule it lies 0.7 column to the right of it: the Kafo rule at 71.7 gives 72.4. The
        // right edge is the next rule itself, 83.7.
        const struct {
            const char* text;
            double y, x, right;
        } centred[] = {
            {"거래일자-No", 0.7, c.kind == 28 ? 72.4 : 72.2, c.kind == 28 ? 83.7 : 83.5},
            {"대표", 3.7, c.kind == 28 ? 37.1 : 36.95, c.kind == 28 ? 41.4 : 41.25},
            {"적재위치", 8, c.kind == 28 ? 104.7 : 98.7, 116},
            {c.kind == 28 ? "현 잔 액" : "총 미 수 금", c.kind == 28 ? 27.8 : 27.5,
             c.kind == 28 ? 100.9 : 3 + 113.0 / 3 + 0.7, c.kind == 28 ? 116 : 59.5},
        };
        for (const auto& e : centred) {
            const QString text = QString::fromUtf8(e.text);
            const Placed* p = find(text, c.top[1] + e.y);
            ASSERT_NE(p, nullptr) << e.text;
            // The middle of the text must fall on the middle of its space: for the Kafo date head
            // that is (72.4 + 83.7) / 2 = 78.05.
            EXPECT_NEAR(p->col + columns(*p) / 2, (e.x + e.right) / 2, 0.05) << e.text;
            EXPECT_FALSE(p->bold);
        }
    }
}

TEST_F(OwnFormTest, FormInThePreviewOnlyAndDataInTheInkInForce) {
    for (int kind : {28, 31}) {
        SCOPED_TRACE(kind);
        run(kind, lines(2));
        EXPECT_EQ(strokes(255) + strokes(16711680), 0) << "no form on the printer";
        // Without this check the missing strokes above would also be satisfied by a run that
        // printed nothing.
        EXPECT_FALSE(all(QStringLiteral("다라마트")).empty());
        // The third argument turns the preview on; the form then appears in both inks, with the
        // same data.
        run(kind, lines(2), true);
        EXPECT_GT(strokes(255), 40);
        EXPECT_EQ(strokes(255), strokes(16711680));
        // The form leaves red and blue behind in the same output, so the customer's name is
        // checked for black to show that a form colour does not carry over into the data.
        for (const PrnRecord& r : last->records)
            if (r.kind == PrnRecord::Text && r.text.text.contains(QStringLiteral("다라마트")))
                EXPECT_EQ(r.text.colour, QColor(Qt::black));
    }
}

TEST_F(OwnFormTest, HeaderFieldsOfBothCopiesWithWeekdayAndEmail) {
    const struct {
        int kind;
        double top1;
        const char* text;
        double y, x;
    } cases[] = {
        {28, 35.9, "2026년 03월 01일 일요일 - 0001-07", 0.7, 84.9},
        {28, 35.9, "111-22-33333", 2.7, 16.4},
        {28, 35.9, "sales@example.kr", 2.7, 37.6},
        {28, 35.9, "김대표", 3.7, 42.6},
        {28, 35.9, "서울 종로", 4.7, 16.4},
        {28, 35.9, "02-111-2223", 6.7, 42.6},
        {28, 35.9, "222-33-44444", 2.7, 72.9},
        {28, 35.9, "이사장", 3.7, 99.1},
        {28, 35.9, "부산 해운대", 4.7, 72.9},
        {28, 35.9, "010-1", 6.7, 99.1},
        {31, 36.2, "2026년 03월 01일 일요일 - 0001-07", 0.7, 84.2},
        {31, 36.2, "111-22-33333", 2.7, 15.7},
        {31, 36.2, "sales@example.kr", 2.7, 36.95},
        {31, 36.2, "음료", 5.7, 41.95},
        {31, 36.2, "다라마트", 3.7, 72.2},
        {31, 36.2, "식품", 5.7, 98.45},
    };
    for (int kind : {28, 31}) {
        run(kind, lines(1));
        for (const auto& c : cases) {
            if (c.kind != kind) continue;
            // Both copies hold the same fields 35.1 lines apart, so each offset is tried from both
            // tops. The date line at 0.7 is looked for at 0.8 + 0.7 = 1.5 and 35.9 + 0.7 = 36.6
            // for Kafo.
            const double tops[] = {kind == 28 ? 0.8 : 1.1, c.top1};
            for (double t : tops) {
                const Placed* p = at(t + c.y, c.x);
                ASSERT_NE(p, nullptr) << kind << " " << c.text << " at " << t + c.y;
                EXPECT_EQ(p->text, QString::fromUtf8(c.text));
                EXPECT_EQ(p->size, 9) << c.text;
            }
        }
        // no customer e-mail or fax; the supplier box empty when the supplier is not printed
        EXPECT_TRUE(all(QStringLiteral("051-222-3334")).empty());
        // Only the supplier's number may disappear; the customer's must still be there twice, once
        // in each copy. The setting is put back afterwards because s is shared with the next kind
        // and the runs after the loop.
        s.set.printSupplier = 0;
        run(kind, lines(1));
        EXPECT_TRUE(all(QStringLiteral("111-22-33333")).empty());
        EXPECT_EQ(all(QStringLiteral("222-33-44444")).size(), 2u);
        s.set.printSupplier = 1;
    }
    // the upper copy only
    s.set.bothHalves = 0;
    run(28, lines(1));
    EXPECT_EQ(all(QStringLiteral("222-33-44444")).size(), 1u);
    // without the serial the date line ends in " - "
    s.set.printSerial = 0;
    s.set.bothHalves = 1;
    run(28, lines(1));
    EXPECT_EQ(textAt(1.5, 84.9), QStringLiteral("2026년 03월 01일 일요일 - "));
}

TEST_F(OwnFormTest, WeekdayIsKoreanUnderAnyLocale) {
    // A default-constructed QLocale takes the current default, so this keeps it for restoring. The
    // default belongs to the whole process and would otherwise stay changed for later tests.
    const QLocale before;
    // The C locale has English day names, so a weekday taken from the default locale would not
    // match the Korean one expected below.
    QLocale::setDefault(QLocale::c());
    s.set.issueDate = QStringLiteral("2026-03-04");
    run(31, lines(1));
    QLocale::setDefault(before);
    EXPECT_EQ(textAt(1.8, 84.2), QStringLiteral("2026년 03월 04일 수요일 - 0001-07"));
}

TEST_F(OwnFormTest, KafoDetailColumnsKeepEveryDigit) {
    std::vector<StatementRow> rows = lines(3);
    // The three rows cover separate cases: the first has a spec, boxes, pieces and a load place;
    // the second has large figures and no tax; the third is a return with negative figures.
    rows[0].spec = QStringLiteral("500ml");
    rows[0].boxes = 2;
    rows[0].pieces = 3;
    rows[0].loadPlace = QStringLiteral("A-1");
    rows[1].qnt = 1000;
    rows[1].price = 1234;
    rows[1].amount = 1234000;
    // Zero tax makes the row 면세. The return below has -10000 and must still read 과세, so the choice
    // depends on tax being other than zero, not on its being positive.
    rows[1].tax = 0;
    rows[1].total = 1234000;
    rows[2].qnt = -100;
    rows[2].amount = -100000;
    rows[2].tax = -10000;
    rows[2].total = -110000;
    run(28, rows);
    const double y0 = 0.8 + 8.2, y1 = 35.9 + 8.2;
    for (double y : {y0, y1}) {
        EXPECT_EQ(textAt(y + 1, 3.35).trimmed(), QStringLiteral("1"));
        EXPECT_EQ(textAt(y + 1, 7.4), QStringLiteral("콜라-500ml"));
        EXPECT_EQ(textAt(y + 1, 49.8), QStringLiteral("과세"));
        EXPECT_EQ(textAt(y + 1, 56), QStringLiteral("2-3"));
        EXPECT_EQ(textAt(y + 1, 105.26), QStringLiteral("A-1"));
        EXPECT_EQ(textAt(y + 2, 7.4), QStringLiteral("콜라"));
        EXPECT_EQ(textAt(y + 2, 49.8), QStringLiteral("면세"));
        EXPECT_EQ(textAt(y + 2, 56), QStringLiteral("-"));
        EXPECT_EQ(textAt(y + 3, 49.8), QStringLiteral("과세"));  // a return's negative VAT
    }
    // right edges at the column's right rule - 0.35, whole figures
    const struct {
        int line;
        const char* text;
        double right;
    } figures[] = {
        {2, "1,000", 66.55},      {2, "1,234", 74.35}, {2, "1,234,000", 84.95}, {2, "0", 93.35},
        {2, "1,234,000", 103.65}, {3, "-100", 66.55},  {3, "-100,000", 84.95},  {3, "-10,000", 93.35},
    };
    for (const auto& f : figures) {
        // The search goes on past a text that ends elsewhere, because "1,234,000" stands twice on
        // row 2: as the amount ending at 84.95 and as the total ending at 103.65.
        bool found = false;
        for (const Placed& p : texts) {
            if (p.text != QString::fromUtf8(f.text) || std::abs(p.line - (y0 + f.line)) > 0.01) continue;
            if (std::abs(p.col + columns(p) - f.right) < 0.02) found = true;
        }
        EXPECT_TRUE(found) << f.text << " ending at " << f.right;
    }
}

TEST_F(OwnFormTest, MerustanDetailAndLineNumbersPerPage) {
    // Twenty lines overflow both forms at different points: Merustan splits them 18 and 2, Kafo 17
    // and 3.
    std::vector<StatementRow> rows = lines(20);
    rows[0].boxes = 2;
    rows[0].qnt = 12345;
    rows[0].price = 0;
    rows[0].amount = 0;
    run(31, rows);
    const double y = 1.1 + 8.2;
    EXPECT_EQ(textAt(y + 1, 55.7), QStringLiteral("2/"));
    // wider than its 5 bytes: whole, smaller, inside the field
    const Placed* wide = nullptr;
    for (const Placed& p : texts)
        if (p.text == QStringLiteral("12,345") && std::abs(p.line - (y + 1)) < 0.2) wide = &p;
    ASSERT_NE(wide, nullptr);
    // The row below has an ordinary quantity in the same field, which supplies the normal type
    // size that the fitted one is compared with.
    const Placed* narrow = at(y + 2, 62.7);
    ASSERT_NE(narrow, nullptr);
    expectFittedInField(*wide, 62.7, 5, narrow->size);
    // Either no text or a blank one is accepted here, since both leave the price field empty on
    // paper.
    EXPECT_TRUE(at(y + 1, 68.7) == nullptr || textAt(y + 1, 68.7).trimmed().isEmpty()) << "zero price blank";
    // These figures are padded on the left to a fixed number of bytes, 7 for the price and 10 for
    // the amount, so the blanks belong to the expected text.
    EXPECT_EQ(textAt(y + 2, 68.7), QStringLiteral("  1,000"));
    EXPECT_EQ(textAt(y + 2, 77), QStringLiteral("     1,000"));
    // 18 lines on page 1, the 19th numbered 1 again on page 2
    EXPECT_EQ(textAt(y + 18, 3.7).trimmed(), QStringLiteral("18"));
    EXPECT_EQ(textAt(y + 1, 3.7, 2).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(textAt(y + 2, 3.7, 2).trimmed(), QStringLiteral("2"));
    // Kafo numbers on: 17 lines, then 18 on page 2
    run(28, rows);
    EXPECT_EQ(textAt(0.8 + 8.2 + 17, 3.35).trimmed(), QStringLiteral("17"));
    EXPECT_EQ(textAt(0.8 + 8.2 + 1, 3.35, 2).trimmed(), QStringLiteral("18"));
}

TEST_F(OwnFormTest, FootersWithEveryGuideAccountAndReferenceSetting) {
    saveStatementSetting(stmtset::message1, QStringLiteral("안내 하나"));
    saveStatementSetting(stmtset::message2, QStringLiteral("안내 둘"));
    saveStatementSetting(stmtset::accountNo, QStringLiteral("국민 111-222"));
    saveStatementSetting(stmtset::accountNo2, QStringLiteral("신한 333-444"));
    saveStatementSetting(stmtset::reference, QStringLiteral("참조 문구"));
    receipt(QStringLiteral("2026-03-01"), QStringLiteral("C00002"), 7000);
    std::vector<StatementRow> rows = lines(2);
    // The return separates two totals. The ordinary lines come to 2 * (1,000 + 100) = 2,200, which
    // is the day's total; the taxable sales also take in the return's -1,100 and so come to 1,100.
    StatementRow ret = item(9, 1000);
    ret.qnt = -1;
    ret.amount = -1000;
    ret.tax = -100;
    ret.total = -1100;
    rows.push_back(ret);
    const struct {
        int kind;
        const char* text;
        double y, x;
        int size;
    } texts28[] = {
        {28, "안내 하나", 29.8, 69.2, 9},     {28, "안내 둘", 30.8, 69.2, 9},
        {28, "국민 111-222", 29.8, 19.9, 10}, {28, "신한 333-444", 30.8, 19.9, 10},
        {28, "참조 문구", 26.8, 11.2, 10},    {31, "안내 하나", 28.7, 69.2, 9},
        {31, "안내 둘", 29.7, 69.2, 9},       {31, "국민 111-222", 30.7, 3 + 56.5 / 3 + 0.7, 10},
    };
    for (int kind : {28, 31}) {
        SCOPED_TRACE(kind);
        run(kind, rows);
        const double tops[] = {kind == 28 ? 0.8 : 1.1, kind == 28 ? 35.9 : 36.2};
        for (const auto& c : texts28) {
            if (c.kind != kind) continue;
            for (double t : tops) {
                const Placed* p = at(t + c.y, c.x);
                ASSERT_NE(p, nullptr) << c.text;
                EXPECT_EQ(p->text, QString::fromUtf8(c.text));
                EXPECT_EQ(p->size, c.size) << c.text;
            }
        }
        // Merustan prints the first account alone and has no place for the reference, even though
        // both settings are filled.
        if (kind == 31) {
            EXPECT_TRUE(all(QStringLiteral("신한 333-444")).empty());
            EXPECT_TRUE(all(QStringLiteral("참조 문구")).empty());
        }
    }
    // Kafo figures: the return counts in 과세매출 only; the day's receipts and the balance
    run(28, rows);
    // Figures are right-aligned, so they are found by line and right edge. An empty string means
    // that nothing ends there, which the checks for blank figures rely on.
    auto figureAt = [&](double y, double right) {
        for (const Placed& p : texts)
            if (std::abs(p.line - y) < 0.01 && std::abs(p.col + columns(p) - right) < 0.02)
                return p.text.trimmed();
        return QString();
    };
    const double y = 0.8 + 28.8;
    EXPECT_EQ(figureAt(y, 67.1), QStringLiteral("2,200")) << "당일합계 without the return";
    EXPECT_EQ(figureAt(y, 34.7), QStringLiteral("1,100")) << "과세매출 with the return";
    EXPECT_EQ(figureAt(y, 50.9), QStringLiteral("0"));
    EXPECT_EQ(figureAt(y, 99.5), QStringLiteral("7,000")) << "입 금 액";
    EXPECT_FALSE(figureAt(y, 115.7).isEmpty()) << "현 잔 액";
    // The earlier balance is read back from the page and not written here as a number; what is
    // tested is that the grand total equals it plus the day's 2,200.
    const QString prev = figureAt(y, 18.5);
    ASSERT_FALSE(prev.isEmpty()) << "전 미 수";
    EXPECT_EQ(figureAt(y, 83.3),
              formatAmount(val(QString(prev).remove(QLatin1Char(','))) + 2200, 0, true, true))
        << "총 합 계";
    // Turning the day's receipts off blanks the balance along with the receipts, but leaves the
    // day's total in place.
    saveStatementSetting(stmtset::todayReceipts, QStringLiteral("0"));
    run(28, rows);
    EXPECT_TRUE(figureAt(y, 99.5).isEmpty());
    EXPECT_TRUE(figureAt(y, 115.7).isEmpty());
    EXPECT_EQ(figureAt(y, 67.1), QStringLiteral("2,200"));
    // Merustan: figures padded and left-aligned
    saveStatementSetting(stmtset::todayReceipts, QStringLiteral("1"));
    // The setting must be back at 1 before this run, or the 7,000 expected below would not be
    // there.
    run(31, rows);
    const double m = 1.1;
    EXPECT_EQ(textAt(m + 27.5, 3 + 56.5 / 3 + 0.7), lPad(QStringLiteral("7,000"), 19));
    EXPECT_EQ(textAt(m + 29.7, 3 + 56.5 / 3 + 0.7), lPad(QStringLiteral("2,200"), 19));
    EXPECT_EQ(textAt(m + 29.7, 3.7), lPad(QStringLiteral("0"), 19));
}

TEST_F(OwnFormTest, EndMarkAfterTheLastLineInEveryCopyUnlessThePageIsFull) {
    const QString mark = QStringLiteral("==== 이 하 여 백 ====");
    const struct {
        int kind, lines;
        // Row n stands at 9.0 + n for Kafo and 9.3 + n for Merustan, and the mark takes the row
        // after the last line: five Kafo lines end at 14 and the mark is at 15. With 17 Kafo or 18
        // Merustan lines no row is left for it.
        double line0;  // the mark's line in copy 0; 0 = no mark
    } cases[] = {{28, 5, 6 + 9.0}, {28, 17, 0}, {31, 5, 6 + 9.3}, {31, 18, 0}, {31, 17, 18 + 9.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.lines);
        run(c.kind, lines(c.lines));
        const auto marks = all(mark);
        if (c.line0 == 0) {
            EXPECT_TRUE(marks.empty());
            continue;
        }
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_NEAR(marks[0].line, c.line0, 0.01);
        // The copies' tops are 35.1 lines apart in both forms: 35.9 - 0.8 and 36.2 - 1.1.
        EXPECT_NEAR(marks[1].line, c.line0 + 35.1, 0.01);
        EXPECT_NEAR(marks[0].col, 20, 0.01);
    }
}

TEST_F(OwnFormTest, MerustanRemarkTakesThePriceChangeMark) {
    // The price of 1,200 differs on purpose from the customer's last sale at 1,000, so that there
    // is a change to mark.
    std::vector<StatementRow> rows = lines(1, 1200);
    rows[0].remark = QStringLiteral("줄비고");
    const double y = 1.1 + 8.2 + 1;
    run(31, rows);
    // This first run shows the remark in its column, which gives the later runs something to be
    // compared with.
    EXPECT_EQ(textAt(y, 86.7), QStringLiteral("줄비고"));
    s.priceChangeMark = 2;  // the last sale of the product to this customer was at 1,000
    run(31, rows);
    const QString marked = textAt(y, 86.7);
    EXPECT_FALSE(marked.isEmpty());
    EXPECT_NE(marked, QStringLiteral("줄비고"));
    // mark 1 with the customer's own bill prices keeps the remark
    s.priceChangeMark = 1;
    mainDb().exec(QStringLiteral("UPDATE customer SET billpriceedit = 1 WHERE code = 'C00002'"));
    run(31, rows);
    EXPECT_EQ(textAt(y, 86.7), QStringLiteral("줄비고"));
}
