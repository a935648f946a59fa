#include "shell/FrmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

#include "common/AppState.h"
#include "common/CompanyName.h"
#include "common/KoreanText.h"
#include "common/NotOffered.h"
#include "common/RecordNotices.h"
#include "common/Settings.h"
#include "common/SettingsBackup.h"
#include "common/StatusText.h"
#include "common/Twips.h"
#include "common/Val.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/LayoutFile.h"
#include "common/widgets/MdiChild.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PlaceForm.h"
#include "controls/windows/WindowRegistry.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "db/SqlExec.h"
#include "services/Authority.h"
#include "settings/SettingsLoaders.h"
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
#include "shell/SlipOpeners.h"

namespace {

const QString kMainName = QStringLiteral("frmMain");
// the outside reinstall and update manager, in the program folder
const QString kReinstallManagerFile = QStringLiteral("ZorimReInst.exe");
int px(int twips) { return twipsToPixelsX(twips); }

long long settingNumber(const char* section, const char* key, const char* def) {
    return std::llround(
        val(getSetting(QString::fromLatin1(section), QString::fromUtf8(key), QString::fromLatin1(def))));
}

QIcon toolbarIcon(int picture, const QStyle* style) {
    static const QStyle::StandardPixmap pictures[] = {
        QStyle::SP_DirHomeIcon,
        QStyle::SP_FileDialogContentsView,
        QStyle::SP_ArrowDown,
        QStyle::SP_ArrowUp,
        QStyle::SP_BrowserReload,
        QStyle::SP_ComputerIcon,
        QStyle::SP_DialogSaveButton,
        QStyle::SP_FileDialogDetailedView,
        QStyle::SP_DriveHDIcon,
        QStyle::SP_FileDialogListView,
        QStyle::SP_DesktopIcon,
        QStyle::SP_FileDialogInfoView,
        QStyle::SP_MessageBoxInformation,
        QStyle::SP_DialogCloseButton,
    };
    return style->standardIcon(pictures[(picture - 1) % 14]);
}

QString weekdayName(const QDate& d) {
    return QLocale(QLocale::Korean).dayName(d.dayOfWeek(), QLocale::ShortFormat);
}

}  // namespace

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(kMainName);
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    // a window opened beside a maximised one opens at its own size
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    m_mdi->viewport()->installEventFilter(this);
    setCentralWidget(m_mdi);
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
    setStatusTextSink([this](const QString& text) {
        if (QLabel* l = m_panels.value(QStringLiteral("displayer"))) l->setText(text);
    });
    m_background = new BackgroundView(m_mdi, this);
    m_scanner = new BarcodeScanner(this);

    // load sequence up to showing the window
    exitWithoutBackupPrompt = false;
    m_bCIDOpened = false;
    loadStep("user panel", [this] { buildToolbar(); });
    loadStep("status bar", [this] { buildStatusBar(); });
    setWindowIcon(QApplication::windowIcon());
    loadStep("user info", [this] { DispLUserInfo(); });
    // an edit of the user's own office renames the company panel at once
    connect(&recordNotices(), &RecordNotices::saved, this, [this](const RecordChange& c) {
        if (c.kind != RecordKind::Office || c.code != QString::number(appState().loginOffice)) return;
        // the name as stored: the saving window may not have taken it over yet
        try {
            appState().companyName =
                mainDb()
                    .scalar(QStringLiteral("SELECT compname FROM office WHERE code = ?"), {c.code.toInt()})
                    .toString();
        } catch (const DbError&) {
            return;
        }
        DispLUserInfo();
    });
    appState().options.useDeliveryCar.set(true);
    loadStep("menu", [this] {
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
    setMainWindowProvider({});
    setStatusTextSink({});
    unregisterSlipOpeners();
    unregisterAnalysisOpener();
    unregisterPersonalMenu();
    unregisterDeliverOpener();
}

void FrmMain::loadStep(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const DbError& e) {
        showTrappedError(e.code(), e.message(), QStringLiteral("MDIForm_Load"),
                         QStringLiteral("Form frmMain"));
    } catch (const std::exception& e) {
        showTrappedError(5,
                         QString::fromLocal8Bit(e.what()) + QStringLiteral(": ") + QString::fromLatin1(what),
                         QStringLiteral("MDIForm_Load"), QStringLiteral("Form frmMain"));
    }
}

