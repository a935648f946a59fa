/*
 * Builds the main window with its menu, status panels and MDI area, then opens, finds and closes
 * other windows by name. The constructor puts the parts together as separate load steps, so a
 * failing step is reported and the rest still run; startUp() then shows the window and opens what
 * the settings ask for. Menu entries and start-up settings both go through runCommand().
 * loadWindow() gets windows from windowRegistry() and keeps them in m_windows under their
 * upper-cased name; loadedWindow() also searches the MDI area. Callbacks given to other modules
 * refer to this window and are withdrawn in the destructor.
 */
#include "shell/FrmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "common/AppState.h"
#include "common/CompanyName.h"
#include "common/RecordNotices.h"
#include "common/Settings.h"
#include "common/SettingsBackup.h"
#include "common/StatusText.h"
#include "common/Twips.h"
#include "common/Val.h"
#include "common/messages.h"
#include "common/widgets/LayoutFile.h"
#include "common/widgets/MdiChild.h"
#include "common/widgets/WindowPlace.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PlaceForm.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "platform/OutsideProgram.h"
#include "shell/AboutWindows.h"
#include "shell/AnalysisOpener.h"
#include "shell/BackgroundView.h"
#include "shell/BarcodeScanner.h"
#include "shell/CallerId.h"
#include "shell/DeliverOpener.h"
#include "shell/MainMenu.h"
#include "shell/MainToolbar.h"
#include "shell/MenuBarKeys.h"
#include "shell/MenuVisibility.h"
#include "shell/MenuWindows.h"
#include "shell/PersonalMenu.h"
#include "shell/ScheduleReminder.h"
#include "shell/ShellWindows.h"
#include "shell/ShortcutsOverBoxes.h"
#include "shell/SlipOpeners.h"

namespace {

const QString kMainName = QStringLiteral("frmMain");
int px(int twips) { return twipsToPixelsX(twips); }

// The key is read as UTF-8 because some callers pass Korean names; section and default are plain
// ASCII. The parsed value is rounded to the nearest whole number, so 1.6 gives 2.
long long settingNumber(const char* section, const char* key, const char* def) {
    return std::llround(
        val(getSetting(QString::fromLatin1(section), QString::fromUtf8(key), QString::fromLatin1(def))));
}

}  // namespace

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    // Set before the stored position is looked up, since the layout file's path is made from this
    // name.
    setObjectName(kMainName);
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    // a window opened beside a maximised one opens at its own size
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    m_mdi->viewport()->installEventFilter(this);
    setCentralWidget(m_mdi);
    // The size to start from when no position was stored.
    resize(1280, 800);
    // the size and place of the last run (kept only from a normal window), maximised or not
    m_placeRemembered = readFormPosition(layoutFilePath(objectName())).has_value();
    loadFormIni(this);
    setMainWindowProvider([this] { return static_cast<QWidget*>(this); });
    registerShellWindows();
    registerSlipOpeners(*this);
    registerAnalysisOpener(*this);
    registerPersonalMenu(*this);
    registerDeliverOpener(*this);
    // The panel is looked up at each call, so a text that arrives before the panel exists is
    // dropped.
    setStatusTextSink([this](const QString& text) {
        if (QLabel* l = m_panels.value(QStringLiteral("displayer"))) l->setText(text);
    });
    m_background = new BackgroundView(m_mdi, this);
    m_scanner = new BarcodeScanner(this);

    // load sequence up to showing the window
    exitWithoutBackupPrompt = false;
    m_bCIDOpened = false;
    // Toolbar and status bar come first, because later steps write into m_panels and
    // m_toolButtons.
    loadStep("user panel", [this] { buildToolbar(); });
    loadStep("status bar", [this] { buildStatusBar(); });
    setWindowIcon(QApplication::windowIcon());
    loadStep("user info", [this] { DispLUserInfo(); });
    // an edit of the user's own office renames the company panel at once
    connect(&recordNotices(), &RecordNotices::saved, this, [this](const RecordChange& c) {
        // With loginOffice 3, a saved office with code "3" passes; other offices and other kinds
        // of record are ignored.
        if (c.kind != RecordKind::Office || c.code != QString::number(appState().loginOffice)) return;
        // the name as stored: the saving window may not have taken it over yet
        try {
            appState().companyName =
                mainDb()
                    .scalar(QStringLiteral("SELECT compname FROM office WHERE code = ?"), {c.code.toInt()})
                    .toString();
        } catch (const DbError&) {
            // A failed read keeps the old name on the panel and shows no message.
            return;
        }
        DispLUserInfo();
    });
    // Set ahead of mainTitle(), which then adds [운행차량] to the title.
    appState().options.useDeliveryCar.set(true);
    loadStep("menu", [this] {
        // Fills m_actions, which applyVisibility() goes through, so the two cannot change places.
        buildMenu();
        applyVisibility();
    });
    loadStep("data folder", [this] {
        const AppState& s = appState();
        QLabel* p = m_panels.value(QStringLiteral("dbfolder"));
        p->setText((s.dbReadOnly ? QStringLiteral("(읽기전용)") : QString()) +
                   QDir::toNativeSeparators(s.dbFolder));
        p->setMinimumWidth(px(1100 + 1500));
    });
    loadStep("group captions", [this] {
        for (const ToolbarButton& b : toolbarButtons())
            if (!b.items.empty()) m_toolButtons.value(b.key)->setText(toolbarGroupCaption(b));
    });
    setWindowTitle(mainTitle());
    loadStep("background", [this] {
        m_background->load();
        m_background->redraw();
    });
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &FrmMain::updateClock);
    clock->start(1000);
}

