// The daily stock report as a person uses it: the menu entry, options, filters, both views with
// their subtotals and total, boxes, pictures, hidden purchase prices, export and the product card.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include "InvnWindowFixture.h"
#include "common/LayoutFile.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadExport.h"
#include "grid/XlsxRead.h"
#include "reports/ReportFrame.h"
#include "reports/ReportPictures.h"
#include "shell/FrmMain.h"
#include "support/GridMouse.h"

namespace {

// The setting is stored before FrmMain is built, so the window finds it from its start. The menu
// command runs by its name, and the report is then looked up among the loaded windows. The first
// check has to stop the test, because the lines after it use the pointer.
TEST_F(InvnWindowTest, TheStockMenusFirstEntryOpensTheReport) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("0"));
    FrmMain m;
    m.show();
    m.runCommand(QStringLiteral("mnuStock"));
    QWidget* report = m.loadedWindow(QStringLiteral("FrmRPT_invn"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("일별 재고현황"));
    EXPECT_EQ(qobject_cast<FrmRPT_invn*>(report)->spList->maxRows(), 0);  // nothing queried at load
    // The report's parent widget is the subwindow of the MDI area, so the position is read there.
    // The report's own y() would be relative to that subwindow and say nothing about the place in
    // the main window.
    auto* sub = qobject_cast<QMdiSubWindow*>(report->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->y(), 0);  // at the top of the main window's inner area
}

// The window is built here directly and not by open(), because the test needs the moment between
// construction and showing. Only the per-cost option has a stored value; the other boxes must come
// up with their defaults.
TEST_F(InvnWindowTest, OptionsAreRestoredWithoutBeingWrittenAndStoredOnlyByClicksWhileVisible) {
    const QString cfg = QStringLiteral("Config");
    saveSetting(cfg, QStringLiteral("재고현황_단가별보기"), QStringLiteral("1"));
    w = std::make_unique<FrmRPT_invn>();
    EXPECT_TRUE(w->chkPrice->isChecked());
    EXPECT_TRUE(w->chkViewZero->isChecked());  // defaults
    EXPECT_TRUE(w->chkNoBuyVat->isChecked());
    EXPECT_FALSE(w->chkIOOnly->isChecked());
    EXPECT_FALSE(w->chkFastView->isChecked());
    // "none" is a fallback that no option stores, so getting it back proves that applying the
    // defaults in the constructor wrote no key.
    for (const char* key : {"재고현황_재고0보기", "재고현황_매입부가세제외", "재고현황_빠른조회"})
        EXPECT_EQ(getSetting(cfg, QString::fromUtf8(key), QStringLiteral("none")), QStringLiteral("none"))
            << key;
    w->chkIOOnly->click();  // before the window shows
    EXPECT_EQ(getSetting(cfg, QStringLiteral("재고현황_입출품목만"), QStringLiteral("none")),
              QStringLiteral("none"));
    ASSERT_TRUE(showActive(w.get()));
    // The box starts checked, so one click turns it off and stores "0".
    click(w->chkViewZero);
    EXPECT_EQ(getSetting(cfg, QStringLiteral("재고현황_재고0보기")), QStringLiteral("0"));
    w->chkHidePD->setChecked(true);  // not a click: not stored
    EXPECT_EQ(getSetting(cfg, QStringLiteral("재고현황_숨긴상품"), QStringLiteral("none")),
              QStringLiteral("none"));
    // Fast view works without costs: it disables the options and the button that depend on them
    // and hides the cost and amount columns. The second click below has to bring them back.
    click(w->chkFastView);
    EXPECT_EQ(getSetting(cfg, QStringLiteral("재고현황_빠른조회")), QStringLiteral("1"));
    EXPECT_FALSE(w->chkPrice->isEnabled());
    EXPECT_FALSE(w->btnEditQnt->isEnabled());
    EXPECT_FALSE(w->chkNoBuyVat->isEnabled());
    EXPECT_TRUE(g().colHidden(c(Col::Cost)));
    EXPECT_TRUE(g().colHidden(c(Col::Amount)));
    click(w->chkFastView);
    EXPECT_TRUE(w->chkPrice->isEnabled());
    EXPECT_FALSE(g().colHidden(c(Col::Cost)));
}

