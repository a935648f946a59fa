#pragma once
// Typing into the focused widget as a person would, for the control tests.
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "support/ModalAnswer.h"

inline QWidget* focused() { return QApplication::focusWidget(); }

// Types each character into whatever has the focus at that moment.
inline void typeText(const QString& s) {
    for (QChar c : s) {
        QWidget* w = focused();
        if (!w) return;
        const Qt::Key k = c.unicode() < 128 ? Qt::Key(QTest::asciiToKey(char(c.unicode()))) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, w, k, QString(c), Qt::NoModifier);
        if (QWidget* w2 = focused()) QTest::sendKeyEvent(QTest::Release, w2, k, QString(c), Qt::NoModifier);
    }
}

inline void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    if (QWidget* w = focused()) QTest::keyClick(w, k, m);
}

// A window holding the controls of a test, laid out top to bottom and shown active.
struct TestForm : QWidget {
    QVBoxLayout* layout = new QVBoxLayout(this);
    template <class W>
    W* add(W* w) {
        layout->addWidget(w);
        return w;
    }
    bool showActive() {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
};

// Lets queued work (focus checks after a click) run.
inline void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}
