// The main window's commands: a menu entry or toolbar button run by its command, the rights it
// needs, and the exits to the backup program and the update manager.
#include <QDir>
#include <QFileInfo>
#include <QToolBar>
#include <QToolButton>

#include "common/AppState.h"
#include "common/NotOffered.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/ShellOpen.h"
#include "common/widgets/WindowPlace.h"
#include "controls/windows/CommandGuard.h"
#include "controls/windows/ModalOver.h"
#include "db/ReportDb.h"
#include "money/Calculator.h"
#include "services/Authority.h"
#include "shell/AboutWindows.h"
#include "shell/BackgroundView.h"
#include "shell/FrmMain.h"
#include "shell/MainMenu.h"
#include "shell/MainToolbar.h"
#include "shell/MenuWindows.h"

namespace {

// the outside update manager, not shipped with the program
const QString kReinstallManagerName = QStringLiteral("업데이트 관리자");

}  // namespace

// An entry without a rights key is open to every user. The title passed on is the action's present
// text, or the table's caption where no action exists, with its number and access key removed.
bool FrmMain::rightsGranted(const MenuEntry& e) {
    if (e.formKey.isEmpty()) return true;
    QAction* a = m_actions.value(e.key);
    return passAuthority(e.formKey, getMenuTitle(a ? a->text() : e.caption));
}

// Tries the window's own opener first. Otherwise it creates the window, shows it over this one and
// deletes it afterwards, so the window belongs to this method and must not be used after the call.
void FrmMain::showModal(const QString& name) {
    // a window may register its own modal opener, which gets the owner
    if (windowRegistry().open(name, {QVariant::fromValue<QObject*>(this)})) return;
    QWidget* w = windowRegistry().create(name);
    if (!w) return;
    showModalOver(w, this);
    delete w;
}

// The guard sits here and not in runEntry, so an entry that runs another one stays a single
// guarded command.
void FrmMain::runCommand(const QString& entryKey) {
    runGuarded([&] { runEntry(entryKey); });
}

// Finds the entry and carries out its command; an unknown key does nothing. The entry lives in a
// static table, so the references to it stay valid while windows open and close.
void FrmMain::runEntry(const QString& entryKey) {
    const MenuEntry* found = findMenuEntry(entryKey);
    if (!found) return;
    const MenuEntry& e = *found;
    const QString& name = e.window;
    // an entry shown with no window behind it says so once
    auto available = [&] {
        if (windowRegistry().isAvailable(name)) return true;
        msgNotOffered();
        return false;
    };
    switch (e.cmd) {
        case MenuCmd::Nothing:
            msgNotOffered();
            return;
        case MenuCmd::Separator:
        case MenuCmd::Menu:
            return;
        // Here the window field holds the key of another entry: "mnuOffset2" runs "mnuOffset1".
        // The rights checked are those of the target. An entry must not lead back to itself, or
        // the recursion would not end.
        case MenuCmd::RunAs:
            runEntry(name);
            return;
        case MenuCmd::Open:
        case MenuCmd::Show:
            // Availability is tested before rights, so a window that is not offered causes no
            // rights check. Show differs from Open only in skipping that check.
            if (!available() || (e.cmd == MenuCmd::Open && !rightsGranted(e))) return;
            formFocus(loadWindow(name));
            return;
        case MenuCmd::Reload:
        case MenuCmd::Statement:
        case MenuCmd::Payment:
        case MenuCmd::Receipt: {
            if (!available() || !rightsGranted(e)) return;
            // Reload, Statement and Payment start from a fresh window, because one window serves
            // several entries: FrmSlip_sale is opened with 0 for purchases and 1 for sales.
            // Receipt keeps a window that is already open.
            if (e.cmd != MenuCmd::Receipt) unloadWindow(name);
            // Must be read after the unload and before the load, as after loadWindow the window
            // would count as open in either case.
            const bool wasOpen = loadedWindow(name) != nullptr;
            QWidget* w = loadWindow(name);
            if (!w) return;
            // Statement windows open without start arguments, so they skip the start call and its
            // failure handling.
            if (e.cmd != MenuCmd::Statement) {
                try {
                    initMenuWindow(name, w, e.args);
                } catch (...) {
                    // a window that could not start is not shown; one already open stays as it was
                    if (wasOpen) {
                        tellCommandFailure(std::current_exception());
                    } else {
                        tellOpenFailure(std::current_exception());
                        dropWindow(name, w);
                    }
                    return;
                }
            }
            // Only the payment and receipt windows are placed by the toolbar, and before they get
            // the focus.
            if (e.cmd == MenuCmd::Payment || e.cmd == MenuCmd::Receipt)
                placeFormNearControl(w, m_toolbar, 2, 3);
            formFocus(w);
            return;
        }
        case MenuCmd::TaxIssue: {
            if (!available() || !rightsGranted(e)) return;
            // An open window is replaced only when its m_iImmdMode is 1. A window without that
            // property reads as 0 and is reused.
            if (QWidget* open = loadedWindow(name); open && open->property("m_iImmdMode").toInt() == 1)
                unloadWindow(name);
            formFocus(loadWindow(name));
            return;
        }
        case MenuCmd::Modal:
            if (!available() || !rightsGranted(e)) return;
            showModal(name);
            return;
        // Unlike Modal, this asks neither for availability nor for rights.
        case MenuCmd::About:
            showModal(name);
            return;
        case MenuCmd::Exit:
            close();
            return;
        case MenuCmd::Backup:
        case MenuCmd::Restore:
            backupOrRestore(e);
            return;
        case MenuCmd::Update:
            update();
            return;
        case MenuCmd::Calculator:
            runCalculator();
            return;
        case MenuCmd::Manual:
            openManual();
            return;
        case MenuCmd::QuestionsPage:
            openURL(questionsPageUrl(), QStringLiteral("[자주묻는 질문] 웹페이지로 이동하시겠습니까?"),
                    false);
            return;
        case MenuCmd::RemoteSupport:
            openRemoteSupport();
            return;
        case MenuCmd::HelpDesk:
            runHelpDesk();
            return;
        case MenuCmd::CloseAll:
            // This window's own name is the exception, so the main window stays open.
            closeFormsExcept(objectName());
            return;
        case MenuCmd::Background:
            m_background->change(e.args.value(0).toInt(), this);
            return;
    }
}

