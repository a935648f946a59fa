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
// The captions as strings of their own characters, made once: the texts handed out share them.
QStringList heldCaptions(const QStringList& captions) {
    QStringList held;
    for (const QString& c : captions) held << QString(c.constData(), c.size());
    return held;
}
int codeOf(const QStringList& list, const QString& caption) {
    const qsizetype i = list.indexOf(caption);
    return i < 0 ? 0 : static_cast<int>(i) + 1;
}
}  // namespace

QString payKindText(int code) { return captionOf(payKindCaptions(), code); }

QString freightPayKindText(int code) {
    static const QStringList held = heldCaptions(freightPayKindCaptions());
    return captionOf(held, code);
}

int freightPayKindCode(const QString& caption) { return codeOf(freightPayKindCaptions(), caption); }

QString deliveryKindText(int code) {
    static const QStringList held = heldCaptions(deliveryKindCaptions());
    return captionOf(held, code == 0 ? 4 : code);
}

int deliveryKindCode(const QString& caption) { return codeOf(deliveryKindCaptions(), caption); }
