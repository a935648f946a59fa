/*
 * Drives the main window as a user would, through menu commands, toolbar clicks, keys and the
 * start sequence, and checks the inner windows, message texts, stored settings and database rows
 * that result. Each test gets its own database folder and a presenter that records messages and
 * hands back answers queued beforehand. A window is either the real one or a plain widget
 * registered under its name that keeps its initialisation arguments. Modal windows block the call
 * that opens them, so their answer is set up before that call. Application state, the window
 * registry and the address opener lie outside the fixture, which is why several tests put them
 * back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "AdminDay.h"
#include "common/AppState.h"
#include "common/LayoutFile.h"
#include "common/Settings.h"
#include "controls/HCText.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "grid/SpreadGrid.h"
#include "master/offices/FrmLUser_admin.h"
#include "master/offices/FrmOffice_save.h"
#include "shell/AboutWindows.h"
#include "shell/BackgroundView.h"
#include "shell/CallerId.h"
#include "shell/FrmMain.h"
#include "shell/MainMenu.h"
#include "shell/MenuWindows.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "tools/backup/frmMsgBackUp.h"
#include "tools/clearing/FrmTool_ClearAll.h"

namespace {

// A window that records the initialisation calls it got.
struct RecordedWindow : QWidget {
    // One entry per call, in order, so the size tells how often the window was initialised and the
    // entry holds the exact arguments.
    QList<QVariantList> inits;
};

// The tests compare this with the whole list of recorded texts, so a notice shown twice fails as
// surely as none.
const QString kNotOffered = QStringLiteral("이 프로그램에서는 제공하지 않는 기능입니다.");

struct MainFixture : ::testing::Test {
    // Declared as a member, so it is destroyed only after TearDown has closed the database that
    // was opened in it.
    TestFolder folder;
    // Answers to questions have to be queued with answer() before the command that asks, because
    // the question is dealt with inside that command.
    RecordingPresenter presenter;
    void SetUp() override { openAdminBooks(folder); }
    void TearDown() override { mainDb().close(); }

    // Registers name so that each made instance records its initialisation calls.
    std::unique_ptr<ScopedMenuWindow> record(const QString& name, int* made = nullptr) {
        // The caller keeps the returned object for as long as the name should stay registered. The
        // name is captured by value, but made is kept as a plain pointer, so the counter must
        // outlive the registration.
        return std::make_unique<ScopedMenuWindow>(
            name,
            [name, made] {
                if (made) ++*made;
                auto* w = new RecordedWindow;
                w->setObjectName(name);
                // The new widget has no parent here; whoever calls the factory takes it over.
                return w;
            },
            [](QWidget* w, const QVariantList& args) { static_cast<RecordedWindow*>(w)->inits << args; });
    }
    static RecordedWindow* recorded(FrmMain& m, const QString& name) {
        // The cast is not checked, so it is valid only for names registered through record(). A
        // window that is not open stays a null pointer, which the tests check before they use it.
        return static_cast<RecordedWindow*>(m.loadedWindow(name));
    }
};

// Answers the exit prompt with "확인": the program ends without a backup.
[[nodiscard]] ModalAnswer exitWithoutBackup() {
    // close() on the main window does not return until the prompt is answered, so the click is
    // made by this callback from inside the modal window. Hold the result in a variable until the
    // close is done.
    return answerNextModal<frmMsgBackUp>(
        [](frmMsgBackUp* d) { QTest::mouseClick(d->cmdResult[2], Qt::LeftButton); });
}

// Closes the modal window that comes up next.
[[nodiscard]] ModalAnswer closeNextModal() {
    // Accepts any widget type, for tests that need the modal window gone and not its contents.
    return answerNextModal<QWidget>([](QWidget* w) { w->close(); });
}

// Goes through the menu table itself, so a new entry with one of these commands is covered without
// a change here. Each entry runs twice: first with its window unregistered, then with a recording
// one.
TEST_F(MainFixture, EveryWindowCommandOpensItsRegisteredWindowOrNothing) {
    FrmMain m;
    m.show();
    const QSet<MenuCmd> windowCmds = {MenuCmd::Open,      MenuCmd::Show,    MenuCmd::Reload,
                                      MenuCmd::Statement, MenuCmd::Payment, MenuCmd::Receipt,
                                      MenuCmd::TaxIssue};
    for (const MenuEntry& e : mainMenuEntries()) {
        if (!windowCmds.contains(e.cmd)) continue;
        if (e.window.startsWith("frmAbout") || e.window == "frmZorim119") continue;  // built here
        // The main window is already constructed, so its own registrations count here and the real
        // windows are skipped.
        if (windowRegistry().isAvailable(e.window)) continue;  // a built window, tested with it
        const std::string key = e.key.toStdString();
        presenter.clear();
        m.runCommand(e.key);  // not registered: the one notice, no window
        EXPECT_EQ(presenter.texts(), QStringList{kNotOffered}) << key;
        presenter.clear();
        EXPECT_EQ(m.loadedWindow(e.window), nullptr) << key;
        EXPECT_TRUE(m.mdiArea()->subWindowList().isEmpty()) << key;
        {
            // Registered for this block only, so the next entry that names the same window starts
            // unregistered again.
            auto reg = record(e.window);
            m.runCommand(e.key);
            RecordedWindow* w = recorded(m, e.window);
            ASSERT_NE(w, nullptr) << key;
            EXPECT_TRUE(w->isVisible()) << key;
            // Just these three commands hand the entry's arguments to the window. Open, Show,
            // Statement and TaxIssue must leave inits empty.
            const bool initialises =
                e.cmd == MenuCmd::Reload || e.cmd == MenuCmd::Payment || e.cmd == MenuCmd::Receipt;
            if (initialises) {
                ASSERT_EQ(w->inits.size(), 1) << key;
                EXPECT_EQ(w->inits[0], e.args) << key;
            } else {
                EXPECT_TRUE(w->inits.isEmpty()) << key;
            }
        }
        m.runCommand("mnuAllWinClose");
        // Gives pending events a turn, so that the closed window is out of the area before the
        // next entry expects it to be empty.
        QApplication::processEvents();
        EXPECT_EQ(m.loadedWindow(e.window), nullptr) << key;
    }
    EXPECT_TRUE(presenter.entries.empty());
}

TEST_F(MainFixture, EntriesWithoutAFunctionHereSayNotOfferedOnce) {
    FrmMain m;
    m.show();
    // shown by default for every user, with no command behind them
    for (const char* key :
         {"mnuPdaSendRecv", "mnuDelCar", "mnuPOS", "mnuCartageList_Sale", "mnuCartageList_Buy"}) {
        SCOPED_TRACE(key);
        QAction* a = m.findChild<QAction*>(QString::fromLatin1(key));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible());
        presenter.clear();
        // Triggers the action itself instead of calling runCommand, so the connection from the
        // menu to the command is tested as well.
        a->trigger();
        EXPECT_EQ(presenter.texts(), QStringList{kNotOffered});
        EXPECT_TRUE(m.mdiArea()->subWindowList().isEmpty());
    }
}

TEST_F(MainFixture, ProductMenuEntriesOpenTheProductWindowsOnce) {
    FrmMain m;
    m.show();
    m.runCommand("mnuProduct");
    QWidget* list = m.loadedWindow("FrmProd_admin");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("상품 관리"));
    // at the top of the main window's area, centred
    const QWidget* frame = list->parentWidget();
    // Compares the middle of the frame with the middle of the viewport. Two pixels are allowed for
    // the halves lost in integer division: a frame 851 wide at x 75 has its middle at 500, as has
    // an area 1001 wide.
    const int area = m.mdiArea()->viewport()->width();
    EXPECT_EQ(frame->y(), 0);
    EXPECT_LE(std::abs(frame->x() + frame->width() / 2 - area / 2), 2) << frame->x() << " of " << area;
    // no small class yet: the add command at opening asks for one first
    ASSERT_TRUE(QTest::qWaitFor([&] { return !presenter.entries.empty(); }, kModalTimeoutMs));
    EXPECT_EQ(presenter.entries.back().text,
              QStringLiteral("등록된 대분류가 하나도 없습니다. 먼저, 대분류를 등록하세요."));
    m.runCommand("mnuInvnBase");
    QWidget* stock = m.loadedWindow("FrmInvnBase_spr");
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->windowTitle(), QStringLiteral("기초재고 관리"));
    m.runCommand("mnuProduct");
    // The product list was open already, so the second mnuProduct must not add a third frame.
    EXPECT_EQ(m.mdiArea()->subWindowList().size(), 2);
    m.runCommand("mnuAllWinClose");
    QApplication::processEvents();
}

// The captions the window menu lists after its own entries.
QStringList windowMenuList(FrmMain& m) {
    QMenu* menu = m.menuBar()->findChild<QMenu*>(QStringLiteral("mnu_window"));
    // A marker text instead of an empty list, since an empty list is what the callers expect when
    // no window is open.
    if (!menu) return {"no window menu"};
    // The signal is sent by hand in place of opening the menu on screen, so that the list is
    // brought up to date before it is read.
    emit menu->aboutToShow();
    QStringList listed;
    // Checkable actions are the window entries. The text up to the first space is cut off, and
    // spaces inside the caption survive: "1 A B" gives "A B".
    for (QAction* a : menu->actions())
        if (a->isCheckable()) listed << a->text().section(' ', 1);
    return listed;
}

TEST_F(MainFixture, WindowsOpenAtTheirSizeAndCloseWithTheirFrames) {
    FrmMain m;
    m.show();
    struct Case {
        const char* entry;
        const char* window;
        QSize size;         // the frame's, from the window's size in twips
        bool columnsWhole;  // wider where its grid's columns need more, every column shown
    };
    // Fifteen twips make a pixel: 15030 x 9075 becomes 1002 x 605, and 12735 x 9075 becomes 849 x
    // 605.
    const Case cases[] = {{"mnuProduct", "FrmProd_admin", {15030 / 15, 9075 / 15}, false},
                          {"mnuInvnBase", "FrmInvnBase_spr", {12735 / 15, 9075 / 15}, true}};
    enum class Way { Button, Escape, Frame };
    for (const Case& c : cases) {
        // Each round opens the window anew, so a round also fails if the close before it left the
        // old window registered as loaded.
        for (Way way : {Way::Button, Way::Escape, Way::Frame}) {
            m.runCommand(c.entry);
            QWidget* w = m.loadedWindow(c.window);
            ASSERT_NE(w, nullptr) << c.window;
            // The loaded window sits inside its MDI frame, and the size under test is the frame's,
            // not the inner widget's.
            auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            ASSERT_NE(frame, nullptr);
            // wider only where the controls of a row need more than the window's own width
            EXPECT_EQ(frame->height(), c.size.height()) << c.window;
            EXPECT_GE(frame->width(), c.size.width()) << c.window;
            if (c.columnsWhole) {
                auto* g = w->findChild<SpreadGrid*>(QStringLiteral("spList"));
                ASSERT_NE(g, nullptr);
                int columns = 0;
                // Hidden columns take no room on screen, so they are left out of the sum.
                for (int k = 0; k < g->model()->columnCount(); ++k)
                    if (!g->isColumnHidden(k)) columns += g->columnWidth(k);
                EXPECT_LE(columns, g->viewport()->width()) << c.window;
                // no wider than the columns with the grid's edges and the window's margins
                EXPECT_LE(frame->width(), std::max(c.size.width(), columns + 100)) << c.window;
            } else {
                // The window may grow past its own width only as far as the frame's minimum size
                // hint asks.
                EXPECT_LE(frame->width(), std::max(c.size.width(), frame->minimumSizeHint().width()))
                    << c.window;
            }
            EXPECT_EQ(windowMenuList(m), QStringList{w->windowTitle()});
            // Turns null when the frame is destroyed, so the wait below tells a real close from a
            // frame that is merely hidden.
            QPointer<QMdiSubWindow> watched(frame);
            switch (way) {
                case Way::Button:
                    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
                    break;
                case Way::Escape:
                    QTest::keyClick(w, Qt::Key_Escape);
                    break;
                case Way::Frame:
                    frame->close();
                    break;
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, kModalTimeoutMs))
                << c.window << " way " << int(way);
            EXPECT_TRUE(m.mdiArea()->subWindowList().isEmpty());
            EXPECT_TRUE(windowMenuList(m).isEmpty());
            // The lookup must forget the window too, or the next command would be given a pointer
            // to a destroyed widget.
            EXPECT_EQ(m.loadedWindow(c.window), nullptr);
        }
    }
}

TEST_F(MainFixture, AWindowOpenedBesideAMaximisedOneOpensAtItsOwnSizeAtTheTopOfTheArea) {
    FrmMain m;
    m.resize(1600, 1000);
    m.show();
    m.runCommand("mnuProduct");
    auto* products = qobject_cast<QMdiSubWindow*>(m.loadedWindow("FrmProd_admin")->parentWidget());
    ASSERT_NE(products, nullptr);
    // By default an MDI area maximises the next window activated while the current one is
    // maximised. The second window has to come out at its normal size in spite of that.
    products->showMaximized();
    m.runCommand("mnuInvnBase");
    auto* stock = qobject_cast<QMdiSubWindow*>(m.loadedWindow("FrmInvnBase_spr")->parentWidget());
    ASSERT_NE(stock, nullptr);
    EXPECT_FALSE(stock->isMaximized());
    // its own height; its own width or as wide as its grid's columns need
    EXPECT_EQ(stock->height(), 9075 / 15);
    EXPECT_GE(stock->width(), 12735 / 15);
    // the opening-stock editor at the top of the inner area, centred
    EXPECT_EQ(stock->y(), 0);
    // Exact here, as both sides use the same integer division: in an area 1600 wide, a frame of
    // 849 stands at 375.
    EXPECT_EQ(stock->x(), (m.mdiArea()->width() - stock->width()) / 2);
    m.runCommand("mnuAllWinClose");
}

TEST_F(MainFixture, TheMainWindowOpensAtTheSizeItWasLeftAt) {
    {
        FrmMain m;
        m.show();
        m.resize(1400, 900);
        // The window system may apply a resize later, and closing before that would store the old
        // size.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m.size() == QSize(1400, 900); }, kModalTimeoutMs));
        // Set up before close(), which brings up the exit prompt and waits in it.
        auto noBackup = exitWithoutBackup();
        m.close();
    }
    FrmMain again;
    // Checked before show(), so the size must already be restored by the constructor.
    EXPECT_EQ(again.size(), QSize(1400, 900));
    {
        // a maximised window keeps the normal size it had and opens maximised
        again.show();
        again.showMaximized();
        QApplication::processEvents();
        auto noBackup = exitWithoutBackup();
        again.close();
    }
    FrmMain third;
    third.show();
    EXPECT_TRUE(third.isMaximized());
    // Leaving the maximised state brings out the stored normal size. It would be the screen's size
    // if the second close had saved the maximised one.
    third.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(third.size(), QSize(1400, 900));
}

TEST_F(MainFixture, OfficeAndUserMenuEntriesOpenTheirLists) {
    FrmMain m;
    m.show();
    m.runCommand("mnuUser");
    QWidget* offices = m.loadedWindow("FrmOffice_admin");
    ASSERT_NE(offices, nullptr);
    EXPECT_EQ(offices->windowTitle(), QStringLiteral("사업장(지점) 관리"));
    m.runCommand("mnuCharge");
    QWidget* users = m.loadedWindow("FrmLUser_admin");
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->windowTitle(), QStringLiteral("담당자 관리"));
    // Two different commands leave each other's windows open.
    EXPECT_EQ(m.mdiArea()->subWindowList().size(), 2);
    m.runCommand("mnuAllWinClose");
    QApplication::processEvents();
}

TEST_F(MainFixture, AnotherUserOpensTheUserListOnHisOwnRow) {
    // Two ordinary users in the same office, so that a list with one row shows that the other user
    // was filtered out, not that the table held just one.
    mainDb().exec(
        "INSERT INTO local_user (code, loginid, name, ocode, hidden) VALUES ('01', 'KIM', '김대리', 1, 0),"
        " ('02', 'LEE', '이과장', 1, 0)");
    // Set before the window opens, because the list is filled and its controls are enabled for the
    // user logged in at that moment.
    appState().loginUserCode = "01";
    FrmMain m;
    m.show();
    m.runCommand("mnuCharge");
    EXPECT_TRUE(presenter.entries.empty()) << presenter.texts().join('|').toStdString();
    auto* users = qobject_cast<FrmLUser_admin*>(m.loadedWindow("FrmLUser_admin"));
    ASSERT_NE(users, nullptr);
    QStringList codes;
    // Rows count from 1, and getText takes the column before the row.
    for (int r = 1; r <= users->spList->maxRows(); ++r) codes << users->spList->getText(1, r);
    EXPECT_EQ(codes, QStringList{"01"});
    for (QWidget* w :
         std::initializer_list<QWidget*>{users->btnRecAdd, users->btnRecDel, users->btnQuery, users->htName})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Editing stays possible, so the user can still change his own row.
    EXPECT_TRUE(users->btnRecEdit->isEnabled());
    m.runCommand("mnuAllWinClose");
    QApplication::processEvents();
    // The state outlives this test, so the administrator's code is put back for the tests that
    // follow.
    appState().loginUserCode = "00";
}

TEST_F(MainFixture, EntriesWithoutCommandSayNotOfferedAndOpenNothing) {
    FrmMain m;
    m.show();
    for (const MenuEntry& e : mainMenuEntries()) {
        // RunAs entries are run too, but their message is left unchecked; they count for the empty
        // area at the end.
        if (e.cmd != MenuCmd::Nothing && e.cmd != MenuCmd::RunAs) continue;
        presenter.clear();
        m.runCommand(e.key);
        if (e.cmd == MenuCmd::Nothing)
            EXPECT_EQ(presenter.texts(), QStringList{kNotOffered}) << e.key.toStdString();
    }
    // the keys of hidden entries do nothing
    presenter.clear();
    QTest::keyClick(&m, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(&m, Qt::Key_F12, Qt::ControlModifier);
    EXPECT_TRUE(presenter.entries.empty());
    EXPECT_TRUE(m.mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainFixture, OpenKeepsReloadReplaces) {
    FrmMain m;
    m.show();
    auto cust = record("FrmCust_admin");
    auto slip = record("FrmSlip_sale");
    m.runCommand("mnuBuyer");
    QWidget* first = m.loadedWindow("FrmCust_admin");
    m.runCommand("mnuBuyer");
    // The same pointer, so the second command brought back the open window and did not build
    // another.
    EXPECT_EQ(m.loadedWindow("FrmCust_admin"), first);

    m.runCommand("mnuSlip1(1)");
    // Held as a guarded pointer, to see that the replaced window is destroyed and not just hidden.
    QPointer<QWidget> purchase = m.loadedWindow("FrmSlip_sale");
    EXPECT_EQ(recorded(m, "FrmSlip_sale")->inits.value(0).value(0), 0);
    m.menuAction("mnuSlip2")->trigger();
    QApplication::processEvents();
    // processEvents leaves out deletions asked for with deleteLater, so they are delivered
    // explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(purchase.isNull());
    // One single entry: the new window starts with an empty record, while a reused one would also
    // hold the arguments with the leading 0.
    EXPECT_EQ(recorded(m, "FrmSlip_sale")->inits, (QList<QVariantList>{{1, "", "", "", ""}}));
}

TEST_F(MainFixture, ReceiptKeepsAnOpenWindowPaymentReloadsIt) {
    FrmMain m;
    m.show();
    // Declared before the registration that keeps its address, so it is destroyed after it.
    int made = 0;
    auto recv = record("FrmSlip_recv", &made);
    m.runCommand("mnuSlip1(2)");
    m.runCommand("mnuDeposite");
    EXPECT_EQ(made, 1);
    // Both calls are recorded in one window: the payment entry opened it with {1, 0, ""}, then the
    // receipt entry initialised it again with {1, 1, ""}.
    EXPECT_EQ(recorded(m, "FrmSlip_recv")->inits, (QList<QVariantList>{{1, 0, ""}, {1, 1, ""}}));
    m.runCommand("mnuSlip1(2)");
    EXPECT_EQ(made, 2);
    // The payment entry built a second window, so the record begins again with its one call.
    EXPECT_EQ(recorded(m, "FrmSlip_recv")->inits, (QList<QVariantList>{{1, 0, ""}}));
}

TEST_F(MainFixture, TaxIssueReopensAWindowOfDirectInvoices) {
    FrmMain m;
    m.show();
    int made = 0;
    auto tax = record("FrmPrn_tax", &made);
    m.runCommand("mnuTax(0)");
    m.runCommand("mnuTax(0)");
    EXPECT_EQ(made, 1);
    // The recording window declares no such property, so this creates a dynamic one. The command
    // reads it from the open window and, finding 1, builds a new window instead of keeping this
    // one.
    m.loadedWindow("FrmPrn_tax")->setProperty("m_iImmdMode", 1);
    m.runCommand("mnuTax(0)");
    EXPECT_EQ(made, 2);
}

TEST_F(MainFixture, RightsHookGuardsCommands) {
    appState().loginUserCode = "01";
    FrmMain m;
    m.show();
    m.runCommand("mnuTool_ClearAll");
    // A refused command must not leave the clearing tool open behind the notice.
    EXPECT_EQ(openModalWindow(), nullptr);
    EXPECT_EQ(presenter.lastText(), "관리자만 사용할 수 있는 기능입니다.");
    presenter.clear();
    m.runCommand("mnuBase_lockmon");  // the month closing is registered and kept for the administrator
    EXPECT_EQ(presenter.texts(), QStringList{"관리자만 사용할 수 있는 기능입니다."});
    EXPECT_EQ(openModalWindow(), nullptr);
    // The same main window is used on, so the right has to be looked up at each command and not
    // once at construction.
    appState().loginUserCode = "00";
    auto clearAll = answerNextModal<FrmTool_ClearAll>([](FrmTool_ClearAll* w) { w->close(); });
    m.runCommand("mnuTool_ClearAll");
    // Confirms that the modal window really came up; without it the test would also pass if the
    // command did nothing.
    EXPECT_TRUE(clearAll.wait());
}

TEST_F(MainFixture, BackupOnAClientOnlySaysServerOnly) {
    int calls = 0;
    // Counts the calls that reach the backup itself. Both paths below stop before it: the client
    // is refused, and on the server the question is answered with No.
    windowRegistry().registerOpener("ExecBackUp", [&calls](const QVariantList&) {
        ++calls;
        return QVariant(false);
    });
    FrmMain m;
    m.show();
    // Changed after construction, so the command must read the type when it runs.
    appState().clientServerType = 1;
    m.runCommand("mnuDataBackup");
    EXPECT_EQ(presenter.texts(), QStringList{"이기능은 서버에서만 가능합니다."});
    appState().clientServerType = 0;
    presenter.clear();
    presenter.answer(MsgNo);
    m.runCommand("mnuDataBackup");
    EXPECT_EQ(presenter.texts(), QStringList{"모든 클라이언트를 종료후 처리하세요.\r\n모두 종료하였습니까?"});
    EXPECT_EQ(presenter.entries[0].defaultAnswer, MsgNo);
    EXPECT_EQ(calls, 0);
    // The opener refers to the local counter, so it has to go before the test returns.
    windowRegistry().unregister("ExecBackUp");
}

TEST_F(MainFixture, ToolbarItemIsRememberedAndRun) {
    FrmMain m;
    m.show();
    auto ledger = record("FrmRPT_ledger");
    auto baln = record("FrmRPT_baln");
    auto invn = record("FrmRPT_invn");
    // Clicks near the left edge, away from the right side where a tool button with a menu draws
    // its arrow.
    QTest::mouseClick(m.toolButton("ledger"), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_NE(recorded(m, "FrmRPT_ledger"), nullptr);
    EXPECT_EQ(recorded(m, "FrmRPT_ledger")->inits.value(0), QVariantList{1});
    QTest::mouseClick(m.toolButton("stock"), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_NE(m.loadedWindow("FrmRPT_invn"), nullptr);

    // Picking an item from the button's menu does three things, checked in turn: it stores the
    // item's number, takes over its caption and runs it.
    m.toolbarAction("misu")->trigger();
    EXPECT_EQ(getSetting("Config_Form", "툴바_ledger"), "4");
    EXPECT_EQ(m.toolButton("ledger")->text(), "미수현황");
    ASSERT_NE(recorded(m, "FrmRPT_baln"), nullptr);
    // The window has to be closed first, or the next check would find the one the menu pick opened
    // and prove nothing about the button.
    m.runCommand("mnuAllWinClose");
    QApplication::processEvents();
    QTest::mouseClick(m.toolButton("ledger"), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_NE(m.loadedWindow("FrmRPT_baln"), nullptr);

    m.toolbarItemClick("stock", 6);  // stock_bl: stored, caption changed, nothing runs
    EXPECT_EQ(getSetting("Config_Form", "툴바_stock"), "6");
    EXPECT_EQ(m.toolButton("stock")->text(), "B/L현황");
    m.runCommand("mnuAllWinClose");
    QApplication::processEvents();
    QTest::mouseClick(m.toolButton("stock"), Qt::LeftButton, {}, QPoint(10, 10));
    // The button opened this window earlier. It must not do so now, as the stored item has taken
    // the place of the stock report.
    EXPECT_EQ(m.loadedWindow("FrmRPT_invn"), nullptr);

    // a new window restores the captions
    FrmMain again;
    // This object shares nothing with the first window, so the captions can come only from the
    // stored settings.
    EXPECT_EQ(again.toolButton("ledger")->text(), "미수현황");
    EXPECT_EQ(again.toolButton("stock")->text(), "B/L현황");
    for (const char* hidden : {"POS", "생산등록", "sumrpt", "graph"})
        EXPECT_FALSE(again.toolbarAction(hidden)->isVisible());
    EXPECT_TRUE(again.toolbarAction("거래처")->isVisible());
    EXPECT_EQ(again.toolButton("schedule")->menu(), nullptr);
}

TEST_F(MainFixture, MenuShowsRenamedChargeAndVisibilityOfSwitches) {
    // Options are set before construction, since the checks below read the menu of a window just
    // built.
    appState().options.businessType.set(17);
    appState().options.keepUserLog.set(true);
    FrmMain m;
    EXPECT_EQ(m.menuAction("mnuCharge")->text(), "2. 담당자(직원) 관리(&U)");
    // An action's visibility is its own flag, so it can be read although the main window is not
    // shown.
    EXPECT_TRUE(m.menuAction("mnuSaleRPT_Deliver")->isVisible());
    EXPECT_TRUE(m.menuAction("mnuUserLog")->isVisible());
    EXPECT_FALSE(m.menuAction("mnuPicFramework")->isVisible());
    EXPECT_TRUE(m.menuAction("mnuDelCar")->isVisible());  // the load turns the vehicles on
    EXPECT_TRUE(m.menuAction("mnuPOS")->isVisible());
    EXPECT_FALSE(m.menuAction("mnuMakeRoot")->isVisible());
    EXPECT_FALSE(m.menuAction("mnuOrd_OnLine(0)")->isEnabled());
    EXPECT_TRUE(m.menuAction("mnuBase_lockmon")->isVisible());
    EXPECT_EQ(m.menuAction("mnuSlip1(1)")->shortcut(), QKeySequence("Ctrl+B"));
    QStringList top;
    // Hidden top entries are left out, so the joined text checks the order, the captions and the
    // set of visible entries at once.
    for (QAction* a : m.menuBar()->actions())
        if (a->isVisible()) top << a->text();
    EXPECT_EQ(top.join('|'),
              "기초등록(&1)|매입관리(&2)|매출관리(&3)|보고서(&R)|보조관리(&T)|사내 네트워크 설정| "
              "원격지원(&E) |헬프데스크(&H)|창(&W)|문제해결|종료(&X)");
    // the update entry closes the tool menu; the note-processing windows have no entry in it
    QStringList tools;
    // Separators are skipped, so that last() below is a real entry even if a line closes the menu.
    for (QAction* a : m.menuAction("mnuETCRoot")->menu()->actions())
        if (a->isVisible() && !a->isSeparator()) tools << a->text();
    EXPECT_EQ(tools.last(), "최신버전 업데이트");
    for (const char* note : {"받을어음 만기처리", "받을어음 할인처리", "받을어음 부도처리"})
        EXPECT_FALSE(tools.contains(QString::fromUtf8(note))) << note;
    // without the outside update manager the user is told so, and the program goes on
    m.runCommand("mnuReInstall");
    EXPECT_EQ(presenter.lastText(), "재설치관리자(업데이트 관리자)를 찾을 수 없습니다.");
}

// Where a key typed by the user goes: the open menu, else the focused widget.
QWidget* keyTarget(QWidget* fallback) {
    // While a menu is open, Qt sends keys to it and not to the focused widget, so it comes first.
    // The target moves with every key, hence the call is repeated for each one.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return fallback;
}

TEST_F(MainFixture, ArrowKeysWalkPastTheMenuBarCommandsWithoutAMenu) {
    FrmMain m;
    m.show();
    m.activateWindow();
    // Keyboard focus and menu navigation depend on an active window, so nothing after this means
    // much without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QMenuBar* bar = m.menuBar();
    QAction* network = m.menuAction("mnuFile");
    QAction* support = m.menuAction("mnuSupport");
    QAction* helpDesk = m.menuAction("mnuHelpDesk");
    ASSERT_TRUE(network && support && helpDesk);
    bar->setActiveAction(network);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }, kModalTimeoutMs));
    QTest::keyClick(keyTarget(&m), Qt::Key_Right);
    // This entry has no menu to open. The bar alone must become active on it, and the next key
    // goes to whatever holds the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->activeAction() == support; }, kModalTimeoutMs));
    QTest::keyClick(keyTarget(&m), Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->activeAction() == helpDesk; }, kModalTimeoutMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == helpDesk->menu(); },
                                kModalTimeoutMs));
    QTest::keyClick(keyTarget(&m), Qt::Key_Left);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->activeAction() == support; }, kModalTimeoutMs));
    QTest::keyClick(keyTarget(&m), Qt::Key_Left);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->activeAction() == network; }, kModalTimeoutMs));
    // The first Escape closes the open menu, the second takes the menu bar out of keyboard
    // navigation.
    QTest::keyClick(keyTarget(&m), Qt::Key_Escape);
    QTest::keyClick(keyTarget(&m), Qt::Key_Escape);
}

TEST_F(MainFixture, TitleStatusBarAndUserPanel) {
    appState().dbFolder = "/data/zorim";
    appState().dbReadOnly = true;
    appState().companyName = "A&B";
    appState().options.useSetGoods.set(true);
    appState().options.businessType.set(3);
    FrmMain m;
    EXPECT_EQ(m.windowTitle(), "Zorim 판매관리 [POS][세트][운행차량][도서유통] Ver.1.0.0");
    EXPECT_EQ(m.statusPanel("dbfolder")->text(), "(읽기전용)" + QDir::toNativeSeparators("/data/zorim"));
    EXPECT_EQ(m.statusPanel("userid")->text(), "ADMIN");
    EXPECT_EQ(m.statusPanel("tid")->text(), "00");
    EXPECT_EQ(m.userPanel()->text(), "A&B");
    EXPECT_EQ(m.userPanel()->font().pointSize(), 16);
    // Asks whether the panel would show if the main window did. The window is not shown here, so
    // plain isVisible() would be false for every child.
    EXPECT_FALSE(m.statusPanel("cid")->isVisibleTo(&m));
    EXPECT_FALSE(m.networkMark()->isVisibleTo(&m));
    // QDate and QLocale both number the days from 1 for Monday to 7 for Sunday, so the value
    // passes through unchanged.
    EXPECT_EQ(m.statusPanel("week")->text(),
              QLocale(QLocale::Korean).dayName(QDate::currentDate().dayOfWeek(), QLocale::ShortFormat));

    // The limit lies between these two names: eight syllables keep 16 points, nine drop to 12.
    for (auto [name, size] : {std::pair{"가나다라마바사아자", 12}, std::pair{"가나다라마바사아", 16}}) {
        appState().companyName = QString::fromUtf8(name);
        appState().clientServerType = 1;
        FrmMain w;
        w.show();
        EXPECT_EQ(w.userPanel()->font().pointSize(), size) << name;
        EXPECT_TRUE(w.networkMark()->isVisibleTo(&w));
    }
}

TEST_F(MainFixture, StartScreens) {
    struct Case {
        const char* value;  // nullptr: no setting
        const char* window;
        QVariantList args;
    };
    // A missing setting acts like "2". "1" opens the same window with a leading 0, "3" and "4"
    // share the other window and differ in the second argument, and numbers without a screen or
    // plain text open nothing.
    const Case cases[] = {
        {nullptr, "FrmSlip_sale", {1, "", "", "", ""}},
        {"2", "FrmSlip_sale", {1, "", "", "", ""}},
        {"1", "FrmSlip_sale", {0, "", "", "", ""}},
        {"3", "FrmSlip_recv", {1, 1, ""}},
        {"4", "FrmSlip_recv", {1, 0, ""}},
        {"0", nullptr, {}},
        {"8", nullptr, {}},
        {"abc", nullptr, {}},
        {"5", nullptr, {}},
        {"6", nullptr, {}},
    };
    for (const Case& c : cases) {
        if (c.value)
            saveSetting("Config", "시작화면", c.value);
        else
            deleteSetting("Config", "시작화면");
        FrmMain m;  // registers the real windows first
        // Made after the main window, so that the recording windows take the place of the real
        // ones under these names.
        auto slip = record("FrmSlip_sale");
        auto recv = record("FrmSlip_recv");
        m.show();
        m.runStartScreen();
        EXPECT_FALSE(m.isMinimized()) << (c.value ? c.value : "-");
        // Taken after runStartScreen, because for the values without a screen the whole area has
        // to be empty, not just free of the two recorded windows.
        const QList<QMdiSubWindow*> subs = m.mdiArea()->subWindowList();
        if (!c.window) {
            EXPECT_TRUE(subs.isEmpty()) << c.value;
            continue;
        }
        ASSERT_NE(recorded(m, c.window), nullptr) << (c.value ? c.value : "-");
        EXPECT_EQ(recorded(m, c.window)->inits.value(0), c.args) << (c.value ? c.value : "-");
    }
}

TEST_F(MainFixture, FirstRunOpensTheOfficeWindowForOffice1) {
    // Declared before the registration whose callback refers to it, so it is still alive when that
    // goes.
    QList<QVariantList> inits;
    FrmMain m;  // registers the real office window first
    ScopedMenuWindow office(
        "FrmOffice_save", [] { return new QDialog; },
        [&inits](QWidget*, const QVariantList& args) { inits << args; });
    m.show();
    // The office still has an ordinary name, so the check returns false and opens nothing.
    EXPECT_FALSE(m.checkFirstRunOffice());
    EXPECT_TRUE(inits.isEmpty());
    mainDb().exec("UPDATE office SET compname = '상호를 입력하세요.' WHERE code = 1");
    // Reads the row back, as an update that matched no row would make the next check fail for the
    // wrong reason.
    ASSERT_EQ(mainDb().scalar("SELECT compname FROM office WHERE code = 1").toString(), "상호를 입력하세요.");
    {
        auto officeWindow = closeNextModal();
        EXPECT_TRUE(m.checkFirstRunOffice());
    }
    ASSERT_EQ(inits.size(), 1);
    // The last argument is the code of the office whose row was renamed above.
    EXPECT_EQ(inits[0], (QVariantList{2, QVariant(), "1"}));
}

TEST_F(MainFixture, TheCompanyPanelShowsTheNameSavedInTheFirstStartWindow) {
    // Set in both places: the panel takes its text from the application state, while the first-run
    // check looks at the database row.
    appState().companyName = "상호를 입력하세요.";
    mainDb().exec("UPDATE office SET compname = '상호를 입력하세요.' WHERE code = 1");
    FrmMain m;
    m.show();
    auto* panel = m.findChild<QLabel*>("pnlUserName");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), "상호를 입력하세요.");
    {
        auto officeWindow = answerNextModal<FrmOffice_save>([](FrmOffice_save* d) {
            // Runs inside the modal window: the new name is typed and saved, which closes it and
            // lets checkFirstRunOffice return.
            d->field(OfficeField::Name)->setText("새봄상사");
            QTest::mouseClick(d->btnSave, Qt::LeftButton);
        });
        EXPECT_TRUE(m.checkFirstRunOffice());
    }
    EXPECT_EQ(mainDb().scalar("SELECT compname FROM office WHERE code = 1").toString(), "새봄상사");
    // The label was fetched before the save, so it must be updated in place and not only in a new
    // main window.
    EXPECT_EQ(panel->text(), "새봄상사");
    EXPECT_EQ(appState().companyName, "새봄상사");
}

TEST_F(MainFixture, CallerIdConnectionReport) {
    FrmMain m;
    m.onCallerIdReport(0, "CONNECT");
    EXPECT_TRUE(m.m_bCIDOpened);
    EXPECT_TRUE(presenter.entries.empty());
    // The report text is matched exactly. In lower case it counts as a failed connection, clears
    // the flag and gives a notice.
    m.onCallerIdReport(0, "connect");
    EXPECT_FALSE(m.m_bCIDOpened);
    m.onCallerIdReport(1, "FAIL");
    saveSetting("Config", "OpenSeeIDPort2", "4");
    m.setCallerIdDevice(1, new NoCallerIdDevice(1));
    auto* dev = new NoCallerIdDevice(1);
    m.setCallerIdDevice(1, dev);
    dev->open();
    EXPECT_EQ(presenter.texts(), (QStringList{"포트 [COM1] 으로 SEE ID OPEN에 실패했습니다.",
                                              "포트 [COM0] 으로 SEE ID OPEN에 실패했습니다.",
                                              "포트 [COM4] 으로 SEE ID OPEN에 실패했습니다."}));
    EXPECT_EQ(presenter.entries[0].kind, "plain");
}

TEST_F(MainFixture, BackgroundLayoutLogoAndColour) {
    QDir().mkpath(folder.path("Image"));
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // Written before the main window is built, since the background loads its picture at
    // construction.
    ASSERT_TRUE(logo.save(folder.path("Image/mainbg.jpg"), "JPG"));
    saveSetting("메인배경", "로고배치형태", "7", sharedAppName());
    FrmMain m;
    m.resize(800, 600);
    m.show();
    BackgroundView* bg = m.background();
    EXPECT_TRUE(bg->logoLoaded());
    EXPECT_EQ(bg->layout(), 0);  // 7 counts as tile
    bg->redraw();
    const QImage tiled = bg->composed();
    ASSERT_FALSE(tiled.isNull());
    // A little inside the corner, and compared with 200 instead of 255, because JPEG does not keep
    // the colour exactly.
    EXPECT_GT(qRed(tiled.pixel(tiled.width() - 2, tiled.height() - 2)), 200);  // tiles reach the far corner

    // The command number is one above the stored layout: 2 stores "1", the centred layout.
    bg->change(2, &m);
    EXPECT_EQ(getSetting("메인배경", "로고배치형태", "", sharedAppName()), "1");
    const QImage centred = bg->composed();
    // The small logo leaves the corner free, so the plain background colour shows there.
    EXPECT_EQ(centred.pixelColor(0, 0), QColor(0xF1, 0xF1, 0xF1));
    EXPECT_GT(qRed(centred.pixel(centred.width() / 2, centred.height() / 2)), 200);

    m.runCommand("mnuTool_bgsetup(4)");  // no logo
    EXPECT_FALSE(bg->logoLoaded());
    // Without a logo there is no picture to compose, and the area falls back to its plain
    // background brush.
    EXPECT_TRUE(bg->composed().isNull());
    EXPECT_EQ(m.mdiArea()->background().color(), QColor(0xF1, 0xF1, 0xF1));
    EXPECT_EQ(getSetting("메인배경", "로고파일경로", "x", sharedAppName()), "");

    // Another colour is stored first, so that the default found afterwards must have been written
    // by the command.
    saveSetting("메인배경", "배경색상", "255", sharedAppName());
    bg->change(7, &m);  // default colour; the layout is centre, so no notice
    // The default as a decimal number: 241 x 65536 + 241 x 256 + 241 = 15856113, the same 0xF1F1F1
    // as above.
    EXPECT_EQ(getSetting("메인배경", "배경색상", "", sharedAppName()), "15856113");
    EXPECT_TRUE(presenter.entries.empty());
    m.runCommand("mnuTool_bgsetup(5)");  // default logo again
    EXPECT_TRUE(bg->logoLoaded());
}

TEST_F(MainFixture, WebPagesOpenOnlyAfterYesAndOnlyForHttp) {
    QList<QUrl> urls;
    // Takes the place of the desktop's browser and reports success, so the addresses are collected
    // and nothing is opened.
    setUrlOpener([&urls](const QUrl& u) {
        urls << u;
        return true;
    });
    // With true as the last argument the address opens without a question. That is why the
    // question text appears once below, from the second call, although two calls pass it.
    openURL("https://example.com/a", "가시겠습니까?", true);
    presenter.answer(MsgNo);
    openURL("https://example.com/b", "가시겠습니까?", false);
    presenter.answer(MsgYes);
    FrmMain m;
    m.runCommand("mnuFAQ1");
    // This address and the ftp one are dropped without a message; of the three, only the http one
    // reaches the opener.
    navigateURL("file:///etc/passwd");
    navigateURL("ftp://example.com/");
    navigateURL("http://example.com/c");
    // The opener refers to the local list, so it is taken out before the test ends.
    setUrlOpener({});
    ASSERT_EQ(urls.size(), 3);
    EXPECT_EQ(urls[0].toString(), "https://example.com/a");
    EXPECT_EQ(urls[1], QUrl(questionsPageUrl()));
    EXPECT_EQ(urls[2].toString(), "http://example.com/c");
    EXPECT_EQ(presenter.texts(),
              (QStringList{"가시겠습니까?", "[자주묻는 질문] 웹페이지로 이동하시겠습니까?"}));
}

// Where the desktop opens no browser, the menu commands that hand an address to it say so and
// show the address.
TEST_F(MainFixture, AnAddressNoBrowserOpensIsShown) {
    QList<QUrl> urls;
    setUrlOpener([&urls](const QUrl& u) {
        urls << u;
        // Reports failure, which is what sends the commands into the notice with the address.
        return false;
    });
    FrmMain m;
    const struct {
        const char* entry;
        QString url;
    } cases[] = {{"mnuFAQ1", questionsPageUrl()}, {"mnuSupport", remoteSupportUrl()}};
    for (const auto& c : cases) {
        presenter.entries.clear();
        presenter.answer(MsgYes);
        m.runCommand(QString::fromLatin1(c.entry));
        ASSERT_FALSE(urls.isEmpty()) << c.entry;
        // Taken out of the list, so the emptiness check in the next round speaks for that round
        // alone.
        EXPECT_EQ(urls.takeLast(), QUrl(c.url)) << c.entry;
        // Two messages in all: the question answered with Yes, then the notice.
        ASSERT_EQ(presenter.entries.size(), 2u) << c.entry;
        EXPECT_EQ(presenter.entries.back().kind, "info") << c.entry;
        EXPECT_TRUE(presenter.lastText().startsWith("웹 페이지를 열 수 없습니다.")) << c.entry;
        EXPECT_TRUE(presenter.lastText().endsWith("\r\n" + c.url)) << c.entry;
    }
    setUrlOpener({});
}

TEST_F(MainFixture, AboutBoxAndGuide) {
    FrmAbout about;
    EXPECT_EQ(about.windowTitle(), "Zorim 판매관리 정보");
    EXPECT_EQ(about.lblVersion()->text(), "버전 1.0.0");
    EXPECT_EQ(about.lblTitle()->text(), "Zorim 판매관리");
#ifndef Q_OS_WIN
    QTest::mouseClick(about.cmdSysInfo(), Qt::LeftButton);
    EXPECT_EQ(presenter.lastText(), "지금은 시스템 정보를 사용할 수 없습니다.");
#endif
    const QString guide = FrmAbout10VidOR::guideText();
    EXPECT_TRUE(guide.startsWith("안녕하세요?\n\n본 제품을 처음 사용하시나요?\n\n"));
    EXPECT_TRUE(guide.contains("따라 해 주시기 바랍니다.\n\n\n\n1.프로그램의"));
    EXPECT_TRUE(guide.contains(QString(68, '-')));

    FrmMain m;
    m.show();
    {
        auto about = closeNextModal();
        m.runCommand("mnuAbout");  // modal
    }
    m.runCommand("mnuHelpDesk_ASCenter");
    // Unchecked cast: the main window builds this window itself and returns it as a plain widget.
    auto* z = static_cast<FrmZorim119*>(m.loadedWindow("frmZorim119"));
    ASSERT_NE(z, nullptr);
    // One click both stores the choice and closes the window, as the next two checks show.
    QTest::mouseClick(z->check1(), Qt::LeftButton);
    EXPECT_EQ(getSetting("Config", "NoMsgZorim119"), "1");
    EXPECT_EQ(m.loadedWindow("frmZorim119"), nullptr);
    m.runCommand("mnuHelpDesk_ASCenter");
    // The stored choice does not hold back the menu command, so the window can still be opened on
    // request.
    EXPECT_NE(m.loadedWindow("frmZorim119"), nullptr);
}

}  // namespace

namespace {

TEST_F(MainFixture, FirstStartFillsTheFreeScreenAndARememberedPlaceComesBackOntoIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Both settings keep further windows from opening during startUp, so that only the main
    // window's placement is under test.
    saveSetting("Config", "스케줄알림", "0");
    saveSetting("Config", "시작화면", "0");
    {
        FrmMain m;  // no layout file yet: the first start
        m.startUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        EXPECT_TRUE(m.isMaximized());
        EXPECT_TRUE(screen.contains(m.frameGeometry()));
    }
    // a place kept from a second screen, a window larger than this one, and a place that fits
    const struct {
        QRect kept;       // pixels, as the last run left the window
        bool staysThere;  // fits the screen as it is
    } cases[] = {
        {{1700, 300, 1280, 800}, false},
        {{-1500, 1200, 1280, 800}, false},
        {{100, 50, 1900, 1300}, false},
        {{200, 100, 1000, 700}, true},
    };
    for (const auto& c : cases) {
        // The layout file holds twips, fifteen to the pixel: the last case, 200, 100, 1000 x 700,
        // is written as 3000, 1500, 15000 x 10500.
        const QRectF twips(c.kept.x() * 15, c.kept.y() * 15, c.kept.width() * 15, c.kept.height() * 15);
        ASSERT_TRUE(writeFormPosition(layoutFilePath("frmMain"), 0, twips));
        FrmMain m;
        m.startUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        EXPECT_FALSE(m.isMaximized());
        // Checks the frame with its title bar, so the window can still be grasped and moved
        // wherever it was kept.
        EXPECT_TRUE(screen.contains(m.frameGeometry()))
            << c.kept.x() << "," << c.kept.y() << " now " << m.frameGeometry().x() << ","
            << m.frameGeometry().y() << " " << m.frameGeometry().width() << "x" << m.frameGeometry().height();
        // The size is the inner one without the frame, while pos() below is the frame's corner;
        // the kept rectangle combines the two in this way.
        if (c.staysThere) EXPECT_EQ(m.geometry().size(), c.kept.size());
        if (c.staysThere) EXPECT_EQ(m.pos(), c.kept.topLeft());
    }
}

}  // namespace

namespace {

TEST_F(MainFixture, TheFirstStartsOfficeWindowOpensCentredInTheMainWindowsArea) {
    saveSetting("Config", "스케줄알림", "0");
    saveSetting("Config", "시작화면", "0");
    mainDb().exec("UPDATE office SET compname = '상호를 입력하세요.' WHERE code = 1");
    FrmMain m;  // the first start: maximised
    // Filled in while the office window is open and compared afterwards, since its position can be
    // read only before it closes.
    QPoint centre, areaCentre;
    auto officeWindow = answerNextModal<FrmOffice_save>([&](FrmOffice_save* d) {
        centre = d->frameGeometry().center();
        // Mapped to screen coordinates, as the dialog's frame position is given in those.
        areaCentre = m.mdiArea()->mapToGlobal(m.mdiArea()->rect().center());
        // Closed without saving, so that startUp can run to its end.
        d->close();
    });
    m.startUp();
    ASSERT_TRUE(officeWindow.wait());
    EXPECT_TRUE(m.isMaximized());
    // The sideways and vertical offsets are added: 10 and 14 make 24 and pass, 20 and 10 do not.
    EXPECT_LE((centre - areaCentre).manhattanLength(), 24)
        << centre.x() << "," << centre.y() << " vs " << areaCentre.x() << "," << areaCentre.y();
}

}  // namespace
