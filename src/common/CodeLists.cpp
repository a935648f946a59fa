#include "common/CodeLists.h"

QStringList payKindCaptions() {
    return {QStringLiteral("현금"), QStringLiteral("어음"), QStringLiteral("당좌"), QStringLiteral("가계"),
            QStringLiteral("카드"), QStringLiteral("통장"), QStringLiteral("상계")};
}

QStringList freightPayKindCaptions() { return {QStringLiteral("선불"), QStringLiteral("착불")}; }

// Codes 1..4; code 0 shows the caption of 4.
QStringList deliveryKindCaptions() {
    return {QStringLiteral("택배"), QStringLiteral("직배송"), QStringLiteral("자체"),
            QStringLiteral("미지정")};
}

namespace {
QString captionOf(const QStringList& list, int code) {
    return code >= 1 && code <= list.size() ? list.at(code - 1) : QString();
}
int codeOf(const QStringList& list, const QString& caption) {
    const qsizetype i = list.indexOf(caption);
    return i < 0 ? 0 : static_cast<int>(i) + 1;
}
}  // namespace

QString payKindText(int code) { return captionOf(payKindCaptions(), code); }

QString freightPayKindText(int code) { return captionOf(freightPayKindCaptions(), code); }

int freightPayKindCode(const QString& caption) { return codeOf(freightPayKindCaptions(), caption); }

QString deliveryKindText(int code) { return captionOf(deliveryKindCaptions(), code == 0 ? 4 : code); }

int deliveryKindCode(const QString& caption) { return codeOf(deliveryKindCaptions(), caption); }
