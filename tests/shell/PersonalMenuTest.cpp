// The personal menu over the real main window: the tree of the menu as it stands, removing and
// restarting, two items of the same text, reset, the start-up box, and a leaf running its entry
// as the menu does, rights check included.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "AdminDay.h"
#include "common/AppState.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "messaging/FrmTool_TMenu.h"
#include "shell/FrmMain.h"
#include "shell/MainMenu.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// Drives the personal menu by keys and clicks, then checks its tree, the windows it opens, the
// recorded messages and the "MyMenu" settings. Most tests go through restart(), which builds a new
// main window over the same books, so a removal still seen afterwards comes from the stored
// records and not from old widgets. Nodes are looked up by the menu key in KeyRole, because two
// entries can share a text. A window pointer from before a restart must not be used after it.
struct PersonalMenuTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    std::unique_ptr<FrmMain> m;

    void SetUp() override { openAdminBooks(folder); }
    void TearDown() override {
        // The main window goes first, so that its destruction still finds the books open.
        m.reset();
        mainDb().close();
    }
    // The main window started afresh and the personal menu opened from its menu.
    FrmTool_TMenu* restart() {
        // Without this reset, make_unique would build the second main window while the first was
        // still alive, since the assignment destroys the old one last.
        m.reset();
        m = std::make_unique<FrmMain>();
        m->show();
        m->runCommand("mnuMyMenu");
        auto* w = qobject_cast<FrmTool_TMenu*>(m->loadedWindow("FrmTool_TMenu"));
        if (w) w->activateWindow();
        return w;
    }
    // The iterator goes depth first, each parent before its children, and visits collapsed nodes
    // too, so the list is the whole tree from top to bottom.
    static QStringList keys(FrmTool_TMenu* w) {
        QStringList out;
        for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
            out << (*it)->data(0, FrmTool_TMenu::KeyRole).toString();
        return out;
    }
    // Answers the first match in tree order, or null when there is none; the tests read null as
    // "removed from the tree".
    static QTreeWidgetItem* node(FrmTool_TMenu* w, const QString& key) {
        for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
            if ((*it)->data(0, FrmTool_TMenu::KeyRole).toString() == key) return *it;
        return nullptr;
    }
    // A failed assertion here leaves only this helper: the failure is recorded, the current item
    // stays as it was and the calling test goes on.
    static void select(FrmTool_TMenu* w, const QString& key) {
        QTreeWidgetItem* n = node(w, key);
        ASSERT_NE(n, nullptr) << key.toStdString();
        w->TreeView1->setFocus();
        w->TreeView1->setCurrentItem(n);
    }
    static void key(FrmTool_TMenu* w, Qt::Key k) { QTest::keyClick(w->TreeView1, k); }
    // The keys the tree shows under a menu entry, in menu order.
    static QStringList menuKeys(const FrmMain& main, const QString& parent) {
        QStringList out;
        for (const MenuEntry& e : mainMenuEntries()) {
            QAction* a = main.menuAction(e.key);
            // Shown and enabled are asked of the live action, while a separator is told by its
            // command in the table. Only direct children of parent match; an empty parent gives
            // the top level.
            if (e.parent == parent && a && a->isVisible() && a->isEnabled() && e.cmd != MenuCmd::Separator)
                out << e.key;
        }
        return out;
    }
};

}  // namespace

TEST_F(PersonalMenuTest, TheTreeHoldsTheMenuAsItStands) {
    FrmTool_TMenu* w = restart();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("나만의 메뉴"));
    const QStringList all = keys(w);
    // every enabled, shown entry of the menu bar and of the window menu, in menu order
    QStringList top;
    for (int i = 0; i < w->TreeView1->topLevelItemCount(); ++i)
        top << w->TreeView1->topLevelItem(i)->data(0, FrmTool_TMenu::KeyRole).toString();
    EXPECT_EQ(top, menuKeys(*m, QString()));
    QStringList window;
    for (int i = 0; i < node(w, "mnu_window")->childCount(); ++i)
        window << node(w, "mnu_window")->child(i)->data(0, FrmTool_TMenu::KeyRole).toString();
    EXPECT_EQ(window, menuKeys(*m, "mnu_window"));
    EXPECT_FALSE(all.contains("mnuDM"));             // hidden
    EXPECT_FALSE(all.contains("mnuETCBar30"));       // a separator
    EXPECT_FALSE(all.contains("mnuOrd_OnLine(0)"));  // disabled
    // A node keeps the caption as the menu has it: the shortcut follows a tab, and the ampersand
    // of the access key stays in.
    EXPECT_EQ(node(w, "mnuHelpDeskSub")->text(0), QStringLiteral("헬프데스크 실행\tF1"));
    EXPECT_EQ(node(w, "mnuSMS")->text(0), QStringLiteral("문자/팩스 전송(&S)"));
    for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it) {
        EXPECT_TRUE((*it)->isExpanded());
        // The picture follows from the children: 1 for a node that has some, 2 for a leaf.
        EXPECT_EQ((*it)->data(0, FrmTool_TMenu::PictureRole).toInt(), (*it)->childCount() ? 1 : 2);
    }
    EXPECT_EQ(w->TreeView1->currentItem(), w->TreeView1->topLevelItem(0));
    EXPECT_TRUE(presenter.entries.empty());
}