QString FrmMain::mainTitle() {
    const ProgramOptions& o = appState().options;
    QString tags = QStringLiteral(" ");
    if (o.usePOS())
        tags += QStringLiteral("[POS]");
    else if (o.useBarcode())
        tags += QStringLiteral("[바코드]");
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
    for (const MenuEntry& e : mainMenuEntries()) {
        QMenu* holder = e.parent.isEmpty() ? nullptr : menus.value(e.parent);
        QAction* a = nullptr;
        if (e.cmd == MenuCmd::Menu) {
            QMenu* m = holder ? holder->addMenu(e.caption) : menuBar()->addMenu(e.caption);
            m->setObjectName(e.key);
            menus.insert(e.key, m);
            a = m->menuAction();
        } else if (e.cmd == MenuCmd::Separator) {
            a = holder->addSeparator();
        } else {
            a = holder ? holder->addAction(e.caption) : menuBar()->addAction(e.caption);
            if (!e.shortcut.isEmpty()) a->setShortcut(QKeySequence(e.shortcut));
            const QString key = e.key;
            connect(a, &QAction::triggered, this, [this, key] { runCommand(key); });
        }
        a->setObjectName(e.key);
        a->setEnabled(!e.designDisabled);
        m_actions.insert(e.key, a);
    }
    new MenuBarKeys(menuBar());
    m_windowMenu = menus.value(QStringLiteral("mnu_window"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &FrmMain::fillWindowMenu);
}

void FrmMain::applyVisibility() {
    const QSet<QString> hidden = hiddenMenuEntries(readMenuSwitches());
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it)
        it.value()->setVisible(!hidden.contains(it.key()));
    if (QAction* charge = m_actions.value(QStringLiteral("mnuCharge"))) charge->setText(chargeMenuCaption());
    for (const QString& k : hiddenToolbarItems())
        if (QAction* a = m_toolActions.value(k)) a->setVisible(false);
}

void FrmMain::fillWindowMenu() {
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
        QAction* a = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == m_mdi->activeSubWindow());
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) m_mdi->setActiveSubWindow(target);
        });
        m_windowListActions << a;
    }
}

// ---- toolbar and panels ----

void FrmMain::buildToolbar() {
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(20, 20));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    int picture = 0;
    for (const ToolbarButton& b : toolbarButtons()) {
        if (b.key.isEmpty()) {
            m_toolbar->addSeparator();
            continue;
        }
        auto* btn = new QToolButton(m_toolbar);
        btn->setObjectName(b.key);
        btn->setText(b.caption);
        btn->setIcon(toolbarIcon(++picture, style()));
        btn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        btn->setAutoRaise(true);
        const QString key = b.key;
        if (!b.items.empty() && key != QLatin1String("schedule")) {
            auto* menu = new QMenu(btn);
            int n = 0;
            for (const ToolbarItem& item : b.items) {
                QAction* a = menu->addAction(item.text);
                a->setObjectName(item.key);
                const int number = ++n;
                connect(a, &QAction::triggered, this, [this, key, number] { toolbarItemClick(key, number); });
                m_toolActions.insert(item.key, a);
            }
            btn->setMenu(menu);
            btn->setPopupMode(QToolButton::MenuButtonPopup);
        }
        connect(btn, &QToolButton::clicked, this, [this, key] { toolbarClick(key); });
        m_toolButtons.insert(b.key, btn);
        m_toolActions.insert(b.key, m_toolbar->addWidget(btn));
    }
    // the company panel, at most 4000 twips wide, ending at the window's right edge
    auto* spacer = new QWidget(m_toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);
    m_userPanel = new QLabel(m_toolbar);
    m_userPanel->setObjectName(QStringLiteral("pnlUserName"));
    m_userPanel->setAlignment(Qt::AlignCenter);
    m_userPanel->setMaximumWidth(px(4000));
    m_userPanel->setMinimumWidth(px(2000));
    m_userPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont f(QStringLiteral("굴림"));
    f.setBold(true);
    f.setPointSize(16);
    m_userPanel->setFont(f);
    const bool client = appState().clientServerType == 1;
    const QString back = client ? QStringLiteral("rgb(87,159,174)") : QStringLiteral("rgb(234,233,233)");
    const QString fore = client ? QStringLiteral("rgb(234,233,233)") : QStringLiteral("rgb(87,159,174)");
    m_userPanel->setStyleSheet(
        QStringLiteral("QLabel#pnlUserName { background: %1; color: %2; border: 1px inset gray; }")
            .arg(back, fore));
    m_networkMark = new QLabel(m_userPanel);
    m_networkMark->setObjectName(QStringLiteral("imgNetworkTag"));
    m_networkMark->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(px(480), px(480)));
    m_networkMark->setToolTip(QStringLiteral("네트워크 버전(클라이언트)"));
    m_networkMark->move(px(90), 2);
    m_networkMark->setVisible(client);
    m_networkMark->installEventFilter(this);
    m_toolbar->addWidget(m_userPanel);
}

void FrmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    const std::pair<const char*, int> panels[] = {
        {"date", 1020},  {"week", 400},      {"time", 900}, {"dbfolder", 1100},      {"tid", 400},
        {"userid", 800}, {"username", 1000}, {"cid", 1000}, {"PDA핸드스캐너", 1700}, {"displayer", 4485},
    };
    for (const auto& [key, width] : panels) {
        auto* l = new QLabel(bar);
        const QString k = QString::fromUtf8(key);
        l->setObjectName(k);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(px(width));
        l->setAlignment(k == QLatin1String("dbfolder") || k == QLatin1String("displayer")
                            ? Qt::AlignLeft | Qt::AlignVCenter
                            : Qt::AlignCenter);
        l->installEventFilter(this);
        bar->addPermanentWidget(l, k == QLatin1String("displayer") ? 1 : 0);
        m_panels.insert(k, l);
    }
    m_panels.value(QStringLiteral("cid"))->hide();
    m_panels.value(QStringLiteral("PDA핸드스캐너"))->hide();
    setWeekday();
    updateClock();
}

void FrmMain::updateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    m_panels.value(QStringLiteral("date"))->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    m_panels.value(QStringLiteral("time"))->setText(now.time().toString(QStringLiteral("hh:mm")));
}

void FrmMain::setWeekday() {
    m_panels.value(QStringLiteral("week"))->setText(weekdayName(QDate::currentDate()));
}

void FrmMain::DispLUserInfo() {
    const AppState& s = appState();
    m_panels.value(QStringLiteral("tid"))->setText(s.loginUserCode);
    m_panels.value(QStringLiteral("userid"))->setText(s.loginUserId);
    m_panels.value(QStringLiteral("username"))->setText(s.loginUserName);
    m_userPanel->setText(s.companyName);  // a label shows "&" as itself
    QString doubled = s.companyName;
    doubled.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (lenB(doubled) > 17) {
        QFont f = m_userPanel->font();
        f.setPointSize(12);
        m_userPanel->setFont(f);
    }
}

