/*
 * Prepares a database with two incentive levels and three products of one class, then lets tests
 * fill in prices and incentive rows and work the incentive window's grid. The helpers write
 * straight to the main database, bypassing the window, so rows have to be in place before the
 * window queries them. Tests read results back either from the grid, by product code, or from the
 * stored incentive row. All helpers rely on the database that the base fixture sets up first.
 */
#pragma once
// Products with prices in two offices and two incentive levels, for the incentive windows.
#include <QComboBox>
#include <QLineEdit>

#include "ProductListFixture.h"
#include "grid/SpreadGrid.h"
#include "master/products/FrmProd_MBonus.h"
#include "support/GridMouse.h"
#include "support/GridTyping.h"

struct IncentiveTest : ProdListTest {
    using W = FrmProd_MBonus;
    static constexpr int kGold = W::CFirstLevel;        // level 2 "골드"
    // The columns of level 3 begin five after those of level 2, so the same offset reaches the
    // same figure in both.
    static constexpr int kSilver = W::CFirstLevel + 5;  // level 3 "실버"

    void SetUp() override {
        ProdListTest::SetUp();
        mainDb().execScript(QStringLiteral(
            "INSERT INTO bonus_list (code, ocode, name) VALUES (2, 1, '골드'), (3, 1, '실버');"));
        addProduct(QStringLiteral("P00001"), QStringLiteral("가위"), QStringLiteral("0003"));
        addProduct(QStringLiteral("P00002"), QStringLiteral("나사"), QStringLiteral("0003"));
        addProduct(QStringLiteral("P00003"), QStringLiteral("다리미"), QStringLiteral("0003"));
    }
    // Updates an existing row, so the product must have been added before. Sale and base prices
    // left out are written as 0, not kept.
    static void prices(const QString& code, double buy, double sale = 0, double base = 0, int office = 1) {
        mainDb().exec(QStringLiteral("UPDATE product_d SET buyprice = ?, saleprice = ?, baseprice = ? WHERE "
                                     "pcode = ? AND ocode = ?"),
                      {buy, sale, base, code, office});
    }
    static void bonus(const QString& code, int level, double price, int method, int office = 1) {
        mainDb().exec(
            QStringLiteral(
                "INSERT INTO multy_bonus (ocode, part, pcode, pseq, price, pricetype, bigo, lastmodify)"
                " VALUES (?, 1, ?, ?, ?, ?, '', '2026-01-01 00:00:00')"),
            {office, code, level, price, method});
    }
    // The column name is put into the SQL text because a name cannot be bound as a parameter; the
    // other values are bound.
    static QVariant stored(const QString& column, const QString& code, int level, int office = 1) {
        return mainDb().scalar(
            QStringLiteral(
                "SELECT %1 FROM multy_bonus WHERE pcode = ? AND pseq = ? AND ocode = ? AND part = 1")
                .arg(column),
            {code, level, office});
    }
    std::unique_ptr<W> open() {
        auto w = std::make_unique<W>();
        show(*w);
        QApplication::processEvents();
        return w;
    }
    static int rowOf(const SpreadGrid& g, const QString& code) {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.getText(W::CCode, r) == code) return r;
        // Grid rows count from 1, so 0 tells the caller that the product is not listed.
        return 0;
    }
    static void click(SpreadGrid& g, int col, int row) {
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, gridCellRect(g, col, row).center());
        QApplication::processEvents();
    }
    // Opens the drop-down cell, chooses the item and presses Enter.
    static void chooseCell(SpreadGrid& g, int col, int row, int index) {
        g.setFocus();
        g.setActiveCell(col, row);
        g.startEdit();
        QApplication::processEvents();
        // The grid may hold several combo boxes, so the visible one is taken as the open editor.
        QComboBox* editor = nullptr;
        for (QComboBox* c : g.findChildren<QComboBox*>())
            if (c->isVisible()) editor = c;
        // A failed ASSERT leaves just this helper; the calling test runs on unless it checks for a
        // fatal failure itself.
        ASSERT_NE(editor, nullptr);
        editor->setCurrentIndex(index);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
};