TEST_F(PersonalMenuTest, RemovalsStayAfterARestart) {
    FrmTool_TMenu* w = restart();
    ASSERT_NE(w, nullptr);
    const int before = int(keys(w).size());
    // Counted before the removal, while the nodes can still be found: the branch's root, its
    // children and the children of one submenu. With 5 children and 2 below the submenu this would
    // be 1 + 5 + 2 = 8.
    const int tools = 1 + node(w, "mnuETCRoot")->childCount() + node(w, "mnuTool_bgsetup_root")->childCount();
    select(w, "mnuETCRoot");
    key(w, Qt::Key_Delete);
    EXPECT_EQ(node(w, "mnuETCRoot"), nullptr);
    EXPECT_EQ(node(w, "mnuSMS"), nullptr);
    EXPECT_EQ(int(keys(w).size()), before - tools);
    select(w, "mnuMyMenu");
    key(w, Qt::Key_F4);
    select(w, "mnuAllWinClose");
    QTest::mouseClick(w->btnRecDel, Qt::LeftButton);
    // Delete, F4 and the button each add one record, numbered from 1 in the order of removal. A
    // whole branch is one record, so the count is 3 although more nodes went.
    EXPECT_EQ(getSetting("MyMenu", "Cnt"), "3");
    EXPECT_EQ(getSetting("MyMenu", "Del1"), QStringLiteral("보조관리(&T)"));
    EXPECT_EQ(getSetting("MyMenu", "DelKey1"), "mnuETCRoot");
    EXPECT_EQ(getSetting("MyMenu", "DelKey3"), "mnuAllWinClose");
    EXPECT_TRUE(presenter.entries.empty());
    // Removal touches the tree and not the command: restart() still opens the window through
    // mnuMyMenu, whose node is gone.
    w = restart();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(int(keys(w).size()), before - tools - 2);
    for (const char* k : {"mnuETCRoot", "mnuSMS", "mnuMyMenu", "mnuAllWinClose"})
        EXPECT_EQ(node(w, k), nullptr) << k;
    EXPECT_NE(node(w, "mnu_window"), nullptr);
}

TEST_F(PersonalMenuTest, OfTwoItemsWithTheSameTextTheOneRemovedStaysRemoved) {
    // the network menu and its one entry have the same text
    FrmTool_TMenu* w = restart();
    ASSERT_NE(w, nullptr);
    // The test proves something only while both captions are equal, so it stops here if one of
    // them changes.
    ASSERT_EQ(node(w, "mnuFile")->text(0), node(w, "mnuFile_NetWork")->text(0));
    select(w, "mnuFile_NetWork");
    key(w, Qt::Key_Delete);
    w = restart();
    EXPECT_NE(node(w, "mnuFile"), nullptr);
    // Matching by text alone would meet the parent first; the key stored with the record singles
    // out the child.
    EXPECT_EQ(node(w, "mnuFile_NetWork"), nullptr);
    // a record of an older version holds the text only: the first of that text goes
    deleteSetting("MyMenu");
    saveSetting("MyMenu", "Cnt", "1");
    saveSetting("MyMenu", "Del1", QStringLiteral("사내 네트워크 설정"));
    w = restart();
    // The parent comes before its entry in tree order, so it is the first node with that text.
    EXPECT_EQ(node(w, "mnuFile"), nullptr);
    // two such records remove both
    saveSetting("MyMenu", "Cnt", "2");
    saveSetting("MyMenu", "Del2", QStringLiteral("사내 네트워크 설정"));
    // and a record that matches nothing is passed over and kept
    saveSetting("MyMenu", "Cnt", "3");
    saveSetting("MyMenu", "Del3", QStringLiteral("없는 메뉴"));
    // This one start reads all three records together: two with the same text and one that fits no
    // node.
    w = restart();
    EXPECT_EQ(node(w, "mnuFile"), nullptr);
    EXPECT_NE(node(w, "mnuSupport"), nullptr);
    EXPECT_EQ(getSetting("MyMenu", "Del3"), QStringLiteral("없는 메뉴"));
}

