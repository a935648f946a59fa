#pragma once
// Typing into a line grid as a person does: keys go to the open editor of the active cell, or
// to the grid when none is open; a cell is typed over and left with Enter.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "grid/SpreadGrid.h"

struct LineGridTyping {
    SpreadGrid& g;

    // Lets queued work (the editor's commit, moves after Enter) run.
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // The open editor of the active cell (closed editors linger until deleted), or nullptr.
    QWidget* editor() const { return g.isEditing() ? g.indexWidget(g.currentIndex()) : nullptr; }
    QLineEdit* lineEditor() const { return qobject_cast<QLineEdit*>(editor()); }
    QWidget* target() const {
        QWidget* e = editor();
        return e ? e : static_cast<QWidget*>(&g);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const {
        QTest::keyClick(target(), k, m);
        settle();
    }
    // Each character as a key of its own (Korean ones too), without Enter.
    void type(const QString& text) const {
        for (QChar c : text) {
            const Qt::Key k =
                c.unicode() < 128 ? Qt::Key(QTest::asciiToKey(char(c.unicode()))) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, target(), k, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target(), k, QString(c), Qt::NoModifier);
        }
        settle();
    }
    // Types the text over the active cell and presses Enter.
    void retype(const QString& text) const {
        if (!g.isEditing()) g.startEdit();
        if (QLineEdit* e = lineEditor()) e->selectAll();
        type(text);
        key(Qt::Key_Return);
    }
    // Goes to the cell, types the text over it and presses Enter.
    void edit(int col, int row, const QString& text) const {
        g.setFocus();
        g.setActiveCell(col, row);
        settle();
        retype(text);
    }
};
