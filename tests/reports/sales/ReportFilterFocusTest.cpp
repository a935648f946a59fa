// A choice made with the keys in a report's filter combo runs the query and leaves the focus,
// and with it the arrow keys, on the combo: every report that queries on such a change.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>

#include "ReportListsFixture.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/ReportDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadLayout.h"
#include "reports/ledger/FrmRPT_baln.h"
#include "reports/ledger/FrmRPT_ledger.h"
#include "reports/money/FrmRPT_cashbook.h"
#include "reports/money/FrmRPT_recv_cust.h"
#include "reports/other/FrmRPT_Deliver.h"
#include "reports/other/FrmRPT_NoSaleList.h"
#include "reports/sales/FrmRPT_sales.h"
#include "reports/stock/FrmRPT_InvnFast.h"
#include "reports/stock/FrmRPT_safeInvn.h"
#include "reports/stock/FrmRPT_todayInvn.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/WindowActions.h"

namespace {

using ReportFilterFocusTest = ReportListsTest;

struct Case {
    const char* report;
    std::function<std::unique_ptr<ReportFrame>()> make;
    // after it is shown: the period and what the list needs; answers the filter (a combo or a
    // check box) and the grid
    std::function<std::pair<QWidget*, SpreadGrid*>(ReportFrame*)> prepare;
};

// An option of the sales report's tab: the period, the tab shown, then the option and the tab's grid.
Case salesOption(const char* name, int tab, QWidget* (*option)(FrmRPT_sales*)) {
    return {name, [] { return opened<FrmRPT_sales>(1); },
            [tab, option](ReportFrame* f) {
                auto* w = static_cast<FrmRPT_sales*>(f);
                setMarch(w->hmDate);
                w->hcmbBPlace->setListIndex(0);
                w->SSTab1->setCurrentIndex(tab);
                return std::pair<QWidget*, SpreadGrid*>{option(w), w->grid(tab)};
            }};
}

// The checked one of a pair of option buttons, where the keys start.
QWidget* checkedOf(const std::array<QRadioButton*, 2>& pair) {
    return pair[0]->isChecked() ? pair[0] : pair[1];
}

// The filter's state: the combo's entry, the box's tick, the tab or whether the option button the
// keys start on is still the checked one.
int stateOf(QWidget* filter) {
    if (auto* box = qobject_cast<QCheckBox*>(filter)) return box->isChecked() ? 1 : 0;
    if (auto* option = qobject_cast<QRadioButton*>(filter)) return option->isChecked() ? 1 : 0;
    if (auto* bar = qobject_cast<QTabBar*>(filter)) return bar->currentIndex();
    return static_cast<QComboBox*>(filter)->currentIndex();
}

// The focus is on the filter, or on the other button of an option pair.
bool focusOnFilter(QWidget* filter) {
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QRadioButton*>(filter))
        return qobject_cast<QRadioButton*>(focus) && focus->parentWidget() == filter->parentWidget();
    return focus == filter;
}

