// Printing and spreadsheet export of the product list and the opening stock editor, through
// their buttons and keys: the written .xlsx file and the printed PDF file are read back.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>

#include "ProductListFixture.h"
#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCText.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrintSettings.h"
#include "grid/XlsxRead.h"
#include "grid/cFpPreview.h"
#include "master/products/FrmInvnBase_spr.h"
#include "master/products/FrmProd_admin.h"
#include "support/ModalAnswer.h"

namespace {

using A = FrmProd_admin;
using F = FrmInvnBase_spr;

const QString kAsk = QStringLiteral(
    "엑셀로 자료를 내보내기 하시겠습니까?\r\n\r\n※내보낸 자료가 엑셀에서 편집되지 않을 경우,\r\n"
    "엑셀의 메뉴중 [도구] - [보호] -[시트보호 해제]를 클릭하세요.");
const QString kDenied = QStringLiteral(
    "[엑셀로 자료 내보내기] 사용권한이 없습니다.\r\n프로그램 관리자에게 사용권한에 대해 문의바랍니다.");
const QString kNoData = QStringLiteral("엑셀로 보낼 데이터가 없습니다.\r\n자료 검색후 엑셀로 보내세요.");

// Once the preview is up: print from it through the print dialog, or just close it.
[[nodiscard]] ModalAnswer whenPreviewShown(bool print,
                                           const std::function<void(FrmSPPrint_Preview*)>& look = nullptr) {
    return answerNextModal<FrmSPPrint_Preview>([print, look](FrmSPPrint_Preview* w) {
        // The callback runs while the preview is still open and before either button is pressed,
        // so it can read settings as the preview sees them.
        if (look) look(w);
        if (!print) {
            QTest::mouseClick(w->btnClose, Qt::LeftButton);
            return;
        }
        // The answer for the print dialog must be armed before the click on the print button,
        // because that click opens the dialog and returns only after it has closed.
        auto printDialog = answerNextModal<FrmSPPrint_PrintDlg>(
            [](FrmSPPrint_PrintDlg* d) { QTest::mouseClick(d->Command2, Qt::LeftButton); });
        QTest::mouseClick(w->btnPrint, Qt::LeftButton);
    });
}

// The printed text without white space and control characters (the PDF reader drops
// some spaces and reads others of the header font as control characters).
QString pdfText(const QString& file) {
    // The "-" sends the extracted text to standard output, so no text file is left behind. If the
    // tool cannot be started the text is empty, and the checks for expected words fail.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput())
        .remove(QRegularExpression(QStringLiteral("[\\s\\p{Cc}]")));
}
// Takes the text by value because remove() changes it in place. Both sides lose the same
// characters, so "품목 리스트" is looked for as "품목리스트".
bool printed(const QString& text, QString what) {
    return text.contains(what.remove(QRegularExpression(QStringLiteral("[\\s\\p{Cc}]"))));
}

// True when the first page of the PDF is wider than high.
bool pdfLandscape(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(30000);
    // Reads the width and height from the "Page size" line. A portrait A4 page of about 595 x 842
    // gives false, the same page turned gives true, and output without that line gives false as
    // well.
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble();
}

// Holds the two windows in pointers so that a test opens just what it needs and TearDown can
// destroy them at a chosen moment, before the shared print state goes.
struct ListOutputTest : ProdListTest {
    QStringList opened;
    std::unique_ptr<A> list;
    std::unique_ptr<F> stock;

