#pragma once
// The cash book window on the money database, with accounts, a second office and the account
// picker registered; the grid driven by keys and clicks.
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "MoneyWindowFixture.h"
#include "controls/HCTerm.h"
#include "grid/SpreadGrid.h"
#include "master/offices/OfficeWindows.h"
#include "money/CashBookStore.h"
#include "money/FrmSlip_inout.h"
#include "support/GridMouse.h"

struct CashBookWindowTest : MoneyWindowTest {
    using W = FrmSlip_inout;
    std::unique_ptr<W> w;

    void SetUp() override {
        MoneyWindowTest::SetUp();
        registerOfficeWindows();
        mainDb().exec(QStringLiteral("UPDATE office SET compname = '본점' WHERE code = 1"));
        mainDb().exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '지점')"));
        for (const auto& [name, section] :
             {std::pair{"식대", 1}, std::pair{"교통비", 1}, std::pair{"잡수입", 0}, std::pair{"이자수입", 0}})
            mainDb().exec(QStringLiteral("INSERT INTO accounts (name, section) VALUES (?, ?)"),
                          {QString::fromUtf8(name), section});
    }
    void TearDown() override {
        w.reset();
        MoneyWindowTest::TearDown();
    }
    static qint64 addRow(const QString& date, const QString& account, double income, double outlay,
                         int office = 1, const QString& detail = QString()) {
        CashBookRecord r;
        r.ocode = office;
        r.sdate = date;
        r.acntname = account;
        r.detail = detail;
        r.income = income;
        r.outlay = outlay;
        r.regucode = QStringLiteral("00");
        return CashBookStore(mainDb()).insert(r).saved->code;
    }
    // Opens the window and lists the period.
    void open(const QString& from = QStringLiteral("2026-03-01"),
              const QString& to = QStringLiteral("2026-03-31")) {
        w = std::make_unique<W>();
        ASSERT_TRUE(showActive(w.get()));
        w->hmDate->setText1(from);
        w->hmDate->setText2(to);
        click(w->btnQuery);
        settle();
    }
    SpreadGrid& grid() { return *w->spList; }
    int entryRow() { return grid().maxRows(); }
    QString text(int col, int row) { return grid().getText(col, row); }
    double number(int col, int row) { return grid().getNumber(col, row); }
    QWidget* keyTarget() {
        // the open editor: the one of a cell left a moment ago is hidden, not yet deleted
        if (grid().isEditing())
            for (QLineEdit* e : grid().viewport()->findChildren<QLineEdit*>())
                if (e->isVisible()) return e;
        return &grid();
    }
    // Types into the open cell editor (or the grid), as characters.
    void type(const QString& s) {
        for (QChar c : s) {
            QWidget* t = keyTarget();
            const Qt::Key k =
                c.unicode() < 128 ? Qt::Key(QTest::asciiToKey(char(c.unicode()))) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, t, k, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, t, k, QString(c), Qt::NoModifier);
        }
    }
    void key(Qt::Key k) {
        QTest::keyClick(keyTarget(), k);
        settle();
    }
    void enter() { key(Qt::Key_Return); }
    // A click on the cell, as the user moves the active cell.
    void clickCell(int col, int row) {
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, gridCellRect(grid(), col, row).center());
        settle();
    }
    bool at(int col, int row) { return grid().activeCol() == col && grid().activeRow() == row; }
};
