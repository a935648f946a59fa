#pragma once
// A window placed in the multi-document area: its frame takes the window's own size (the size
// it set or restored from its layout file); closing the window by its own button or by an Esc
// none of its controls used closes the frame with it.
class QMdiArea;
class QMdiSubWindow;
class QWidget;

QMdiSubWindow* addMdiChild(QMdiArea* area, QWidget* window);

// Opens window beside another one (deleted when closed): in the same multi-document area when
// beside is an MDI child, else as a window of its own over beside's window; then gives it focus.
void openBeside(QWidget* window, QWidget* beside);
