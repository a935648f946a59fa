// The shipping list "출고 List" as a person makes it: lines ticked in the slip grid, the link
// menu's print entry, page 1 in the preview, then every page printed to a PDF file and read back:
// rows per page, the totals band on the last page only, texts, rules and pictures at their
// places within 0.5 mm; pictures only from the product-picture folder; the spreadsheet export.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>

#include "SlipLinksFixture.h"
#include "common/NumberFormat.h"
#include "common/PicturePath.h"
#include "grid/SpreadExport.h"
#include "grid/XlsxRead.h"
#include "print/engine/PdfRead.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "shell/Fonts.h"
#include "slips/ShippingList.h"

namespace {
using namespace slipcol;

// How far a measured place may lie from the expected one, in millimetres. At 300 dpi a pixel is
// about 0.085 mm, so rendering adds little to the error.
constexpr double kHalfMm = 0.5;
constexpr double kLeftCm = 0.5, kTopCm = 1.0;  // the default margins
constexpr int kDpi = 300;

// Word boxes read from the PDF are in points, while places are compared in millimetres.
double mm(double points) { return points / kPointsPerMm; }
// Page position in millimetres of a spot given in the list's centimetres.
double pageX(double cm) { return (cm + kLeftCm) * 10; }
// For example, list height 4.9 cm lies (4.9 + 1.0) * 10 = 59 mm down the page.
double pageY(double cm) { return (cm + kTopCm) * 10; }

// Centres (millimetres) of the dark lines across (horizontal) or down (vertical) the page that are
// at least minMm long.
QList<double> rules(const QImage& page, bool horizontal, double minMm) {
    // Each pixel line is judged by its total of dark pixels, not by one unbroken stretch. Callers
    // therefore pass a minMm close to the full length of a rule, which rows of text do not reach.
    const int n = horizontal ? page.height() : page.width();
    const int along = horizontal ? page.width() : page.height();
    const int need = int(minMm / 25.4 * kDpi);
    QList<double> out;
    int runStart = -1;
    // Runs one step past the last pixel line, so that a run touching the page edge is still closed
    // and reported.
    for (int i = 0; i <= n; ++i) {
        int dark = 0;
        if (i < n)
            for (int j = 0; j < along; ++j) {
                const QRgb c = horizontal ? page.pixel(j, i) : page.pixel(i, j);
                // All three channels must be dark, so the pure red and green of the test pictures
                // do not count as rules.
                if (qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80) ++dark;
            }
        if (i < n && dark >= need) {
            if (runStart < 0) runStart = i;
        } else if (runStart >= 0) {
            // Neighbouring dark lines become one rule. Pixels 100 to 102 end the run at i = 103,
            // giving a centre of 101.5 pixels, about 8.6 mm.
            out << (runStart + i) / 2.0 / kDpi * 25.4;
            runStart = -1;
        }
    }
    return out;
}

// Gives the box in millimetres around the pixels close to a colour. The limits start inside out so
// that the first match sets all four; without a match r stays -1 and the result is an empty
// rectangle.
QRectF colourBoxMm(const QImage& page, QColor c) {
    int l = page.width(), t = page.height(), r = -1, b = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (std::abs(qRed(p) - c.red()) < 40 && std::abs(qGreen(p) - c.green()) < 40 &&
                std::abs(qBlue(p) - c.blue()) < 40)
                l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
    if (r < 0) return QRectF();
    const double k = 25.4 / kDpi;
    // The right and bottom limits are pixel numbers, so 1 is added to reach the far edge of the
    // last pixel.
    return QRectF(QPointF(l * k, t * k), QPointF((r + 1) * k, (b + 1) * k));
}

// Prepares one product for each picture case: a file inside the folder, one outside it and one
// that does not exist. Its helpers then add lines, tick them and print through the menu.
struct ShippingListTest : SlipLinksTest {
    QString pdf;
    QString red, green;

