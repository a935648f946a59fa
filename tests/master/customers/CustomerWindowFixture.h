/*
 * Gives tests a customer window to drive with mouse clicks and key presses. open() builds a fresh
 * FrmCust_save in w, sets its mode before showing it and waits until it is active, because typed
 * keys go to the focused box. TearDown destroys the window before the base fixture is torn down.
 */
#pragma once
// The customer windows as a person uses them: typing into the focused box, Enter, F2, clicks.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "CustomerFixture.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "master/customers/CustomerWindows.h"
#include "master/customers/FrmCust_save.h"

struct CustomerWindowTest : CustomerTest {
    std::unique_ptr<FrmCust_save> w;
    const QString saved = QStringLiteral("자료가 저장되었습니다.");

    void SetUp() override {
        CustomerTest::SetUp();
        registerCustomerWindows();
    }
    void TearDown() override {
        w.reset();
        CustomerTest::TearDown();
    }
    FrmCust_save* open(int mode, const QString& param = QString(), const QVariantMap& extra = {}) {
        w = std::make_unique<FrmCust_save>();
        w->SetFormMode(mode, nullptr, param, extra);
        w->show();
        w->activateWindow();
        // EXPECT, since gtest's ASSERT macros compile only in functions returning void; a failed
        // wait is recorded and the pointer still returned.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        settle();
        return w.get();
    }
    HCText* box(CustField f) const { return w->field(f); }
    // Clicks into the box, selects what it holds and types over it.
    static void typeInto(HCText* f, const QString& text) {
        QTest::mouseClick(f->txtBox(), Qt::LeftButton);
        f->txtBox()->selectAll();
        typeText(text);
    }
    static void enter() { press(Qt::Key_Return); }
    static void f2() { press(Qt::Key_F2); }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    QString text(CustField f) const { return box(f)->text(); }
    // The column name is concatenated because SQL binds only values; code goes in as a parameter.
    static QVariant column(const QString& code, const char* column) {
        return value(QStringLiteral("SELECT ") + QLatin1String(column) +
                         QStringLiteral(" FROM customer WHERE code = ?"),
                     {code});
    }
};
