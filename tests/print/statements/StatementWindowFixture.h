/*
 * Drives a statement window through mouse and key events and reads the outcome back as text from
 * its grid. A test calls open() first, because the other helpers work on the window held in w,
 * then sets options, calls query() and compares column(), ticked() or count(). Columns and rows
 * count from 1 as in the grid's own calls, and cell() turns them into the model's zero-based
 * index.
 */
#pragma once
// The statement window on the fixture's database, used as a person uses it.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "StatementFixture.h"
#include "controls/HCTerm.h"
#include "grid/SpreadGrid.h"
#include "print/statements/FrmPrn_sale.h"
#include "support/GridMouse.h"
#include "support/ModalAnswer.h"

struct StatementWindowTest : StatementTest {
    std::unique_ptr<FrmPrn_sale> w;

    void TearDown() override {
        // The window is destroyed before the base TearDown runs, so it is gone when the base
        // fixture takes down its own state.
        closeOpenWindows();
        w.reset();
        StatementTest::TearDown();
    }
    // A fresh window shown and active, its period March.
    void open(bool buyMode = false) {
        w = std::make_unique<FrmPrn_sale>();
        if (buyMode) w->SetBuyMode();
        w->show();
        w->activateWindow();
        // A failed assertion here leaves open() only; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-31"));
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    // The rectangle is in viewport coordinates, so clicks go to viewport() and not to the grid
    // itself. Column 3, row 2 becomes model index (1, 2).
    QRect cell(int col, int row) { return g().visualRect(g().model()->index(row - 1, col - 1)); }
    void clickCell(int col, int row) {
        QTest::mouseClick(g().viewport(), Qt::LeftButton, {}, cell(col, row).center());
    }
    void dblClickCell(int col, int row) {
        QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, cell(col, row).center());
    }
    // A drag with the left button from one cell to another.
    void drag(int col, int row, int col2, int row2) { dragCells(g(), col, row, col2, row2); }
    QString text(stmt::Col c, int row) { return g().getText(stmt::col(c), row); }
    QStringList column(stmt::Col c) {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r) out << text(c, r);
        return out;
    }
    QStringList ticked() {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r)
            if (text(stmt::Col::Mark, r) == QLatin1String("1")) out << QString::number(r);
        return out;
    }
    QString count() const { return w->lblCountRec->text(); }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};
