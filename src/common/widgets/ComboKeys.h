#pragma once
// The keys of a combo box as cmbEnterAsTab gives them.
class QComboBox;

// Enter and Right move to the next control, Left to the previous (also in the text of an editable
// combo); with listOnFocus its list drops down when it gets the focus from the keyboard or the
// program.
void useComboKeys(QComboBox* combo, bool listOnFocus = false);
