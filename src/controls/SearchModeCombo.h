#pragma once
// The search-mode combo of the list windows.
class QComboBox;

// The four mode captions ("*s*: 검색어를 포함" ...), index selected when below 4.
void fillSearchModeCombo(QComboBox* combo, int index = 0);
