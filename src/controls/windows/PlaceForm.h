#pragma once
// Opening places of windows in the main window.
class QWidget;

// Moves form to the top of the main window's inner area, centred across it (no main window: no
// move). Called before the form is shown; a stored layout may move it afterwards.
void placeAtTopCentre(QWidget* form);

// Centres form over area when form is shown (both sizes are final then).
void centreOverOnShow(QWidget* form, QWidget* area);
