/*
 * Folds and compares texts without a database, in two forms that must agree on the order: one over
 * UTF-8 bytes, one over UTF-16 units. Both compare unit by unit and let length decide only when
 * the common part is equal.
 */
#include "db/NoCase.h"

#include <algorithm>

void foldNoCase(QByteArrayView text, std::string& into) {
    into.assign(text.data(), size_t(text.size()));
    for (char& c : into) c = foldNoCase(c);
}

QString foldedNoCase(QString text) {
    for (QChar& c : text) c = QChar(foldNoCase(char16_t(c.unicode())));
    return text;
}

int compareNoCase(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Unsigned, so that bytes from 0x80 up sort after ASCII where char is signed.
        const int d = int(static_cast<unsigned char>(foldNoCase(a[i]))) -
                      int(static_cast<unsigned char>(foldNoCase(b[i])));
        if (d != 0) return d;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int compareNoCase(QStringView a, QStringView b) {
    auto unit = [](char16_t c) -> int {
        const char16_t u = foldNoCase(c);
        // surrogates after the rest of the plane, so that the order is the code points'
        if (u >= 0xD800 && u <= 0xDFFF) return u + 0x2000;
        // Closes the gap the surrogates leave: U+FFE0 becomes 0xF7E0, while the lead surrogate
        // 0xD83D of an emoji becomes 0xF83D and sorts after it.
        return u >= 0xE000 ? u - 0x800 : u;
    };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int x = unit(a[i].unicode()), y = unit(b[i].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}
