// Numbers as the program reads them (Val) and as the number boxes format them, with the other
// box kinds' formats.
#include "FuzzSupport.h"
#include "common/Val.h"
#include "controls/InputRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int decimals = data[0] % 8;
    const int caret = data[1];
    const QString t = fuzz::text(data + 2, size - 2);
    (void)val(t);
    (void)valInt(t);
    const QString shown = formatNumberText(t, decimals, true);
    const QString plain = formatNumberText(t, decimals, false);
    // A number formatted reads as one, and its plain form stays as it is.
    if (parseNumberText(t) && (!parseNumberText(shown) || formatNumberText(plain, decimals, false) != plain))
        __builtin_trap();
    if (auto live = liveNumberFormat(t, qMin(caret, int(t.size())), decimals))
        if (live->caret < 0 || live->caret > live->text.size()) __builtin_trap();
    (void)numberDigits(t, decimals);
    (void)normaliseNumberText(t);
    (void)formatTelNo(t);
    (void)formatTimeText(t);
    (void)formatTenDigit(t);
    return 0;
}
