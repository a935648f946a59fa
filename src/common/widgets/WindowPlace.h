#pragma once
// Placing, sizing and activating the program's windows: MDI children inside their area, windows
// of their own on their screen, with the frame a window manager draws counted in.
class QPoint;
class QWidget;

// Moves form beside control: hAlign 0 left edges, 1 right edges, 2 centred; vAlign 3 below,
// 4 above, 5 centred, 6 top edges; dx, dy in twips. Without a control the form is centred on the screen.
// The form is then moved up or left just as far as it takes to be wholly on the screen.
void placeFormNearControl(QWidget* form, QWidget* control, int hAlign, int vAlign, int dx = 0, int dy = 0);
// Moves a window of its own so that the middle of its frame lies on centre (screen coordinates).
// Called once the window is made (at its show, or later): a window the window manager has not
// framed yet keeps its inner area where it is put, so it is placed by that, inside the frame of
// the program's framed windows.
void centreWindowOn(QWidget* window, const QPoint& centre);
// Moves a normal form up or left just as far as it takes to be wholly inside its MDI area or
// on its screen (down or right only when it starts above or left of it).
void keepOnScreen(QWidget* form);
// Makes the MDI frame of a shown form the active one again, the focus in the form: after a run
// that other windows of the area follow, the form the user worked in stays in front of them.
void keepFormActive(QWidget* form);
// The same, first made smaller where the normal form is larger than its MDI area or screen.
void keepWhollyInside(QWidget* form);
// Brings a normal window of its own back onto a screen: onto the one under its centre (the
// primary one when none is), smaller where it is larger than that screen's free area.
void fitOnScreen(QWidget* window);
// False for a minimised or empty form; enlarges a normal form below the minimum (twips;
// negative = 4635 wide, 5000 high). The caller lays out its controls only when true.
bool canResizeForm(QWidget* form, int minWidthTwips = -1, int minHeightTwips = -1);
// Gives a normal (not maximised) form the height its shown controls need, keeping its width;
// an MDI child's frame grows or shrinks with it.
void fitFormHeight(QWidget* form);
// Shows the form, restores it from minimised and gives it the focus.
void formFocus(QWidget* form);
// Where a window opened puts the keys: its focus proxy; a box it chose (chosen); else its first
// box in the tab order outside its grids; else the control it chose or its first control.
QWidget* keyFocusTarget(QWidget* form, QWidget* chosen);