    void SetUp() override {
        ProdListTest::SetUp();
        appState().companyName = QStringLiteral("우리상사");
        // The print state is global and outlives a test, so it is reset both here and in TearDown.
        resetPrintRun();
        fpPreviewInstance().SetAppName(appState().regAppName);
        // Records the path of an exported file instead of opening it. The lambda holds this
        // fixture's address, so TearDown has to take it out again.
        setExcelExportOpener([this](const QString& p) { opened << p; });
        // Two products belong to class 0003 and one to 0004, which lets tests tell the list of one
        // class from the list of all products.
        addProduct(QStringLiteral("P00001"), QStringLiteral("사이다"), QStringLiteral("0003"), 10, 500, 0,
                   QStringLiteral("500ml"), 1000);
        addProduct(QStringLiteral("P00002"), QStringLiteral("콜라"), QStringLiteral("0003"), 7, 700, 0,
                   QString(), 2000);
        addProduct(QStringLiteral("P00003"), QStringLiteral("새우깡"), QStringLiteral("0004"), 2, 100, 0,
                   QString(), 800);
        // With a sale price of 1000, a buying price of 600 gives the margin of 0.4 that the export
        // test expects.
        mainDb().exec(QStringLiteral("UPDATE product_d SET buyprice = 600 WHERE pcode = 'P00001'"));
    }
    void TearDown() override {
        // The windows go before the preview instance and the database they work with. Left to the
        // destructor, they would go only after TearDown had finished.
        list.reset();
        stock.reset();
        releaseFpPreviewInstance();
        resetPrintRun();
        setExcelExportOpener(nullptr);
        ProdListTest::TearDown();
    }
    void openList() {
        // The new window is built before the assignment destroys an old one. Tests that open the
        // list in a loop therefore reset it first, so that two lists do not exist side by side.
        list = std::make_unique<A>();
        show(*list);
        QApplication::processEvents();
    }
    void openStock() {
        stock = std::make_unique<F>();
        show(*stock);
        QApplication::processEvents();
    }
    // Returns bare file names, so callers add the folder themselves. A folder that does not exist
    // yet gives an empty list, which is what the refused exports rely on.
    QStringList exportedFiles() const {
        return QDir(folder.path(QStringLiteral("ExpExcel")))
            .entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    }
    QStringList pdfFiles() const {
        return QDir(folder.path(QStringLiteral("PDF"))).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
    static void key(QWidget* w, Qt::Key k) {
        QTest::keyClick(w, k);
        QApplication::processEvents();
    }
    // Starts at row 1, the header row, so a call for 3 rows returns the heading and two products.
    static QStringList columnTexts(const XlsxSheet& s, const QString& col, int rows) {
        QStringList l;
        for (int r = 1; r <= rows; ++r) l << s.value(col + QString::number(r));
        return l;
    }
};

}  // namespace

TEST_F(ListOutputTest, F8OnTheProductGridWritesTheListedProductsUnlocked) {
    openList();
    list->spPList->setFocus();
    key(list->spPList, Qt::Key_F8);

    // Exactly one message may appear. No answer is queued for it, and the export goes on, so the
    // recorder's reply without a queued answer counts as Yes.
    ASSERT_EQ(rec.entries.size(), 1u) << rec.texts().join("|").toStdString();
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("ask"));
    EXPECT_EQ(rec.entries[0].text, kAsk);
    ASSERT_EQ(exportedFiles().size(), 1);
    const QString path = QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(exportedFiles()[0]);
    // The opener must have been called once, with the very file that was written.
    EXPECT_EQ(opened, QStringList{path});

    const XlsxSheet s = readXlsx(path);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, QStringLiteral("Sheet1"));
    // the header row first, then the products of the chosen class by name
    EXPECT_EQ(columnTexts(s, QStringLiteral("C"), 3), (QStringList{"상품코드", "P00001", "P00002"}));
    EXPECT_EQ(columnTexts(s, QStringLiteral("F"), 3), (QStringList{"상품명", "사이다", "콜라"}));
    EXPECT_EQ(s.value(QStringLiteral("G2")), QStringLiteral("500ml"));
    EXPECT_EQ(s.value(QStringLiteral("K1")), QStringLiteral("매출가"));
    // A cell missing from the sheet comes back as null, so this is checked before the cell is
    // read.
    ASSERT_NE(s.at(QStringLiteral("K2")), nullptr);
    EXPECT_TRUE(s.at(QStringLiteral("K2"))->number);
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("K2")).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("L2")).toDouble(), 600);
    // The margin is stored as a fraction: (1000 - 600) / 1000 = 0.4. Taken on the buying price it
    // would be about 0.67.
    EXPECT_NEAR(s.value(QStringLiteral("M2")).toDouble(), 0.4, 1e-9);  // margin on the sale price
    EXPECT_EQ(s.value(QStringLiteral("A4")), QString());               // the other class stays out
    // class columns hidden as in the grid; every cell unlocked for editing
    EXPECT_TRUE(s.colHidden.value(1));
    EXPECT_TRUE(s.colHidden.value(2));
    // The keys count columns from 1, so 3 is column C, which holds the product codes and stays
    // visible.
    EXPECT_FALSE(s.colHidden.value(3));
    EXPECT_FALSE(s.at(QStringLiteral("F2"))->locked);
    EXPECT_TRUE(s.at(QStringLiteral("F1"))->bold);
    // the grid itself is as before
    EXPECT_EQ(list->spPList->maxRows(), 2);
    EXPECT_EQ(list->spPList->getText(A::PCode, 1), QStringLiteral("P00001"));
    // Cells are unlocked in the file alone; the name in the window's grid must still be locked
    // afterwards.
    EXPECT_TRUE(list->spPList->isLocked(A::PName, 1));
}

