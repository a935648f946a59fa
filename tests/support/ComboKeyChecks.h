#pragma once
// The combo keys as a person meets them: Enter and Right move to the next control, Left to the
// previous one; a combo that drops its list on entry shows it when Tab brings the focus in.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "support/ModalAnswer.h"

// before: the control Left goes to (the one before the combo on the form).
inline void expectComboKeys(QComboBox* combo, QWidget* before, bool dropsList) {
    SCOPED_TRACE(combo->objectName().toStdString());
    ASSERT_TRUE(combo->isVisible());
    auto enter = [combo] {
        combo->setFocus(Qt::MouseFocusReason);
        return QTest::qWaitFor([combo] { return combo->hasFocus(); }, kModalTimeoutMs);
    };
    auto leaveWith = [&](Qt::Key key) -> QWidget* {
        if (!enter()) return nullptr;
        QTest::keyClick(combo, key);
        QWidget* now = QApplication::focusWidget();
        return now == combo || combo->isAncestorOf(now) ? nullptr : now;
    };
    QWidget* next = leaveWith(Qt::Key_Right);
    ASSERT_NE(next, nullptr) << "Right stays in the combo";
    EXPECT_EQ(leaveWith(Qt::Key_Return), next);
    ASSERT_NE(before, nullptr);
    QWidget* previous = leaveWith(Qt::Key_Left);
    ASSERT_NE(previous, nullptr) << "Left stays in the combo";
    EXPECT_TRUE(previous == before || before->isAncestorOf(previous))
        << "Left went to " << previous->objectName().toStdString() << " of "
        << (previous->parentWidget() ? previous->parentWidget()->objectName().toStdString() : "");
    // entering it with Tab from the control before it
    previous->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([previous] { return previous->hasFocus(); }, kModalTimeoutMs));
    combo->setFocus(Qt::TabFocusReason);
    if (dropsList) {
        EXPECT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }, kModalTimeoutMs));
        combo->hidePopup();
    } else {
        QApplication::processEvents();
        EXPECT_FALSE(combo->view()->isVisible());
    }
}