// Starts the outside backup or restore program through its launcher and closes this window if that
// worked. The checks run in the order launcher, right, server, user's consent, and a failed one
// ends the command before anything is closed.
void FrmMain::backupOrRestore(const MenuEntry& e) {
    const bool restore = e.cmd == MenuCmd::Restore;
    // the outside backup program is started by the launchers of the tools
    const QString launcher = restore ? QStringLiteral("ExecRestore") : QStringLiteral("ExecBackUp");
    if (!windowRegistry().isAvailable(launcher)) return;
    if (!passAuthority(restore ? kRightRestore : kRightBackup, getMenuTitle(m_actions.value(e.key)->text())))
        return;
    // Only type 0 may go on; a client, type 1, gets the message.
    if (appState().clientServerType != 0) {
        msgInfo(QStringLiteral("이기능은 서버에서만 가능합니다."));
        return;
    }
    if (msgAsk(QStringLiteral("모든 클라이언트를 종료후 처리하세요.\r\n모두 종료하였습니까?"), QString(),
               false) != MsgYes)
        return;
    // once the user agrees, the launcher unloads the other windows (which read the report
    // database) before it starts the program; the report database is closed after them
    const QString folder = QDir::toNativeSeparators(appState().dbFolder) + QDir::separator();
    // The first value is the number from the menu table: 0 for the backup, 1 for the restore, 2
    // for the service request. The backup launcher takes one argument more than the restore
    // launcher, so the two lists are not interchangeable.
    const QVariantList args = restore ? QVariantList{e.args.value(0), objectName(), folder}
                                      : QVariantList{e.args.value(0), false, objectName(), folder};
    const std::optional<QVariant> started = windowRegistry().open(launcher, args);
    closeRPTFile();
    // An empty result and a false one both count as not started. The program then goes on running,
    // so the report database closed above is created again.
    if (started && started->toBool()) {
        close();
        return;
    }
    createRPTFile(QDir(appState().programFolder).filePath(QStringLiteral("DBS")));
}

void FrmMain::update() {
    // the update manager is an outside program; where none is installed the user is told
    const QString launcher = QStringLiteral("GoReInst");
    if (!windowRegistry().isAvailable(launcher)) {
        msgInfo(QStringLiteral("재설치관리자(") + kReinstallManagerName +
                QStringLiteral(")를 찾을 수 없습니다."));
        return;
    }
    if (!passAuthority(kRightUpdate, QStringLiteral("최신버전 업데이트"))) return;
    const std::optional<QVariant> ok =
        windowRegistry().open(launcher, {QStringLiteral("DBS"), QStringLiteral("vornel.exe")});
    // Until the launcher answers true nothing has been closed, so a failed start leaves the user's
    // windows as they were.
    if (!ok || !ok->toBool()) return;
    closeFormsExcept(objectName());
    // close() delivers the close event at once, so the flag has to be set before it.
    exitWithoutBackupPrompt = true;
    closeRPTFile();
    close();
}

void FrmMain::runCalculator() { startCalculator(); }

void FrmMain::openManual() {
    // The manual is looked up under the program folder. If no file is there, the user is shown the
    // full path that was tried.
    const QString path = QDir(appState().programFolder).filePath(QStringLiteral("Doc/사용설명서.htm"));
    if (QFileInfo(path).isFile())
        shellOpen(this, path);
    else
        msgWarn(QDir::toNativeSeparators(path) + QStringLiteral("파일을 찾을 수 없습니다."));
}

// Translates the button into a menu entry key, so a button runs under the same rights as its menu
// entry. "exit" is no menu key and closes the window directly; an empty answer does nothing.
void FrmMain::toolbarClick(const QString& buttonKey) {
    const QString entry = toolbarClickEntry(buttonKey);
    if (entry == QLatin1String("exit"))
        close();
    else if (!entry.isEmpty())
        runCommand(entry);
}

// Makes the chosen item the button's current one and then acts like a click on the button body.
// Item numbers outside 1 to the list's size are ignored.
void FrmMain::toolbarItemClick(const QString& buttonKey, int item) {
    const ToolbarButton* b = findToolbarButton(buttonKey);
    if (!b || item < 1 || item > int(b->items.size())) return;
    // toolbarClick receives only the button key, so the choice must be remembered before it is
    // called.
    rememberToolbarItem(buttonKey, item);
    // Items count from 1 and the vector from 0, so item 1 reads index 0.
    m_toolButtons.value(buttonKey)->setText(b->items[size_t(item - 1)].text);
    toolbarClick(buttonKey);
}
