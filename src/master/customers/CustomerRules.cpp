#include "master/customers/CustomerRules.h"

#include <QDate>

#include "common/Checks.h"
#include "common/KoreanText.h"

QString defaultAlias(const QString& name, const QString& alias) {
    if (!alias.trimmed().isEmpty()) return alias;
    const QString stripped = stripCompanyMarks(name);
    return stripped.trimmed().isEmpty() ? name : stripped;
}

QString storedZipcode(const QString& zip) { return leftB(zip, 7); }

QString storedDate(const QString& date) { return date.isEmpty() ? QStringLiteral("0000-00-00") : date; }

QString shownDate(const QString& stored) {
    return QDate::fromString(stored, Qt::ISODate).isValid() ? stored : QString();
}
