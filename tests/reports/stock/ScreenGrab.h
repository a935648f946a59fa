#pragma once
// A window shown at the screen's corner and saved as a PNG of its frame.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

inline bool grabWindowPng(QWidget* w, const QString& file) {
    w->move(0, 0);
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) return false;
    w->repaint();
    const QRect f = w->frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, f.x(), f.y(), f.width(), f.height())
        .save(file, "PNG");
}