TEST_F(ListOutputTest, ExportWithoutTheBuyPriceRightLeavesItOutOfTheFile) {
    // Set before the window is opened, so the list is built under the restriction.
    appState().options.hideBuyPrice.set(true);
    openList();
    QTest::mouseClick(list->btnExcel, Qt::LeftButton);
    ASSERT_EQ(exportedFiles().size(), 1);
    const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(exportedFiles()[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.value(QStringLiteral("L1")), QStringLiteral("매입가"));
    // Hiding the column would not be enough, since it can be shown again in a spreadsheet program.
    // The heading stays, but the price itself must be missing from the file.
    EXPECT_EQ(s.value(QStringLiteral("L2")), QString());
    EXPECT_TRUE(s.colHidden.value(12));
    // Column 13 is the margin. It is hidden along with the price because the two are linked: a
    // sale price of 1000 and a margin of 0.4 lead back to 600.
    EXPECT_TRUE(s.colHidden.value(13));
    EXPECT_EQ(s.value(QStringLiteral("F2")), QStringLiteral("사이다"));
}

// The cases also fix the order of the checks: the right comes first, then the empty list, and the
// question last. Without the right, an empty list therefore reports the missing right and not the
// missing data.
TEST_F(ListOutputTest, RefusedOrCancelledExportsWriteNoFile) {
    struct Case {
        const char* what;
        bool denied;
        bool noRows;
        int answer;
        QStringList kinds;
        QString text;
    };
    const Case cases[] = {
        {"without the export right", true, false, MsgYes, {"info"}, kDenied},
        {"without the export right, on an empty list", true, true, MsgYes, {"info"}, kDenied},
        {"on an empty list", false, true, MsgYes, {"info"}, kNoData},
        {"answered No", false, false, MsgNo, {"ask"}, kAsk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        appState().denyExcelExport = c.denied;
        openList();
        if (c.noRows) {
            // No product name contains this text, so the search empties the list.
            QTest::keyClicks(list->htName->txtBox(), QStringLiteral("zzz"));
            key(list->htName->txtBox(), Qt::Key_Return);
            ASSERT_EQ(list->spPList->maxRows(), 0);
        }
        // Drops messages recorded while the window was opened and searched, so that just those of
        // the export are compared.
        rec.clear();
        // An answer is queued only when it differs from Yes. In the first three cases no question
        // may appear, and the kinds compared below would show one.
        if (c.answer != MsgYes) rec.answer(c.answer);
        QTest::mouseClick(list->btnExcel, Qt::LeftButton);
        QStringList kinds;
        for (const auto& e : rec.entries) kinds << e.kind;
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(rec.lastText(), c.text);
        EXPECT_TRUE(exportedFiles().isEmpty());
        EXPECT_TRUE(opened.isEmpty());
        // The next case needs a fresh window without the search text of this one.
        list.reset();
    }
}

// This window lists both classes by name, so the product of class 0004 stands between the other
// two.
TEST_F(ListOutputTest, OpeningStockExportKeepsTheQuantityCellsEditable) {
    openStock();
    QTest::mouseClick(stock->btnExcel, Qt::LeftButton);
    ASSERT_EQ(exportedFiles().size(), 1);
    const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(exportedFiles()[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, QStringLiteral("Sheet1"));
    EXPECT_EQ(columnTexts(s, QStringLiteral("D"), 4), (QStringList{"상품명", "사이다", "새우깡", "콜라"}));
    EXPECT_EQ(columnTexts(s, QStringLiteral("G"), 4), (QStringList{"기초재고수량", "10", "2", "7"}));
    EXPECT_EQ(columnTexts(s, QStringLiteral("H"), 4), (QStringList{"기초재고단가", "500", "100", "700"}));
    EXPECT_TRUE(s.at(QStringLiteral("G2"))->number);
    EXPECT_TRUE(s.colHidden.value(9));  // current stock while "현재고 보기" is clear
    EXPECT_TRUE(s.colHidden.value(10));
    EXPECT_TRUE(s.colHidden.value(11));
    EXPECT_FALSE(s.at(QStringLiteral("A2"))->locked);

    // the editor goes on taking typed quantities after the export
    SpreadGrid& g = *stock->spList;
    // The exported file has its cells unlocked, but in the grid the quantity must stay editable
    // and the name locked.
    EXPECT_FALSE(g.isLocked(F::ColQty, 1));
    EXPECT_TRUE(g.isLocked(F::ColName, 1));
    g.setFocus();
    g.setActiveCell(F::ColQty, 1);
    // Typing a digit on the active cell opens its editor with that digit, so the "2" typed next
    // makes 12 and replaces the old 10 instead of adding to it.
    QTest::keyClick(&g, Qt::Key_1);
    QWidget* editor = nullptr;
    for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_2);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(baseQnt(QStringLiteral("P00001")), 12);
    // The current stock follows the opening quantity by the same difference: 10 to 12 on both
    // sides.
    EXPECT_EQ(realQnt(QStringLiteral("P00001")), 12);
}

// The key must meet the same refusal as the button, without asking first or writing a file.
TEST_F(ListOutputTest, F8InTheOpeningStockEditorWithoutTheRightIsRefused) {
    appState().denyExcelExport = true;
    openStock();
    stock->spList->setFocus();
    key(stock->spList, Qt::Key_F8);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, kDenied);
    EXPECT_TRUE(exportedFiles().isEmpty());
}

TEST_F(ListOutputTest, ProductListPrintsTheChosenClassOrAllProducts) {
    // The checks read a PDF file, which is what printing produces here when no printer is
    // installed.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    struct Case {
        bool allClasses;
        QString centre;
        bool landscape;
        QStringList listed, left;
    };
    const Case cases[] = {
        {false, QStringLiteral("( 음료 )"), false, {"사이다", "콜라"}, {"새우깡"}},
        {true, QStringLiteral("( 전체상품 )"), true, {"사이다", "콜라", "새우깡"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centre.toStdString());
        openList();
        // A click toggles the box, so this depends on a new window starting with it clear; the
        // next line confirms the state.
        if (c.allClasses) QTest::mouseClick(list->chkAllPList, Qt::LeftButton);
        ASSERT_EQ(list->chkAllPList->isChecked(), c.allClasses);
        // PDF files of earlier cases stay in the folder, so the count is compared with the one
        // before printing.
        const QStringList before = pdfFiles();
        // Declared before the preview answer, whose callback writes to it by reference, so it
        // lives longer than that callback.
        QString header;
        auto preview = whenPreviewShown(
            true, [&](FrmSPPrint_Preview*) { header = spreadPrintSettings(list->spPList).header; });
        list->spPList->setFocus();
        key(list->spPList, Qt::Key_F7);
        // Compares just the end of the header. Its last part names what was printed: the chosen
        // class, or all products.
        EXPECT_TRUE(header.endsWith(QStringLiteral("/f1/c품목 리스트/n/n/f2/l우리상사/f4/c") + c.centre +
                                    QStringLiteral("/n")))
            << header.toStdString();
        ASSERT_EQ(pdfFiles().size(), before.size() + 1);
        const QString pdf = printRun().lastPdfFile;
        EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(QStringLiteral("FrmProd_admin_")));
        const SpreadPrintSettings& s = spreadPrintSettings(list->spPList);
        // Orientation 2 is landscape and 1 portrait, as the page size read from the PDF confirms
        // below. The longer list of all products is the one turned.
        EXPECT_EQ(s.orientation, c.allClasses ? 2 : 1);
        EXPECT_EQ(s.marginLeft, 720);
        EXPECT_EQ(s.marginRight, 720);
        EXPECT_EQ(pdfLandscape(pdf), c.landscape);
        const QString text = pdfText(pdf);
        for (const QString& t : {QStringLiteral("품목 리스트"), QStringLiteral("우리상사"), c.centre})
            EXPECT_TRUE(printed(text, t)) << t.toStdString();
        for (const QString& name : c.listed) EXPECT_TRUE(printed(text, name)) << name.toStdString();
        // Proves that the print is limited to the chosen class: a product of the other class must
        // not turn up in the text.
        for (const QString& name : c.left) EXPECT_FALSE(printed(text, name)) << name.toStdString();
        list.reset();
    }
}