    void SetUp() override {
        SlipLinksTest::SetUp();
        installKoreanFontSubstitutes();
        appState().options.printShipmentDetail.set(true);
        // Reset here and again in TearDown, so that no printer chosen in one test carries over
        // into the next.
        prnResetCurrentPrinter();
        // the list goes to a PDF file, also where the test machine has printers
        saveSetting(QStringLiteral("Config"), QStringLiteral("A4일반_Printer"), kPdfPrinterName);
        pdf = folder.path(QStringLiteral("ship.pdf"));
        // the pen's picture in the product-picture folder, the notebook's outside it, the
        // plate's missing
        const QString pictures = folder.path(QStringLiteral("DBS/상품이미지"));
        QDir().mkpath(pictures);
        red = QDir(pictures).filePath(QStringLiteral("pen.png"));
        green = folder.path(QStringLiteral("book.png"));
        // Plain colours let colourBoxMm find a picture on a rendered page: red for the picture
        // that may be printed, green for the one that may not.
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(QColor(255, 0, 0));
        ASSERT_TRUE(img.save(red));
        img.fill(QColor(0, 255, 0));
        ASSERT_TRUE(img.save(green));
        mainDb().exec(QStringLiteral("UPDATE product_m SET pic1 = ? WHERE code = 'P00001'"), {red});
        mainDb().exec(QStringLiteral("UPDATE product_m SET pic1 = ? WHERE code = 'P00002'"), {green});
        mainDb().exec(QStringLiteral("UPDATE product_m SET pic1 = ? WHERE code = 'P00003'"),
                      {QDir(pictures).filePath(QStringLiteral("gone.png"))});
    }
    void TearDown() override {
        prnEnd();
        prnResetCurrentPrinter();
        SlipLinksTest::TearDown();
    }
    // n lines on the day: line 1 the notebook with a long name, line 2 the pen, the others the
    // plate; line i has quantity i, price 100 i + 0.4 and the memo "메모i".
    static void addLines(int day, int n) {
        for (int i = 1; i <= n; ++i) {
            const QByteArray code =
                QStringLiteral("2403%1%2%3").arg(day).arg(i, 4, 10, QLatin1Char('0')).arg("01").toLatin1();
            const QByteArray date = QStringLiteral("2024-03-%1").arg(day).toLatin1();
            const char* pcode = i == 1 ? "P00002" : i == 2 ? "P00001" : "P00003";
            const QByteArray name =
                i == 1 ? QByteArray("아주 기다란 상품의 이름") : QStringLiteral("상품%1").arg(i).toUtf8();
            const QByteArray memo = QStringLiteral("메모%1").arg(i).toUtf8();
            line("sale", code.constData(), "S00001", pcode, name.constData(), "", date.constData(), i,
                 100 * i + 0.4, 0, "", "0900", "", "", memo.constData(), 0);
        }
    }
    // The day's lines listed and all ticked.
    void tickAllOf(int day) {
        open(1, QStringLiteral("2024-03-%1").arg(day), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
        // Stops before the last row, which is the entry row and not a line.
        for (int r = 1; r < grid().maxRows(); ++r) tick(r);
    }
    // Prints through the menu; preview runs on the preview before its print button is pressed.
    void print(const std::function<void(FrmPrintPreview*)>& preview = nullptr) {
        // The PDF path and the answer to the preview are prepared first, because the modal preview
        // opens while chooseEntry is still running.
        prnSetPdfFile(pdf);
        auto shown = answerNextModal<FrmPrintPreview>([preview](FrmPrintPreview* p) {
            if (preview) preview(p);
            p->btnPrint->click();
        });
        chooseEntry(QStringLiteral("출고List 출력"));
    }
    // The running numbers printed on a page.
    static QList<int> numbersOn(const PdfText& text, int page) {
        QList<int> out;
        for (const PdfWord& w : text.words) {
            bool ok = false;
            const int n = w.text.toInt(&ok);
            // Quantities and amounts are numbers too, so a word counts only if it starts left of
            // the first column's edge at 1.0 cm and lies below the column heads, which end at 4.9
            // cm.
            if (w.page == page && ok && mm(w.box.left()) < pageX(1.0) && mm(w.box.top()) > pageY(4.9))
                out << n;
        }
        return out;
    }
    // The word on the page whose top is near topMm and whose right edge is near rightMm.
    static const PdfWord* wordEndingAt(const PdfText& text, int page, double rightMm, double topMm) {
        // Numbers are right-aligned, so the right edge stays put whatever their length. The 1 mm
        // here only finds the word; callers check the closer tolerance themselves. The pointer
        // leads into text, which must outlive it.
        for (const PdfWord& w : text.words)
            if (w.page == page && std::abs(mm(w.box.right()) - rightMm) < 1 &&
                std::abs(mm(w.box.top()) - topMm) < 1)
                return &w;
        return nullptr;
    }
};

TEST_F(ShippingListTest, NineLinesPrintTwoPagesAtTheirPlaces) {
    // Eight rows fit on a page, so nine is the smallest number that needs a second one.
    addLines(25, 9);
    tickAllOf(25);
    QStringList pictureCells;
    QImage preview;
    print([&](FrmPrintPreview* p) {
        // The cells are read while the preview is open, since the rows are gone from the list once
        // printing is done.
        for (int r = 1; r <= w->spListE->maxRows(); ++r)
            pictureCells << w->spListE->getText(shipcol::Picture, r);
        preview = p->picPaper()->image();
        // Saves a picture of the preview if the variable is set. The page image was taken before
        // the resize, so the checks see the same image either way.
        const QString shot = qEnvironmentVariable("ZORIM_SCREENSHOT_SHIPPING");
        if (!shot.isEmpty()) {
            p->setWindowState(Qt::WindowNoState);
            p->resize(900, 1000);
            p->grab().save(shot, "PNG");
        }
    });
    // only the pen's picture, which lies in the folder, is taken
    ASSERT_EQ(pictureCells.size(), 9);
    EXPECT_EQ(pictureCells.at(0), QString());
    // The cell holds the resolved path, so the expected one is resolved too; the two could differ
    // as text if the test folder were reached through a link.
    EXPECT_EQ(pictureCells.at(1), QFileInfo(red).canonicalFilePath());
    EXPECT_EQ(pictureCells.at(2), QString());
    EXPECT_FALSE(colourBoxMm(preview, QColor(255, 0, 0)).isEmpty());  // page 1 previewed
    EXPECT_EQ(w->spListE->maxRows(), 0);                              // the printed rows left the list

    const PdfText text = readPdfText(pdf);
    ASSERT_EQ(text.pages, 2);
    EXPECT_EQ(numbersOn(text, 1), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(numbersOn(text, 2), (QList<int>{9}));
    EXPECT_EQ(text.find(QStringLiteral("합"), 1), nullptr);
    ASSERT_NE(text.find(QStringLiteral("합"), 2), nullptr);

    // heading and column heads on both pages
    for (int page : {1, 2}) {
        const PdfWord* title = text.find(QStringLiteral("출고"), page);
        const PdfWord* list = text.find(QStringLiteral("List"), page);
        ASSERT_TRUE(title && list);
        // The heading is two words in the PDF, so its centre lies between the left of the first
        // and the right of the second. 9.5 cm is the middle of the 19 cm table.
        EXPECT_NEAR((mm(title->box.left()) + mm(list->box.right())) / 2, pageX(9.5), kHalfMm);
        EXPECT_NEAR(mm(title->box.top()), pageY(1.0), kHalfMm);
        // Each entry is a word with its left and top in list centimetres. 수량 at 8.3 is expected
        // (8.3 + 0.5) * 10 = 88 mm from the page edge.
        const std::tuple<const char*, double, double> placed[] = {
            {"거래처명", 0, 2.0},  {"납", 0, 3.0},        {"No", 0.3, 4.15},
            {"상품명", 2.0, 4.15}, {"이미지", 5.4, 4.15}, {"수량", 8.3, 4.15},
            {"단가", 10.1, 4.15},  {"금액", 12.3, 4.15},  {"비고", 16.3, 4.15}};
        for (const auto& [word, x, y] : placed) {
            const PdfWord* found = text.find(QString::fromUtf8(word), page);
            ASSERT_NE(found, nullptr) << word;
            EXPECT_NEAR(mm(found->box.left()), pageX(x), kHalfMm) << word << " page " << page;
            EXPECT_NEAR(mm(found->box.top()), pageY(y), kHalfMm) << word << " page " << page;
        }
    }
    EXPECT_NE(text.find(QStringLiteral("한빛상사"), 1), nullptr);
    EXPECT_NE(text.find(QStringLiteral("2024년"), 2), nullptr);

    // row 3 of page 1: quantity, price and amount right-aligned on the row's text line
    const double row3 = pageY(4.9 + 3 * 2.5 - 1.5);
    // Rows are 2.5 cm high below 4.9 cm, with text 1.5 cm above the row's bottom. For row 3 that
    // is 4.9 + 7.5 - 1.5 = 10.9 cm, or 119 mm down the page. The amount 901 comes from 3 * 300.4 =
    // 901.2; a price rounded first would give 900.
    const std::tuple<double, QString> numbers[] = {
        {9.3, QStringLiteral("3")}, {11.3, QStringLiteral("300")}, {13.8, QStringLiteral("901")}};
    for (const auto& [right, shown] : numbers) {
        const PdfWord* found = wordEndingAt(text, 1, pageX(right), row3);
        ASSERT_NE(found, nullptr) << right;
        EXPECT_EQ(found->text, shown);
        EXPECT_NEAR(mm(found->box.right()), pageX(right), kHalfMm);
        EXPECT_NEAR(mm(found->box.top()), row3, kHalfMm);
    }
    const PdfWord* memo = text.find(QStringLiteral("메모3"), 1);
    ASSERT_NE(memo, nullptr);
    EXPECT_NEAR(mm(memo->box.left()), pageX(14.1), kHalfMm);
    // the long name on two lines centred on row 1's text line
    const PdfWord* first = text.find(QStringLiteral("아주"), 1);
    ASSERT_NE(first, nullptr);
    const PdfWord* second = nullptr;
    // Where the name breaks is not fixed here, so the second line is found by place: at the name
    // column's left edge, more than 2 mm below the first line and still above row 1's bottom at
    // 7.4 cm.
    for (const PdfWord& wd : text.words)
        if (wd.page == 1 && mm(wd.box.top()) > mm(first->box.top()) + 2 && mm(wd.box.left()) < pageX(4.5) &&
            std::abs(mm(wd.box.left()) - pageX(1.2)) < kHalfMm && mm(wd.box.top()) < pageY(7.4))
            second = &wd;
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(mm(first->box.left()), pageX(1.2), kHalfMm);
    // The two lines share the room around the usual text line, so the average of their tops must
    // be where a single line would start, 5.9 cm.
    EXPECT_NEAR((mm(first->box.top()) + mm(second->box.top())) / 2, pageY(4.9 + 2.5 - 1.5), kHalfMm);

    // totals of all nine lines on page 2's totals band
    double qty = 0, amount = 0;
    // Worked out from the same formula as addLines: quantity 45, amount 28,518.
    for (int i = 1; i <= 9; ++i) qty += i, amount += i * (100 * i + 0.4);
    // Page 2 has one row, ending at 7.4 cm. The totals band is 1 cm high below it and its text
    // starts 0.7 cm above the band's bottom, at 7.7 cm.
    const double band = pageY(4.9 + 2.5 + 1 - 0.7);
    const PdfWord* total = wordEndingAt(text, 2, pageX(9.3), band);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text, formatAmount(qty, 0, true, true));
    const PdfWord* totalAmount = wordEndingAt(text, 2, pageX(13.8), band);
    ASSERT_NE(totalAmount, nullptr);
    EXPECT_EQ(totalAmount->text, formatAmount(amount, 0, true, true));
    EXPECT_NEAR(mm(text.find(QStringLiteral("합"), 2)->box.left()), pageX(2.0), kHalfMm);

    // rules: the head band, 8 rows and no totals band on page 1; 1 row and the band on page 2
    QList<double> across1, across2;
    // Top and bottom of the column heads, the same on both pages. With the row rules page 1 has 10
    // lines across, and page 2 has 4 including the one closing the totals band.
    for (double y : {3.9, 4.9}) across1 << pageY(y), across2 << pageY(y);
    for (int i = 1; i <= 8; ++i) across1 << pageY(4.9 + 2.5 * i);
    across2 << pageY(7.4) << pageY(8.4);
    const QImage page1 = renderPdfPage(pdf, 1, kDpi), page2 = renderPdfPage(pdf, 2, kDpi);
    ASSERT_FALSE(page1.isNull());
    ASSERT_FALSE(page2.isNull());
    const auto expectNear = [](const QList<double>& got, const QList<double>& want, const char* what) {
        // The sizes are compared first so that the loop cannot index past want. A failed ASSERT
        // leaves just this lambda, and the remaining rule checks still run.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (qsizetype i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], kHalfMm) << what << " " << i;
    };
    // The table is 190 mm wide, so 180 accepts its full-width rules with a little to spare.
    expectNear(rules(page1, true, 180), across1, "page 1 across");
    expectNear(rules(page2, true, 180), across2, "page 2 across");
    QList<double> down;
    for (double x : {0.0, 1.0, 4.5, 8.0, 9.5, 11.5, 14.0, 19.0}) down << pageX(x);
    // The limits follow the height of the table: 210 mm on page 1, but 45 mm on page 2, where 205
    // would find no rule.
    expectNear(rules(page1, false, 205), down, "page 1 down");  // 3.9 to 24.9
    expectNear(rules(page2, false, 40), down, "page 2 down");   // 3.9 to 8.4
    // the pen's picture stretched into row 2's box; the one outside the folder nowhere
    const QRectF pen = colourBoxMm(page1, QColor(255, 0, 0));
    // The 60 by 40 image fills a box of 33 by 23 mm, so its proportions change slightly. Row 2
    // ends at 9.9 cm and the box starts 2.4 cm above that, at 7.5 cm.
    EXPECT_NEAR(pen.left(), pageX(4.6), kHalfMm);
    EXPECT_NEAR(pen.top(), pageY(4.9 + 5.0 - 2.4), kHalfMm);
    EXPECT_NEAR(pen.right(), pageX(4.6 + 3.3), kHalfMm);
    EXPECT_NEAR(pen.bottom(), pageY(4.9 + 5.0 - 2.4 + 2.3), kHalfMm);
    EXPECT_TRUE(colourBoxMm(page1, QColor(0, 255, 0)).isEmpty());
}

TEST_F(ShippingListTest, PagesAndTotalsBandByNumberOfLines) {
    // Day, number of lines and expected rows per page. 8 and 16 fill their last page exactly and
    // must not bring an extra page for the totals; 9 is the first number to overflow.
    const std::tuple<int, int, QList<int>> cases[] = {
        {21, 3, {3}}, {22, 8, {8}}, {23, 9, {8, 1}}, {24, 16, {8, 8}}};
    for (const auto& [day, n, perPage] : cases) {
        addLines(day, n);
        tickAllOf(day);
        // Without this, a print that wrote nothing would be judged by the file of the case before.
        QFile::remove(pdf);
        print();
        const PdfText text = readPdfText(pdf);
        ASSERT_EQ(text.pages, perPage.size()) << n;
        // Numbering continues over the pages: with 9 lines, page 1 shows 1 to 8 and page 2 starts
        // at 9.
        int first = 1;
        for (int p = 1; p <= text.pages; ++p) {
            QList<int> want;
            for (int k = 0; k < perPage[p - 1]; ++k) want << first + k;
            first += perPage[p - 1];
            EXPECT_EQ(numbersOn(text, p), want) << n << " lines, page " << p;
            // Comparing the two conditions checks both directions, the totals present on the last
            // page and absent from the others.
            EXPECT_EQ(text.find(QStringLiteral("합"), p) != nullptr, p == text.pages)
                << n << " lines, page " << p;
        }
    }
}

TEST_F(ShippingListTest, ClosingThePreviewPrintsNothingAndKeepsTheRows) {
    addLines(25, 3);
    tickAllOf(25);
    prnSetPdfFile(pdf);
    {
        auto shown = answerNextModal<FrmPrintPreview>([](FrmPrintPreview* p) { p->btnClose->click(); });
        chooseEntry(QStringLiteral("출고List 출력"));
    }
    EXPECT_FALSE(QFile::exists(pdf));
    // The rows stay for another try, unlike after a print, which empties the list.
    EXPECT_EQ(w->spListE->maxRows(), 3);
    prnSetPdfFile(QString());
}

TEST_F(ShippingListTest, NothingTickedNothingToPrintOrExport) {
    openMarch();
    chooseEntry(QStringLiteral("출고List 출력"));
    // Compares the whole record, so a second message would fail as well.
    EXPECT_EQ(rec.texts(), QStringList{"인쇄할 자료를 먼저 선택하세요."});
    EXPECT_TRUE(grid().hasFocus());
    rec.clear();
    chooseEntry(QStringLiteral("출고List 엑셀전환"));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("엑셀로 보낼 데이터가 없습니다.")))
        << rec.lastText().toStdString();
}