// Chooses with the keys: the next entry of a combo (or the one before the last), in its list
// when it dropped it on entry; Space on a check box; the next tab (or the one before the last);
// the other button of an option pair.
void chooseWithKeys(QWidget* filter) {
    if (auto* bar = qobject_cast<QTabBar*>(filter)) {
        QTest::keyClick(bar, bar->currentIndex() + 1 < bar->count() ? Qt::Key_Right : Qt::Key_Left);
        return;
    }
    if (auto* option = qobject_cast<QRadioButton*>(filter)) {
        bool otherToTheRight = false;
        for (QRadioButton* b :
             option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            otherToTheRight = otherToTheRight || b->x() > option->x();
        QTest::keyClick(option, otherToTheRight ? Qt::Key_Right : Qt::Key_Left);
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(filter);
    if (!combo) {
        QTest::keyClick(filter, Qt::Key_Space);
        return;
    }
    const Qt::Key key = combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up;
    if (combo->view()->isVisible()) {
        QTest::keyClick(combo->view(), key);
        QTest::keyClick(combo->view(), Qt::Key_Return);
    } else {
        QTest::keyClick(combo, key);
    }
}

}  // namespace

TEST_F(ReportFilterFocusTest, AChoiceWithTheKeysQueriesAndTheFocusStaysOnTheFilter) {
    const Case cases[] = {
        {"매출현황", [] { return opened<FrmRPT_sales>(1); },
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_sales*>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return std::pair<QWidget*, SpreadGrid*>{w->cmbProdVat, w->sp1List};
         }},
        {"매출현황 탭", [] { return opened<FrmRPT_sales>(1); },
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_sales*>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return std::pair<QWidget*, SpreadGrid*>{w->SSTab1, w->grid(1)};
         }},
        salesOption("cmb3SUMType", 2, [](FrmRPT_sales* w) -> QWidget* { return w->cmb3SUMType; }),
        salesOption("cmb3Sort", 2, [](FrmRPT_sales* w) -> QWidget* { return w->cmb3Sort; }),
        salesOption("cmb4SumType", 3, [](FrmRPT_sales* w) -> QWidget* { return w->cmb4SumType; }),
        salesOption("chkHideSaleStop", 3, [](FrmRPT_sales* w) -> QWidget* { return w->chkHideSaleStop; }),
        salesOption("cmb5SumType", 4, [](FrmRPT_sales* w) -> QWidget* { return w->cmb5SumType; }),
        salesOption("cmb5Sort", 4, [](FrmRPT_sales* w) -> QWidget* { return w->cmb5Sort; }),
        salesOption("chkAddVat", 4, [](FrmRPT_sales* w) -> QWidget* { return w->chkAddVat; }),
        salesOption("chkSum", 5, [](FrmRPT_sales* w) -> QWidget* { return w->chkSum; }),
        salesOption("opt6Sort", 5, [](FrmRPT_sales* w) { return checkedOf(w->opt6Sort); }),
        salesOption("opt7Sort", 6, [](FrmRPT_sales* w) { return checkedOf(w->opt7Sort); }),
        salesOption("opt8Sort", 7, [](FrmRPT_sales* w) { return checkedOf(w->opt8Sort); }),
        {"납품현황", [] { return opened<FrmRPT_Deliver>(1); },
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_Deliver*>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return std::pair<QWidget*, SpreadGrid*>{w->cmbProdVat, w->sp1List};
         }},
        {"거래처원장", [] { return opened<FrmRPT_ledger>(1); },
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_ledger*>(f);
             setMarch(w->hmDate);
             w->fbCust->FindName(QStringLiteral("K1"));
             return std::pair<QWidget*, SpreadGrid*>{w->cmbOrderBy, w->spList};
         }},
        {"입금현황", [] { return opened<FrmRPT_recv_cust>(1); },
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_recv_cust*>(f);
             setMarch(w->hmDate);
             return std::pair<QWidget*, SpreadGrid*>{w->cboType, w->spList};
         }},
        {"미수금현황", [] { return opened<FrmRPT_baln>(1); },
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_baln*>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return std::pair<QWidget*, SpreadGrid*>{w->cmbOrderBy, w->spList};
         }},
        {"현금출납장", made<FrmRPT_cashbook>,
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_cashbook*>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return std::pair<QWidget*, SpreadGrid*>{w->cmbGubun, w->spList};
         }},
        {"무거래 거래처", made<FrmRPT_NoSaleList>,
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_NoSaleList*>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return std::pair<QWidget*, SpreadGrid*>{w->cboGroup, w->spList};
         }},
        {"재고현황", made<FrmRPT_InvnFast>,
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_InvnFast*>(f);
             w->hcmbBPlace->setListIndex(0);
             return std::pair<QWidget*, SpreadGrid*>{w->chkViewNoP, w->spList};
         }},
        {"적정재고현황", made<FrmRPT_safeInvn>,
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_safeInvn*>(f);
             w->hcmbBPlace->setListIndex(0);
             return std::pair<QWidget*, SpreadGrid*>{w->cboMode, w->spList};
         }},
        {"금일재고현황", made<FrmRPT_todayInvn>,
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_todayInvn*>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             w->hcmbSHouse->setListIndex(0);
             return std::pair<QWidget*, SpreadGrid*>{w->cmbPCls->cmbMain(), w->spList};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        std::unique_ptr<ReportFrame> w = c.make();
        ASSERT_TRUE(showActive(w.get()));
        const auto shown = c.prepare(w.get());
        QWidget* filter = shown.first;
        SpreadGrid* grid = shown.second;
        ASSERT_TRUE(filter && grid);
        grid->setMaxRows(0);
        filter->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([filter] { return filter->hasFocus(); }, kModalTimeoutMs));
        QApplication::processEvents();  // a combo that drops its list on entry has done so
        const int before = stateOf(filter);
        chooseWithKeys(filter);
        QApplication::processEvents();
        EXPECT_NE(stateOf(filter), before);
        EXPECT_GT(grid->maxRows(), 0) << "the choice queried";
        EXPECT_TRUE(focusOnFilter(filter));
        const int col = grid->activeCol();
        if (qobject_cast<QCheckBox*>(filter)) {
            // the box's own key acts on it again
            grid->setMaxRows(0);
            QTest::keyClick(filter, Qt::Key_Space);
            EXPECT_EQ(stateOf(filter), before);
            EXPECT_GT(grid->maxRows(), 0) << "the second choice queried";
            EXPECT_TRUE(filter->hasFocus());
        } else {
            // the arrow keys go to the filters (the next tab), not to the grid's cells
            for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
                QTest::keyClick(QApplication::focusWidget(), key);
                QApplication::processEvents();
                EXPECT_FALSE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
            }
            if (auto* bar = qobject_cast<QTabBar*>(filter)) {
                EXPECT_EQ(bar->currentIndex(), before + 1) << "Right and Left moved between the tabs";
                EXPECT_TRUE(bar->hasFocus());
            }
        }
        EXPECT_EQ(grid->activeCol(), col);
        w.reset();
    }
}

