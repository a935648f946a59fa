#include "common/StoredNumber.h"

QString unstorableNumberRefusal(std::initializer_list<NamedNumber> values) {
    for (const NamedNumber& v : values)
        if (!isStorableNumber(v.second)) return unstorableNumberText(QString::fromUtf8(v.first));
    return QString();
}

QString unstorableNumberText(const QString& name) {
    return QStringLiteral("[") + name +
           QStringLiteral(
               "]에 저장할 수 없는 숫자가 입력되었습니다.\r\n"
               "(-999,999,999,999 ~ 999,999,999,999 사이의 숫자만 저장됩니다.)");
}