TEST_F(ShippingListTest, ExportWritesTheTickedLines) {
    addLines(25, 3);
    tickAllOf(25);
    // Ticking a ticked row clears it, which leaves the pen with quantity 2 and the plate with
    // quantity 3.
    tick(1);  // untick the notebook
    QStringList opened;
    // Catches the path of the written file in place of opening it. The function refers to the
    // local list, so it is taken out again right after the export.
    setExcelExportOpener([&](const QString& p) { opened << p; });
    rec.answer(MsgYes);
    chooseEntry(QStringLiteral("출고List 엑셀전환"));
    setExcelExportOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    // The pen's row does have a picture path in the list, which gives the empty C2 below its
    // meaning: the path is not written to the sheet.
    ASSERT_FALSE(w->spListE->getText(shipcol::Picture, 1).isEmpty());
    const XlsxSheet s = readXlsx(opened.first());
    ASSERT_TRUE(s.ok);
    // The remaining lines are numbered afresh, so product 2 has number 1.
    const std::pair<const char*, const char*> cells[] = {
        {"A1", "No"},    {"B1", "상품명"}, {"C1", "이미지"}, {"D1", "수량"}, {"F1", "금액"},
        {"G1", "비고"},  {"A2", "1"},      {"B2", "상품2"},  {"C2", ""},     {"A3", "2"},
        {"B3", "상품3"}, {"D3", "3"},      {"G3", "메모3"}};
    for (const auto& [cell, want] : cells)
        EXPECT_EQ(s.value(QString::fromLatin1(cell)), QString::fromUtf8(want)) << cell;
    // The sheet keeps the unrounded amount, 901.2, where the printed list shows 901.
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("F3")).toDouble(), 3 * 300.4);
    // The heads and two lines take rows 1 to 3; no totals row follows.
    EXPECT_EQ(s.value(QStringLiteral("A4")), QString());
}