TEST_F(ListOutputTest, OpeningStockPrintsWithItsCaptionAndMargins) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    openStock();
    // closing the preview prints nothing
    {
        // The answer lives in its own block, so it is gone before the one for the second preview
        // is set up.
        auto preview = whenPreviewShown(false);
        QTest::mouseClick(stock->btnPrint, Qt::LeftButton);
    }
    EXPECT_TRUE(pdfFiles().isEmpty());

    auto preview = whenPreviewShown(true);
    QApplication::setActiveWindow(stock.get());
    // A widget in an inactive window gets the keyboard focus only once that window becomes active,
    // so the test waits before it sets the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(stock.get()));
    stock->spList->setFocus();
    key(stock->spList, Qt::Key_F7);
    ASSERT_EQ(pdfFiles().size(), 1);
    const SpreadPrintSettings& s = spreadPrintSettings(stock->spList);
    // Here the centred last line is empty, where the product list puts its class name.
    EXPECT_TRUE(s.header.endsWith(QStringLiteral("/f1/c기초재고 관리/n/n/f2/l우리상사/f4/c/n")))
        << s.header.toStdString();
    EXPECT_EQ(s.orientation, 1);
    EXPECT_EQ(s.marginLeft, 1152);
    EXPECT_EQ(s.marginRight, 144);
    EXPECT_EQ(s.marginTop, 720);
    EXPECT_EQ(s.marginBottom, 720);
    EXPECT_EQ(s.scalingMethod, 0);  // fitting offered, off until chosen
    EXPECT_TRUE(s.footer.contains(QStringLiteral("출력일:")));
    const QString text = pdfText(printRun().lastPdfFile);
    for (const char* t : {"기초재고 관리", "우리상사", "기초재고수량", "사이다", "새우깡", "콜라"})
        EXPECT_TRUE(printed(text, QString::fromUtf8(t))) << t;
    EXPECT_FALSE(printed(text, QStringLiteral("기초재고코드")));  // hidden column
}

