#pragma once
// The analysis window on the books, used as a person uses it.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <memory>

#include "SalesFixture.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/ReportDb.h"
#include "grid/DealKindCells.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadLayout.h"
#include "reports/sales/FrmRPT_sales.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/WindowActions.h"

struct SalesWindowTest : SalesBooksTest, WindowActions {
    RecordingPresenter rec;
    std::unique_ptr<FrmRPT_sales> w;

    void SetUp() override {
        SalesBooksTest::SetUp();
        ASSERT_TRUE(createRPTFile(appState().dbFolder));
        appState().options.officeCount.set(2);
        installSpreadLayoutLoader();
    }
    void TearDown() override {
        w.reset();
        closeOpenWindows();
        closeRPTFile();
        SalesBooksTest::TearDown();
    }
    // The window of a side, shown, March and every office chosen.
    void open(int side = 1) {
        w = std::make_unique<FrmRPT_sales>();
        w->InitForm(side);
        ASSERT_TRUE(showActive(w.get()));
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-31"));
        w->hcmbBPlace->setListIndex(0);
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    // Chooses an entry as a person does: the combo's list, then the entry.
    static void choose(QComboBox* c, int index) {
        c->setFocus();
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    SpreadGrid& g() { return *w->sp1List; }
    double at(int col, int row) { return getSpreadCellValue(g(), col, row); }
    QString text(int col, int row) { return g().getText(col, row); }
    bool isSubtotal(int row) { return g().cellTag(0, row) == QLatin1String("subtot"); }
    // Per row: "S" for a subtotal, "T" for the last row, else the text of the column.
    QStringList shape(int col) {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r)
            out << (r == g().maxRows() ? QStringLiteral("T")
                    : isSubtotal(r)    ? QStringLiteral("S")
                                       : text(col, r));
        return out;
    }
    int floats() const {
        int n = 0;
        for (const auto& e : rec.entries) n += e.kind == QLatin1String("float");
        return n;
    }
};
