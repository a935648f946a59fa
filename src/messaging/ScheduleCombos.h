#pragma once
// The category lists of the schedule windows.
#include "messaging/ScheduleRecord.h"

class QComboBox;

// Fills the list: with title "[일정구분]" (all) and a blank item (none), without it only the
// blank item; then every category in use; the first item chosen.
void fillScheduleCategories(QComboBox* combo, bool withTitle);
// The filter of a list filled with its title.
CategoryFilter scheduleCategoryFilter(const QComboBox* combo);
