/*
 * Reads and saves the list orders as number texts in one settings section, whose keys are shared
 * by reader and writer.
 */
#include "common/ListOrder.h"

#include <QString>

#include "common/Settings.h"
#include "common/Val.h"

namespace {
QString section() { return QStringLiteral("정렬기준"); }
QString key(ListOrder list) {
    return list == ListOrder::Products ? QStringLiteral("상품") : QStringLiteral("거래처");
}
}  // namespace

// Reduces the stored number to 0 or 1: a stored "2" gives 1.
int listOrder(ListOrder list) {
    return val(getSetting(section(), key(list), QStringLiteral("1"))) == 0 ? 0 : 1;
}

void saveListOrder(ListOrder list, int order) { saveSetting(section(), key(list), QString::number(order)); }

bool classesByName() {
    return val(getSetting(section(), QStringLiteral("대분류"), QStringLiteral("0"))) != 0;
}
