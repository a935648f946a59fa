/*
 * Switches a window between Hangul and alphanumeric input through the Windows IMM calls.
 */
#include "platform/widgets/InputMode.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
// (after windows.h)
#include <imm.h>
#endif

void setImeHangul(bool hangul, QWidget* window) {
#ifdef Q_OS_WIN
    if (!window) return;
    const HWND hwnd = reinterpret_cast<HWND>(window->winId());
    const HIMC context = ImmGetContext(hwnd);
    if (!context) return;
    DWORD conversion = 0;
    DWORD sentence = 0;
    if (ImmGetConversionStatus(context, &conversion, &sentence)) {
        // Changes just the Hangul bit; the other conversion flags and the sentence mode go back as
        // they were read.
        conversion = hangul ? (conversion | IME_CMODE_HANGUL) : (conversion & ~DWORD(IME_CMODE_HANGUL));
        ImmSetConversionStatus(context, conversion, sentence);
    }
    ImmReleaseContext(hwnd, context);
#else
    Q_UNUSED(hangul);
    Q_UNUSED(window);
#endif
}
