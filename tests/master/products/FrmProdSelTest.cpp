// The product picker as the product search of a find box or slip uses it, and as a person works it.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "PickerFixture.h"
#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCText.h"
#include "controls/windows/FindDriver.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "master/products/ProductAnswer.h"
#include "support/ModalAnswer.h"

namespace {

// A product window standing in for FrmProd_save when the search offers a new product: answers a
// fixed record with the search text as name and closes at once.
class PickerSaveWindow : public QDialog, public AddRecordForm {
public:
    // Static, because the registered factory creates the window and a test never holds a pointer
    // to it. The values outlive the window, and also the test, so they show the last call to
    // SetFormMode.
    static inline int mode = 0;
    static inline QString searchText;
    void SetFormMode(int m, QWidget*, const QString& text, const QVariantMap&) override {
        mode = m;
        searchText = text;
    }
    QString AddedRec() const override {
        // The search text goes second, right after the code, so it comes back as the first field
        // once the caller has split off the code.
        return answerRecord({"P00099", searchText, "", "", "500", "EA", "", ""});
    }

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        // The zero timer puts accept() off until the event loop runs. The show event has then
        // finished, and a modal caller is already waiting in its loop when the window closes.
        QTimer::singleShot(0, this, [this] { accept(); });
    }
};

// GoogleTest builds a new fixture for each test, so both window registrations and the shown flag
// start fresh every time.
struct FrmProdSelTest : PickerTest {
    ScopedWindow picker{wn::ProductPicker, [] { return new FrmProd_sel; }};
    ScopedWindow saver{wn::ProductSave, [] { return new PickerSaveWindow; }};
    ModalAnswer driver;
    bool shown = false;

    void TearDown() override {
        // Replaces the held answer before the base fixture tears down, since its action refers to
        // this fixture and often to locals of the test.
        driver = ModalAnswer();
        PickerTest::TearDown();
    }
    // Runs action on the picker once it shows modally.
    void whenShown(const std::function<void(FrmProd_sel*)>& action) {
        // The answer is kept in a member because it must outlive this call: the picker shows only
        // later, inside the search. A second call replaces the first answer but does not reset
        // shown. Locals that the action captures by reference must live until the search returns.
        driver = answerNextModal<FrmProd_sel>([this, action](FrmProd_sel* p) {
            shown = true;
            action(p);
        });
    }
    // Fails the test instead of hanging when the picker shows although it should not.
    void failIfShown() {
        // Rejecting ends the modal loop, so the search returns and the test runs on to its own
        // checks with the failure already recorded.
        driver = answerModalIfShown<FrmProd_sel>([this](FrmProd_sel* p) {
            shown = true;
            ADD_FAILURE() << "the picker was shown";
            p->reject();
        });
    }
    // The product code comes back through code and the remaining fields as the return value,
    // separated by zero characters. The fixed true asks for that full form; with false the return
    // value is only a display text such as "접시볼트(M8)".
    QString find(const QString& word, QString& code, const QString& filter = QString(),
                 bool offerNew = false) {
        return findProduct(word, code, nullptr, 0, offerNew, true, filter, nullptr);
    }
    // Types into the active cell as a person does: the first key opens the editor, Enter ends it.
    static void typeInCell(SpreadGrid* g, const QString& text) {
        // Only the first character goes to the grid. Opening the editor moves the focus, so the
        // rest must go to whichever widget has it then. With "30" the grid gets 3 and the editor
        // gets 0; with "3" the editor gets only Enter.
        QTest::keyClicks(g, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != g) << "no editor opened";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the editor closes on the next turn
    }
    // Grid rows count from 1, so list index i belongs to row i + 1.
    static QStringList column(SpreadGrid* g, int col) {
        QStringList out;
        for (int r = 1; r <= g->maxRows(); ++r) out << g->getText(col, r);
        return out;
    }
};

TEST_F(FrmProdSelTest, OneMatchAnswersWithoutShowing) {
    failIfShown();
    QString code;
    const QString rest = find(QStringLiteral("육각너트"), code);
    EXPECT_FALSE(shown);
    EXPECT_EQ(code, "P00003");
    // The empty sixth field is the quantity: with the code put back in front it is field 6, which
    // the set and multi-select tests read.
    EXPECT_EQ(rest.split(QChar(0)), (QStringList{"육각너트", "M10", "880003", "300", "EA", "", "K3"}));
}

