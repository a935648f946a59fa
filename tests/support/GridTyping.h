#pragma once
// Typing into a grid cell as a person does.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "grid/SpreadGrid.h"

// The grid's open line editor, or nullptr.
inline QWidget* lineEditorOf(SpreadGrid& g) {
    for (QLineEdit* e : g.findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

// Selects the cell, types over it (Latin characters) and presses Enter.
inline void typeCell(SpreadGrid& g, int col, int row, const QString& text) {
    g.setFocus();
    g.setActiveCell(col, row);
    QApplication::processEvents();
    for (QChar ch : text) {
        QWidget* target = g.isEditing() && lineEditorOf(g) ? lineEditorOf(g) : static_cast<QWidget*>(&g);
        QTest::keyClick(target, ch.toLatin1());
    }
    QTest::keyClick(g.isEditing() && lineEditorOf(g) ? lineEditorOf(g) : static_cast<QWidget*>(&g),
                    Qt::Key_Return);
    QApplication::processEvents();
}
