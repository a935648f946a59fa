#include "tools/ToolWindows.h"

#include <QWidget>

#include "controls/windows/WindowRegistry.h"
#include "tools/backup/BackUp.h"
#include "tools/clearing/FrmTool_ClearAll.h"
#include "tools/clearing/FrmTool_ClearPart.h"
#include "tools/import/FrmTool_ImpData.h"
#include "tools/repair/FrmTool_Repair.h"

void registerToolWindows() {
    WindowRegistry& r = windowRegistry();
    r.registerOpener(QStringLiteral("FrmTool_LockMon"), [](const QVariantList& args) {
        openFrmToolLockMon(qobject_cast<QWidget*>(args.value(0).value<QObject*>()));
        return QVariant(true);
    });
    r.registerOpener(QStringLiteral("FrmTool_ClearAll"), [](const QVariantList& args) {
        openFrmToolClearAll(qobject_cast<QWidget*>(args.value(0).value<QObject*>()));
        return QVariant(true);
    });
    r.registerOpener(QStringLiteral("FrmTool_ClearPart"), [](const QVariantList& args) {
        openFrmToolClearPart(qobject_cast<QWidget*>(args.value(0).value<QObject*>()));
        return QVariant(true);
    });
    // Also opened by the clearing of old slips before it clears.
    r.registerOpener(QStringLiteral("FrmTool_Repair"), [](const QVariantList& args) {
        openFrmToolRepair(qobject_cast<QWidget*>(args.value(0).value<QObject*>()));
        return QVariant(true);
    });
    // mode, silent, window to keep, data folder
    r.registerOpener(QStringLiteral("ExecBackUp"), [](const QVariantList& a) {
        return QVariant(ExecBackUp(a.value(0).toInt(), a.value(1).toBool(), a.value(2).toString(),
                                   a.value(3).toString()));
    });
    // mode, window to keep, data folder
    r.registerOpener(QStringLiteral("ExecRestore"), [](const QVariantList& a) {
        return QVariant(ExecRestore(a.value(0).toInt(), a.value(1).toString(), a.value(2).toString()));
    });
    // window to keep, data folder, picture
    r.registerOpener(QStringLiteral("ExecBackUpAuto"), [](const QVariantList& a) {
        return QVariant(ExecBackUpAuto(a.value(0).toString(), a.value(1).toString(), a.value(2).toString()));
    });
    registerImportWindows();
}