TEST_F(FrmProdSelTest, SeveralMatchesShowThePickerAndEnterChooses) {
    QStringList names;
    whenShown([&](FrmProd_sel* p) {
        names = column(p->spPList, pcol::Name);
        p->spPList->setFocus();
        // Two steps down from row 1 reach row 3, the last of the three names, which is P00002.
        QTest::keyClick(p->spPList, Qt::Key_Down);
        QTest::keyClick(p->spPList, Qt::Key_Down);
        QTest::keyClick(p->spPList, Qt::Key_Return);
    });
    QString code;
    const QString rest =
        findProduct(QStringLiteral("볼트"), code, nullptr, 0, false, false, QString(), nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(names, (QStringList{"볼트세트", "육각볼트", "접시볼트"}))
        << "by name, the hidden product left out";
    EXPECT_EQ(code, "P00002");
    EXPECT_EQ(rest, "접시볼트(M8)");

    // The next search starts on the row chosen last; closing answers nothing.
    int activeRow = 0;
    whenShown([&](FrmProd_sel* p) {
        activeRow = p->spPList->activeRow();
        QTest::keyClick(p->spPList, Qt::Key_Down);
        p->btnClose->click();
    });
    // A leftover value shows that closing the picker empties code instead of leaving it as it was.
    code = QStringLiteral("old");
    EXPECT_EQ(find(QStringLiteral("볼트"), code), QString());
    EXPECT_EQ(activeRow, 3);
    EXPECT_EQ(code, QString());
}

TEST_F(FrmProdSelTest, NoMatchOffersToRegisterANewProduct) {
    failIfShown();
    // Queues the reply to the question whether to register a product. The product window is
    // another type than the picker, so the guard above does not catch it.
    rec.answer(MsgYes);
    QString code;
    const QString rest = find(QStringLiteral("없는상품"), code, QString(), true);
    EXPECT_EQ(code, "P00099");
    EXPECT_EQ(rest.split(QChar(0)).value(0), "없는상품") << "the product window got the word as name";
    EXPECT_EQ(PickerSaveWindow::mode, 1);
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_TRUE(rec.entries.front().text.startsWith(QStringLiteral("검색한 상품이 등록되어 있지 않거나,")));

    rec.answer(MsgNo);
    find(QStringLiteral("없는상품"), code, QString(), true);
    // Declining gives this fixed code, while closing the picker gives an empty one, so a caller
    // can tell the two apart.
    EXPECT_EQ(code, "000000");
}

TEST_F(FrmProdSelTest, EmptyWordAlwaysShowsThePicker) {
    FrmProd_sel p;
    // The picker is used directly here, without a modal loop, so FindRecords' return value and
    // Result() can be checked on their own.
    EXPECT_EQ(p.FindRecords(QString()), 3) << "the products of the first class";
    EXPECT_EQ(column(p.spCList, 2), (QStringList{"볼트류", "너트류"}));
    EXPECT_EQ(p.Result(), QString());

    // Removes two of the three products in the first class, leaving one row. FindRecords still
    // returns 2, because 1 stands for a lone match that answers at once, and an empty word must
    // not do that.
    mainDb().exec(QStringLiteral("DELETE FROM product_m WHERE code IN ('P00002', 'P00004')"));
    FrmProd_sel one;
    EXPECT_EQ(one.FindRecords(QString()), 2) << "one product still shows the picker";
    EXPECT_EQ(one.spPList->maxRows(), 1);
    EXPECT_EQ(one.Result(), QString());

    // Leaves no class for the class list. The product list grows from one row to two, as it is no
    // longer limited to the first class.
    mainDb().exec(QStringLiteral("UPDATE pclass SET plevel = 1 WHERE plevel = 2"));
    FrmProd_sel noClasses;
    EXPECT_EQ(noClasses.FindRecords(QString()), 2);
    EXPECT_EQ(noClasses.spPList->maxRows(), 2) << "an empty class list gives no class condition";
}

TEST_F(FrmProdSelTest, SetRefusalOnASingleMatch) {
    appState().options.useSetGoods.set(true);
    failIfShown();
    QString code;
    // The seventh value refuses sets. The second search below sets it to 0 and adds an eighth
    // value of 1, which expands the set instead.
    const QString rest = find(QStringLiteral("볼트세트"), code, param({"0", "", "1", "0", "", "1", "1"}));
    EXPECT_EQ(code, QString());
    EXPECT_EQ(rest, QString());
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text,
              "세트상품을 입력할 수 없습니다.\r\n\r\n전표의 마지막줄만 세트상품 입력이 가능합니다.");

    // Without refusal and with expansion the single set answers its components.
    rec.clear();
    const QString parts =
        find(QStringLiteral("볼트세트"), code, param({"0", "", "1", "0", "", "1", "0", "1"}));
    EXPECT_EQ(code, "P00001");
    // The code is joined to the rest again because the reader expects whole records, each starting
    // with its code.
    const QList<QStringList> recs = readAnswerRecords(code + QChar(0) + parts);
    ASSERT_EQ(recs.size(), 2);
    EXPECT_EQ(recs[0][6], "2");
    EXPECT_EQ(recs[1][0], "P00003");
    EXPECT_EQ(recs[1][6], "0.5");
}

