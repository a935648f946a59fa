// The address-label window as a person uses it: customers handed over from the list, names
// typed into the entry row, deleting, and the labels printed to a PDF file and read back at
// their places (within 0.5 mm) from a start position and over two sheets.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

#include "CustomerFixture.h"
#include "common/Settings.h"
#include "common/widgets/ComboHelpers.h"
#include "controls/Typing.h"
#include "grid/SpreadGrid.h"
#include "master/customers/CustomerAdminGrid.h"
#include "master/customers/CustomerWindows.h"
#include "master/customers/DmLabels.h"
#include "master/customers/FrmCust_DM.h"
#include "master/customers/FrmCust_admin.h"
#include "print/engine/PdfRead.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"

namespace {

// The bound given to each EXPECT_NEAR on a printed position; a difference of exactly 0.5 mm still
// passes.
constexpr double kHalfMm = 0.5;

// The words of a page whose left edge lies inside a rectangle (millimetres).
std::vector<PdfWord> wordsIn(const PdfText& pdf, int page, const QRectF& mm) {
    std::vector<PdfWord> out;
    for (const PdfWord& w : pdf.words) {
        // Word boxes are in points and the rectangle is in millimetres, so the corner is converted
        // first. The top-left corner alone decides: a word that starts inside and runs past the
        // right edge counts, one that starts left of the rectangle does not.
        const QPointF at(w.box.left() / kPointsPerMm, w.box.top() / kPointsPerMm);
        if (w.page == page && mm.contains(at)) out.push_back(w);
    }
    return out;
}
// Compares the whole word and returns the first match in list order. Texts such as 귀하 stand on
// several labels, so the words have to be narrowed to one label with wordsIn before the position
// found means anything. The result is empty when nothing matches, and callers assert on it before
// they dereference it.
std::optional<PdfWord> findWord(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& w : words)
        if (w.text == text) return w;
    return std::nullopt;
}
double mmLeft(const PdfWord& w) { return w.box.left() / kPointsPerMm; }
double mmTop(const PdfWord& w) { return w.box.top() / kPointsPerMm; }
double mmRight(const PdfWord& w) { return w.box.right() / kPointsPerMm; }

// Holds the windows a test opens itself. A label window opened by the list's DM button is in
// neither pointer; handOverAll finds it among the top-level widgets and TearDown deletes it there.
struct FrmCustDmTest : CustomerTest {
    std::unique_ptr<FrmCust_admin> list;
    std::unique_ptr<FrmCust_DM> dm;
    QString pdfFile;

