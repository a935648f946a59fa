// The main window's toolbar and status bar: the user panel's buttons, the panels of the status
// bar with the clock, the weekday and the user, and the clicks on them.
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

#include "common/AppState.h"
#include "common/KoreanText.h"
#include "common/Twips.h"
#include "common/messages.h"
#include "shell/BackgroundView.h"
#include "shell/FrmMain.h"
#include "shell/MainToolbar.h"

namespace {

// Pictures count from 1 and wrap after the 14 icons: picture 14 takes index 13 and picture 15
// starts again at index 0. A picture below 1 would give a negative index, so callers must start at
// 1.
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

// Both QDate and QLocale count Monday as 1 and Sunday as 7, so the number passes through
// unchanged.
QString weekdayName(const QDate& d) {
    return QLocale(QLocale::Korean).dayName(d.dayOfWeek(), QLocale::ShortFormat);
}

}  // namespace

// Builds one button for each entry of toolbarButtons() and fills m_toolButtons and m_toolActions,
// which the click handlers and accessors look up by key. The user panel comes last, behind a
// spacer.
void FrmMain::buildToolbar() {
    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(20, 20));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    int picture = 0;
    for (const ToolbarButton& b : toolbarButtons()) {
        // An empty key marks a separator. It takes no picture number, so adding one does not shift
        // the icons of the buttons after it.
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
        // The lambdas below outlive this loop, so they capture their own copy of the key.
        const QString key = b.key;
        // The schedule button gets no drop-down although its entry may carry items; a click on it
        // goes straight to toolbarClick.
        if (!b.items.empty() && key != QLatin1String("schedule")) {
            auto* menu = new QMenu(btn);
            int n = 0;
            for (const ToolbarItem& item : b.items) {
                QAction* a = menu->addAction(item.text);
                a->setObjectName(item.key);
                // Items are numbered from 1, as toolbarItemClick expects. The constant copy fixes
                // the number for this action while n goes on counting.
                const int number = ++n;
                connect(a, &QAction::triggered, this, [this, key, number] { toolbarItemClick(key, number); });
                m_toolActions.insert(item.key, a);
            }
            btn->setMenu(menu);
            // This mode splits the button: the body emits clicked, and only the arrow opens the
            // list.
            btn->setPopupMode(QToolButton::MenuButtonPopup);
        }
        connect(btn, &QToolButton::clicked, this, [this, key] { toolbarClick(key); });
        m_toolButtons.insert(b.key, btn);
        // A widget inside a QToolBar is shown and hidden through the action that addWidget
        // returns, so that action is kept under the button's key. Item actions share the same
        // hash, so item keys and button keys must differ.
        m_toolActions.insert(b.key, m_toolbar->addWidget(btn));
    }
    // the company panel, at most 4000 twips wide, ending at the window's right edge
    auto* spacer = new QWidget(m_toolbar);
    // The expanding spacer takes the free width and pushes the panel to the right.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);
    m_userPanel = new QLabel(m_toolbar);
    m_userPanel->setObjectName(QStringLiteral("pnlUserName"));
    m_userPanel->setAlignment(Qt::AlignCenter);
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and 4000 twips are about 266
    // pixels.
    m_userPanel->setMaximumWidth(twipsToPixelsX(4000));
    m_userPanel->setMinimumWidth(twipsToPixelsX(2000));
    m_userPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont f(QStringLiteral("굴림"));
    f.setBold(true);
    f.setPointSize(16);
    m_userPanel->setFont(f);
    // A client shows the same two colours as the other types, but with background and text
    // swapped.
    const bool client = appState().clientServerType == 1;
    const QString back = client ? QStringLiteral("rgb(87,159,174)") : QStringLiteral("rgb(234,233,233)");
    const QString fore = client ? QStringLiteral("rgb(234,233,233)") : QStringLiteral("rgb(87,159,174)");
    m_userPanel->setStyleSheet(
        QStringLiteral("QLabel#pnlUserName { background: %1; color: %2; border: 1px inset gray; }")
            .arg(back, fore));
    // The mark is a child of the panel and in no layout, so it is placed by hand and stays over
    // the panel's left end.
    m_networkMark = new QLabel(m_userPanel);
    m_networkMark->setObjectName(QStringLiteral("imgNetworkTag"));
    m_networkMark->setPixmap(
        style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(twipsToPixelsX(480), twipsToPixelsX(480)));
    m_networkMark->setToolTip(QStringLiteral("네트워크 버전(클라이언트)"));
    m_networkMark->move(twipsToPixelsX(90), 2);
    m_networkMark->setVisible(client);
    // A QLabel has no clicked signal, so eventFilter catches the mouse press.
    m_networkMark->installEventFilter(this);
    m_toolbar->addWidget(m_userPanel);
}

