#include "common/Cp949.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <QList>
#include <QStringDecoder>
#include <array>
#include <cstdint>
#include <memory>

namespace {
constexpr const char* kConverterName = "windows-949-2000";

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// ICU converters are not thread-safe: one per thread.
UConverter* converter() {
    thread_local ConverterPtr conv = [] {
        UErrorCode err = U_ZERO_ERROR;
        ConverterPtr c(ucnv_open(kConverterName, &err));
        if (U_FAILURE(err)) c.reset();
        return c;
    }();
    return conv.get();
}

// Width of one code point without the cache; 0 when it has no CP949 form.
int measure(char32_t cp) {
    UConverter* c = converter();
    if (!c) return 0;
    UChar buf[2];
    int32_t n = 0;
    if (cp > 0xFFFF) {
        buf[n++] = static_cast<UChar>(0xD7C0 + (cp >> 10));
        buf[n++] = static_cast<UChar>(0xDC00 | (cp & 0x3FF));
    } else {
        buf[n++] = static_cast<UChar>(cp);
    }
    char out[8];
    UErrorCode err = U_ZERO_ERROR;
    ucnv_reset(c);
    ucnv_setFromUCallBack(c, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
    err = U_ZERO_ERROR;
    const int32_t len = ucnv_fromUChars(c, out, sizeof out, buf, n, &err);
    // Restore the default substitution for whole-text conversion.
    UErrorCode e2 = U_ZERO_ERROR;
    ucnv_setFromUCallBack(c, UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &e2);
    ucnv_reset(c);
    if (U_FAILURE(err) || len <= 0) return 0;
    return len;
}
}  // namespace

QByteArray toCp949(const QString& text) {
    if (text.isEmpty()) return {};
    UConverter* c = converter();
    if (!c) return text.toLatin1();
    ucnv_reset(c);
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setSubstChars(c, "?", 1, &err);
    err = U_ZERO_ERROR;
    const auto* src = reinterpret_cast<const UChar*>(text.utf16());
    const int32_t need = ucnv_fromUChars(c, nullptr, 0, src, text.size(), &err);
    if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return {};
    // Zero-width characters and tags have no bytes: a text of only those gives none.
    if (need <= 0) return {};
    QByteArray out(need, Qt::Uninitialized);
    err = U_ZERO_ERROR;
    ucnv_reset(c);
    ucnv_fromUChars(c, out.data(), need, src, text.size(), &err);
    if (U_FAILURE(err) && err != U_STRING_NOT_TERMINATED_WARNING) return {};
    return out;
}

QString fromCp949(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    UConverter* c = converter();
    if (!c) return QString::fromLatin1(bytes);
    ucnv_reset(c);
    UErrorCode err = U_ZERO_ERROR;
    const int32_t need = ucnv_toUChars(c, nullptr, 0, bytes.constData(), bytes.size(), &err);
    if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return {};
    if (need <= 0) return {};
    QString out(need, Qt::Uninitialized);
    err = U_ZERO_ERROR;
    ucnv_reset(c);
    ucnv_toUChars(c, reinterpret_cast<UChar*>(out.data()), need, bytes.constData(), bytes.size(), &err);
    if (U_FAILURE(err) && err != U_STRING_NOT_TERMINATED_WARNING) return {};
    return out;
}

int cp949CharWidth(char32_t cp) {
    if (cp < 0x80) return 1;
    if (cp > 0xFFFF) {
        const int w = measure(cp);
        return w > 0 ? w : 2;
    }
    // Per-thread cache of BMP widths (0 = not measured yet).
    thread_local std::array<std::uint8_t, 0x10000> cache{};
    std::uint8_t& slot = cache[cp];
    if (slot == 0) {
        const int w = measure(cp);
        slot = static_cast<std::uint8_t>(w > 0 ? w : 2);
    }
    return slot;
}

int cp949Length(const QString& text) {
    // code point by code point as toUcs4 gives them (a lone surrogate as U+FFFD), without its copy
    int n = 0;
    const QChar* p = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = p[i].unicode();
        if (u < 0x80) {
            ++n;
            continue;
        }
        char32_t cp = u;
        if (QChar::isHighSurrogate(u) && i + 1 < size && QChar::isLowSurrogate(p[i + 1].unicode()))
            cp = QChar::surrogateToUcs4(u, p[++i].unicode());
        else if (QChar::isSurrogate(u))
            cp = 0xFFFD;
        n += cp949CharWidth(cp);
    }
    return n;
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = dec.decode(bytes);
    return !dec.hasError();
}
