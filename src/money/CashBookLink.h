#pragma once
// The cash book's combo fillers, shared by the cash book window and the cash book report.
class QComboBox;

// Clears the combo and adds every account name by name, after an empty item when withBlank.
void fillAccountCombo(QComboBox* combo, bool withBlank);
// Clears the combo to "전체" (selected) and, for a kind of means, adds its sub-codes with their
// code as item data: 1 "현금"; 2 or 6 the user's office's visible bank books; 3 or 5 the visible
// cards. Kind 0 or less adds nothing more.
void fillSTLDtl(QComboBox* combo, int kind);
