#include "shell/ShellWindows.h"

#include <QWidget>

#include "master/customers/CustomerWindows.h"
#include "master/products/ProductWindows.h"
#include "services/WindowRegistry.h"
#include "settings/SettingsWindows.h"
#include "shell/AboutWindows.h"
#include "tools/ToolWindows.h"

void registerShellWindows() {
    registerAboutWindows();
    registerSettingsWindows();
    registerProductWindows();
    registerCustomerWindows();
    windowRegistry().registerOpener(QStringLiteral("FrmTool_LockMon"), [](const QVariantList& args) {
        openFrmToolLockMon(qobject_cast<QWidget*>(args.value(0).value<QObject*>()));
        return QVariant(true);
    });
}
