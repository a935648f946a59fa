/*
 * Drives a shown FrmTax_buy with key and mouse events, over the data the base fixture prepares.
 * SetUp leaves the window unbuilt, so a test calls open() first, then query() to press F5, and
 * only then reads or clicks the grid. The grid helpers count columns and rows from 1 and need w to
 * be set.
 */
#pragma once
// The purchase invoice window on the purchase fixture, used as a person uses it.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "PurchaseTaxFixture.h"
#include "controls/DateControls.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "grid/SpreadGrid.h"
#include "support/ModalAnswer.h"
#include "taxinvoice/purchase/FrmTax_buy.h"
#include "taxinvoice/purchase/PurchaseTaxGrid.h"

struct PurchaseWindowTest : PurchaseTaxTest {
    std::unique_ptr<FrmTax_buy> w;

    void SetUp() override {
        PurchaseTaxTest::SetUp();
        purchases();
    }
    // The form is destroyed before the base teardown, so it never outlives what the base fixture
    // set up.
    void TearDown() override {
        closeOpenWindows();
        w.reset();
        PurchaseTaxTest::TearDown();
    }
    void open() {
        w = std::make_unique<FrmTax_buy>();
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-31"));
        w->hdDate->setText(QStringLiteral("2026-03-31"));
        w->show();
        w->activateWindow();
        // A failed ASSERT here returns from open() only; the calling test runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    // Model indexes count from 0, so cell(1, 1) is index(0, 0). The rectangle is in viewport
    // coordinates, which is why the click helpers call showCell first and send the event to the
    // viewport.
    QRect cell(int col, int row) { return g().visualRect(g().model()->index(row - 1, col - 1)); }
    void dblClickCell(int c, int row) {
        g().showCell(c, row, 0);
        QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, cell(c, row).center());
    }
    void clickCell(int c, int row) {
        g().showCell(c, row, 0);
        QTest::mouseClick(g().viewport(), Qt::LeftButton, {}, cell(c, row).center());
    }
    QString text(int c, int row) { return g().getText(c, row); }
    QStringList column(int c) {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r) out << text(c, r);
        return out;
    }
    // Row numbers as text: with rows 1 and 3 ticked the result is "1", "3".
    QStringList marked() {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r)
            if (text(buycol::Mark, r) == QLatin1String("1")) out << QString::number(r);
        return out;
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};