    void SetUp() override {
        CustomerTest::SetUp();
        registerCustomerWindows();
        // Starts from an empty table, so the row and label counts in the tests follow from the
        // customers they insert themselves.
        mainDb().exec(QStringLiteral("DELETE FROM customer"));
        prnResetCurrentPrinter();
        // the labels go to a PDF file, also where the test machine has printers
        saveSetting(QStringLiteral("Config"), QStringLiteral("DM_Printer"), kPdfPrinterName);
        pdfFile = folder.path(QStringLiteral("labels.pdf"));
    }
    void TearDown() override {
        // The owned window has to go before the loop: the loop deletes each label window still
        // alive, and one that dm still pointed to would be deleted a second time by the
        // unique_ptr. After the reset the loop meets just the windows that the list opened.
        dm.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmCust_DM*>(w)) delete w;
        list.reset();
        prnEnd();
        prnResetCurrentPrinter();
        CustomerTest::TearDown();
    }
    // Customers C01 .. Cn with one-word addresses: A1-i, A2-i, zip 123-456, phone 02-000-i.
    static void insertCustomers(int n) {
        for (int i = 1; i <= n; ++i) {
            // Two digits with a leading zero, so 1 gives 01 and the code C00001. The padding keeps
            // the order by code equal to the order of the numbers: without it 10 would sort before
            // 2.
            const QString n2 = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            insertCustomer(QStringLiteral("C000") + n2, QStringLiteral("상호") + n2,
                           QStringLiteral("약칭") + n2, 1, 1, 0,
                           QStringLiteral("addr1 = 'A1-%1', addr2 = 'A2-%1', zipcode = '123-456',"
                                          " telno1 = '02-000-%1'")
                               .arg(n2));
        }
    }
    // The fatal assertion returns from this helper, not from the calling test, which goes on with
    // its next line. The same holds for openLabels and print. Customers are inserted before this
    // call so that the list finds them when it opens.
    void openList() {
        list = std::make_unique<FrmCust_admin>();
        list->show();
        list->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
        settle();
    }
    // Every listed customer handed over with the list's DM button.
    FrmCust_DM* handOverAll() {
        // Ticks the box for all rows and then presses DM, so the result depends on what the list
        // shows at that moment. Clicking chkAll is part of each call; a test that wants to hand
        // over the same selection once more presses btnDM directly.
        QTest::mouseClick(list->chkAll, Qt::LeftButton);
        QTest::mouseClick(list->btnDM, Qt::LeftButton);
        settle();
        // The DM button returns nothing to a test, so the window is looked up by type. Null means
        // that no label window opened, and the callers check for it before use.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<FrmCust_DM*>(w)) return d;
        return nullptr;
    }
    void openLabels() {
        dm = std::make_unique<FrmCust_DM>();
        dm->show();
        dm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dm.get()));
        settle();
    }
    // Selecting the old content first makes the typed text replace it instead of being inserted at
    // the place of the click.
    static void typeInto(QLineEdit* e, const QString& text) {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        typeText(text);
    }
    // The order matters: the file name and the Yes must be waiting before the click, because the
    // click itself asks the question and prints. The closing check confirms that the pages went to
    // this test's own file before any of them are read back.
    void print(FrmCust_DM* w) {
        prnSetPdfFile(pdfFile);
        rec.answer(MsgYes);
        QTest::mouseClick(w->btnPrint, Qt::LeftButton);
        ASSERT_EQ(prnLastPdfFile(), pdfFile);
    }
    // The label at position index p of a sheet, from the label's origin as printed.
    static QRectF labelArea(int p, double top, double left) {
        // The same top and left margins as in the print have to be passed in, otherwise the area
        // slides off the label.
        const QPointF o = dmLabelOrigin(p, top, left);
        // One pitch wide and high, moved 1 mm up and left so that a word printed slightly before
        // the label's edge still falls inside. For index 0 without margins the origin is (3, 0)
        // and the rectangle starts at (2, -1).
        return QRectF(o.x() - 1, o.y() - 1, kDmPitchX, kDmPitchY);
    }
};

}  // namespace

TEST(DmLabels, PositionsAndZipSpread) {
    // position n: label row (n - 1) / 2, column (n - 1) mod 2
    EXPECT_EQ(dmLabelOrigin(0, 0, 0), QPointF(3, 0));
    // Index 3 is position 4, that is row 3 / 2 = 1 and column 3 mod 2 = 1: x = 102.06 + 2 + 3 =
    // 107.06 and y = 33.86 + 5 = 38.86. The margins are added once, not once per label.
    EXPECT_EQ(dmLabelOrigin(3, 5, 2), QPointF(102.06 + 2 + 3, 33.86 + 5));
    // Index 15 is the last label of a sheet, in row 7 and column 1.
    EXPECT_EQ(dmLabelOrigin(15, 0, 0), QPointF(102.06 + 3, 7 * 33.86));
    // Seven places with a blank between them make 13 characters. A shorter code is pushed to the
    // right: 123456 leaves one place free, which is two leading blanks, and 12345 leaves two,
    // which is four. A code of nine characters does not fit, and its surplus stays together in
    // front as 123.
    const std::pair<const char*, const char*> zips[] = {{"123-456", "1 2 3 - 4 5 6"},
                                                        {"123456", "  1 2 3 4 5 6"},
                                                        {"12345", "    1 2 3 4 5"},
                                                        {"", "             "},
                                                        {"1234-5678", "123 4 - 5 6 7 8"}};
    for (const auto& [zip, spread] : zips)
        EXPECT_EQ(dmSpreadZip(QString::fromLatin1(zip)), QString::fromLatin1(spread)) << zip;
    // Leading blanks and a unit after the number are ignored, text without a number counts as 0,
    // and a minus sign is kept.
    const std::pair<const char*, double> margins[] = {
        {"5", 5}, {" 2.5mm", 2.5}, {"abc", 0}, {"", 0}, {"-1", -1}};
    for (const auto& [text, mm] : margins)
        EXPECT_DOUBLE_EQ(dmLeadingNumber(QString::fromLatin1(text)), mm) << text;
}

