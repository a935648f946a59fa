#pragma once
// What the two settings windows share: finding an open window by name and the storehouse list.
#include <QString>

class HCCombo;
class QWidget;

// The open window (top-level or MDI) of that name, compared without case; nullptr when none.
QWidget* loadedForm(const QString& name);
// All storehouses by name, the code as hidden text; selects the given code, else the first.
void fillStorehouseList(HCCombo* list, int selectCode);
