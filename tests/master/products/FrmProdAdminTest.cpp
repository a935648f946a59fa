// The product list window as a person uses it: classes, search, commands and the row refresh.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

#include "ProductListFixture.h"
#include "common/AppState.h"
#include "common/RecordNotices.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "master/products/FrmProd_admin.h"
#include "master/products/FrmProd_save.h"
#include "master/products/ProductWindows.h"
#include "support/ModalAnswer.h"
#include "support/StatementCounter.h"

namespace {

using A = FrmProd_admin;

// Stands for the product window: stores the product and announces it, as the store does.
class TestSaveWindow : public QDialog, public AddRecordForm {
public:
    // The registry's factory makes the window, so a test has no pointer to it and reads what the
    // last SetFormMode call received from these statics. Mode 0 means the window was not opened;
    // the tests see 1 for add, 2 for edit and 3 for copy.
    static inline int lastMode = 0;
    static inline QString lastParam, lastClass;
    static inline bool continueTicked = false;
    // Set this before the key press that opens the window. It runs once per showing, and when it
    // is null the window merely hides again.
    static inline std::function<void(TestSaveWindow&)> onShow;

    TestSaveWindow() { setObjectName(wn::ProductSave); }
    // A key absent from extra gives an invalid QVariant, which reads as an empty class code and an
    // unticked box, so a caller that passes nothing is visible in the statics.
    void SetFormMode(int mode, QWidget* opener, const QString& param, const QVariantMap& extra) override {
        lastMode = mode;
        lastParam = param;
        lastClass = extra.value(QStringLiteral("classCode")).toString();
        continueTicked = extra.value(QStringLiteral("continueAdd")).toBool();
        m_opener = opener;
    }
    // No code goes back this way, so a row that appears in the list cannot have come from this
    // return value.
    QString AddedRec() const override { return QString(); }
    // Saves as the product window does: the row, then the opener's refresh.
    void save(int mode, const QString& code, const QString& name, const QString& cls,
              const QString& clsName) {
        // Mode 1 inserts the product; any other mode rewrites name and class of the row that
        // already has this code. Prices are set in a separate step for both.
        if (mode == 1)
            ProdListTest::addProduct(code, name, cls);
        else
            mainDb().exec(QStringLiteral("UPDATE product_m SET name = ?, classcode = ? WHERE code = ?"),
                          {name, cls, code});
        Q_UNUSED(clsName);
        mainDb().exec(QStringLiteral("UPDATE product_d SET buyprice = 600, saleprice = 1000 WHERE pcode = ?"),
                      {code});
        // The notice comes last because it carries only the kind, the code and the change mode.
        // The list has to find name, class and prices in the database, so both writes must be done
        // by then.
        recordNotices().announceSaved(RecordKind::Product, code,
                                      mode == 1 ? ChangeMode::Added : ChangeMode::Edited);
    }
    // The zero timer puts the work off until the event loop runs again, when the showing is
    // complete. Hiding a dialog ends its exec(), so control then returns to the opener. With this
    // as context the call is dropped if the window is destroyed first.
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, [this] {
            if (onShow) onShow(*this);
            hide();
        });
    }

    QWidget* m_opener = nullptr;
};

struct ProductWindowTest : ProdListTest {
    // Empty until open() is called, so that a test can change rows and options before the window
    // first reads them.
    std::unique_ptr<A> form;
    ScopedWindow saveWindow{wn::ProductSave, [] { return new TestSaveWindow; }};