// Each entry changes one filter or option and must empty the grid by itself, so that rows of an
// earlier query never stand under conditions they were not read with. The name in each pair shows
// in the failure output.
TEST_F(InvnWindowTest, FilterAndOptionChangesEmptyTheShownResult) {
    open();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"storehouse", [&] { choose(w->hcmbSHouse, 2); }},
        {"office", [&] { choose(w->hcmbBPlace, 1); }},
        {"class", [&] { w->cmbPCls->setListIndex(1); }},
        {"option", [&] { click(w->chkViewNoP); }},
        {"product",
         [&] {
             // The text is typed key by key, so the change arrives as a user's edit would and not
             // through setText.
             w->fbProd->txtName()->setFocus();
             QTest::keyClicks(w->fbProd->txtName(), QStringLiteral("x"));
         }},
    };
    for (const auto& [what, change] : changes) {
        // The filters return to their first entries and the list is queried again in each round,
        // so the change under test starts from a filled grid whatever the round before it chose.
        choose(w->hcmbBPlace, 0);
        choose(w->hcmbSHouse, 0);
        w->cmbPCls->setListIndex(0);
        w->fbProd->setText(QString());
        query();
        // Without rows at this point, the 0 expected after the change would prove nothing.
        ASSERT_GT(g().maxRows(), 0) << what;
        change();
        EXPECT_EQ(g().maxRows(), 0) << what;
    }
    query();
    const int rows = g().maxRows();
    w->hmDate->setText1(QStringLiteral("2026-03-02"));  // a changed period keeps the result
    EXPECT_EQ(g().maxRows(), rows);
}

// The plain view has one row for the ciders although they were bought at two costs. The single
// product of the first class gets no class subtotal; the second class has two products and gets
// one in row 4.
TEST_F(InvnWindowTest, PlainViewShowsAverageCostsClassSubtotalsAndTheTotal) {
    open();
    query();
    // 과자: 새우깡 alone; 음료: 사이다 and 콜라 with their class subtotal; then the total
    EXPECT_EQ(column(g(), c(Col::Code)), QStringList({"P00003", "P00001", "P00002", "", ""}));
    EXPECT_EQ(column(g(), c(Col::ClsName)), QStringList({"과자", "음료", "음료", "[분류계]", "[합 계]"}));
    const int cider = rowOf(QStringLiteral("P00001"), 1);
    ASSERT_EQ(cider, 2);
    // The end quantity follows from the three before it: 30 + 10 - 4 = 36.
    EXPECT_EQ(at(Col::Pre, cider), 30);
    EXPECT_EQ(at(Col::In, cider), 10);
    EXPECT_EQ(at(Col::Out, cider), 4);
    EXPECT_EQ(at(Col::Cur, cider), 36);
    // The stock value goes by lots: 26 pieces are left at 100 and 10 at 130, together 3,900. The
    // average cost is that value over 36 pieces, about 108.33, hence the comparison with a
    // tolerance.
    EXPECT_EQ(at(Col::Amount, cider), 26 * 100 + 10 * 130);
    EXPECT_NEAR(at(Col::Cost, cider), 3900.0 / 36, 1e-9);
    // These two values use the product's own prices and not the lots: 36 x 100 = 3,600 and 36 x
    // 150 = 5,400.
    EXPECT_EQ(at(Col::BuyValue, cider), 3600);
    EXPECT_EQ(at(Col::SaleValue, cider), 5400);
    EXPECT_EQ(text(Col::SName, cider), QStringLiteral("기본창고"));
    EXPECT_EQ(text(Col::LoadPlace, cider), QStringLiteral("A-01"));
    // The tag in column 0 marks the row as a subtotal. Its figures are 36 + 20 = 56 pieces and
    // 3,900 + 1,000 in value.
    EXPECT_EQ(g().cellTag(0, 4), QStringLiteral("subtot"));
    EXPECT_EQ(at(Col::Cur, 4), 56);
    EXPECT_EQ(at(Col::Amount, 4), 3900 + 1000);
    EXPECT_EQ(at(Col::Cur, 5), 61);  // the total leaves the subtotal out
    EXPECT_EQ(at(Col::Amount, 5), 3900 + 1000 + 1000);
    EXPECT_EQ(at(Col::In, 5), 35);
    EXPECT_TRUE(g().fontBold(c(Col::ClsName), 5));
    EXPECT_EQ(g().activeRow(), 1);
}

