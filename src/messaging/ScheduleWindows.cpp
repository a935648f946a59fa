#include "messaging/ScheduleWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "messaging/FrmTodaySCED.h"
#include "messaging/FrmTool_SCED.h"

void registerScheduleWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmTool_SCED"), [] { return new FrmTool_SCED; });
    windowRegistry().registerWindow(QStringLiteral("FrmTodaySCED"), [] { return new FrmTodaySCED; });
}
