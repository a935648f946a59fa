#pragma once
// Shared by the files of the product window: its settings sections and the focus rules of its
// controls.
#include <QString>

#include "master/products/FrmProd_save.h"

class QWidget;

namespace prodsave {
// The widget that holds the keyboard focus for a control.
QWidget* focusTarget(QWidget* w);
// An Enter stop takes Tab focus; other controls take the focus only from a click.
void setEnterStop(QWidget* w, bool on);
// The numeric fields (digit separators, numbers only).
bool isNumberField(FrmProd_save::Field f);
}  // namespace prodsave
