#include "common/TextEscape.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int symbolValue(QChar c) {
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z') return u - 'A';
    if (u >= 'a' && u <= 'z') return u - 'a' + 26;
    if (u >= '0' && u <= '9') return u - '0' + 52;
    if (u == '+') return 62;
    if (u == '/') return 63;
    if (u == '=') return -1;
    return -2;
}

const char kHex[] = "0123456789ABCDEF";

void appendByte(QString& out, unsigned b) {
    out += QLatin1Char(kHex[(b >> 4) & 0xF]);
    out += QLatin1Char(kHex[b & 0xF]);
}

int hexDigit(ushort c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;  // a stray character reads as 0
}

int hexPair(const QString& s, int at) {
    return hexDigit(s.at(at).unicode()) * 16 + hexDigit(s.at(at + 1).unicode());
}

bool isPlain(ushort c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ') return true;
    static const char punct[] = "-_=+\\|[]{}<>,./?~!$#%^&*():;'@\"";
    for (const char* p = punct; *p; ++p)
        if (c == static_cast<unsigned char>(*p)) return true;
    return false;
}

}  // namespace

QString base64Encode(const QString& text) {
    QString out;
    out.reserve((text.size() + 2) / 3 * 4);
    const int n = int(text.size());
    for (int i = 0; i < n; ++i)
        if (text.at(i).unicode() > 255)
            throw TextEscapeError("base64Encode: character outside the single-byte range");
    for (int i = 0; i < n; i += 3) {
        const unsigned b0 = text.at(i).unicode();
        const unsigned b1 = i + 1 < n ? text.at(i + 1).unicode() : 0;
        const unsigned b2 = i + 2 < n ? text.at(i + 2).unicode() : 0;
        const unsigned v = (b0 << 16) | (b1 << 8) | b2;
        out += QLatin1Char(kAlphabet[(v >> 18) & 63]);
        out += QLatin1Char(kAlphabet[(v >> 12) & 63]);
        out += i + 1 < n ? QLatin1Char(kAlphabet[(v >> 6) & 63]) : QLatin1Char('=');
        out += i + 2 < n ? QLatin1Char(kAlphabet[v & 63]) : QLatin1Char('=');
    }
    return out;
}

QString base64Decode(const QString& text) {
    for (QChar c : text)
        if (symbolValue(c) == -2) throw TextEscapeError("base64Decode: character outside the alphabet");
    QString out;
    const int groups = int(text.size()) / 4;
    for (int g = 0; g < groups; ++g) {
        int v[4];
        for (int k = 0; k < 4; ++k) v[k] = symbolValue(text.at(g * 4 + k));
        unsigned bits = 0;
        for (int k = 0; k < 4; ++k) bits = (bits << 6) | unsigned(v[k] < 0 ? 0 : v[k]);
        int keep = 3;
        if (v[3] < 0) keep = v[2] < 0 ? 1 : 2;
        out += QChar(ushort((bits >> 16) & 0xFF));
        if (keep > 1) out += QChar(ushort((bits >> 8) & 0xFF));
        if (keep > 2) out += QChar(ushort(bits & 0xFF));
    }
    return out;
}

QString hexEscapeText(const QString& text) {
    QString out;
    out.reserve(text.size() * 4);
    for (QChar ch : text) {
        const unsigned u = ch.unicode();
        if (u >= 0x10 && u <= 0xFF) {
            out += QLatin1String("00");
            appendByte(out, u);
        } else {
            appendByte(out, u & 0xFF);
            appendByte(out, u >> 8);
        }
    }
    return out;
}

QString hexUnescapeText(const QString& text) {
    QString out;
    out.reserve(text.size() / 4 + 1);
    const int groups = int(text.size()) / 4;
    for (int g = 0; g < groups; ++g) {
        const int at = g * 4;
        const int first = hexPair(text, at);
        const int second = hexPair(text, at + 2);
        if (first == 0x0D && second == 0x0A) {
            out += QLatin1String("\r\n");
        } else if (first != 0) {
            out += QChar(ushort((second << 8) | first));
        } else {
            const ushort low = ushort(second);
            const ushort lower = (low >= 'A' && low <= 'Z') ? ushort(low + 32) : low;
            out += isPlain(lower) ? QChar(low) : QChar(ushort(second << 8));
        }
    }
    return out;
}
