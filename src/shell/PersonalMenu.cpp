/*
 * Registers a window that gets the main menu as a flat list of items and a callback that sends a
 * chosen key back to the main window. Both lambdas outlive this call, so they hold the main window
 * by a guarded pointer and do nothing once it is gone.
 */
#include "shell/PersonalMenu.h"

#include <QAction>
#include <QPointer>

#include "controls/windows/WindowRegistry.h"
#include "messaging/FrmTool_TMenu.h"
#include "shell/FrmMain.h"
#include "shell/MainMenu.h"

namespace {
const QString kFrmToolTMenu = QStringLiteral("FrmTool_TMenu");

std::vector<PersonalMenuItem> menuAsData(const FrmMain& main) {
    std::vector<PersonalMenuItem> items;
    for (const MenuEntry& e : mainMenuEntries()) {
        QAction* a = main.menuAction(e.key);
        // An entry without an action in the main window is left out, so the list can be shorter
        // than mainMenuEntries().
        if (!a) continue;
        PersonalMenuItem item;
        item.key = e.key;
        item.parent = e.parent;
        item.opensMenu = e.cmd == MenuCmd::Menu;
        item.text = e.cmd == MenuCmd::Separator ? QString() : a->text();
        // The shortcut follows a tab: the text Open with Ctrl+O becomes Open, a tab and Ctrl+O.
        if (!a->shortcut().isEmpty())
            item.text += QLatin1Char('\t') + a->shortcut().toString(QKeySequence::NativeText);
        item.enabled = a->isEnabled();
        item.visible = a->isVisible();
        items.push_back(item);
    }
    return items;
}
}  // namespace

void registerPersonalMenu(FrmMain& main) {
    QPointer<FrmMain> owner(&main);
    windowRegistry().registerWindow(kFrmToolTMenu, [owner]() -> QWidget* {
        if (!owner) return nullptr;
        return new FrmTool_TMenu(menuAsData(*owner), [owner](const QString& key) {
            if (owner) owner->runCommand(key);
        });
    });
}

void unregisterPersonalMenu() { windowRegistry().unregister(kFrmToolTMenu); }
