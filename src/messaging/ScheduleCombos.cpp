#include "messaging/ScheduleCombos.h"

#include <QComboBox>

#include "db/MainDb.h"
#include "messaging/ScheduleStore.h"

void fillScheduleCategories(QComboBox* combo, bool withTitle) {
    const QSignalBlocker b(combo);
    combo->clear();
    if (withTitle) combo->addItem(QStringLiteral("[일정구분]"));
    combo->addItem(QString());
    combo->addItems(ScheduleStore(mainDb()).categories());
    combo->setCurrentIndex(0);
}

CategoryFilter scheduleCategoryFilter(const QComboBox* combo) {
    if (combo->currentIndex() <= 0) return {};
    return {false, combo->currentText()};
}
