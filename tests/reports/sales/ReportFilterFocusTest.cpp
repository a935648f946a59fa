// A choice made with the keys in a report's filter combo runs the query and leaves the focus,
// and with it the arrow keys, on the combo: every report that queries on such a change.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <memory>

#include "SalesFixture.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/ReportDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadLayout.h"
#include "reports/ledger/FrmRPT_ledger.h"
#include "reports/money/FrmRPT_recv_cust.h"
#include "reports/other/FrmRPT_Deliver.h"
#include "reports/sales/FrmRPT_sales.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/WindowActions.h"

namespace {

struct ReportFilterFocusTest : SalesBooksTest, WindowActions {
    RecordingPresenter rec;

    void SetUp() override {
        SalesBooksTest::SetUp();
        ASSERT_TRUE(createRPTFile(appState().dbFolder));
        appState().options.officeCount.set(2);
        installSpreadLayoutLoader();
        exec(
            QStringLiteral("INSERT INTO receive (code, ocode, ccode, dealdate, amount, dc, type, charge, "
                           "regucode) VALUES (1, 1, 'K1', '2026-03-05', 5000, 0, 1, '01', '01')"));
    }
    void TearDown() override {
        closeOpenWindows();
        closeRPTFile();
        SalesBooksTest::TearDown();
    }
};

void setMarch(HCTerm* t) {
    t->setText1(QStringLiteral("2026-03-01"));
    t->setText2(QStringLiteral("2026-03-31"));
}

template <class W>
std::unique_ptr<ReportFrame> opened(int side) {
    auto w = std::make_unique<W>();
    w->InitForm(side);
    return w;
}

struct Case {
    const char* report;
    std::function<std::unique_ptr<ReportFrame>()> make;
    // after it is shown: the period and what the list needs; answers the combo and the grid
    std::function<std::pair<QComboBox*, SpreadGrid*>(ReportFrame*)> prepare;
};

}  // namespace

TEST_F(ReportFilterFocusTest, AChoiceWithTheKeysQueriesAndTheFocusStaysOnTheCombo) {
    const Case cases[] = {
        {"매출현황", [] { return opened<FrmRPT_sales>(1); },
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_sales*>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return std::pair{w->cmbProdVat, w->sp1List};
         }},
        {"납품현황", [] { return opened<FrmRPT_Deliver>(1); },
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_Deliver*>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return std::pair{w->cmbProdVat, w->sp1List};
         }},
        {"거래처원장", [] { return opened<FrmRPT_ledger>(1); },
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_ledger*>(f);
             setMarch(w->hmDate);
             w->fbCust->FindName(QStringLiteral("K1"));
             return std::pair{w->cmbOrderBy, w->spList};
         }},
        {"입금현황", [] { return opened<FrmRPT_recv_cust>(1); },
         [](ReportFrame* f) {
             auto* w = static_cast<FrmRPT_recv_cust*>(f);
             setMarch(w->hmDate);
             return std::pair{w->cboType, w->spList};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        std::unique_ptr<ReportFrame> w = c.make();
        ASSERT_TRUE(showActive(w.get()));
        const auto shown = c.prepare(w.get());
        QComboBox* combo = shown.first;
        SpreadGrid* grid = shown.second;
        ASSERT_TRUE(combo && grid);
        grid->setMaxRows(0);
        combo->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->hasFocus(); }, kModalTimeoutMs));
        QApplication::processEvents();  // a combo that drops its list on entry has done so
        const int before = combo->currentIndex();
        // the next entry, or the one before the last
        const Qt::Key key = before + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up;
        if (combo->view()->isVisible()) {
            QTest::keyClick(combo->view(), key);
            QTest::keyClick(combo->view(), Qt::Key_Return);
        } else {
            QTest::keyClick(combo, key);
        }
        QApplication::processEvents();
        EXPECT_NE(combo->currentIndex(), before);
        EXPECT_GT(grid->maxRows(), 0) << "the choice queried";
        EXPECT_TRUE(combo->hasFocus());
        // the arrow keys go to the filters, not to the grid's cells
        const int col = grid->activeCol();
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_FALSE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
        }
        EXPECT_EQ(grid->activeCol(), col);
        w.reset();
    }
}