// Prints five customers from position 4 with margins of 5 mm and 2 mm, so they take the indexes 3
// to 7. Each piece of text is then measured from the origin of its own label, which covers both
// columns and three rows.
TEST_F(FrmCustDmTest, FromStartPositionFourEveryPieceLandsOnItsLabel) {
    insertCustomers(5);
    // Two rows are made different on purpose: the fifth gets a name of one character to check the
    // right alignment, the second a code of six characters without a hyphen to check that it moves
    // one place to the right.
    mainDb().exec(QStringLiteral("UPDATE customer SET compalias = '가' WHERE code = 'C00005'"));
    mainDb().exec(QStringLiteral("UPDATE customer SET zipcode = '135790' WHERE code = 'C00002'"));
    openList();
    // The loop below expects customer i + 1 on label 3 + i, which holds just when the list hands
    // the customers over in code order.
    list->cmbOrderBy->setCurrentIndex(0);  // by code
    ASSERT_EQ(list->spList->maxRows(), 5);
    FrmCust_DM* w = handOverAll();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->spList->maxRows(), 6);                               // five addressees and the entry row
    EXPECT_EQ(w->spList->getText(FrmCust_DM::ColName, 1), "약칭01");  // as the list shows the name
    EXPECT_EQ(w->spList->getText(FrmCust_DM::ColTel, 1), "02-000-01");
    EXPECT_TRUE(w->spList->getText(FrmCust_DM::ColName, 6).isEmpty());
    w->cmbStartPos->setCurrentIndex(3);
    typeInto(w->txtTopMG, QStringLiteral("5"));
    typeInto(w->txtLeftMG, QStringLiteral("2mm"));
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("DM_여백L")), "2mm");  // saved as typed
    print(w);
    // Other messages may be recorded as well, so the question is picked out by its kind. Its
    // default answer is No, which means that pressing Enter without reading does not start a
    // print.
    const auto asked = std::find_if(rec.entries.begin(), rec.entries.end(),
                                    [](const auto& e) { return e.kind == QLatin1String("ask"); });
    ASSERT_NE(asked, rec.entries.end());
    EXPECT_EQ(asked->text, "정말 인쇄하시겠습니까?");
    EXPECT_EQ(asked->defaultAnswer, MsgNo);

    const PdfText pdf = readPdfText(pdfFile);
    ASSERT_EQ(pdf.pages, 1);
    const double top = 5, left = 2;
    // Negative means not measured yet. The first label sets the distance of the name's right edge
    // from the origin, and the later labels are compared with it.
    double nameRight = -1;
    for (int i = 0; i < 5; ++i) {
        const int p = 3 + i;  // position 4 is index 3: the right label of the second row
        SCOPED_TRACE(p);
        const QPointF o = dmLabelOrigin(p, top, left);
        // Restricting the search to one label makes 귀하 unique, and it also proves that no piece of
        // text slipped onto the neighbour.
        const auto words = wordsIn(pdf, 1, labelArea(p, top, left));
        const QString n2 = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const std::optional<PdfWord> a1 = findWord(words, QStringLiteral("A1-") + n2);
        const std::optional<PdfWord> a2 = findWord(words, QStringLiteral("A2-") + n2);
        const std::optional<PdfWord> sir = findWord(words, QStringLiteral("귀하"));
        const std::optional<PdfWord> tel = findWord(words, QStringLiteral("Tel.02-000-") + n2);
        const std::optional<PdfWord> name =
            findWord(words, i == 4 ? QStringLiteral("가") : QStringLiteral("약칭") + n2);
        ASSERT_TRUE(a1 && a2 && sir && tel && name);
        // For the first customer the origin is (107.06, 38.86), so A1-01 is expected at (110.06,
        // 43.86) and the phone line, 26 mm below the origin, at y = 64.86.
        EXPECT_NEAR(mmLeft(*a1), o.x() + 3, kHalfMm);
        EXPECT_NEAR(mmTop(*a1), o.y() + 5, kHalfMm);
        EXPECT_NEAR(mmLeft(*a2), o.x() + 3, kHalfMm);
        EXPECT_NEAR(mmTop(*a2), o.y() + 10, kHalfMm);
        EXPECT_NEAR(mmTop(*name), o.y() + 19, kHalfMm);
        EXPECT_NEAR(mmLeft(*sir), o.x() + 83, kHalfMm);
        EXPECT_NEAR(mmTop(*sir), o.y() + 20, kHalfMm);
        EXPECT_NEAR(mmLeft(*tel), o.x() + 3, kHalfMm);
        EXPECT_NEAR(mmTop(*tel), o.y() + 26, kHalfMm);
        // names of any length end at the same place: right-aligned in 27 bytes
        if (nameRight < 0) nameRight = mmRight(*name) - o.x();
        EXPECT_NEAR(mmRight(*name) - o.x(), nameRight, kHalfMm);
        // The text edge is 3 mm inside the label. A name printed left-aligned would start there,
        // so a gap of more than 10 mm rules that out.
        EXPECT_GT(mmLeft(*name), o.x() + 3 + 10);
        // the zip's characters fill seven places from the right, one blank between them
        const QString zip = i == 1 ? QStringLiteral("135790") : QStringLiteral("123-456");
        // The code is printed with blanks between its characters, so the PDF yields each character
        // as a word of its own and the whole code cannot be searched for.
        const std::optional<PdfWord> first = findWord(words, zip.left(1));
        const std::optional<PdfWord> last = findWord(words, zip.right(1));
        ASSERT_TRUE(first && last);
        // Taking twice the width of one character relies on a blank being as wide as a digit. With
        // 123-456 the first character stands at 60 mm and the last six places further; with 135790
        // the first stands one place to the right and the last five places after it.
        const double place = 2 * (first->box.width() / kPointsPerMm);  // a character and a blank
        EXPECT_NEAR(mmTop(*first), o.y() + 26, kHalfMm);
        EXPECT_NEAR(mmLeft(*first), o.x() + 60 + (7 - zip.size()) * place, kHalfMm);
        EXPECT_NEAR(mmLeft(*last) - mmLeft(*first), (zip.size() - 1) * place, kHalfMm);
    }
    // nothing on the three positions before the start
    for (int p = 0; p < 3; ++p) EXPECT_TRUE(wordsIn(pdf, 1, labelArea(p, top, left)).empty()) << p;
}

