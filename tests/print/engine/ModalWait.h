#pragma once
// Answering a modal dialog: the callback runs once the dialog of type T is up and active (the
// wait has a limit and fails the test when it passes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

template <class T>
void whenModal(std::function<void(T*)> answer) {
    QTimer::singleShot(0, [answer] {
        T* w = nullptr;
        const bool up = QTest::qWaitFor(
            [&] {
                w = qobject_cast<T*>(QApplication::activeModalWidget());
                return w && w->isActiveWindow();
            },
            10000);
        if (!up) {
            ADD_FAILURE() << "the dialog did not open";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        answer(w);
    });
}