bool FrmMain::eventFilter(QObject* o, QEvent* e) {
    if (o == m_mdi->viewport()) {
        if (e->type() == QEvent::Resize) QTimer::singleShot(0, this, [this] { m_background->redraw(); });
        if (e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            m_background->showMenu(this);
            return true;
        }
    } else if (o == m_networkMark && e->type() == QEvent::MouseButtonPress) {
        msgInfo(QStringLiteral(
                    "방금 클릭한 아이콘은 본 컴퓨터가 네트워크버전 클라이언트임을 표시하는 기호입니다."),
                QString());
        return true;
    } else if (e->type() == QEvent::MouseButtonDblClick) {
        const QString key = o->objectName();
        if (key == QLatin1String("tid") || key == QLatin1String("userid") || key == QLatin1String("username"))
            runCommand(QStringLiteral("mnuReLogin"));
        else if (key == QLatin1String("week"))
            setWeekday();
    }
    return QMainWindow::eventFilter(o, e);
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

void FrmMain::startUp() {
    showOnScreen();
    loadStep("office", [this] { checkFirstRunOffice(); });
    CheckSched();
    loadStep("start screen", [this] { runStartScreen(); });
    loadStep("start actions", [this] {
        if (getSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"), QStringLiteral("1")) ==
            QLatin1String("1"))
            runCommand(QStringLiteral("mnuMyMenu"));
        if (settingNumber("Config_Form", "주간계획서_시작시띄움", "0") == 1)
            runCommand(QStringLiteral("mnuWeeklyPlan"));
        if (settingNumber("Config_Form", "매출장_CID연동", "0") == 1)
            runCommand(QStringLiteral("mnuSLedger2"));
        const QString program = getSetting(QStringLiteral("Config"), QStringLiteral("시작프로그램"));
        if (!program.isEmpty() && QFileInfo(program).isFile()) QProcess::startDetached(program, {});
        m_scanner->openFromSettings();
    });
}

bool FrmMain::checkFirstRunOffice() {
    const QString name =
        mainDb().scalar(QStringLiteral("SELECT compname FROM office WHERE code = 1")).toString();
    if (name != placeholderCompanyName()) return false;
    const QString form = QStringLiteral("FrmOffice_save");
    QWidget* w = windowRegistry().create(form);
    if (!w) return true;  // the office window is not part of this build yet
    initMenuWindow(form, w, {2, QVariant(), QStringLiteral("1")});
    // centred in the area as it is when the window shows (the first start's main window is
    // maximised by then)
    centreOverOnShow(w, m_mdi);
    showModalOver(w, this);
    delete w;
    return true;
}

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
    if (CallerIdDevice* old = m_callerIds.take(index)) old->deleteLater();
    if (!device) return;
    device->setParent(this);
    m_callerIds.insert(index, device);
    connect(device, &CallerIdDevice::connectionReport, this, &FrmMain::onCallerIdReport);
}

void FrmMain::onCallerIdReport(int index, const QString& status) {
    QLabel* panel = m_panels.value(QStringLiteral("cid"));
    m_bCIDOpened = status == QLatin1String("CONNECT");
    panel->setProperty("picture", m_bCIDOpened ? QStringLiteral("cidon") : QStringLiteral("cidoff"));
    if (!m_bCIDOpened) msgPlain(callerIdFailureText(index));
}

// ---- commands ----

QWidget* FrmMain::loadedWindow(const QString& name) const {
    QWidget* w = m_windows.value(name.toUpper());
    if (!w) {
        // a window another window opened in the same area
        for (QMdiSubWindow* sub : m_mdi->subWindowList())
            if (sub->widget() && sub->isVisible() && !sub->widget()->property("independentCopy").toBool() &&
                sub->widget()->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return sub->widget();
        return nullptr;
    }
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
    return frame->isHidden() || w->isHidden() ? nullptr : w;
}

QWidget* FrmMain::loadWindow(const QString& name) {
    if (QWidget* w = loadedWindow(name)) return w;
    QWidget* w = windowRegistry().create(name);
    if (!w) return nullptr;
    if (w->objectName().isEmpty()) w->setObjectName(name);
    if (qobject_cast<QDialog*>(w)) {
        w->setParent(this, Qt::Dialog);
        w->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        addMdiChild(m_mdi, w);
    }
    m_windows.insert(name.toUpper(), w);
    return w;
}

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
    if (loadedWindow(name) == nullptr) m_windows.remove(name.toUpper());
}

bool FrmMain::rightsGranted(const MenuEntry& e) {
    if (e.formKey.isEmpty()) return true;
    QAction* a = m_actions.value(e.key);
    return passAuthority(e.formKey, getMenuTitle(a ? a->text() : e.caption));
}

void FrmMain::showModal(const QString& name) {
    // a window may register its own modal opener, which gets the owner
    if (windowRegistry().open(name, {QVariant::fromValue<QObject*>(this)})) return;
    QWidget* w = windowRegistry().create(name);
    if (!w) return;
    showModalOver(w, this);
    delete w;
}

