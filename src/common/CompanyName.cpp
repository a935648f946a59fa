#include "common/CompanyName.h"

QString stripCompanyMarks(const QString& text) {
    QString s = text;
    s.remove(QStringLiteral("(주)"));
    s.remove(QStringLiteral("(유)"));
    s.remove(QStringLiteral("㈜"));
    return s;
}

QString placeholderCompanyName() { return QStringLiteral("상호를 입력하세요."); }
