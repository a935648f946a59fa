/*
 * Opens the daily stock report with the period set to March 2026 and the office choice set to code
 * 0, then drives it by key and mouse. Cells are read through the report's own column enum. A test
 * calls open() first, because the helpers that touch the grid dereference the window it creates,
 * and then query() to fill it.
 */
#pragma once
// The daily stock report window on the fixture's books.
#include <QCheckBox>
#include <QPushButton>
#include <memory>

#include "StockWindowFixture.h"
#include "reports/stock/FrmRPT_invn.h"
#include "support/GridMouse.h"

struct InvnWindowTest : StockWindowTest {
    using Col = FrmRPT_invn::Col;
    std::unique_ptr<FrmRPT_invn> w;

    void TearDown() override {
        // The window goes first, since the base's TearDown closes the databases.
        w.reset();
        StockWindowTest::TearDown();
    }
    void open() {
        w = std::make_unique<FrmRPT_invn>();
        // A failed assertion leaves only open(); the calling test runs on.
        ASSERT_TRUE(showActive(w.get()));
        setPeriod(w->hmDate, "2026-03-01", "2026-03-31");
        choose(w->hcmbBPlace, 0);  // every office (the user's own is chosen at load)
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    static int c(Col col) { return int(col); }
    double at(Col col, int row) { return g().getNumber(c(col), row); }
    QString text(Col col, int row) { return g().getText(c(col), row); }
    QRect cell(Col col, int row) { return gridCellRect(g(), c(col), row); }
    void clickCell(Col col, int row) {
        QTest::mouseClick(g().viewport(), Qt::LeftButton, {}, cell(col, row).center());
    }
    void dblClickCell(Col col, int row) {
        QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, cell(col, row).center());
    }
    // The data row of a product and storehouse (and cost), -1 when none.
    int rowOf(const QString& pcode, int scode, double cost = -1) {
        // Rows count from 1. A tag in column 0 rules a row out, and a negative cost matches any
        // cost.
        for (int r = 1; r <= g().maxRows(); ++r)
            if (text(Col::Code, r) == pcode && int(at(Col::SCode, r)) == scode &&
                g().cellTag(0, r).isEmpty() && (cost < 0 || at(Col::Cost, r) == cost))
                return r;
        return -1;
    }
};
