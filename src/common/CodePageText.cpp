#include "common/CodePageText.h"

#include <unicode/ucnv.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct PageConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using PageConverterPtr = std::unique_ptr<UConverter, PageConverterCloser>;

PageConverterPtr openPageConverter(int codePage) {
    std::vector<std::string> names;
    switch (codePage) {
        case 367:
            names = {"US-ASCII"};
            break;
        case 1200:
            names = {"UTF-16LE"};
            break;
        case 949:
            names = {"windows-949-2000"};
            break;
        case 10000:
        case 32768:
            names = {"macintosh"};
            break;
        case 32769:
            names = {"windows-1252"};
            break;
        default:
            names = {"windows-" + std::to_string(codePage), "ibm-" + std::to_string(codePage)};
            break;
    }
    for (const std::string& name : names) {
        UErrorCode err = U_ZERO_ERROR;
        PageConverterPtr c(ucnv_open(name.c_str(), &err));
        if (!U_FAILURE(err) && c) return c;
    }
    return nullptr;
}

// ICU converters are not thread-safe: one per code page and thread.
UConverter* pageConverter(int codePage) {
    thread_local std::map<int, PageConverterPtr> open;
    auto it = open.find(codePage);
    if (it == open.end()) it = open.emplace(codePage, openPageConverter(codePage)).first;
    return it->second.get();
}

}  // namespace

std::optional<QString> textInCodePage(int codePage, const QByteArray& bytes) {
    UConverter* c = codePage > 0 ? pageConverter(codePage) : nullptr;
    if (!c) return std::nullopt;
    if (bytes.isEmpty()) return QString();
    ucnv_reset(c);
    UErrorCode err = U_ZERO_ERROR;
    const int32_t need = ucnv_toUChars(c, nullptr, 0, bytes.constData(), int32_t(bytes.size()), &err);
    if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return std::nullopt;
    if (need <= 0) return QString();
    QString out(need, Qt::Uninitialized);
    err = U_ZERO_ERROR;
    ucnv_reset(c);
    ucnv_toUChars(c, reinterpret_cast<UChar*>(out.data()), need, bytes.constData(), int32_t(bytes.size()),
                  &err);
    if (U_FAILURE(err) && err != U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
    return out;
}