void FrmMain::runCommand(const QString& entryKey) {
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
        case MenuCmd::RunAs:
            runCommand(name);
            return;
        case MenuCmd::Open:
        case MenuCmd::Show:
            if (!available() || (e.cmd == MenuCmd::Open && !rightsGranted(e))) return;
            formFocus(loadWindow(name));
            return;
        case MenuCmd::Reload:
        case MenuCmd::Statement:
        case MenuCmd::Payment:
        case MenuCmd::Receipt: {
            if (!available() || !rightsGranted(e)) return;
            if (e.cmd != MenuCmd::Receipt) unloadWindow(name);
            QWidget* w = loadWindow(name);
            if (!w) return;
            if (e.cmd != MenuCmd::Statement) initMenuWindow(name, w, e.args);
            if (e.cmd == MenuCmd::Payment || e.cmd == MenuCmd::Receipt)
                placeFormNearControl(w, m_toolbar, 2, 3);
            formFocus(w);
            return;
        }
        case MenuCmd::TaxIssue: {
            if (!available() || !rightsGranted(e)) return;
            if (QWidget* open = loadedWindow(name); open && open->property("m_iImmdMode").toInt() == 1)
                unloadWindow(name);
            formFocus(loadWindow(name));
            return;
        }
        case MenuCmd::Modal:
            if (!available() || !rightsGranted(e)) return;
            showModal(name);
            return;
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
            closeFormsExcept(kMainName);
            return;
        case MenuCmd::Background:
            m_background->change(e.args.value(0).toInt(), this);
            return;
    }
}

void FrmMain::backupOrRestore(const MenuEntry& e) {
    const bool restore = e.cmd == MenuCmd::Restore;
    // the outside backup program is started by the launchers of the tools
    const QString launcher = restore ? QStringLiteral("ExecRestore") : QStringLiteral("ExecBackUp");
    if (!windowRegistry().isAvailable(launcher)) return;
    if (!passAuthority(restore ? kRightRestore : kRightBackup, getMenuTitle(m_actions.value(e.key)->text())))
        return;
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
    const QVariantList args = restore ? QVariantList{e.args.value(0), kMainName, folder}
                                      : QVariantList{e.args.value(0), false, kMainName, folder};
    const std::optional<QVariant> started = windowRegistry().open(launcher, args);
    closeRPTFile();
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
        msgInfo(QStringLiteral("재설치관리자(") + kReinstallManagerFile +
                QStringLiteral(")를 찾을 수 없습니다."));
        return;
    }
    if (!passAuthority(kRightUpdate, QStringLiteral("최신버전 업데이트"))) return;
    const std::optional<QVariant> ok =
        windowRegistry().open(launcher, {QStringLiteral("DBS"), QStringLiteral("vornel.exe")});
    if (!ok || !ok->toBool()) return;
    closeFormsExcept(kMainName);
    exitWithoutBackupPrompt = true;
    closeRPTFile();
    close();
}

void FrmMain::runCalculator() {
#ifdef Q_OS_WIN
    const QString def = QStringLiteral("calc.exe");
#else
    const QString def = QStringLiteral("gnome-calculator");
#endif
    const QString program = getSetting(QStringLiteral("Config"), QStringLiteral("CalculatorProgram"), def);
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        msgWarn(QStringLiteral("계산기 파일을 찾을 수 없습니다."));
}

void FrmMain::openManual() {
    const QString path = QDir(appState().programFolder).filePath(QStringLiteral("Doc/사용설명서.htm"));
    if (QFileInfo(path).isFile())
        shellOpen(this, path);
    else
        msgWarn(QDir::toNativeSeparators(path) + QStringLiteral("파일을 찾을 수 없습니다."));
}

void FrmMain::toolbarClick(const QString& buttonKey) {
    const QString entry = toolbarClickEntry(buttonKey);
    if (entry == QLatin1String("exit"))
        close();
    else if (!entry.isEmpty())
        runCommand(entry);
}

void FrmMain::toolbarItemClick(const QString& buttonKey, int item) {
    const ToolbarButton* b = findToolbarButton(buttonKey);
    if (!b || item < 1 || item > int(b->items.size())) return;
    rememberToolbarItem(buttonKey, item);
    m_toolButtons.value(buttonKey)->setText(b->items[size_t(item - 1)].text);
    toolbarClick(buttonKey);
}

void FrmMain::closeEvent(QCloseEvent* e) {
    // The backup prompt; False cancels the exit.
    if (!exitWithoutBackupPrompt) {
        const std::optional<QVariant> go = windowRegistry().open(
            QStringLiteral("ExecBackUpAuto"), {QString(), appState().dbFolder + QLatin1Char('/'), QString()});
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
    saveFormIni(this);
    m_scanner->close();
    m_background->release();
    QString apps;
    regBackUP(apps);
    e->accept();
    emit closed();
}
