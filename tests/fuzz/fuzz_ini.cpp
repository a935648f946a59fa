// Profile (INI) files: the text parsed, written back and parsed again to the same profile; the
// file reader on raw bytes (UTF-8 or old CP949).
#include "FuzzSupport.h"
#include "common/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IniFile a;
    a.parseText(fuzz::text(data, size));
    const QString written = a.toText();
    IniFile b;
    b.parseText(written);
    if (b.toText() != written) __builtin_trap();
    for (const QString& s : a.sections())
        for (const QString& k : a.keys(s)) (void)a.value(s, k);

    const QString path = fuzz::writeFile("profile.ini", fuzz::bytes(data, size));
    IniFile fromFile(path);
    (void)fromFile.sections();
    return 0;
}