// The keys that go to a filter of the search (Shift+F3, Ctrl+F3) mark it as one reached with Tab.
TEST_F(ReportFilterFocusTest, TheFilterAKeyGoesToIsMarked) {
    struct Case {
        const char* key;
        std::function<std::unique_ptr<ReportFrame>()> make;
        std::function<QWidget*(ReportFrame*)> target;
        QKeyCombination combination;
    };
    const Case cases[] = {
        {"무거래 거래처 Shift+F3", made<FrmRPT_NoSaleList>,
         [](ReportFrame* f) -> QWidget* { return static_cast<FrmRPT_NoSaleList*>(f)->cmbFindKey->cmbMain(); },
         Qt::SHIFT | Qt::Key_F3},
        {"무거래 거래처 Ctrl+F3", made<FrmRPT_NoSaleList>,
         [](ReportFrame* f) -> QWidget* { return static_cast<FrmRPT_NoSaleList*>(f)->cmbFindOP->cmbMain(); },
         Qt::CTRL | Qt::Key_F3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<ReportFrame> w = c.make();
        ASSERT_TRUE(showActive(w.get()));
        QWidget* to = c.target(w.get());
        w->spList->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->spList->hasFocus(); }, kModalTimeoutMs));
        const QImage unmarked = to->grab().toImage();
        QTest::keyClick(w->spList, c.combination.key(), c.combination.keyboardModifiers());
        ASSERT_TRUE(QTest::qWaitFor([&] { return to->hasFocus(); }, kModalTimeoutMs));
        EXPECT_NE(to->grab().toImage(), unmarked) << "no focus mark";
        w.reset();
    }
}

// A click on the other button of a sort pair queries, and the focus stays on the pair (not on the
// grid), as with the keys.
TEST_F(ReportFilterFocusTest, AClickOnASortButtonQueriesAndTheFocusStaysOnThePair) {
    const Case cases[] = {
        salesOption("opt6Sort", 5, [](FrmRPT_sales* w) { return checkedOf(w->opt6Sort); }),
        salesOption("opt7Sort", 6, [](FrmRPT_sales* w) { return checkedOf(w->opt7Sort); }),
        salesOption("opt8Sort", 7, [](FrmRPT_sales* w) { return checkedOf(w->opt8Sort); }),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        std::unique_ptr<ReportFrame> w = c.make();
        ASSERT_TRUE(showActive(w.get()));
        const auto shown = c.prepare(w.get());
        auto* checked = qobject_cast<QRadioButton*>(shown.first);
        SpreadGrid* grid = shown.second;
        ASSERT_TRUE(checked && grid);
        QRadioButton* other = nullptr;
        for (QRadioButton* b :
             checked->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (b != checked) other = b;
        ASSERT_TRUE(other);
        grid->setMaxRows(0);
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(6, other->height() / 2));
        QApplication::processEvents();
        EXPECT_TRUE(other->isChecked());
        EXPECT_GT(grid->maxRows(), 0) << "the click queried";
        EXPECT_EQ(QApplication::focusWidget(), other);
        EXPECT_FALSE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
        w.reset();
    }
}
