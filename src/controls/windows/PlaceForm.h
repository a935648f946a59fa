#pragma once
// Opening places of windows in the main window.
class QWidget;

// Moves form to the top of the main window's inner area, centred across it (no main window: no
// move). Called before the form is shown; a stored layout may move it afterwards.
void placeAtTopCentre(QWidget* form);

// Centres the frame of form over area when form is shown, again once the window manager has
// framed it and when the area changes size or place (a main window maximised after it is shown),
// until the user moves it.
void centreOverOnShow(QWidget* form, QWidget* area);
// The same over the free area of the form's screen.
void centreOnScreenOnShow(QWidget* form);