TEST(PictureFileInFolder, OnlyFilesInsideTheFolder) {
    TestFolder tf;
    const QString root = tf.path(QStringLiteral("pics"));
    QDir().mkpath(root + QStringLiteral("/sub"));
    // The files stay empty, as these cases depend on where a file lies and not on its content.
    for (const QString& f : {root + QStringLiteral("/a.jpg"), root + QStringLiteral("/sub/b.jpg"),
                             tf.path(QStringLiteral("out.jpg"))}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A name inside the folder that leads to a file outside it; resolving the link must lead to
    // refusal.
    QFile::link(tf.path(QStringLiteral("out.jpg")), root + QStringLiteral("/link.jpg"));
    const QString canon = QFileInfo(root).canonicalFilePath();
    // Each path is paired with the expected result, empty meaning refused. Relative names start
    // from the folder and backslashes separate like slashes. A path with .. is accepted if it ends
    // up inside, as sub/../a.jpg does. A missing file, a folder and an empty path are refused.
    const std::pair<QString, QString> cases[] = {
        {root + QStringLiteral("/a.jpg"), canon + QStringLiteral("/a.jpg")},
        {QStringLiteral("a.jpg"), canon + QStringLiteral("/a.jpg")},
        {QStringLiteral("sub\\b.jpg"), canon + QStringLiteral("/sub/b.jpg")},
        {root + QStringLiteral("/sub/../a.jpg"), canon + QStringLiteral("/a.jpg")},
        {root + QStringLiteral("/../out.jpg"), QString()},
        {QStringLiteral("..\\out.jpg"), QString()},
        {tf.path(QStringLiteral("out.jpg")), QString()},
        {root + QStringLiteral("/link.jpg"), QString()},
        {root + QStringLiteral("/missing.jpg"), QString()},
        {root + QStringLiteral("/sub"), QString()},
        {QString(), QString()},
    };
    for (const auto& [path, want] : cases)
        EXPECT_EQ(pictureFileInFolder(path, root), want) << path.toStdString();
    // With no folder given, nothing can lie inside it, so even a name accepted above gives an
    // empty result.
    EXPECT_EQ(pictureFileInFolder(QStringLiteral("a.jpg"), QString()), QString());
}

}  // namespace
