#pragma once
// The tax invoice issuing window on the fixture's database, used as a person uses it.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "TaxFixture.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "grid/SpreadGrid.h"
#include "support/GridMouse.h"
#include "support/ModalAnswer.h"
#include "taxinvoice/issue/FrmPrn_tax.h"

struct TaxWindowTest : TaxTest {
    std::unique_ptr<FrmPrn_tax> w;

    void SetUp() override {
        TaxTest::SetUp();
        march();
    }
    void TearDown() override {
        closeOpenWindows();
        w.reset();
        TaxTest::TearDown();
    }
    // A fresh window shown and active, its period March.
    void open() {
        w = std::make_unique<FrmPrn_tax>();
        w->hmDate->setText1(QStringLiteral("2026-03-01"));
        w->hmDate->setText2(QStringLiteral("2026-03-31"));
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    QRect cell(int col, int row) { return g().visualRect(g().model()->index(row - 1, col - 1)); }
    void clickCell(tax::Col c, int row) {
        g().showCell(tax::col(c), row, 0);
        QTest::mouseClick(g().viewport(), Qt::LeftButton, {}, cell(tax::col(c), row).center());
    }
    void dblClickCell(tax::Col c, int row) {
        g().showCell(tax::col(c), row, 0);
        QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, cell(tax::col(c), row).center());
    }
    // A drag with the left button from one cell to another.
    void drag(tax::Col c, int row, int row2) { dragCells(g(), tax::col(c), row, tax::col(c), row2); }
    QString text(tax::Col c, int row) { return g().getText(tax::col(c), row); }
    QStringList column(tax::Col c) {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r) out << text(c, r);
        return out;
    }
    QStringList ticked() {
        QStringList out;
        for (int r = 1; r <= g().maxRows(); ++r)
            if (text(tax::Col::Mark, r) == QLatin1String("1")) out << QString::number(r);
        return out;
    }
    // The count of ticked rows in the header cell of the mark column.
    QString tickCount() { return g().getText(tax::col(tax::Col::Mark), 0); }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Types text over a cell of the grid and presses Enter.
    void typeInto(tax::Col c, int row, const QString& t) {
        g().setFocus();
        g().setActiveCell(tax::col(c), row);
        g().startEdit();
        auto* editor =
            qobject_cast<QLineEdit*>(g().indexWidget(g().model()->index(row - 1, tax::col(c) - 1)));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->insert(t);  // as an input method gives it
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