TEST_F(PersonalMenuTest, ResetBringsEveryItemBack) {
    FrmTool_TMenu* w = restart();
    ASSERT_NE(w, nullptr);
    const QStringList full = keys(w);
    QTest::mouseClick(w->btnInit, Qt::LeftButton);
    ASSERT_EQ(presenter.entries.size(), 1u);
    // With nothing removed yet, the button only informs and asks no question, so no answer was
    // prepared.
    EXPECT_EQ(presenter.entries[0].kind, "info");
    EXPECT_EQ(presenter.entries[0].text, QStringLiteral("이미 초기화된 상태입니다."));
    select(w, "mnuHelpDesk");
    key(w, Qt::Key_Delete);
    presenter.clear();
    // The answer is set before the click, because the question is asked while the click is being
    // handled.
    presenter.answer(MsgNo);
    QTest::mouseClick(w->btnInit, Qt::LeftButton);
    ASSERT_EQ(presenter.entries.size(), 1u);
    EXPECT_EQ(presenter.entries[0].kind, "ask");
    EXPECT_EQ(presenter.entries[0].defaultAnswer, MsgNo);
    EXPECT_EQ(
        presenter.entries[0].text,
        QStringLiteral("초기화 할 경우 제거한 모든 메뉴가 다 나타납니다.\r\n정말 초기화 하시겠습니까?"));
    EXPECT_EQ(node(w, "mnuHelpDesk"), nullptr);
    EXPECT_EQ(getSetting("MyMenu", "Cnt"), "1");
    presenter.answer(MsgYes);
    QTest::mouseClick(w->btnInit, Qt::LeftButton);
    EXPECT_EQ(keys(w), full);
    // Reset leaves no key in the section at all, rather than a count of zero.
    EXPECT_TRUE(settingKeys("MyMenu").isEmpty());
}

TEST_F(PersonalMenuTest, ALeafRunsItsEntryAsTheMenuDoes) {
    FrmTool_TMenu* w = restart();
    ASSERT_NE(w, nullptr);
    // a menu node opens nothing
    select(w, "mnuETCRoot");
    key(w, Qt::Key_Return);
    EXPECT_EQ(m->loadedWindow("FrmTool_SMS"), nullptr);
    select(w, "mnuSMS");
    key(w, Qt::Key_Return);
    QWidget* sms = m->loadedWindow("FrmTool_SMS");
    ASSERT_NE(sms, nullptr);
    EXPECT_EQ(sms->windowTitle(), QStringLiteral("문자, 음성, 팩스 전송"));
    // at the top of the main window's area, centred
    auto* frame = qobject_cast<QMdiSubWindow*>(sms->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->y(), 0);
    // Halves are whole-number divisions, so a centred frame can be slightly off. An area 800 wide
    // and a frame of 301 give x = 249 and a middle of 249 + 150 = 399 against 400.
    EXPECT_NEAR(frame->x() + frame->width() / 2, m->mdiArea()->viewport()->width() / 2, 2);
    // a double click on a leaf, the window opened before closed again
    qobject_cast<QMdiSubWindow*>(sms->parentWidget())->close();
    m->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    QApplication::processEvents();
    ASSERT_TRUE(w->TreeView1->isVisible());
    select(w, "mnuSchedule");
    QTreeWidgetItem* n = node(w, "mnuSchedule");
    // The item's rectangle is in viewport coordinates, so an item scrolled out of sight would put
    // the click outside the viewport.
    w->TreeView1->scrollToItem(n);
    const QPoint at = w->TreeView1->visualItemRect(n).center();
    // the first click of a double click
    QTest::mouseClick(w->TreeView1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->TreeView1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_NE(m->loadedWindow("FrmTool_SCED"), nullptr);
    EXPECT_TRUE(presenter.entries.empty());
}

TEST_F(PersonalMenuTest, ARefusedRightIsRefusedThereToo) {
    // Set before restart(), so that the main window is built with this user already in place.
    appState().loginUserCode = "01";
    FrmTool_TMenu* w = restart();
    ASSERT_NE(w, nullptr);
    select(w, "mnuDataRecovery");
    key(w, Qt::Key_Return);
    ASSERT_EQ(presenter.entries.size(), 1u);
    EXPECT_EQ(presenter.entries[0].text, QStringLiteral("관리자만 사용할 수 있는 기능입니다."));
    EXPECT_EQ(openModalWindow(), nullptr);
    // as the menu item itself
    m->menuAction("mnuDataRecovery")->trigger();
    // The presenter was not cleared, so the second refusal raises the count from 1 to 2.
    EXPECT_EQ(presenter.entries.size(), 2u);
    EXPECT_EQ(openModalWindow(), nullptr);
}

TEST_F(PersonalMenuTest, TheStartUpBoxWritesTheSetting) {
    saveSetting("Config", "MyMenuStartUp", "1");
    FrmTool_TMenu* w = restart();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->chkStartShow->isChecked());
    // Showing the box ticked must not itself change the setting.
    EXPECT_EQ(getSetting("Config", "MyMenuStartUp"), "1");
    // The click aims at the left end, where the box is drawn: a check box answers only within its
    // box and text, and the middle of a wide one may lie beyond them.
    QTest::mouseClick(w->chkStartShow, Qt::LeftButton, {}, QPoint(6, w->chkStartShow->height() / 2));
    EXPECT_EQ(getSetting("Config", "MyMenuStartUp"), "0");
    QTest::mouseClick(w->chkStartShow, Qt::LeftButton, {}, QPoint(6, w->chkStartShow->height() / 2));
    EXPECT_EQ(getSetting("Config", "MyMenuStartUp"), "1");
}