TEST_F(FrmProdSelTest, StorehouseSearchListsOnlyProductsWithAStockRow) {
    appState().options.useBoxes.set(1);
    FrmProd_sel p;
    // The first value picks the storehouse. Row 2 is P00001 with 25 in stock: two boxes of 12 and
    // 1 piece over.
    p.FindRecords(QString(), param({"1"}));
    EXPECT_EQ(column(p.spPList, pcol::Code), (QStringList{"P00004", "P00001", "P00002"}));
    EXPECT_FALSE(p.spPList->colHidden(pcol::Stock));
    EXPECT_EQ(p.spPList->getNumber(pcol::Stock, 2), 25);
    EXPECT_EQ(p.spPList->getNumber(pcol::StockBoxes, 2), 2) << "25 pieces at 12 a box";
    EXPECT_EQ(p.spPList->getNumber(pcol::StockPieces, 2), 1);
    // Read as text, since a number could not tell an empty cell from a zero.
    EXPECT_EQ(p.spPList->getText(pcol::StockBoxes, 3), QString()) << "no pieces per box";

    FrmProd_sel second;
    // The word matches three products elsewhere, but only one has a stock row in storehouse 2, so
    // it is answered directly. Result() holds the whole record, code first.
    EXPECT_EQ(second.FindRecords(QStringLiteral("볼트"), param({"2"})), 1);
    EXPECT_TRUE(second.Result().startsWith(QStringLiteral("P00001")));
}

TEST_F(FrmProdSelTest, MainSupplierFilterFallsBackWhenTheSupplierHasNoProduct) {
    // Saved before the three pickers are created, so each of them works under this setting.
    saveSetting(QStringLiteral("Config"), QStringLiteral("주매입처상품만검색"), QStringLiteral("1"));
    FrmProd_sel none;
    // No product belongs to C009, so the filter is dropped rather than showing an empty list. The
    // switch, the check box and the title must all follow.
    EXPECT_EQ(none.FindRecords(QString(), param({"0", "C009", "0"})), 3)
        << "the first class without the filter";
    EXPECT_FALSE(none.filterSwitches().mainSupplierOnly);
    EXPECT_FALSE(none.chkAllPList->isChecked());
    EXPECT_EQ(none.windowTitle(), "상품 검색");

    FrmProd_sel some;
    EXPECT_EQ(some.FindRecords(QString(), param({"0", "C001", "0"})), 2);
    EXPECT_TRUE(some.chkAllPList->isChecked());
    EXPECT_EQ(some.windowTitle(), "상품 검색 - 해당 매입처 상품만 보기 설정상태");

    FrmProd_sel noSide;
    // The third value is the side. Leaving it out counts as side 2, so the supplier is ignored
    // although C001 has products.
    EXPECT_EQ(noSide.FindRecords(QString(), param({"0", "C001"})), 3) << "side 2: no supplier filter";
    EXPECT_EQ(noSide.windowTitle(), "상품 검색");
}

