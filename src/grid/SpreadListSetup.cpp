/*
 * Wires up the grids of list windows: it fills in columns and connects grid, combo box and
 * shortcut signals to the caller's functions. The form or context object given is the receiver of
 * each connection, so the connections end when it is destroyed. Functions passed in are copied
 * into the connections, and whatever they refer to must live as long.
 */
#include "grid/SpreadListSetup.h"

#include <QComboBox>
#include <QShortcut>
#include <QWidget>

#include "common/LayoutFile.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadMenu.h"

void setSpreadColumns(SpreadGrid& g, std::initializer_list<SpreadColumn> cols, int first) {
    // Four columns from first = 3 end at 6; the grid is widened to that but not narrowed.
    const int last = first + int(cols.size()) - 1;
    if (g.maxCols() < last) g.setMaxCols(last);
    int c = first;
    for (const SpreadColumn& col : cols) {
        g.setText(c, 0, QString::fromUtf8(col.header));
        g.setColWidth(c, col.width);
        ++c;
    }
}

void hideSpreadColumnInto(SpreadGrid& g, int col, int widthCol, bool hidden) {
    // Without this check a second call with the same state would move the width twice.
    if (g.colHidden(col) == hidden) return;
    g.setRedraw(false);
    const double w = g.colWidth(col);
    // With widths 10 for col and 20 for widthCol, hiding gives 30 and showing gives 20 again. This
    // needs colWidth to report the same width for a hidden column; the result stays at 1 or more.
    g.setColWidth(widthCol, qMax(1.0, g.colWidth(widthCol) + (hidden ? w : -w)));
    g.setColHidden(col, hidden);
    g.setRedraw(true);
}

void connectSpreadListGrid(QWidget* form, SpreadGrid& g, bool menu) {
    SpreadGrid* grid = &g;
    QObject::connect(grid, &SpreadGrid::colWidthChanged, form, [form, grid](int c1, int c2) {
        for (int c = c1; c <= c2; ++c)
            saveSpreadColWidth(form->objectName(), grid->objectName(), c, grid->colWidth(c));
    });
    if (menu)
        QObject::connect(grid, &SpreadGrid::rightClicked, form, [form, grid](int, int, const QPoint&) {
            showSpreadMenu(form, *grid, false, QString(), false, true);
        });
}

void connectRowChoice(QObject* context, SpreadGrid& g, const std::function<void()>& choose) {
    SpreadGrid* grid = &g;
    QObject::connect(grid, &SpreadGrid::dblClick, context, [choose](int, int row) {
        // Row 0 is the header, so a double-click there chooses nothing.
        if (row > 0) choose();
    });
    QObject::connect(grid, &SpreadGrid::keyDown, context, [grid, choose](SpreadKey& k) {
        if ((k.key == Qt::Key_Return || k.key == Qt::Key_Enter) && grid->activeRow() > 0) {
            k.consumed = true;
            choose();
        }
    });
}

void connectListOrder(QWidget* form, QComboBox* box, ListOrder list, const std::function<void()>& reload) {
    QObject::connect(box, &QComboBox::currentIndexChanged, form, [form, list, reload](int index) {
        // Filling the box or setting its index before the form shows also sends this signal, and
        // must neither save an order nor reload.
        if (!form->isVisible()) return;
        saveListOrder(list, index);
        reload();
    });
}

void addWindowKey(QWidget* form, const QKeySequence& key, std::function<void()> action) {
    auto* s = new QShortcut(key, form);
    // The key works while the focus is in the form or one of its child widgets, so two open
    // windows can use the same key.
    s->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(s, &QShortcut::activated, form, std::move(action));
}

void addListWindowKeys(QWidget* form, const ListWindowKeys& keys) {
    // The widget pointer is copied now and used at each key press, so the widget must be set
    // beforehand and outlive the shortcut.
    auto focus = [](QWidget* w) { return [w] { w->setFocus(); }; };
    addWindowKey(form, QKeySequence(Qt::Key_F3), focus(keys.findText));
    addWindowKey(form, QKeySequence(Qt::SHIFT | Qt::Key_F3), focus(keys.findKey));
    addWindowKey(form, QKeySequence(Qt::CTRL | Qt::Key_F3), focus(keys.findMode));
    addWindowKey(form, QKeySequence(Qt::Key_F5), keys.query);
    addWindowKey(form, QKeySequence(Qt::Key_F7), keys.print);
    addWindowKey(form, QKeySequence(Qt::Key_F8), keys.exportGrid);
}
