#pragma once
// The window in front of the main window: a dialog shown modally, else the active frame's.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/FrmMain.h"
#include "support/ModalAnswer.h"

inline QWidget* frontOf(FrmMain& m) {
    if (QWidget* modal = openModalWindow()) return modal;
    QMdiSubWindow* sub = m.mdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}
