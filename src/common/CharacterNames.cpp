#include "common/CharacterNames.h"

namespace {
QString code(char32_t c) {
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}
}  // namespace

bool characterShows(char32_t c) {
    const QChar::Category kind = QChar::category(c);
    return c <= 0xffff && QChar::isPrint(c) && kind != QChar::Symbol_Other &&
           kind != QChar::Separator_Space && kind != QChar::Separator_Line &&
           kind != QChar::Separator_Paragraph && kind != QChar::Mark_NonSpacing &&
           kind != QChar::Mark_Enclosing;
}

QString characterName(char32_t c) {
    if (characterShows(c)) return QStringLiteral("『") + QChar(char16_t(c)) + QStringLiteral("』");
    return code(c);
}

QString visibleText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        char32_t c = ch.unicode();
        qsizetype n = 1;
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(ch, text.at(i + 1));
            n = 2;
        }
        if (c == U' ' || (c > 0xffff && QChar::isPrint(c) && QChar::category(c) != QChar::Symbol_Other) ||
            characterShows(c))
            out += text.mid(i, n);
        else
            out += QLatin1Char('<') + code(c) + QLatin1Char('>');
        i += n - 1;
    }
    return out;
}
