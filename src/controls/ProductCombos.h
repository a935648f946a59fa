#pragma once
// Combo fillers of the product windows: product classes, units, materials and load places.
#include <QString>

class HCCombo;
class QComboBox;

// Every level-2 class as "code name", keyed by its code (or by its full path), optionally after
// "[전체 분류]"; ordered as the per-PC setting 정렬기준/대분류 says. Selects index when it exists,
// else the first entry.
void fillSmallClassCombo(HCCombo* combo, bool withAll, int index, bool keyByCode);
// The distinct units of all products.
void fillUnitCombo(QComboBox* combo);
// The one blank material entry (item data 1), selected.
void fillQualityCombo(QComboBox* combo);
// A blank entry and the distinct load places of the user's office.
void fillLoadPlace(QComboBox* combo);