TEST_F(FrmProdSelTest, MultiSelectAnswersTheRowsWithQuantities) {
    appState().options.useBoxes.set(1);
    appState().options.useSetGoods.set(true);
    whenShown([&](FrmProd_sel* p) {
        SpreadGrid* g = p->spPList;
        const QStringList codes = column(g, pcol::Code);
        // A code that is not found has index -1 and gives row 0, which the assertions below catch.
        const int bolt = int(codes.indexOf(QStringLiteral("P00001"))) + 1;
        const int set = int(codes.indexOf(QStringLiteral("P00004"))) + 1;
        ASSERT_GT(bolt, 0);
        ASSERT_GT(set, 0);
        g->setFocus();
        g->setActiveCell(pcol::Check, bolt);
        QTest::keyClick(g, Qt::Key_Space);  // ticks: one box of 12
        EXPECT_EQ(g->getNumber(pcol::Boxes, bolt), 1);
        EXPECT_EQ(g->getNumber(pcol::Qty, bolt), 12);
        EXPECT_EQ(g->headerText(pcol::Check, 0), "1");
        g->setActiveCell(pcol::Pieces, bolt);
        // The box ticked before stays counted: 12 + 30 = 42 pieces, which the grid splits again
        // into 3 boxes of 12 and 6 pieces.
        typeInCell(g, QStringLiteral("30"));
        EXPECT_EQ(g->getNumber(pcol::Boxes, bolt), 3);
        EXPECT_EQ(g->getNumber(pcol::Pieces, bolt), 6);
        EXPECT_EQ(g->getNumber(pcol::Qty, bolt), 42);
        g->setActiveCell(pcol::Qty, set);
        typeInCell(g, QStringLiteral("3"));
        EXPECT_EQ(g->getText(pcol::Check, set), "1") << "a quantity ticks the row";
        // F12 closes the picker with the ticked rows as its answer.
        QTest::keyClick(p, Qt::Key_F12);
    });
    QString code;
    const QString rest = find(QStringLiteral("볼트"), code, param({"1", "C001", "1", "1", "", "1"}));
    ASSERT_TRUE(shown);
    const QList<QStringList> recs = readAnswerRecords(code + QChar(0) + rest);
    ASSERT_EQ(recs.size(), 3) << "the set row expands into its two components";
    QStringList got;
    for (const QStringList& r : recs) got << r.value(0) + QLatin1Char('x') + r.value(6);
    // Rows answer in grid order, and the set sorts first by name. Three sets of 2 and 0.5 give 6
    // and 1.5, then the bolt row gives 42. P00001 appears twice because equal products are not
    // merged.
    EXPECT_EQ(got, (QStringList{"P00001x6", "P00003x1.5", "P00001x42"}));
}

TEST_F(FrmProdSelTest, EditWithAnEmptyListTellsTheUser) {
    FrmProd_sel p;
    p.FindRecords(QString(), param({"2", "", "", "", "", ""}));
    // A condition that matches nothing empties the product list, so neither button has a row to
    // work on.
    p.Refresh_SheetP(QStringLiteral("ZZZZ"));
    ASSERT_EQ(p.spPList->maxRows(), 0);
    p.btnRecEdit->click();
    p.btnRecCopy->click();
    EXPECT_EQ(rec.texts(), (QStringList{"먼저 그리드에서 수정할 자료를 선택하세요.",
                                        "먼저 그리드에서 복사할 자료를 선택하세요."}));
}

TEST_F(FrmProdSelTest, EnterInASearchFieldWithNoMatchSaysSo) {
    FrmProd_sel p;
    p.FindRecords(QString());
    p.show();
    p.htField[1]->setFocus();
    p.htField[1]->setText(QStringLiteral("없는이름"));
    // The key goes to the inner edit box, as a real key press would, not to the field around it.
    QTest::keyClick(p.htField[1]->txtBox(), Qt::Key_Return);
    EXPECT_EQ(rec.lastText(), "검색된 자료가 없습니다.");
    EXPECT_TRUE(p.isVisible());
}

TEST_F(FrmProdSelTest, AClickOnAnEmptyPictureSaysThereIsNothingToZoom) {
    FrmProd_sel p;
    p.FindRecords(QString());
    p.show();
    ASSERT_TRUE(p.imgPic[0]->pixmap().isNull());
    // Drops earlier messages, because the check compares the whole list and must see only the one
    // from the click.
    rec.clear();
    QTest::mouseClick(p.imgPic[0], Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{"확대할 등록된 이미지가 없습니다.\r\n먼저 이미지를 등록하세요."});
}

}  // namespace
