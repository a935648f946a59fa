/*
 * Checks how header and footer codes become a layout of lines with three places, how a layout is
 * written back as codes, and how a text is expanded for one page and drawn. The two readings
 * differ: the parser keeps one text or page number per place, while the expansion collects runs
 * that all print. Many tests flatten the result with cellsText or runsText and compare one string.
 * A parser carries its font from one text to the next, so parsed() takes a new one each time, and
 * the tests of that memory hold on to one.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "grid/PrintHeaderFooter.h"

namespace {

const PrintFont kTitleFont{QStringLiteral("굴림체"), 16, true, false, false, false};
const PrintFont kBold10{QStringLiteral("굴림체"), 10, true, false, false, false};
const PrintFont kPlain10{QStringLiteral("굴림체"), 10, false, false, false, false};
const PrintFont kPlain9{QStringLiteral("굴림체"), 9, false, false, false, false};
const QDate kPrintDate(2024, 5, 1);

HfLayout parsed(const QString& text) {
    HeaderFooterParser p;
    HfLayout l;
    EXPECT_EQ(p.parse(text, l), HfParseError::None);
    return l;
}

QString cellsText(const HfLayout& l) {
    QStringList out;
    for (int line = 1; line <= HfLayout::kLines; ++line)
        for (HfPlace p : {HfPlace::Left, HfPlace::Center, HfPlace::Right}) {
            const HfCell& c = l.at(line, p);
            if (c.hasData())
                out << QStringLiteral("%1.%2=%3").arg(line).arg(int(p)).arg(c.pageNumber ? "<p>" : c.text);
        }
    return out.join(QLatin1Char('|'));
}

QString runsText(const std::vector<HfRun>& runs) {
    QString s;
    for (const auto& r : runs) s += r.text;
    return s;
}

}  // namespace

TEST(PrintHeaderFooter, StandardHeaderFillsTitleAndThirdLineAndSavesExplicitFonts) {
    const QString cond = QStringLiteral("( 기간: 2024.01.01 ~ 2024.01.31 )");
    HfLayout l =
        parsed(standardHeaderText(QStringLiteral("거래처 리스트"), QStringLiteral("(주)조림상사"), cond));
    EXPECT_EQ(cellsText(l), QStringLiteral("1.1=거래처 리스트|3.0=(주)조림상사|3.1=") + cond);
    EXPECT_EQ(l.at(1, HfPlace::Center).font, kTitleFont);
    EXPECT_EQ(l.at(3, HfPlace::Left).font, kBold10);
    EXPECT_EQ(l.at(3, HfPlace::Center).font, kBold10);

    const QString bold10 = QStringLiteral("/fn\"굴림체\"/fz\"10\"/fb1/fi0/fu0/fk0");
    EXPECT_EQ(headerFooterText(l),
              QStringLiteral("/fn\"굴림체\"/fz\"16\"/fb1/fi0/fu0/fk0/c거래처 리스트/n/n") + bold10 +
                  QStringLiteral("/l(주)조림상사") + bold10 + QStringLiteral("/c") + cond +
                  QStringLiteral("/n"));
}

TEST(PrintHeaderFooter, CellCodesFollowTheWrittenOrder) {
    HfCell title{QStringLiteral("제목"), false, {QStringLiteral("굴림체"), 12, true, false, false, false}};
    HfCell page{QString(), true, kPlain9};
    HfLayout l;
    l.at(1, HfPlace::Center) = title;
    l.at(2, HfPlace::Right) = page;
    EXPECT_EQ(headerFooterText(l), QStringLiteral("/fn\"굴림체\"/fz\"12\"/fb1/fi0/fu0/fk0/c제목/n"
                                                  "/fn\"굴림체\"/fz\"9\"/fb0/fi0/fu0/fk0/r/p/n"));
}

TEST(PrintHeaderFooter, EditorLayoutRoundTrips) {
    HfLayout l;
    l.at(1, HfPlace::Left) = {
        QStringLiteral("왼쪽"), false, {QStringLiteral("돋움"), 11, false, true, true, false}};
    l.at(1, HfPlace::Right) = {QString(), true, {QStringLiteral("Arial"), 8, true, false, false, true}};
    l.at(4, HfPlace::Center) = {QStringLiteral("Page: 총계 = 100%"), false, kTitleFont};
    l.at(9, HfPlace::Right) = {QStringLiteral("끝"), false, kPlain10};
    const QString text = headerFooterText(l);

    HfLayout back = parsed(text);
    for (int line = 1; line <= HfLayout::kLines; ++line)
        for (HfPlace p : {HfPlace::Left, HfPlace::Center, HfPlace::Right}) {
            const HfCell& want = l.at(line, p);
            const HfCell& got = back.at(line, p);
            EXPECT_EQ(got.text, want.text) << line;
            EXPECT_EQ(got.pageNumber, want.pageNumber) << line;
            // An empty cell writes nothing, so its font cannot come back and is not compared.
            if (want.hasData()) {
                EXPECT_EQ(got.font, want.font) << line;
            }
        }
    EXPECT_EQ(headerFooterText(back), text);
}

TEST(PrintHeaderFooter, EditorReadingEdgeCases) {
    // A run of 99 characters is taken; at 100 the reading ends there, so later is lost along with
    // the run. No error is returned, as parsed() expects None.
    const QString run99(99, QChar(u'가'));
    const QString run100(100, QChar(u'가'));
    // A place keeps what was read last: /lPage:/p leaves just the number, /l/pabc just the text.
    // The unknown code /x is skipped and the B behind it replaces A. Text before any place code
    // goes to the left, and a tenth line is dropped.
    struct Case {
        QString text;
        QString cells;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("/lPage:/p"), QStringLiteral("1.0=<p>")},
        {QStringLiteral("/l/pabc"), QStringLiteral("1.0=abc")},
        {QStringLiteral("앞/cA/nB"), QStringLiteral("1.0=앞|1.1=A|2.1=B")},
        {QStringLiteral("/n/n/rX/n"), QStringLiteral("3.2=X")},
        {QStringLiteral("/lA/xB/cC"), QStringLiteral("1.0=B|1.1=C")},
        {QStringLiteral("/lshort/c") + run100 + QStringLiteral("/rlater"), QStringLiteral("1.0=short")},
        {QStringLiteral("/lshort/c") + run99 + QStringLiteral("/rlater"),
         QStringLiteral("1.0=short|1.1=") + run99 + QStringLiteral("|1.2=later")},
        {QStringLiteral("/ltail text"), QStringLiteral("1.0=tail text")},
        {QStringLiteral("/n/n/n/n/n/n/n/n/lninth/n/ltenth"), QStringLiteral("9.0=ninth")},
    };
    for (const auto& c : cases) EXPECT_EQ(cellsText(parsed(c.text)), c.cells) << c.text.toStdString();
}

TEST(PrintHeaderFooter, TextOnlyInThirdLineIsWrittenAfterTwoLineEnds) {
    HfLayout l;
    l.at(3, HfPlace::Left) = {QStringLiteral("x"), false, kPlain10};
    EXPECT_TRUE(headerFooterText(l).startsWith(QStringLiteral("/n/n/fn")));
    EXPECT_TRUE(headerFooterText(l).endsWith(QStringLiteral("/lx/n")));
    EXPECT_EQ(headerFooterText(HfLayout()), QString());
}

TEST(PrintHeaderFooter, StoredFontZeroIsWrittenButNeverRecalled) {
    HeaderFooterParser p;
    HfLayout l;
    // /fs0 stores A at size 8, but /f0 does not bring it back, so x keeps B at 12.
    p.parse(QStringLiteral("/fn\"A\"/fz\"8\"/fs0/fn\"B\"/fz\"12\"/f0/lx"), l);
    EXPECT_EQ(l.at(1, HfPlace::Left).font.name, QStringLiteral("B"));
    EXPECT_EQ(l.at(1, HfPlace::Left).font.size, 12);
    EXPECT_EQ(p.stored[0].name, QStringLiteral("A"));
    EXPECT_EQ(p.stored[0].size, 8);

    // Slot 2 can be recalled: /fs2 stores C, 7, italic, then D changes the name, and /f2 restores
    // C before x is read.
    p.parse(QStringLiteral("/fn\"C\"/fz\"7\"/fi1/fs2/fn\"D\"/f2/rx"), l);
    EXPECT_EQ(l.at(1, HfPlace::Right).font, (PrintFont{QStringLiteral("C"), 7, false, true, false, false}));
}

TEST(PrintHeaderFooter, FontStateCarriesOverToTheNextText) {
    HeaderFooterParser p;
    HfLayout l;
    p.parse(QStringLiteral("/fn\"바탕\"/fz\"11\"/fb1/lfirst"), l);
    // The second text names no font, so A takes the one left by the first. The layout is emptied
    // by each parse: first is gone from 1.0.
    p.parse(QStringLiteral("/cA"), l);
    EXPECT_EQ(cellsText(l), QStringLiteral("1.1=A"));
    EXPECT_EQ(l.at(1, HfPlace::Center).font,
              (PrintFont{QStringLiteral("바탕"), 11, true, false, false, false}));
}

TEST(PrintHeaderFooter, UnclosedFontNameOrSizeStopsWithItsError) {
    HeaderFooterParser p;
    HfLayout l;
    EXPECT_EQ(p.parse(QStringLiteral("/lA/fn\"Arial/cB"), l), HfParseError::FontName);
    EXPECT_EQ(cellsText(l), QStringLiteral("1.0=A"));
    EXPECT_EQ(p.parse(QStringLiteral("/rZ/fz\"10/cB"), l), HfParseError::FontSize);
    EXPECT_EQ(cellsText(l), QStringLiteral("1.2=Z"));
    // The name has its closing quote, but at 101 characters it is reported like an unclosed one.
    EXPECT_EQ(p.parse(QStringLiteral("/fn\"") + QString(101, QLatin1Char('a')) + QStringLiteral("\"/lq"), l),
              HfParseError::FontName);
}

TEST(PrintHeaderFooter, SavingTheStandardFooterKeepsThePrintDate) {
    HfLayout l = parsed(standardFooterText(QString(), true, kPrintDate));
    EXPECT_EQ(cellsText(l), QStringLiteral("2.0=<p>|2.1=출력일:2024.05.01"));
    EXPECT_EQ(l.at(2, HfPlace::Left).font, kPlain10);
    EXPECT_EQ(l.at(2, HfPlace::Center).font, kPlain9);
    // The date is saved as plain text, so a footer saved on one day prints that day's date later
    // too. The label Page: is lost, as the cell holds the number alone.
    const QString saved = headerFooterText(l);
    EXPECT_TRUE(saved.endsWith(QStringLiteral("/c출력일:2024.05.01/n"))) << saved.toStdString();
    EXPECT_EQ(cellsText(parsed(saved)), cellsText(l));
}

TEST(PrintHeaderFooter, StandardFooterTakesExtraLinesFirst) {
    EXPECT_EQ(standardFooterText(QString(), false, kPrintDate), QString());
    EXPECT_EQ(standardFooterText(QStringLiteral("a\r\nb"), false, kPrintDate), QStringLiteral("a/nb"));
    const QString f = standardFooterText(QStringLiteral("첫째 줄\r\n둘째 줄"), true, kPrintDate);
    // Extra lines stand before the font definitions, then /n begins the standard line. /f3 and /f5
    // recall plain 10 and plain 9.
    EXPECT_EQ(f, QStringLiteral("첫째 줄/n둘째 줄") + standardFontDefinitions() +
                     QStringLiteral("/n/f3/lPage:/p/f5/c출력일:2024.05.01"));
    EXPECT_EQ(standardFontDefinitions().count(QStringLiteral("/fs")), 5);
    EXPECT_TRUE(standardFontDefinitions().startsWith(QStringLiteral("/fn\"굴림체\"/fz\"16\"/fb1/fu0/fs1")));
}

TEST(PrintHeaderFooter, ExpandsFooterForAPage) {
    // Alone, the standard part opens with an empty line.
    const auto alone = expandHeaderFooter(standardFooterText(QString(), true, kPrintDate), 3);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_TRUE(alone[0].isEmpty());
    EXPECT_EQ(runsText(alone[1].parts[0]), QStringLiteral("Page:3"));

    // After extra lines its "/n" ends the last of them.
    const auto lines =
        expandHeaderFooter(standardFooterText(QStringLiteral("첫째 줄\r\n둘째 줄"), true, kPrintDate), 7);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(runsText(lines[0].parts[0]), QStringLiteral("첫째 줄"));
    EXPECT_EQ(runsText(lines[1].parts[0]), QStringLiteral("둘째 줄"));
    // "Page:" and the number both print, unlike the editor's single cell.
    EXPECT_EQ(runsText(lines[2].parts[0]), QStringLiteral("Page:7"));
    for (const auto& r : lines[2].parts[0]) EXPECT_EQ(r.font, kPlain10);
    ASSERT_EQ(lines[2].parts[1].size(), 1u);
    EXPECT_EQ(lines[2].parts[1][0].text, QStringLiteral("출력일:2024.05.01"));
    EXPECT_EQ(lines[2].parts[1][0].font, kPlain9);
    EXPECT_TRUE(lines[2].parts[2].empty());
}

TEST(PrintHeaderFooter, ExpandsHeaderWithoutTrailingEmptyLine) {
    const auto lines =
        expandHeaderFooter(standardHeaderText(QStringLiteral("T"), QStringLiteral("L"), QString()), 1);
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[0].parts[1].size(), 1u);
    EXPECT_EQ(lines[0].parts[1][0].font, kTitleFont);
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(runsText(lines[2].parts[0]), QStringLiteral("L"));
    EXPECT_TRUE(lines[2].parts[1].empty());
    // An empty text gives no line at all, not one empty line.
    EXPECT_TRUE(expandHeaderFooter(QString(), 1).empty());
    // Place codes repeated on one line append; the page number takes the font in force.
    const auto rep = expandHeaderFooter(QStringLiteral("/rA/fb1/rB/p"), 12);
    ASSERT_EQ(rep.size(), 1u);
    EXPECT_EQ(runsText(rep[0].parts[2]), QStringLiteral("AB12"));
    EXPECT_FALSE(rep[0].parts[2][0].font.bold);
    // The runs are A, B and 12: the /fb1 after A makes B and the number bold.
    EXPECT_TRUE(rep[0].parts[2][2].font.bold);
}

TEST(PrintHeaderFooter, DrawsEachPartAtItsPlace) {
    // The image is 400 wide and the ranges part it at 150 and 250, so text drawn at a wrong place
    // falls outside its own range.
    struct Case {
        const char* text;
        int from, to;  // expected ink between these x positions
    } cases[] = {{"/lWWW", 0, 150}, {"/cWWW", 150, 250}, {"/rWWW", 250, 400}};
    for (const auto& c : cases) {
        QImage img(400, 60, QImage::Format_RGB32);
        img.fill(Qt::white);
        const auto lines = expandHeaderFooter(QString::fromLatin1(c.text), 1);
        {
            // The painter lives in its own block so that it has finished with img before the
            // pixels are read.
            QPainter p(&img);
            p.setPen(Qt::black);
            drawHeaderFooter(p, QRectF(0, 0, 400, 60), lines);
        }
        // With no dark pixel these stay 400 and -1, and the check minX < maxX fails, so a blank
        // image cannot pass.
        int minX = 400, maxX = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) minX = std::min(minX, x), maxX = std::max(maxX, x);
        EXPECT_GE(minX, c.from) << c.text;
        EXPECT_LE(maxX, c.to) << c.text;
        EXPECT_LT(minX, maxX) << c.text;
        EXPECT_GT(headerFooterHeight(lines, &img), 0);
    }
    // Both texts use size 20, so a second line adds about as much height again; the factor 1.5
    // leaves room for a sum that is not exactly double.
    const auto two = expandHeaderFooter(QStringLiteral("/fz\"20\"/la/nb"), 1);
    const auto one = expandHeaderFooter(QStringLiteral("/fz\"20\"/la"), 1);
    QImage img(10, 10, QImage::Format_RGB32);
    EXPECT_GT(headerFooterHeight(two, &img), headerFooterHeight(one, &img) * 1.5);
}
