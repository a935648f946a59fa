// Window layout files: position and grid column sections read from a file of the input.
#include "FuzzSupport.h"
#include "common/LayoutFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::SilentPresenter silent;
    const QString path = fuzz::writeFile("FrmFuzz.ini", fuzz::bytes(data, size));
    (void)readFormPosition(path);
    (void)readGridLayout(path, gridKey(QStringLiteral("grd"), 1), 40);
    (void)readLayoutValue(path, QStringLiteral("FormPosition"), QStringLiteral("Left"));
    (void)layoutNumber(fuzz::text(data, size));
    return 0;
}
