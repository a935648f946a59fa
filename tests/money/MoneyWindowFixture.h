#pragma once
// The money windows on the fixture's database, used as a person uses them.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "MoneyFixture.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "master/customers/CustomerWindows.h"
#include "money/FrmSlip_recv.h"
#include "money/MoneyWindows.h"
#include "support/ModalAnswer.h"
#include "support/WindowActions.h"

struct MoneyWindowTest : MoneyTest, WindowActions {
    void SetUp() override {
        MoneyTest::SetUp();
        registerCustomerWindows();
        registerMoneyWindows();
    }
    void TearDown() override {
        closeOpenWindows();
        MoneyTest::TearDown();
    }
    static void typeInto(HCText* f, const QString& text) {
        f->txtBox()->setFocus();
        f->txtBox()->selectAll();
        typeText(text);
    }
    static QString panel(const QLabel* l) { return l->text().trimmed(); }
    // A receipt of 50,000 for B00001 saved with F2 in a window of its own, and w opened on it for
    // a change; code is the receipt's.
    static void openStoredReceipt(FrmSlip_recv& w, qint64& code) {
        {
            FrmSlip_recv first;
            first.SetFormMode(1, 1, QStringLiteral("B00001"));
            ASSERT_TRUE(showActive(&first));
            typeInto(first.htAmount, QStringLiteral("50000"));
            press(Qt::Key_F2);
        }
        code = count(QStringLiteral("SELECT code FROM receive"));
        w.SetFormMode(2, 1, QString::number(code));
        ASSERT_TRUE(showActive(&w));
        ASSERT_EQ(w.mode(), 2);
    }
    // chosen in the list and the list left with Enter, which lays the window out for the kind
    static void chooseKind(QComboBox* c, const QString& caption) {
        c->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([c] { return c->hasFocus(); }, kModalTimeoutMs));
        c->setCurrentIndex(c->findText(caption));
        QTest::keyClick(c, Qt::Key_Return);
        ASSERT_FALSE(c->hasFocus());
        QApplication::processEvents();
    }
};
