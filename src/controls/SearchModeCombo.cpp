/*
 * Refills a combo with four fixed captions whose order gives each search mode its index; an index
 * outside 0 to 3 leaves nothing selected.
 */
#include "controls/SearchModeCombo.h"

#include <QComboBox>

#include "common/widgets/ComboHelpers.h"

namespace {
const char* const kCaptions[] = {"*s*: 검색어를 포함", "s* : 검색어로 시작", "*s : 검색어로 끝남",
                                 "=  : 검색어와 일치"};
}  // namespace

void fillSearchModeCombo(QComboBox* combo, int index) {
    combo->clear();
    for (const char* c : kCaptions) combo->addItem(QString::fromUtf8(c));
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    cmbSetSize(combo, 2500, 2000);
}
