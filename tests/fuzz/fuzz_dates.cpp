// Typed and written dates.
#include "FuzzSupport.h"
#include "common/Dates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::SilentPresenter silent;
    const QString t = fuzz::text(data, size);
    for (DateForms forms : {DateForms::Dashed, DateForms::Any}) {
        const auto d = parseDateText(t, forms);
        if (d && !d->isValid()) __builtin_trap();
    }
    QString typed = t;
    // An accepted short form becomes a full date that reads back.
    if (myFormatDate(typed, QDate(2024, 2, 29)) && !parseDateText(typed, DateForms::Dashed)) __builtin_trap();
    return 0;
}
