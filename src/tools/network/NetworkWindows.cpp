#include "tools/network/NetworkWindows.h"

#include "controls/windows/WindowRegistry.h"
#include "tools/network/FrmTool_NTSetup.h"

void registerNetworkWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmTool_NTSetup"), [] { return new FrmTool_NTSetup; });
}