// One more addressee than the 16 labels of a sheet, with no margins typed, so the positions are
// measured with top 0 and left 0.
TEST_F(FrmCustDmTest, SeventeenAddresseesGoOverTwoSheets) {
    insertCustomers(17);
    openList();
    FrmCust_DM* w = handOverAll();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->spList->maxRows(), 18);
    print(w);
    const PdfText pdf = readPdfText(pdfFile);
    ASSERT_EQ(pdf.pages, 2);
    for (int i = 0; i < 17; ++i) {
        // Index 15 is still on page 1 at label 15; index 16 goes to page 2 and starts again at
        // label 0. PDF pages count from 1, labels from 0.
        const int page = i < 16 ? 1 : 2, p = i % 16;
        const QString a1 = QStringLiteral("A1-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const std::optional<PdfWord> word = findWord(wordsIn(pdf, page, labelArea(p, 0, 0)), a1);
        ASSERT_TRUE(word.has_value()) << a1.toStdString();
        const QPointF o = dmLabelOrigin(p, 0, 0);
        EXPECT_NEAR(mmLeft(*word), o.x() + 3, kHalfMm) << a1.toStdString();
        EXPECT_NEAR(mmTop(*word), o.y() + 5, kHalfMm) << a1.toStdString();
    }
    // the second sheet holds the seventeenth label alone
    int labelsOnTwo = 0;
    // 귀하 is printed once on each label, so counting it counts labels. The comparison adds 1 or 0.
    for (const PdfWord& word : pdf.words)
        labelsOnTwo += word.page == 2 && word.text == QStringLiteral("귀하");
    QStringList two;
    for (const PdfWord& word : pdf.words)
        if (word.page == 2) two << word.text;
    EXPECT_EQ(labelsOnTwo, 1) << two.join(QLatin1Char('|')).toStdString();
}

