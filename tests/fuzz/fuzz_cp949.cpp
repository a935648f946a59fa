// CP949 both ways: bytes read as CP949, texts (from UTF-8 and UTF-16 input) written as CP949.
#include "FuzzSupport.h"
#include "common/Cp949.h"
#include "common/KoreanText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray in = fuzz::bytes(data, size);
    const QString read = fromCp949(in);
    const QByteArray again = toCp949(read);
    (void)again;
    isValidUtf8(in);

    const QString utf8 = fuzz::text(data, size);
    const QByteArray out = toCp949(utf8);
    if (out.constData()[out.size()] != '\0') __builtin_trap();  // every QByteArray ends in NUL
    const QString utf16 = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    const QByteArray out16 = toCp949(utf16);
    if (cp949Length(utf16) < 0) __builtin_trap();
    (void)out16;
    // The byte cuts never split a character and never come out longer than asked.
    for (int w : {0, 1, 2, 3, 7, 40}) {
        const QString cut = leftB(utf8, w, true);
        if (lenB(cut) > w) __builtin_trap();
    }
    return 0;
}
