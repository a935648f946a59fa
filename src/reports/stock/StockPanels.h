#pragma once
// Small layout pieces of the stock windows.
#include <QString>
#include <initializer_list>

class QFrame;
class QHBoxLayout;
class QWidget;

// A framed filter panel with the given name.
QFrame* stockPanel(QWidget* parent, const QString& name);
// One line of a panel: a text before a widget where a label is given, then a stretch.
struct PanelItem {
    const char* label;  // UTF-8, nullptr for none
    QWidget* widget;
};
QHBoxLayout* stockPanelLine(QWidget* panel, std::initializer_list<PanelItem> items);