// Creates the status panels from a table of key and width in twips. The key becomes the object
// name as well as the key in m_panels, and eventFilter recognises a panel by that name.
void FrmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    const std::pair<const char*, int> panels[] = {
        {"date", 1020},  {"week", 400},      {"time", 900}, {"dbfolder", 1100},      {"tid", 400},
        {"userid", 800}, {"username", 1000}, {"cid", 1000}, {"PDA핸드스캐너", 1700}, {"displayer", 4485},
    };
    for (const auto& [key, width] : panels) {
        auto* l = new QLabel(bar);
        // One key holds Korean letters, so the keys are read as UTF-8.
        const QString k = QString::fromUtf8(key);
        l->setObjectName(k);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(twipsToPixelsX(width));
        l->setAlignment(k == QLatin1String("dbfolder") || k == QLatin1String("displayer")
                            ? Qt::AlignLeft | Qt::AlignVCenter
                            : Qt::AlignCenter);
        l->installEventFilter(this);
        // Only "displayer" has a stretch factor, so it takes the width the other panels leave.
        bar->addPermanentWidget(l, k == QLatin1String("displayer") ? 1 : 0);
        m_panels.insert(k, l);
    }
    // These two panels exist from the start but stay hidden until other code shows them.
    m_panels.value(QStringLiteral("cid"))->hide();
    m_panels.value(QStringLiteral("PDA핸드스캐너"))->hide();
    // Both calls look their labels up in m_panels without a null check, so they must come after
    // the loop that fills it.
    setWeekday();
    updateClock();
}

void FrmMain::updateClock() {
    // Date and time come from one reading, so around midnight the new time cannot appear beside
    // the old date.
    const QDateTime now = QDateTime::currentDateTime();
    m_panels.value(QStringLiteral("date"))->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    m_panels.value(QStringLiteral("time"))->setText(now.time().toString(QStringLiteral("hh:mm")));
}

// Kept apart from updateClock, which does not touch the weekday. A double-click on the week panel
// also runs it.
void FrmMain::setWeekday() {
    m_panels.value(QStringLiteral("week"))->setText(weekdayName(QDate::currentDate()));
}

// Needs the toolbar and the status bar to be built, since it writes to their labels directly. It
// copies the globals as they are now, so it has to run again after a login changes them.
void FrmMain::DispLUserInfo() {
    const AppState& s = appState();
    m_panels.value(QStringLiteral("tid"))->setText(s.loginUserCode);
    m_panels.value(QStringLiteral("userid"))->setText(s.loginUserId);
    m_panels.value(QStringLiteral("username"))->setText(s.loginUserName);
    m_userPanel->setText(s.companyName);  // a label shows "&" as itself
    QString doubled = s.companyName;
    doubled.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // the type follows the name as it is now: a renamed company's panel is the next start's panel
    QFont f = m_userPanel->font();
    // Each "&" weighs double in the measured length. A name that measures exactly 17 keeps 16
    // points, but with one "&" in it the doubled text passes 17 and drops to 12.
    f.setPointSize(lenB(doubled) > 17 ? 12 : 16);
    m_userPanel->setFont(f);
}

// Handles events of the MDI viewport, the network mark and the status panels. Returning true
// swallows an event; the rest goes on to QMainWindow. The viewport is asked for first, so m_mdi
// must be set before any filter is installed.
bool FrmMain::eventFilter(QObject* o, QEvent* e) {
    if (o == m_mdi->viewport()) {
        // The zero timer puts the redraw off until control is back in the event loop, when the
        // resize has been handled.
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
        // The sender is told by its object name, so renaming a panel in buildStatusBar would break
        // its double-click here. Double-clicks on other watched objects match no name and pass
        // through.
        const QString key = o->objectName();
        if (key == QLatin1String("tid") || key == QLatin1String("userid") || key == QLatin1String("username"))
            runCommand(QStringLiteral("mnuReLogin"));
        else if (key == QLatin1String("week"))
            setWeekday();
    }
    return QMainWindow::eventFilter(o, e);
}