FrmMain::~FrmMain() {
    // These callbacks captured this window. Withdrawing them here also covers the child widgets,
    // which QObject deletes after members such as m_panels are gone: a status text sent at that
    // point would otherwise look into a destroyed map.
    setMainWindowProvider({});
    setStatusTextSink({});
    unregisterSlipOpeners();
    unregisterAnalysisOpener();
    unregisterPersonalMenu();
    unregisterDeliverOpener();
}

// Turns an exception from one part of the loading into a message, so the parts after it still run.
// What the step did before it threw stays as it is. For a std::exception the step's name is
// appended: "bad" thrown in the step "menu" reads "bad: menu".
void FrmMain::loadStep(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("MDIForm_Load"), QStringLiteral("Form frmMain"));
    } catch (const std::exception& e) {
        showTrappedError(5,
                         QString::fromLocal8Bit(e.what()) + QStringLiteral(": ") + QString::fromLatin1(what),
                         QStringLiteral("MDIForm_Load"), QStringLiteral("Form frmMain"));
    }
}

QString FrmMain::mainTitle() {
    const ProgramOptions& o = appState().options;
    // The leading space parts the tags from the product name. With POS, set goods and delivery
    // cars on and business type 7, the tags become " [POS][세트][운행차량][철강]".
    QString tags = QStringLiteral(" ");
    // With both options on, just [POS] appears.
    if (o.usePOS())
        tags += QStringLiteral("[POS]");
    else if (o.useBarcode())
        tags += QStringLiteral("[바코드]");
    // The order of the rows is the order of the tags in the title.
    const std::pair<const Option<bool>*, const char*> flags[] = {
        {&o.useSetGoods, "[세트]"},           {&o.useSellingPrice, "[판매가]"},
        {&o.useDeliveryCar, "[운행차량]"},    {&o.useConstructionSites, "[공사현장]"},
        {&o.useAutoProduction, "[자동생산]"},
    };
    for (const auto& [flag, tag] : flags)
        if ((*flag)()) tags += QString::fromUtf8(tag);
    if (o.shareProductPhotos() == 1) tags += QStringLiteral("[사진웹공유]");
    switch (o.businessType()) {
        case 1:
            tags += QStringLiteral("[액자제작]");
            break;
        case 2:
            tags += QStringLiteral("[Brenik]");
            break;
        case 3:
            tags += QStringLiteral("[도서유통]");
            break;
        case 7:
            tags += QStringLiteral("[철강]");
            break;
        case 8:
            tags += QStringLiteral("[상품담당제]");
            break;
        // Types without a case, such as 4, add no tag.
        default:
            break;
    }
    if (o.useShoppingMall()) tags += QStringLiteral("[쇼핑몰]");
    if (o.useProductMaker()) tags += QStringLiteral("[메이커]");
    if (o.useOpenMarket()) tags += QStringLiteral("[OM]");
    return ProgramVersion::companyName() + QLatin1Char(' ') + ProgramVersion::productName() + tags +
           QStringLiteral(" Ver.") + ProgramVersion::text();
}

// ---- menu ----