// Fills the rows through AddOneLine, whose arguments are name, two address lines, zip and phone,
// and checks that leaving something out moves nothing else.
TEST_F(FrmCustDmTest, PhoneLineOffAndClearedRowsStillTakeTheirPlace) {
    openLabels();
    dm->AddOneLine(QStringLiteral("가"), QStringLiteral("X1"), QString(), QStringLiteral("123-456"),
                   QStringLiteral("02"));
    dm->AddOneLine(QString(), QString(), QString(), QString(), QString());  // a row of empty cells
    dm->AddOneLine(QStringLiteral("나"), QStringLiteral("X3"), QString(), QString(), QStringLiteral("03"));
    // The box is ticked when the window opens, so one click turns it off, and the setting is
    // stored at once rather than on closing.
    QTest::mouseClick(dm->chkPrnTelNo, Qt::LeftButton);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("DM_전화번호인쇄")), "0");
    print(dm.get());
    const PdfText pdf = readPdfText(pdfFile);
    for (const PdfWord& word : pdf.words)
        EXPECT_FALSE(word.text.startsWith(QLatin1String("Tel."))) << word.text.toStdString();
    // the empty row took position 2: the third addressee is on position 3
    const auto second = wordsIn(pdf, 1, labelArea(1, 0, 0));
    EXPECT_TRUE(findWord(second, QStringLiteral("귀하")).has_value());
    const std::optional<PdfWord> x3 = findWord(wordsIn(pdf, 1, labelArea(2, 0, 0)), QStringLiteral("X3"));
    ASSERT_TRUE(x3.has_value());
    EXPECT_NEAR(mmTop(*x3), dmLabelOrigin(2, 0, 0).y() + 5, kHalfMm);
    // the zip keeps its place without the phone line
    const std::optional<PdfWord> zip = findWord(wordsIn(pdf, 1, labelArea(0, 0, 0)), QStringLiteral("1"));
    ASSERT_TRUE(zip.has_value());
    // The origin of the first label has y = 0, so the code is expected at the same 26 mm below the
    // origin as in the print with phone numbers.
    EXPECT_NEAR(mmTop(*zip), 26, kHalfMm);
}

// Follows the last, empty row of the grid through typing, a failed search, sorting and handing
// over. Each finished name has to leave exactly one such row at the bottom.
TEST_F(FrmCustDmTest, TypedNameBringsTheAddressAndTheEntryRowIsTheEmptyOne) {
    insertCustomer(QStringLiteral("K00001"), QStringLiteral("한빛상사"), QStringLiteral("한빛"), 1, 1, 0,
                   QStringLiteral("addr1 = '서울', addr2 = '1번지', zipcode = '04524', telno1 = '02-1'"));
    openLabels();
    SpreadGrid* g = dm->spList;
    ASSERT_EQ(g->maxRows(), 1);
    g->setFocus();
    g->setActiveCell(FrmCust_DM::ColName, 1);
    typeText(QStringLiteral("한빛"));
    press(Qt::Key_Return);
    settle();
    ASSERT_EQ(g->maxRows(), 2);
    EXPECT_EQ(g->getText(FrmCust_DM::ColName, 1), "한빛");
    EXPECT_EQ(g->getText(FrmCust_DM::ColAddr1, 1), "서울");
    EXPECT_EQ(g->getText(FrmCust_DM::ColAddr2, 1), "1번지");
    EXPECT_EQ(g->getText(FrmCust_DM::ColZip, 1), "04524");
    EXPECT_EQ(g->getText(FrmCust_DM::ColTel, 1), "02-1");
    // a name that finds nothing stays as typed, and still gets a new entry row below
    g->setActiveCell(FrmCust_DM::ColName, 2);
    typeText(QStringLiteral("없는"));
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(rec.lastText(), "검색한 거래처이(가) 등록되어 있지 않습니다.");
    ASSERT_EQ(g->maxRows(), 3);
    EXPECT_EQ(g->getText(FrmCust_DM::ColName, 2), "없는");
    // sorted, the empty entry row is still the one handing over fills, and every addressee prints
    g->sortByCol(FrmCust_DM::ColName, false);
    EXPECT_EQ(g->getText(FrmCust_DM::ColName, 1), "한빛");
    dm->AddOneLine(QStringLiteral("추가"), QStringLiteral("Z"), QString(), QString(), QString());
    ASSERT_EQ(g->maxRows(), 4);
    EXPECT_EQ(g->getText(FrmCust_DM::ColName, 3), "추가");
    EXPECT_TRUE(g->getText(FrmCust_DM::ColName, 4).isEmpty());
    // Four rows but three addressees, since the entry row is not one of them.
    ASSERT_EQ(dm->addressees().size(), 3);
    print(dm.get());
    const PdfText pdf = readPdfText(pdfFile);
    for (const char* word : {"추가", "없는", "한빛"})
        EXPECT_NE(pdf.find(QString::fromUtf8(word)), nullptr) << word;
}

