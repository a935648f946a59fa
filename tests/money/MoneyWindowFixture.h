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