void FrmMain::buildMenu() {
    QHash<QString, QMenu*> menus;
    // A parent has to stand before its children in the list, because menus knows a menu once its
    // own entry was handled. A submenu or command whose parent is not found goes onto the menu
    // bar; a separator has no such fallback and needs a known parent.
    for (const MenuEntry& e : mainMenuEntries()) {
        QMenu* holder = e.parent.isEmpty() ? nullptr : menus.value(e.parent);
        QAction* a = nullptr;
        if (e.cmd == MenuCmd::Menu) {
            QMenu* m = holder ? holder->addMenu(e.caption) : menuBar()->addMenu(e.caption);
            m->setObjectName(e.key);
            menus.insert(e.key, m);
            // The menu's own action goes into m_actions too, so applyVisibility() can hide a whole
            // submenu like a single command.
            a = m->menuAction();
        } else if (e.cmd == MenuCmd::Separator) {
            a = holder->addSeparator();
        } else {
            a = holder ? holder->addAction(e.caption) : menuBar()->addAction(e.caption);
            if (!e.shortcut.isEmpty()) a->setShortcut(QKeySequence(e.shortcut));
            // The handler runs long after this loop, so it keeps its own copy of the key.
            const QString key = e.key;
            connect(a, &QAction::triggered, this, [this, key] { runCommand(key); });
        }
        a->setObjectName(e.key);
        a->setEnabled(!e.designDisabled);
        m_actions.insert(e.key, a);
    }
    new MenuBarKeys(menuBar());
    // Holds the first key combination of each shortcut; of a sequence such as Ctrl+K, Ctrl+S that
    // would be Ctrl+K.
    QSet<QKeyCombination> shortcuts;
    for (const MenuEntry& e : mainMenuEntries())
        if (!e.shortcut.isEmpty()) shortcuts.insert(QKeySequence(e.shortcut)[0]);
    new ShortcutsOverBoxes(shortcuts, this);
    m_windowMenu = menus.value(QStringLiteral("mnu_window"));
    // Filled each time the menu opens, so that titles and the active window are up to date.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &FrmMain::fillWindowMenu);
}

void FrmMain::applyVisibility() {
    const QSet<QString> hidden = hiddenMenuEntries(readMenuSwitches());
    // Menu entries are set both ways, so another run brings back an entry that is no longer
    // hidden. The toolbar loop below just hides.
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it)
        it.value()->setVisible(!hidden.contains(it.key()));
    if (QAction* charge = m_actions.value(QStringLiteral("mnuCharge"))) charge->setText(chargeMenuCaption());
    for (const QString& k : hiddenToolbarItems())
        if (QAction* a = m_toolActions.value(k)) a->setVisible(false);
}

void FrmMain::fillWindowMenu() {
    // The list holds what the last call added, its separator included, so clearing it leaves the
    // fixed entries of the menu alone.
    for (QAction* a : m_windowListActions) {
        m_windowMenu->removeAction(a);
        a->deleteLater();
    }
    m_windowListActions.clear();
    const QList<QMdiSubWindow*> subs = m_mdi->subWindowList();
    if (subs.isEmpty()) return;
    m_windowListActions << m_windowMenu->addSeparator();
    int n = 0;
    for (QMdiSubWindow* sub : subs) {
        // The title goes in last, so a "%1" inside it is not taken for a place to fill. The first
        // window reads "&1" and its title, with 1 as its access key.
        QAction* a = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == m_mdi->activeSubWindow());
        // The window may be gone by the time its entry is chosen; the QPointer is null then and
        // the click does nothing.
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) m_mdi->setActiveSubWindow(target);
        });
        m_windowListActions << a;
    }
}

// ---- start-up ----

void FrmMain::showOnScreen() {
    // the first start takes the whole free screen; a remembered place comes back onto a screen
    if (!m_placeRemembered) {
        showMaximized();
        return;
    }
    fitOnScreen(this);
    show();
    fitOnScreen(this);  // with the frame it has now
}

