#pragma once
// The presenter of the widget programs: message boxes with Korean buttons and the floating notice.
#include "common/messages.h"

Presenter& qtPresenter();
// Makes the Qt presenter the program's presenter (at start, once the QApplication exists).
void installQtPresenter();