    // The base fixture goes first, as addProduct needs its database. Two products fall in class
    // 0003 and one in 0004, which gives the counts 2 and 3 the tests expect. The statics outlive a
    // test, so mode and callback are put back here.
    void SetUp() override {
        ProdListTest::SetUp();
        addProduct(QStringLiteral("P00001"), QStringLiteral("사이다"), QStringLiteral("0003"));
        addProduct(QStringLiteral("P00002"), QStringLiteral("콜라"), QStringLiteral("0003"));
        addProduct(QStringLiteral("P00003"), QStringLiteral("새우깡"), QStringLiteral("0004"));
        TestSaveWindow::lastMode = 0;
        TestSaveWindow::onShow = nullptr;
    }
    void TearDown() override {
        // Left to the member's own destructor, the window would outlive TearDown and so still
        // exist while the base fixture is taken down.
        form.reset();
        ProdListTest::TearDown();
    }
    // Running the pending events lets work queued by the showing finish before a test looks at the
    // grids. On a second call the new window is built before the old one is destroyed.
    void open() {
        form = std::make_unique<A>();
        show(*form);
        QApplication::processEvents();
    }
    SpreadGrid& classes() { return *form->spCList; }
    SpreadGrid& products() { return *form->spPList; }
    // Grid rows and columns count from 1. The blank row at the end of the class grid is included,
    // which is why the expected lists end in an empty string.
    static QStringList column(SpreadGrid& g, int col) {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.getText(col, r);
        return l;
    }
    // The model counts from 0 and the grid from 1, hence both subtractions. visualRect is in
    // viewport coordinates, so the click must go to the viewport and not to the grid itself.
    static void click(SpreadGrid& g, int col, int row, Qt::KeyboardModifiers m = Qt::NoModifier) {
        const QRect cell = g.visualRect(g.model()->index(row - 1, col - 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, m, cell.center());
        QApplication::processEvents();
    }
    // A cell editor is a child of the viewport. Hidden ones are passed over, and the result is
    // null when no cell is being edited.
    static QWidget* editorOf(SpreadGrid& g) {
        for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // Types over the cell that was clicked and presses Enter.
    static void typeCell(SpreadGrid& g, const QString& text) {
        for (QChar ch : text) {
            // The target is chosen anew for each character. In "Noodle" the N goes to the grid,
            // and once that has opened an editor the remaining letters must go there. Characters
            // outside Latin-1 turn into 0, so typed names have to be Latin.
            QWidget* target = g.isEditing() && editorOf(g) ? editorOf(g) : static_cast<QWidget*>(&g);
            QTest::keyClick(target, ch.toLatin1());
        }
        // If no editor is open by now, Enter goes to the grid instead.
        QTest::keyClick(g.isEditing() && editorOf(g) ? editorOf(g) : static_cast<QWidget*>(&g),
                        Qt::Key_Return);
        QApplication::processEvents();
    }
    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(w, k, m);
        QApplication::processEvents();
    }
    // Comes back empty for a class that is gone, which the delete check relies on.
    static QString className(const QString& code) {
        return mainDb().scalar(QStringLiteral("SELECT name FROM pclass WHERE code = ?"), {code}).toString();
    }
};

TEST_F(ProductWindowTest, OpensOnTheFirstMediumClass) {
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("상품 관리"));
    EXPECT_EQ(column(classes(), A::CName), (QStringList{"음료", "과자", ""}));
    EXPECT_EQ(column(classes(), A::CPath), (QStringList{"0003", "0004", ""}));
    EXPECT_EQ(column(products(), A::PName), (QStringList{"사이다", "콜라"}));
    // The first counter is the rows listed, the second all products: two of the three belong to
    // class 0003.
    EXPECT_EQ(form->lblRecCount[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(form->lblRecCount[1]->text(), QStringLiteral("3"));
    // With a single class listed its name would be the same in each row, so the column stays
    // hidden until all classes are shown.
    EXPECT_TRUE(products().colHidden(A::PClassName));
    EXPECT_EQ(TestSaveWindow::lastMode, 0);  // products there: no add at opening
}

TEST_F(ProductWindowTest, ClickingAClassListsItsProducts) {
    open();
    click(classes(), A::CName, 2);
    EXPECT_EQ(column(products(), A::PName), QStringList{QStringLiteral("새우깡")});
    EXPECT_EQ(form->lblRecCount[0]->text(), QStringLiteral("1"));
    // Going back to the first class shows that a click replaces the list and does not add to it.
    click(classes(), A::CName, 1);
    EXPECT_EQ(column(products(), A::PName), (QStringList{"사이다", "콜라"}));
}

TEST_F(ProductWindowTest, SearchWordAndEnterFilterTheList) {
    open();
    form->cmbFindKey->setCurrentIndex(0);  // 코드
    form->htName->txtBox()->setFocus();
    QTest::keyClicks(form->htName->txtBox(), QStringLiteral("P00002"));
    key(form->htName->txtBox(), Qt::Key_Return);
    EXPECT_EQ(column(products(), A::PCode), QStringList{QStringLiteral("P00002")});
    // Enter also moves the focus from the search box to the grid, so that the grid's keys work
    // straight away.
    EXPECT_TRUE(products().hasFocus());
    // Rows of several classes can now stand together, so the class name column has to appear.
    form->chkAllPList->click();
    EXPECT_FALSE(products().colHidden(A::PClassName));
    form->htName->setText(QStringLiteral("P0000"));
    form->cmbFindOP->setCurrentIndex(1);  // begins with
    key(form->htName->txtBox(), Qt::Key_F5);
    // The order is by name and not by code: 사이다, 새우깡, 콜라 puts P00003 before P00002. F5 in the
    // search box runs the search just as Enter does.
    EXPECT_EQ(column(products(), A::PCode), (QStringList{"P00001", "P00003", "P00002"}));
    EXPECT_EQ(column(products(), A::PClassName), (QStringList{"음료", "과자", "음료"}));
}

TEST_F(ProductWindowTest, ClassRowsAreAddedRenamedAndDeletedInTheGrid) {
    open();
    // Row 3 is the blank row. Typing a name there stores a new class with code 0008 and a path
    // ending in that code, and a fresh blank row follows it.
    click(classes(), A::CName, 3);
    typeCell(classes(), QStringLiteral("Noodle"));
    EXPECT_EQ(className(QStringLiteral("0008")), QStringLiteral("Noodle"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT fullpath FROM pclass WHERE code = '0008'")).toString(),
              QStringLiteral("01010008"));
    EXPECT_EQ(column(classes(), A::CCode), (QStringList{"0003", "0004", "0008", ""}));
    // Adding a class asks nothing; only the rename below brings up a question.
    EXPECT_TRUE(rec.entries.empty());

    // The answer is prepared first, because the question appears while typeCell is still sending
    // its Enter.
    rec.answer(MsgYes);
    click(classes(), A::CName, 1);
    typeCell(classes(), QStringLiteral("Drinks"));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("정말 수정하시겠습니까?\r\n이전 데이터: 음료"));
    EXPECT_EQ(className(QStringLiteral("0003")), QStringLiteral("Drinks"));
    // Three classes and the blank row: a rename must not append another one.
    EXPECT_EQ(classes().maxRows(), 4);

    rec.clear();
    // Class 0004 still holds 새우깡, so F4 is refused at once. The refusal is the only message, which
    // shows that no confirmation was asked before it.
    classes().setActiveCell(A::CName, 2);
    key(&classes(), Qt::Key_F4);
    EXPECT_EQ(
        rec.texts(),
        QStringList{QStringLiteral(
            "선택된 분류에 속하는 상품이 존재하므로 삭제할 수 없습니다.\r\n\r\n상품을 먼저 삭제해 주세요.")});

    rec.clear();
    rec.answer(MsgYes);
    // Class 0008 has no products, so here the confirmation comes first and the deletion is
    // reported after it.
    classes().setActiveCell(A::CName, 3);
    key(&classes(), Qt::Key_F4);
    EXPECT_EQ(rec.texts(),
              (QStringList{"선택된 자료를 정말로 삭제 하시겠습니까?", "자료를 삭제하였습니다."}));
    EXPECT_TRUE(className(QStringLiteral("0008")).isEmpty());
    EXPECT_EQ(column(classes(), A::CCode), (QStringList{"0003", "0004", ""}));
}

TEST_F(ProductWindowTest, WithoutMediumClassTheLastClassRowIsRenamedNotDuplicated) {
    // This must happen before open(), since the grid offers its blank row only if it finds a class
    // of level 1.
    mainDb().exec(QStringLiteral("DELETE FROM pclass WHERE plevel = 1"));
    open();
    EXPECT_EQ(column(classes(), A::CName), (QStringList{"음료", "과자"}));  // no blank row
    rec.answer(MsgYes);
    click(classes(), A::CName, 2);
    typeCell(classes(), QStringLiteral("Snack"));
    EXPECT_EQ(className(QStringLiteral("0004")), QStringLiteral("Snack"));
    // The grid shows two classes but the table holds three of level 2. A count that stays at 3
    // proves the typed name was written to 0004 and not inserted as a further class.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM pclass WHERE plevel = 2")).toInt(), 3);
}

TEST_F(ProductWindowTest, AddOpensTheProductWindowAndAppendsTheSavedRow) {
    open();
    // Two saves in one showing imitate a user who keeps adding without closing the window. The
    // second product belongs to a class that is not listed.
    TestSaveWindow::onShow = [](TestSaveWindow& w) {
        w.save(1, QStringLiteral("P00010"), QStringLiteral("환타"), QStringLiteral("0003"),
               QStringLiteral("음료"));
        w.save(1, QStringLiteral("P00011"), QStringLiteral("초코"), QStringLiteral("0004"),
               QStringLiteral("과자"));
    };
    key(&products(), Qt::Key_F2);
    EXPECT_EQ(TestSaveWindow::lastMode, 1);
    // The add is offered the class selected in the class grid.
    EXPECT_EQ(TestSaveWindow::lastClass, QStringLiteral("0003"));
    EXPECT_TRUE(TestSaveWindow::continueTicked);
    // the product of another class leaves the grid alone and raises the total
    EXPECT_EQ(column(products(), A::PName), (QStringList{"사이다", "콜라", "환타"}));
    EXPECT_EQ(products().getNumber(A::PSalePrice, 3), 1000);
    EXPECT_EQ(products().getNumber(A::PBuyPrice, 3), 600);
    // The column is hidden at this point but filled all the same. save() does not use the class
    // name it is given, so the text was looked up from the class code.
    EXPECT_EQ(products().getText(A::PClassName, 3), QStringLiteral("음료"));
    EXPECT_EQ(form->lblRecCount[0]->text(), QStringLiteral("3"));
    // Three products at the start plus two saved make 5, while only one of the two raised the
    // listed count from 2 to 3.
    EXPECT_EQ(form->lblRecCount[1]->text(), QStringLiteral("5"));
}

TEST_F(ProductWindowTest, EditByEnterRefreshesOrRemovesTheRow) {
    // Set before open(), so the window comes up with the box ticked and locked and the user cannot
    // bring the buy price back.
    appState().options.hideBuyPrice.set(true);
    open();
    EXPECT_TRUE(form->chkHidePrice->isChecked());
    EXPECT_FALSE(form->chkHidePrice->isEnabled());
    EXPECT_TRUE(products().colHidden(A::PBuyPrice));
    TestSaveWindow::onShow = [](TestSaveWindow& w) {
        w.save(2, QStringLiteral("P00002"), QStringLiteral("제로콜라"), QStringLiteral("0003"),
               QStringLiteral("음료"));
    };
    click(products(), A::PName, 2);
    key(&products(), Qt::Key_Return);
    EXPECT_EQ(TestSaveWindow::lastMode, 2);
    EXPECT_EQ(TestSaveWindow::lastParam, QStringLiteral("P00002"));
    EXPECT_EQ(column(products(), A::PName), (QStringList{"사이다", "제로콜라"}));
    // save() has just stored a buy price of 600. The refreshed row must still leave the cell
    // empty, or the refresh would reveal what the option hides.
    EXPECT_TRUE(products().getText(A::PBuyPrice, 2).isEmpty());

    // The same product now moves to class 0004 while 0003 is listed, so the refresh has to take
    // the row out and the count drops from 2 to 1.
    TestSaveWindow::onShow = [](TestSaveWindow& w) {
        w.save(2, QStringLiteral("P00002"), QStringLiteral("제로콜라"), QStringLiteral("0004"),
               QStringLiteral("과자"));
    };
    QTest::mouseDClick(products().viewport(), Qt::LeftButton, {},
                       products().visualRect(products().model()->index(1, A::PName - 1)).center());
    QApplication::processEvents();
    EXPECT_EQ(column(products(), A::PName), QStringList{QStringLiteral("사이다")});
    EXPECT_EQ(form->lblRecCount[0]->text(), QStringLiteral("1"));
}

TEST_F(ProductWindowTest, CopyAndEditNeedARowAndSkipSetProducts) {
    // In this test bmanage 2 is what makes P00001 a set product; the list draws its name in blue.
    mainDb().exec(QStringLiteral("UPDATE product_m SET bmanage = 2 WHERE code = 'P00001'"));
    open();
    products().setActiveCell(A::PName, 1);
    key(&products(), Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(TestSaveWindow::lastMode, 0);  // a set product opens nothing
    EXPECT_EQ(products().foreColor(A::PName, 1), QColor(0, 0, 255));
    products().setActiveCell(A::PName, 2);
    key(&products(), Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(TestSaveWindow::lastMode, 3);
    EXPECT_EQ(TestSaveWindow::lastParam, QStringLiteral("P00002"));

    click(classes(), A::CName, 3);  // the blank row: no products
    form->btnRecEdit->click();
    // The recorder was not cleared in between, so this single message also shows that the refused
    // copy of the set product said nothing.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요.")});
}

TEST_F(ProductWindowTest, DeleteWalksTheSelectionAndStopsAtAProductInUse) {
    addProduct(QStringLiteral("P00004"), QStringLiteral("환타"), QStringLiteral("0003"));
    addProduct(QStringLiteral("P00005"), QStringLiteral("식혜"), QStringLiteral("0003"));
    mainDb().exec(QStringLiteral("INSERT INTO customer (code, compname) VALUES ('K00001', 'k')"));
    open();
    // Sorted by name: 사이다, 식혜, 콜라, 환타. The clicks below depend on it, as rows 1, 3 and 4 are then
    // P00001, P00002 and P00004.
    ASSERT_EQ(column(products(), A::PCode), (QStringList{"P00001", "P00005", "P00002", "P00004"}));
    // This sale puts P00002 in use, in the middle of the selection, so there is one product before
    // it and one after it.
    mainDb().exec(
        QStringLiteral("INSERT INTO sale (code, ocode, ccode, scode, pcode, qnt, total, dealdate) VALUES "
                       "('1', 1, 'K00001', 1, 'P00002', 1, 100, '2009-01-15')"));
    click(products(), A::PName, 1);
    click(products(), A::PName, 3, Qt::ControlModifier);
    click(products(), A::PName, 4, Qt::ControlModifier);
    // One answer is enough: the question is asked once for the whole selection.
    rec.answer(MsgYes);
    key(&products(), Qt::Key_F4);
    EXPECT_EQ(rec.texts(),
              (QStringList{"선택된 자료를 정말로 삭제 하시겠습니까?",
                           "해당 데이터가 「매출전표」에서 사용중이기 때문에 삭제할 수 없습니다.",
                           "1건의 자료를 삭제하였습니다."}));
    // P00001 is deleted, P00002 is refused and the walk ends there, so P00004 stays although
    // nothing uses it. The row deleted before the refusal is not restored.
    EXPECT_EQ(column(products(), A::PCode), (QStringList{"P00005", "P00002", "P00004"}));
    EXPECT_EQ(
        num(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code IN ('P00001', 'P00002', 'P00004')")),
        2);
    EXPECT_EQ(form->lblRecCount[1]->text(), QStringLiteral("4"));
}

TEST_F(ProductWindowTest, AListNobodySeesReadsNothingOnANoticeAndShowsTheNewRowWhenShownAgain) {
    // away takes the list out of sight and back undoes it. With inWorkArea set the form is first
    // placed in an MDI area.
    struct Case {
        const char* what;
        bool inWorkArea;
        std::function<void(A&)> away, back;
    };
    // Inside the area, parentWidget() is the sub-window frame and window() is the area itself. In
    // those two cases the form is not minimised itself, so looking at its own state alone would
    // not be enough.
    const std::vector<Case> cases{
        {"hidden", false, [](A& w) { w.hide(); }, [](A& w) { w.show(); }},
        {"minimised", false, [](A& w) { w.showMinimized(); }, [](A& w) { w.showNormal(); }},
        {"its frame in the work area minimised", true, [](A& w) { w.parentWidget()->showMinimized(); },
         [](A& w) { w.parentWidget()->showNormal(); }},
        {"the main window around the work area minimised", true, [](A& w) { w.window()->showMinimized(); },
         [](A& w) { w.window()->showNormal(); }},
    };
    // Products of earlier cases stay in the database, so each case gets a code of its own, P00021
    // to P00024.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QMdiArea> area;
        open();
        if (c.inWorkArea) {
            area = std::make_unique<QMdiArea>();
            area->addSubWindow(form.get())->show();
            area->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(area.get()));
        }
        c.away(*form);
        QApplication::processEvents();
        const QString code = QStringLiteral("P0002%1").arg(++n);
        addProduct(code, QStringLiteral("환타"), QStringLiteral("0003"));
        {
            // The counter starts after the insert and ends with this block, so it counts only the
            // statements the notice causes.
            StatementCounter reads(mainDb());
            recordNotices().announceSaved(RecordKind::Product, code, ChangeMode::Added);
            EXPECT_EQ(reads.count(), 0);
        }
        EXPECT_FALSE(column(products(), A::PCode).contains(code));
        // A fresh counter for the return: the reading that was put off has to happen now.
        StatementCounter reads(mainDb());
        c.back(*form);
        QApplication::processEvents();
        EXPECT_GT(reads.count(), 0);
        EXPECT_TRUE(column(products(), A::PCode).contains(code))
            << column(products(), A::PCode).join(' ').toStdString();
        // The form is a child of the sub-window, so it must go before the area does at the end of
        // this pass. The other way round the area would delete it and the pointer would delete it
        // again.
        form.reset();
    }
}

TEST_F(ProductWindowTest, OpeningStockButtonOpensOneEditor) {
    registerProductWindows();
    open();
    form->btnBaseInvn->click();
    // The second click must bring back the editor that is already open and not make another.
    form->btnBaseInvn->click();
    int editors = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FrmInvnBase_spr") && w->isVisible()) ++editors;
    EXPECT_EQ(editors, 1);
    // Deleting one window may delete others of the list: hold them by guarded pointers.
    QList<QPointer<QWidget>> opened;
    // Hidden editors are collected as well, unlike in the count above, so that none is left for
    // the next test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FrmInvnBase_spr")) opened << w;
    for (const QPointer<QWidget>& w : opened) delete w.data();
    // Registrations outlast the test, so the ones made here are taken back.
    windowRegistry().unregister(QStringLiteral("FrmInvnBase_spr"));
    windowRegistry().unregister(QStringLiteral("FrmProd_admin"));
}

TEST_F(ProductWindowTest, EmptyClassOpensTheAddAtOnce) {
    // Moving its products away leaves the first class, the one selected on opening, without any.
    mainDb().exec(QStringLiteral("UPDATE product_m SET classcode = '0004' WHERE classcode = '0003'"));
    form = std::make_unique<A>();
    form->show();  // the product window takes the focus at once
    // The add opens some time after show() returns, so the test waits for the mode to change
    // instead of checking it at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return TestSaveWindow::lastMode != 0; }, kModalTimeoutMs));
    EXPECT_EQ(TestSaveWindow::lastMode, 1);
    EXPECT_EQ(TestSaveWindow::lastClass, QStringLiteral("0003"));
}

// With the product window itself.
struct RealProductWindowTest : ProdListTest {
    void SetUp() override {
        ProdListTest::SetUp();
        registerProductWindows();
        addProduct(QStringLiteral("P00001"), QStringLiteral("사이다"), QStringLiteral("0003"));
    }
    // The forms are locals of the test bodies and already destroyed here, so no list is still open
    // when its window names are unregistered.
    void TearDown() override {
        for (const char* n : {"FrmProd_save", "FrmProd_admin", "FrmInvnBase_spr"})
            windowRegistry().unregister(QString::fromLatin1(n));
        ProdListTest::TearDown();
    }
};

TEST_F(RealProductWindowTest, AddedProductsAppearInTheList) {
    FrmProd_admin form;
    show(form);
    QApplication::processEvents();
    int saves = 0;
    // Prepared before F2, since the dialog holds up that key press until it is closed. The
    // returned object is kept alive for the same time.
    auto saveWindow = answerNextModal<FrmProd_save>([&](FrmProd_save* w) {
        EXPECT_TRUE(w->chkContinueAdd->isChecked());
        for (const QString& name : {QStringLiteral("Fanta"), QStringLiteral("Soda")}) {
            w->htField[2]->txtBox()->setFocus();
            QTest::keyClicks(w->htField[2]->txtBox(), name);
            w->htField[5]->setText(QStringLiteral("1500"));
            // F2 saves. With the continue box ticked the window stays open for the next name, so
            // it has to be closed by its button after the loop.
            QTest::keyClick(w->htField[2]->txtBox(), Qt::Key_F2);
            ++saves;
        }
        w->btnClose->click();
    });
    form.spPList->setFocus();
    QTest::keyClick(form.spPList, Qt::Key_F2);
    // The checks above run only if the window really opened; this count shows that they did.
    EXPECT_EQ(saves, 2);
    QStringList names;
    for (int r = 1; r <= form.spPList->maxRows(); ++r)
        names << form.spPList->getText(FrmProd_admin::PName, r);
    EXPECT_EQ(names, (QStringList{"사이다", "Fanta", "Soda"}));
    // Nothing was typed for the code: the product window numbered the product itself, and P00001
    // did not influence the number.
    EXPECT_EQ(form.spPList->getText(FrmProd_admin::PCode, 2), QStringLiteral("000001"));
    EXPECT_EQ(form.spPList->getNumber(FrmProd_admin::PSalePrice, 3), 1500);
    EXPECT_EQ(form.spPList->getText(FrmProd_admin::PClassName, 2), QStringLiteral("음료"));
    EXPECT_EQ(form.lblRecCount[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE classcode = '0003'")), 3);
}

// The list refreshes from the stored product: the names of the product window's controls
// play no part in it.
TEST_F(RealProductWindowTest, RenamedControlsOfTheProductWindowDoNotBreakTheRefresh) {
    FrmProd_admin form;
    show(form);
    QApplication::processEvents();
    auto saveWindow = answerNextModal<FrmProd_save>([&](FrmProd_save* w) {
        // findChildren goes down through all levels, so the inner text boxes are renamed too. The
        // test still reaches the fields, because it uses the window's member pointers and not
        // their names.
        for (QObject* o : w->findChildren<QObject*>()) o->setObjectName(QStringLiteral("renamed"));
        w->htField[2]->txtBox()->setFocus();
        QTest::keyClicks(w->htField[2]->txtBox(), QStringLiteral("Fanta"));
        w->htField[5]->setText(QStringLiteral("1500"));
        w->htField[4]->setText(QStringLiteral("900"));
        w->chkHidden->setChecked(true);
        QTest::keyClick(w->htField[2]->txtBox(), Qt::Key_F2);
        w->btnClose->click();
    });
    form.spPList->setFocus();
    QTest::keyClick(form.spPList, Qt::Key_F2);
    // The remaining checks read row 2, so the test stops here if the new row is not there.
    ASSERT_EQ(form.spPList->maxRows(), 2);
    EXPECT_EQ(form.spPList->getText(FrmProd_admin::PName, 2), QStringLiteral("Fanta"));
    EXPECT_EQ(form.spPList->getText(FrmProd_admin::PCode, 2), QStringLiteral("000001"));
    EXPECT_EQ(form.spPList->getNumber(FrmProd_admin::PSalePrice, 2), 1500);
    EXPECT_EQ(form.spPList->getNumber(FrmProd_admin::PBuyPrice, 2), 900);
    EXPECT_EQ(form.spPList->getText(FrmProd_admin::PClassName, 2), QStringLiteral("음료"));
    EXPECT_EQ(form.spPList->foreColor(FrmProd_admin::PName, 2), QColor(255, 0, 0));  // hidden
}

}  // namespace
