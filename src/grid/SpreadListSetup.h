#pragma once
// Set-up shared by the grids of the list windows: column headers and widths, a
// column hidden into a neighbour's width, the grid menu and the stored column
// widths, choosing a row, the remembered order, and the window's own keys.
#include <QKeySequence>
#include <functional>
#include <initializer_list>

#include "common/ListOrder.h"

class QComboBox;
class QObject;
class QWidget;
class SpreadGrid;

struct SpreadColumn {
    const char* header;  // UTF-8
    double width;        // in characters
};

// Header texts and widths of the columns first, first + 1, ...
void setSpreadColumns(SpreadGrid& g, std::initializer_list<SpreadColumn> cols, int first = 1);

// Hides col and adds its width to widthCol, or shows it again and takes its width
// back from widthCol; nothing when col is already so. No redraw meanwhile.
void hideSpreadColumnInto(SpreadGrid& g, int col, int widthCol, bool hidden);

// Every changed column width goes into the window's layout file at once; with
// menu the right mouse button opens the grid menu (subtotal items, no report
// columns, no shortcut list, no layout suffix).
void connectSpreadListGrid(QWidget* form, SpreadGrid& g, bool menu = true);

// Enter on a row of the grid, or a double-click on one, runs choose.
void connectRowChoice(QObject* context, SpreadGrid& g, const std::function<void()>& choose);

// Each order the user picks in box while form is shown is remembered, then reload runs.
void connectListOrder(QWidget* form, QComboBox* box, ListOrder list, const std::function<void()>& reload);

// A key the window sees before its controls.
void addWindowKey(QWidget* form, const QKeySequence& key, std::function<void()> action);

// The key map the list windows share: F3 to the search text, Shift+F3 to the
// search column, Ctrl+F3 to the search mode, F5 query, F7 print, F8 export.
struct ListWindowKeys {
    QWidget* findText = nullptr;
    QWidget* findKey = nullptr;
    QWidget* findMode = nullptr;
    std::function<void()> query, print, exportGrid;
};
void addListWindowKeys(QWidget* form, const ListWindowKeys& keys);
