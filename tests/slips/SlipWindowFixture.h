#pragma once
// The slip window on the slip database, shown and active, with the customer and person
// pickers registered; the usage tip is already answered unless a test asks for it.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "SlipFixture.h"
#include "common/Settings.h"
#include "controls/Typing.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadGrid.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipWindows.h"
#include "support/CustomerChoice.h"
#include "support/LineGridTyping.h"

struct SlipWindowTest : SlipTest {
    std::unique_ptr<FrmSlip_sale> w;

    void SetUp() override {
        SlipTest::SetUp();
        registerCustomerWindows();
        registerOfficeWindows();
        registerSlipWindows();
        appState().options.useDeliveryCar.set(false);
        saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
    }
    void TearDown() override {
        w.reset();
        SlipTest::TearDown();
    }
    // A freshly loaded window for the side, optionally at a date, shown and active.
    void open(int side, const QString& date = QString(), const QString& code = QString(),
              const QString& name = QString()) {
        w.reset();
        w = std::make_unique<FrmSlip_sale>();
        w->InitForm(side, code, name, date, QString());
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        settle();
    }
    // Types a customer's name into the customer box and presses Enter.
    void chooseCustomer(const QString& word) { chooseCustomerIn(*w->fbCust, word); }
    SpreadGrid& grid() { return *w->spList; }
    QString text(int col, int row) { return w->spList->getText(col, row); }
    double sum(int col, int row) { return w->spSum->getNumber(col, row); }
    QString sumText(int col, int row) { return w->spSum->getText(col, row); }
    LineGridTyping typing() { return {grid()}; }
    // Keys to the grid's editor when one is open, else to the grid.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { typing().key(k, m); }
    void typeInGrid(const QString& s) { typing().type(s); }
};
