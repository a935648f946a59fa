/*
 * Registers a factory for each settings window under its name; each call of a factory makes a new
 * window.
 */
#include "settings/SettingsWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "settings/frmOptions.h"
#include "settings/frmOptions2.h"

void registerSettingsWindows() {
    windowRegistry().registerWindow(QStringLiteral("frmOptions"), [] { return new frmOptions; });
    windowRegistry().registerWindow(QStringLiteral("frmOptions2"), [] { return new frmOptions2; });
}