// The window is shown first, since the office window is centred over the MDI area at its real
// size. The start actions share one step: when one of them throws, those after it, down to opening
// the scanner, are left out.
void FrmMain::startUp() {
    showOnScreen();
    loadStep("office", [this] { checkFirstRunOffice(); });
    CheckSched();
    loadStep("start screen", [this] { runStartScreen(); });
    loadStep("start actions", [this] {
        // A missing setting counts as on here, while the two windows below stay closed unless
        // their setting is 1.
        if (getSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("1")) ==
            QLatin1String("1"))
            runCommand(QStringLiteral("mnuMyMenu"));
        if (settingNumber("Config_Form", "주간계획서_시작시띄움", "0") == 1)
            runCommand(QStringLiteral("mnuWeeklyPlan"));
        if (settingNumber("Config_Form", "매출장_CID연동", "0") == 1)
            runCommand(QStringLiteral("mnuSLedger2"));
        const QString program = getSetting(QStringLiteral("Config"), QStringLiteral("시작프로그램"));
        // A stored path that no longer exists or names a folder is passed over without a message.
        if (!program.isEmpty() && QFileInfo(program).isFile()) startProgram({program});
        m_scanner->openFromSettings();
    });
}

bool FrmMain::checkFirstRunOffice() {
    const QString name =
        mainDb().scalar(QStringLiteral("SELECT compname FROM office WHERE code = 1")).toString();
    // The placeholder name in office 1 is the sign that the company's own name has not been
    // entered; with another name there is nothing to ask.
    if (name != placeholderCompanyName()) return false;
    const QString form = QStringLiteral("FrmOffice_save");
    QWidget* w = windowRegistry().create(form);
    if (!w) return true;  // the office window is not part of this build yet
    initMenuWindow(form, w, {2, QVariant(), QStringLiteral("1")});
    // centred in the area as it is when the window shows (the first start's main window is
    // maximised by then)
    centreOverOnShow(w, m_mdi);
    showModalOver(w, this);
    // This window is not entered in m_windows: it is made for one modal showing and ends here.
    delete w;
    return true;
}