TEST(PersonalMenuRecords, RepeatsOfAKeyAreCompactedBeforeTheCountRunsOut) {
    const std::vector<MenuRemoval> records = {{"가", "k1"}, {"나", "k2"}, {"가", "k1"}, {"old", ""},
                                              {"old", ""},  {"", ""},     {"나", "k2"}, {"다", "k3"}};
    // Five of the eight records stay, in the order of their first appearance. The second k1 and k2
    // repeat a key, and the record with neither text nor key is dropped. Both "old" records stay,
    // since without a key each may stand for a different entry of that text.
    const std::vector<MenuRemoval> kept = compactMenuRemovals(records);
    QStringList shown;
    for (const MenuRemoval& r : kept) shown << r.text + "/" + r.key;
    EXPECT_EQ(shown, (QStringList{"가/k1", "나/k2", "old/", "old/", "다/k3"}));

    TestFolder folder;
    saveSetting("MyMenu", "Cnt", QString::number(kMaxMenuRemovals - 1));
    saveSetting("MyMenu", "Del1", "가");
    saveSetting("MyMenu", "DelKey1", "k1");
    saveSetting("MyMenu", "Del2", "가");
    saveSetting("MyMenu", "DelKey2", "k1");
    appendMenuRemoval({"나", "k2"});
    // The stored count is one below the limit, but only two slots are filled, both with k1.
    // Compacting leaves one of them, and the new record makes two.
    EXPECT_EQ(getSetting("MyMenu", "Cnt"), "2");
    const std::vector<MenuRemoval> now = readMenuRemovals();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].key, "k1");
    EXPECT_EQ(now[1].text, "나");
    EXPECT_EQ(now[1].key, "k2");
}

// Opened while another window stands in the main window's area, and at the next start again, the
// personal menu takes the top left corner, not a free place beside that window.
TEST_F(PersonalMenuTest, ItOpensAtTheTopLeftCornerBesideAnotherWindow) {
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "next start");
        // restart() does not fit here, because the other window has to be in place before the
        // personal menu opens.
        m.reset();
        m = std::make_unique<FrmMain>();
        m->show();
        QMdiSubWindow* other = m->mdiArea()->addSubWindow(new QWidget);
        other->resize(400, 300);
        // The other window covers the very corner that is expected, so a search for free room
        // would put the personal menu elsewhere.
        other->move(0, 0);
        other->show();
        m->runCommand("mnuMyMenu");
        auto* w = qobject_cast<FrmTool_TMenu*>(m->loadedWindow("FrmTool_TMenu"));
        ASSERT_NE(w, nullptr);
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(frame->pos(), QPoint(0, 0));
        m->runCommand("mnuAllWinClose");
    }
}