// The per-cost view splits a product into one row for each cost. Only the ciders have two costs
// and so a product subtotal; the colas and the crisps have one row each and none.
TEST_F(InvnWindowTest, PerCostViewShowsEachCostWithTheProductSubtotal) {
    open();
    click(w->chkPrice);
    query();
    EXPECT_EQ(column(g(), c(Col::Name)),
              QStringList({"새우깡", "사이다", "사이다", "[소 계]", "콜라", "", ""}));
    const int at100 = rowOf(QStringLiteral("P00001"), 1, 100),
              at130 = rowOf(QStringLiteral("P00001"), 1, 130);
    ASSERT_EQ(at100, 2);
    ASSERT_EQ(at130, 3);
    // The period began with 30 pieces at 100 and the 4 issued came from them, so 26 remain. The 10
    // bought at 130 are untouched and worth 1,300.
    EXPECT_EQ(at(Col::Cur, at100), 26);
    EXPECT_EQ(at(Col::Out, at100), 4);  // the oldest lot issued first
    EXPECT_EQ(at(Col::Cur, at130), 10);
    EXPECT_EQ(at(Col::Amount, at130), 1300);
    // The product subtotal keeps the code and class of its product, so it can be told from the
    // class subtotal, which has no code.
    EXPECT_EQ(text(Col::Code, 4), QStringLiteral("P00001"));
    EXPECT_EQ(text(Col::ClsName, 4), QStringLiteral("음료"));
    EXPECT_EQ(at(Col::Cur, 4), 36);
    EXPECT_EQ(text(Col::ClsName, 6), QStringLiteral("[분류계]"));
    // The total counts the cost rows only: 5 + 26 + 10 + 20 = 61. Adding the product subtotal of
    // 36 or the class subtotal of 56 would count pieces twice.
    EXPECT_EQ(at(Col::Cur, 7), 61);
}

// Each filter goes back to its first entry before the next is set, so each result comes from one
// filter. The empty code at the end of each list is the total row; a class with one product adds
// no subtotal.
TEST_F(InvnWindowTest, OfficeStorehouseAndLocationNarrowTheList) {
    open();
    choose(w->hcmbBPlace, 2);
    query();
    EXPECT_EQ(column(g(), c(Col::Code)), QStringList({"P00003", ""}));
    choose(w->hcmbBPlace, 0);
    choose(w->hcmbSHouse, 2);
    query();
    EXPECT_EQ(column(g(), c(Col::Code)), QStringList({"P00002", ""}));
    choose(w->hcmbSHouse, 0);
    // The location is typed in small letters while the product has A-01, so the match must ignore
    // case.
    w->cmbLoadPlace->setEditText(QStringLiteral("a-01"));
    query();
    EXPECT_EQ(column(g(), c(Col::Code)), QStringList({"P00001", ""}));
    w->cmbLoadPlace->setEditText(QString());
    click(w->chkIOOnly);
    // The colas' usual stock is in storehouse 2. This adjustment gives them 3 pieces in storehouse
    // 1, so that row has a quantity carried into the period but no movement within it.
    adjustment(QStringLiteral("2026-02-10"), QStringLiteral("P00002"), 3, 1, 1);  // before the period only
    query();
    // rowOf gives -1 when no row matches. With the option on, the row without movement is left
    // out; after the second click it is listed again.
    EXPECT_EQ(rowOf(QStringLiteral("P00002"), 1), -1);
    click(w->chkIOOnly);
    query();
    EXPECT_GT(rowOf(QStringLiteral("P00002"), 1), 0);
}

TEST_F(InvnWindowTest, NothingFoundShowsTheNoticeAndNoTotalRow) {
    open();
    setPeriod(w->hmDate, "2025-01-01", "2025-01-31");
    choose(w->hcmbSHouse, 2);  // nothing there before 2026
    // The option starts checked, so this click turns it off and products with no stock do not
    // count as found.
    click(w->chkViewZero);
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(rec.lastText(), noResultText());
}

TEST_F(InvnWindowTest, AStoppedBuildShowsItsOwnBoxAloneAndNoRow) {
    expectAStoppedBuildShowsItsOwnBoxAlone(*this);
}

// The box option and the pack size are both set before the window opens. The extra sale leaves 36
// - 6 = 30 ciders, which at 12 to a box makes 2 boxes and 6 pieces.
TEST_F(InvnWindowTest, BoxesAndPiecesOfTheEndQuantity) {
    appState().options.useBoxes.set(1);
    exec(QStringLiteral("UPDATE product_m SET packqnt = 12 WHERE code = 'P00001'"));
    open();
    EXPECT_FALSE(g().colHidden(c(Col::Boxes)));
    slip("sale", QStringLiteral("2026-03-20"), QStringLiteral("P00001"), 6, 200);
    query();
    const int cider = rowOf(QStringLiteral("P00001"), 1);
    EXPECT_EQ(at(Col::Cur, cider), 30);
    EXPECT_EQ(at(Col::Boxes, cider), 2);
    EXPECT_EQ(at(Col::Pieces, cider), 6);
    const int cola = rowOf(QStringLiteral("P00002"), 2);
    // The cells are compared as text, because an empty cell must be told apart from a written 0.
    EXPECT_EQ(text(Col::Boxes, cola), QString());  // no pack size
    EXPECT_EQ(text(Col::Pieces, cola), QString());
}