// Returns the reminder text, empty when the reminder is off or there is nothing to show. After a
// failed query the error is shown first, and text that was still produced is shown as well.
QString FrmMain::CheckSched() {
    if (!scheduleReminderOn()) return QString();
    const AppState& s = appState();
    bool failed = false;
    QString text =
        scheduleReminderText(mainDb(), QDate::currentDate(), s.loginUserCode, s.loginOffice, &failed);
    if (failed)
        showTrappedError(3001, QStringLiteral("Query failed"), QStringLiteral("CheckSched"),
                         QStringLiteral("Form frmMain"));
    if (text.isEmpty()) return text;
    const QString form = QStringLiteral("FrmTodaySCED");
    if (QWidget* w = windowRegistry().create(form)) {
        // The memo may be either kind of text box. Both are filled as plain text, so a "<" in an
        // entry is not read as markup.
        if (auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo")))
            memo->setPlainText(text);
        else if (auto* rich = w->findChild<QTextEdit*>(QStringLiteral("txtMemo")))
            rich->setPlainText(text);
        showModalOver(w, this);
        delete w;
    }
    return text;
}

void FrmMain::runStartScreen() {
    // A missing setting counts as 2 and opens mnuSlip2; a number outside 1 to 7 opens nothing.
    switch (settingNumber("Config", "시작화면", "2")) {
        case 1:
            runCommand(QStringLiteral("mnuSlip1(1)"));
            break;
        case 2:
            runCommand(QStringLiteral("mnuSlip2"));
            break;
        case 3:
            runCommand(QStringLiteral("mnuDeposite"));
            break;
        case 4:
            runCommand(QStringLiteral("mnuSlip1(2)"));
            break;
        case 5:
            // the POS window is not part of this system: the main window is not minimised for it
            if (appState().options.usePOS()) runCommand(QStringLiteral("mnuPOS"));
            break;
        case 6:
            runCommand(QStringLiteral("mnuDay"));
            break;
        case 7:
            runCommand(QStringLiteral("mnuOrd_OnLine(8)"));
            break;
        default:
            break;
    }
}

// ---- caller-ID ----

void FrmMain::setCallerIdDevice(int index, CallerIdDevice* device) {
    // One device per index: the old one is taken out and deleted, and a null device leaves the
    // place empty. The window becomes the new device's parent and so its owner. Do not pass the
    // device that already stands at this index, since it would be entered again and then deleted.
    if (CallerIdDevice* old = m_callerIds.take(index)) old->deleteLater();
    if (!device) return;
    device->setParent(this);
    m_callerIds.insert(index, device);
    connect(device, &CallerIdDevice::connectionReport, this, &FrmMain::onCallerIdReport);
}

void FrmMain::onCallerIdReport(int index, const QString& status) {
    QLabel* panel = m_panels.value(QStringLiteral("cid"));
    // Just the exact text "CONNECT" counts as connected. One flag and one panel serve all devices,
    // so the last report wins: device 0 connecting and device 1 failing after it leaves the panel
    // at cidoff.
    m_bCIDOpened = status == QLatin1String("CONNECT");
    panel->setProperty("picture", m_bCIDOpened ? QStringLiteral("cidon") : QStringLiteral("cidoff"));
    if (!m_bCIDOpened) msgPlain(callerIdFailureText(index));
}

// ---- windows ----

QWidget* FrmMain::loadedWindow(const QString& name) const {
    // Names match without regard to case: "frmday" and "FrmDay" share the key "FRMDAY". Without an
    // entry the visible MDI windows are searched, leaving out those marked independentCopy, so
    // that an extra copy is not taken for the window itself.
    QWidget* w = m_windows.value(name.toUpper());
    if (!w) {
        // a window another window opened in the same area
        for (QMdiSubWindow* sub : m_mdi->subWindowList())
            if (sub->widget() && sub->isVisible() && !sub->widget()->property("independentCopy").toBool() &&
                sub->widget()->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return sub->widget();
        return nullptr;
    }
    // An MDI child sits in a frame that can be hidden on its own, so both are tested. isHidden()
    // asks for the widget's own state: a window still counts as loaded while the main window
    // itself is not shown.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
    return frame->isHidden() || w->isHidden() ? nullptr : w;
}

// Hands back the window already loaded under this name or makes a new one. Null means that the
// registry made none, so callers have to test the result.
QWidget* FrmMain::loadWindow(const QString& name) {
    if (QWidget* w = loadedWindow(name)) return w;
    QWidget* w = windowRegistry().create(name);
    if (!w) return nullptr;
    // loadedWindow() compares object names when it searches the MDI area, so a window without one
    // takes the name it was asked for by.
    if (w->objectName().isEmpty()) w->setObjectName(name);
    if (qobject_cast<QDialog*>(w)) {
        // The flag is passed along because setParent() without it would turn the dialog into a
        // plain child drawn inside the main window.
        w->setParent(this, Qt::Dialog);
        w->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        addMdiChild(m_mdi, w);
    }
    m_windows.insert(name.toUpper(), w);
    return w;
}

// Unlike unloadWindow(), this does not call close(), so the window gets no chance to refuse. The
// entry is removed just when it still points to w; a newer window under the same name keeps its
// place.
void FrmMain::dropWindow(const QString& name, QWidget* w) {
    if (m_windows.value(name.toUpper()) == w) m_windows.remove(name.toUpper());
    w->hide();
    // Deleting the frame deletes w with it. deleteLater() lets a window that asked for its own
    // removal finish the call it is in.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->deleteLater();
    else
        w->deleteLater();
}

// If the old window refuses to close it is still loaded, and loadWindow() returns that same window
// with its contents instead of a fresh one.
QWidget* FrmMain::reopenWindow(const QString& name) {
    unloadWindow(name);
    return loadWindow(name);
}

void FrmMain::unloadWindow(const QString& name) {
    QWidget* w = loadedWindow(name);
    if (!w) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->close();
    else
        w->close();
    // close() can be refused, so the entry goes after a second look shows that the window is
    // really gone.
    if (loadedWindow(name) == nullptr) m_windows.remove(name.toUpper());
}

void FrmMain::closeEvent(QCloseEvent* e) {
    // The backup prompt; False cancels the exit.
    if (!exitWithoutBackupPrompt) {
        const std::optional<QVariant> go = windowRegistry().open(
            QStringLiteral("ExecBackUpAuto"), {QString(), appState().dbFolder + QLatin1Char('/'), QString()});
        // An empty result does not stop the exit; an answer that reads as false does.
        if (go && !go->toBool()) {
            e->ignore();
            return;
        }
    }
    // Close every child window first; one that refuses keeps the main window open.
    m_mdi->closeAllSubWindows();
    if (!m_mdi->subWindowList().isEmpty()) {
        e->ignore();
        return;
    }
    // From here on nothing cancels the exit. Saving and releasing wait until now, so that a
    // refused close leaves the scanner and the background in use.
    saveFormIni(this);
    m_scanner->close();
    m_background->release();
    QString apps;
    regBackUP(apps);
    e->accept();
    // Sent for a completed exit; the cancelled ones return earlier.
    emit closed();
}