// Walks from an empty grid through two deletions back to an empty one. Both print and delete have
// to refuse when just the entry row is left, without asking their question first.
TEST_F(FrmCustDmTest, DeleteAndNothingToPrint) {
    openLabels();
    QTest::mouseClick(dm->btnPrint, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), "인쇄할 자료가 없습니다.");
    press(Qt::Key_F4);
    EXPECT_EQ(rec.lastText(), "삭제할 자료가 없습니다.");
    dm->AddOneLine(QStringLiteral("가"), QString(), QString(), QString(), QString());
    dm->AddOneLine(QStringLiteral("나"), QString(), QString(), QString(), QString());
    // F4 works on the active row, so the cell is set first. No must keep both rows and Yes must
    // remove 가, which leaves 나 in front.
    dm->spList->setActiveCell(1, 1);
    rec.answer(MsgNo);
    press(Qt::Key_F4);
    EXPECT_EQ(rec.entries.back().text, "현재선택된 줄을 삭제할까요?");
    EXPECT_EQ(rec.entries.back().defaultAnswer, MsgYes);
    EXPECT_EQ(dm->addressees().size(), 2);
    rec.answer(MsgYes);
    press(Qt::Key_F4);
    ASSERT_EQ(dm->addressees().size(), 1) << rec.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dm->addressees().front().name, "나");
    // Names the row again, so the second deletion does not depend on where the first one left the
    // active cell.
    dm->spList->setActiveCell(1, 1);
    rec.answer(MsgYes);
    press(Qt::Key_F4);
    EXPECT_TRUE(dm->addressees().isEmpty());
    EXPECT_EQ(dm->spList->maxRows(), 1);
    // The same message was already recorded at the start of the test; after clearing, the check
    // below can be met by the last click alone.
    rec.clear();
    QTest::mouseClick(dm->btnPrint, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), "인쇄할 자료가 없습니다.");
}

// Pressing DM with nothing selected shows a hint and still opens an empty label window. Later
// presses must add to that same window instead of opening another.
TEST_F(FrmCustDmTest, TheListWithoutSelectionStillOpensTheLabels) {
    insertCustomers(2);
    openList();
    list->spList->clearSelection();
    QTest::mouseClick(list->btnDM, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), "거래처들을 선택후 [DB발송]버튼 클릭시 자동으로 복사됩니다.");
    FrmCust_DM* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<FrmCust_DM*>(t)) w = d;
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->addressees().isEmpty());
    // the same customers twice are listed twice, in one window
    EXPECT_EQ(handOverAll(), w);
    // The selection is still in place, so the two customers are added again: 2 + 2 = 4 rows, with
    // no check for duplicates.
    QTest::mouseClick(list->btnDM, Qt::LeftButton);
    EXPECT_EQ(w->addressees().size(), 4);
}
