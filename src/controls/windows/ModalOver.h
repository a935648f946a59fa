#pragma once
// Showing a window modally over its owner.
#include <QWidget>
#include <functional>

// Shows form modally and returns when it is closed or hidden. Its owner is owner's top-level
// window, so a child window of the main window (or the main window itself) makes the main window
// the owner; without an owner the main window owns it, made first when the shell provides it.
void showModalOver(QWidget* form, QWidget* owner);

// The shell tells how to reach (and make, when needed) the main window "frmMain".
void setMainWindowProvider(std::function<QWidget*()> provider);
// The main window through the provider, or nullptr without one.
QWidget* mainWindow();