// F3 alone leads to the search text, with Shift to the field to search in, and with Ctrl to the
// way of matching. Both windows are open at once, so the test also shows that a key acts on its
// own window.
TEST_F(ListOutputTest, SearchKeysMoveTheFocusInBothWindows) {
    openList();
    openStock();
    struct Window {
        QWidget* form;
        SpreadGrid* grid;
        QWidget *text, *field, *mode;
    };
    const Window windows[] = {
        {list.get(), list->spPList, list->htName->txtBox(), list->cmbFindKey, list->cmbFindOP},
        {stock.get(), stock->spList, stock->htName->txtBox(), stock->cmbFindKey, stock->cmbFindOP},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.form->objectName().toStdString());
        // focusWidget() reports the focus of the active window, so each window has to be activated
        // before its keys are tried.
        QApplication::setActiveWindow(w.form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.form));
        const std::pair<Qt::KeyboardModifiers, QWidget*> keys[] = {
            {Qt::NoModifier, w.text}, {Qt::ShiftModifier, w.field}, {Qt::ControlModifier, w.mode}};
        for (const auto& [mods, target] : keys) {
            // The focus returns to the grid before each key; otherwise it would still be on the
            // control reached by the key before.
            w.grid->setFocus();
            QTest::keyClick(w.grid, Qt::Key_F3, mods);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), target) << int(mods);
        }
    }
}
