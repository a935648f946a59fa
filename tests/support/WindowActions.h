#pragma once
// What a window test does as a person would: show a window and wait until it is active, click a
// button, type a period, and read a grid's column back.
#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "controls/HCTerm.h"
#include "grid/SpreadGrid.h"

struct WindowActions {
    static bool showActive(QWidget* w) {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void setPeriod(HCTerm* t, const char* from, const char* to) {
        t->setText1(QLatin1String(from));
        t->setText2(QLatin1String(to));
    }
    // Rows 1 to the last of column col.
    static QStringList column(const SpreadGrid& g, int col) {
        QStringList out;
        for (int r = 1; r <= g.maxRows(); ++r) out << g.getText(col, r);
        return out;
    }
};