TEST_F(InvnWindowTest, BoxColumnsAreHiddenWithoutBoxes) {
    open();
    EXPECT_TRUE(g().colHidden(c(Col::Boxes)));
    EXPECT_TRUE(g().colHidden(c(Col::Pieces)));
}

// Three products cover three cases: a good picture in the folder, a good picture outside it, and a
// file in the folder that is no picture. Only the first may reach the grid.
TEST_F(InvnWindowTest, PicturesComeFromThePictureFolderOnly) {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // The file outside the folder is a real, readable image, and the relative path below leads to
    // it. The empty cell is therefore due to its place and not to a missing file.
    ASSERT_TRUE(img.save(folder.path(QStringLiteral("outside.png"))));
    exec(QStringLiteral("UPDATE product_m SET pic1 = '../../outside.png' WHERE code = 'P00002'"));
    QFile broken(folder.path(QStringLiteral("DBS/상품이미지/broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    exec(QStringLiteral("UPDATE product_m SET pic1 = 'broken.png' WHERE code = 'P00003'"));
    open();
    query();
    // Only the file name is compared, since the folder in front of it belongs to the test run.
    EXPECT_EQ(QFileInfo(text(Col::Picture, rowOf(QStringLiteral("P00001"), 1))).fileName(),
              QStringLiteral("cider.png"));
    EXPECT_EQ(text(Col::Picture, rowOf(QStringLiteral("P00002"), 2)), QString());  // outside the folder
    EXPECT_EQ(text(Col::Picture, rowOf(QStringLiteral("P00003"), 1)), QString());
    // The message names the file by its canonical path, so the expected text is built from the
    // same form; a symbolic link in the temporary path would otherwise make the two differ.
    EXPECT_TRUE(rec.texts().contains(
        QFileInfo(folder.path(QStringLiteral("DBS/상품이미지/broken.png"))).canonicalFilePath() +
        QStringLiteral("\r\n\r\n파일은 프로그램에서 지원하지 않은 이미지 입니다.")))
        << rec.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_GT(g().maxRows(), 0);  // the fill goes on
}

// 60,000 x 60,000 is 3.6 billion pixels, about 14 GB at four bytes each. Unlike an unreadable
// picture, which only leaves its own cell empty, such a size ends the whole fill and no row stays.
TEST_F(InvnWindowTest, APictureTooLargeToDecodeEmptiesTheListBeforeDecoding) {
    // a PNG header of 60,000 x 60,000 pixels: its size is read, its pixels never
    QFile huge(folder.path(QStringLiteral("DBS/상품이미지/huge.png")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(QByteArray::fromHex(
        "89504e470d0a1a0a0000000d494844520000ea600000ea6008020000000fb0e2150000000b49444154"
        "789c6360800100000a00017f80745e"));
    huge.close();
    exec(QStringLiteral("UPDATE product_m SET pic1 = 'huge.png' WHERE code = 'P00002'"));
    open();
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_TRUE(rec.texts().contains(pictureMemoryText()));
}

// The shared folder is set to a path that this test never creates. The failure concerns every
// picture, so the list is emptied with one of the known messages instead of being shown without
// pictures.
TEST_F(InvnWindowTest, AnUnreachableSharedPictureFolderEmptiesTheList) {
    appState().options.shareProductPhotos.set(1);
    appState().options.productImageFolder.set(folder.path(QStringLiteral("gone")));
    open();
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_TRUE(rec.texts().contains(picturePathText()));
}

// The options and the user are set before the window is built. The stored per-cost setting is
// there on purpose: the hidden prices must win over it, with fast view switched on and locked.
TEST_F(InvnWindowTest, HiddenPurchasePricesNeverEnterTheGridNorTheExport) {
    appState().options.hideBuyPrice.set(true);
    appState().loginUserCode = QStringLiteral("05");
    saveSetting(QStringLiteral("Config"), QStringLiteral("재고현황_단가별보기"), QStringLiteral("1"));
    open();
    EXPECT_TRUE(w->chkFastView->isChecked());
    EXPECT_FALSE(w->chkFastView->isEnabled());
    EXPECT_FALSE(w->chkPrice->isEnabled());
    EXPECT_FALSE(w->btnEditQnt->isEnabled());
    query();
    ASSERT_GT(g().maxRows(), 0);
    // The loop includes the total row, because a summed amount would give the purchase prices away
    // as well.
    for (int r = 1; r <= g().maxRows(); ++r)
        for (Col col : {Col::Cost, Col::Amount, Col::BuyPrice, Col::BuyValue})
            EXPECT_EQ(text(col, r), QString()) << r << " " << c(col);
    EXPECT_EQ(at(Col::SaleValue, rowOf(QStringLiteral("P00001"), 1)), 5400);
    dblClickCell(Col::Cur, 1);  // the adjustment stays closed
    EXPECT_TRUE(rec.entries.empty());
    QStringList opened;
    // The opener takes the path of the exported file, so the test can read the workbook.
    setExcelExportOpener([&](const QString& p) { opened << p; });
    rec.answer(6);
    click(w->btnExcel);
    // The opener refers to a local list and has to be removed before that list goes out of scope.
    setExcelExportOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = readXlsx(opened.first());
    ASSERT_TRUE(sheet.ok);
    int checked = 0;
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it) {
        // The price columns are found by their headings and not by fixed letters, so hidden or
        // moved columns do not mislead the check.
        if (!QStringList({"단가(원가)", "재고금액", "기본매입가", "매입가 재고금액"}).contains(it->value))
            continue;
        // A cell key such as "H1" without its digits leaves the column letters. The headings fill
        // sheet row 1, so grid row r is on sheet row r + 1.
        const QString letters = QString(it.key()).remove(QRegularExpression(QStringLiteral("\\d")));
        for (int r = 2; r <= g().maxRows() + 1; ++r)
            EXPECT_EQ(sheet.value(letters + QString::number(r)), QString());
        ++checked;
    }
    // The count makes sure all four headings were found; after a renamed heading the loop would
    // otherwise pass without looking at its column.
    EXPECT_EQ(checked, 4);
}

TEST_F(InvnWindowTest, TheProductCardOpensFromTheProductColumnsWithItsNote) {
    QVariantList asked;
    windowRegistry().registerOpener(QStringLiteral("FrmProd_save"), [&](const QVariantList& args) {
        asked = args;
        return QVariant(false);
    });
    open();
    query();
    const int cider = rowOf(QStringLiteral("P00001"), 1);
    rec.answer(6);
    dblClickCell(Col::Name, cider);
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked.value(0).toInt(), 2);
    EXPECT_EQ(asked.value(3).toString(), QStringLiteral("P00001"));
    EXPECT_EQ(rec.lastText(), productCardNoteText(QStringLiteral("현화면(재고현황)")));
    // Answering Yes stores a skip mark for this note. The second double-click must therefore open
    // the card without any box.
    EXPECT_EQ(getSetting(QStringLiteral("MSGSKIP"), QStringLiteral("재고조회 상품수정설명")),
              QStringLiteral("1"));
    // Both records are emptied, so that what follows is judged by the second double-click alone.
    rec.clear();
    asked.clear();
    dblClickCell(Col::Name, cider);
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_TRUE(rec.entries.empty());  // the note answered Yes is not asked again
    asked.clear();
    dblClickCell(Col::Name, g().maxRows());  // the total row has no product
    EXPECT_TRUE(asked.isEmpty());
    registerProductWindows();
}

// The layout file must be missing at first; only then does its presence after the drag show that
// the drag wrote it.
TEST_F(InvnWindowTest, AColumnWidthIsSavedAtOnceAndRestoredAtTheNextOpening) {
    const QString file = layoutFilePath(QStringLiteral("FrmRPT_invn"));
    open();
    EXPECT_FALSE(QFile::exists(file));
    dragColumnBorder(g(), c(Col::Name), 220);
    // The width is read back from the grid, so the reopened window is compared with what the drag
    // really gave and not with the 220 asked for.
    const double saved = g().colWidth(c(Col::Name));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));  // before the window closes
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("[spList_ColsWidth]")));
    f.close();
    // The first window is destroyed before the second is built, so the width can only come from
    // the file.
    w.reset();
    open();
    EXPECT_DOUBLE_EQ(g().colWidth(c(Col::Name)), saved);
}

TEST_F(InvnWindowTest, ClosingEmptiesTheScratchTables) {
    open();
    query();
    EXPECT_GT(rptDb().scalar(QStringLiteral("SELECT COUNT(*) FROM invnlist")).toInt(), 0);
    // The window is closed but not destroyed, so the tables must be emptied by the closing and not
    // by the destructor. The count above shows there was something to empty.
    w->close();
    for (const char* t : {"invnlist", "tmp_product", "tmp_shouse"})
        EXPECT_EQ(rptDb().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt(), 0)
            << t;
}

}  // namespace
