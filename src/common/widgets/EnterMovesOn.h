#pragma once
// Enter on a check box, radio button or drop-down list moves on as Tab does, in every window of
// the program (those on the window base and the plain ones alike): an application-wide rule for
// the Enter that reached the window unused (a list with its own Enter keys uses it first). A
// window with a default button keeps Enter for it.

class QKeyEvent;
class QWidget;

// Installs the rule on the application (once).
void installEnterMovesOn();
// The rule for one key press that reached window: true when it moved the focus.
bool enterMovesOn(QWidget* window, const QKeyEvent& e);
