#pragma once
// Moves the focus as Tab and Shift+Tab would, from a given widget.
class QWidget;

// The next (or previous) widget of from's window that takes the focus by Tab; nullptr when none.
QWidget* nextTabStop(QWidget* from, bool forward);
// Moves the focus there; answers whether it moved.
bool moveFocus(QWidget* from, bool forward);
