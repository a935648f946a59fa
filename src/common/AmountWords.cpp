#include "common/AmountWords.h"

QString amountInKoreanWords(const QString& amount, bool spaced) {
    static const QString numerals[] = {QString(),
                                       QStringLiteral("일"),
                                       QStringLiteral("이"),
                                       QStringLiteral("삼"),
                                       QStringLiteral("사"),
                                       QStringLiteral("오"),
                                       QStringLiteral("육"),
                                       QStringLiteral("칠"),
                                       QStringLiteral("팔"),
                                       QStringLiteral("구")};
    static const QString places[] = {QString(), QStringLiteral("십"), QStringLiteral("백"),
                                     QStringLiteral("천")};
    static const QString groups[] = {QString(), QStringLiteral("만"), QStringLiteral("억"),
                                     QStringLiteral("조")};

    if (amount.size() > 14) return {};
    QString words;
    bool groupHasDigit = false;
    const qsizetype n = amount.size();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype k = n - i;  // position from the units digit, 1-based
        const int d = amount.at(i).isDigit() ? amount.at(i).digitValue() : 0;
        if (d > 0) {
            words += numerals[d] + places[(k - 1) % 4];
            groupHasDigit = true;
        }
        if ((k - 1) % 4 == 0) {
            if (groupHasDigit) words += groups[(k - 1) / 4];
            groupHasDigit = false;
        }
    }
    if (words.isEmpty()) return {};
    return spaced ? QStringLiteral("일금 ") + words + QStringLiteral(" 원정")
                  : QStringLiteral("일금") + words + QStringLiteral("원정");
}
