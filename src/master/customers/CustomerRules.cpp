#include "master/customers/CustomerRules.h"

#include <QDate>

#include "common/Checks.h"
#include "common/KoreanText.h"

QString stripCompanyMarks(const QString& text) {
    QString s = text;
    s.remove(QStringLiteral("(주)"));
    s.remove(QStringLiteral("(유)"));
    s.remove(QStringLiteral("㈜"));
    return s;
}

QString defaultAlias(const QString& name, const QString& alias) {
    if (!alias.trimmed().isEmpty()) return alias;
    const QString stripped = stripCompanyMarks(name);
    return stripped.trimmed().isEmpty() ? name : stripped;
}

RegistrationNumber formatRegistrationNumber(const QString& text) {
    if (idNoCheck(text)) {
        if (text.size() != 13) return {true, text};
        return {true, text.left(6).trimmed() + QLatin1Char('-') + text.right(7).trimmed()};
    }
    if (checkBizNo(text)) {
        QString d = text;
        d.remove(QLatin1Char('-'));
        d.remove(QLatin1Char(' '));
        return {true, d.left(3) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.right(5)};
    }
    return {false, text};
}

QString registrationNumberRefusedText() {
    return QStringLiteral("유효한 주민등록번호 또는 사업자등록 번호가 아닙니다.");
}

QString storedZipcode(const QString& zip) { return leftB(zip, 7); }

QString storedDate(const QString& date) { return date.isEmpty() ? QStringLiteral("0000-00-00") : date; }

QString shownDate(const QString& stored) {
    return QDate::fromString(stored, Qt::ISODate).isValid() ? stored : QString();
}
