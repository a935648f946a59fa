#include "etax/relay/RelayXmlText.h"

#include <QRegularExpression>

#include "common/Cp949.h"

namespace {
bool declaresUtf8(const QString& head) {
    static const QRegularExpression utf8(
        QStringLiteral("^\\s*<\\?xml[^>]*\\sencoding\\s*=\\s*[\"']utf-8[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    return utf8.match(head).hasMatch();
}
}  // namespace

QByteArray encodeTrusBillXml(const QString& text) {
    const qsizetype end = text.indexOf(QStringLiteral("?>"));
    return declaresUtf8(text.left(end < 0 ? 0 : end + 2)) ? text.toUtf8() : toCp949(text);
}

QString decodeTrusBillXml(const QByteArray& bytes) {
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) {
        body.remove(0, 3);
        return QString::fromUtf8(body);
    }
    // the declaration is ASCII in both encodings
    const qsizetype end = body.indexOf("?>");
    const QString head = QString::fromLatin1(body.left(end < 0 || end > 300 ? 0 : end + 2));
    return declaresUtf8(head) ? QString::fromUtf8(body) : fromCp949(body);
}
