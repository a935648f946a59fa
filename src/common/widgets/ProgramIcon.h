#pragma once
// The program's icon: the main window's, and each child window's unless it has its own.
#include <QIcon>

QIcon programIcon();
