// Estimate layout files: the parser over any text, with what a parsed layout promises (every
// count within its field's range, never a cast of a number out of it).
#include "FuzzSupport.h"
#include "estimates/EstimateLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::SilentPresenter silent;
    QString why;
    const auto layout = parseEstimateLayout(fuzz::text(data, size), why);
    if (!layout) {
        if (why.isEmpty()) __builtin_trap();
        return 0;
    }
    if (layout->bandRows < 0 || layout->bandRows > 1000) __builtin_trap();
    for (const EstimateLayoutItem& it : layout->items) {
        if (it.size < 0 || it.size > 200 || it.width < 0 || it.width > 100) __builtin_trap();
        if (it.maxLines < 0 || it.maxLines > 1000 || it.bytes < 0 || it.bytes > 10000) __builtin_trap();
        for (double v : {it.x, it.y, it.x2, it.y2})
            if (!(v >= -100 && v <= 100)) __builtin_trap();
    }
    return 0;
}
