// Every window the main menu opens, and the dialogs the lists' 추가 F2 open, opened over the
// customer's slip window maximised in the main window, under a real X server with a window
// manager: the new window is the active one, the focus is on its first box in tab order (or on the
// box it names for its start) where it shows a box, else in one of its controls, marked, and a key
// typed on the keyboard reaches that control. ZORIM_FOCUS_TABLE names a file that takes the table:
// window -> where the focus lands.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <optional>
#include <set>

#include "AdminDayWm.h"
#include "grid/SpreadGrid.h"
#include "shell/FrmMain.h"
#include "shell/MainMenu.h"
#include "shell/MainToolbar.h"
#include "support/ModalAnswer.h"
#include "support/StaysActiveDay.h"

namespace {

// Where a key typed on the keyboard now lands: the widget its press is delivered to first.
class KeyLanding : public QObject {
public:
    QWidget* landedOn(QWindow* window) {
        m_to = nullptr;
        qApp->installEventFilter(this);
        QTest::keyClick(window, Qt::Key_Shift);
        qApp->removeEventFilter(this);
        return m_to;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && !m_to) m_to = qobject_cast<QWidget*>(o);
        return false;
    }

private:
    QPointer<QWidget> m_to;
};

QString describe(const QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    QString name = w->objectName();
    for (const QWidget* p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        name = p->objectName() + QStringLiteral(" child");
    return name + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
}

// A box the user types into.
bool isABox(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return !p->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// A box of the window the Tab key reaches, outside its grids; of a box inside a box (a combo's
// line edit) the outer one.
bool isTabBox(QWidget* form, QWidget* w) {
    if (!isABox(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(form))
        return false;
    for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p) || isABox(p)) return false;
    return true;
}

// The window's first box in tab order, none when it shows none.
QWidget* firstBox(QWidget* form) {
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
        if (form->isAncestorOf(w) && isTabBox(form, w)) return w;
    return nullptr;
}

// The box a window names for its start instead of its first box in tab order: the slip window and
// the direct invoice window start on the customer box (which leaves the tab order).
QWidget* startBox(QWidget* form) {
    static const std::pair<const char*, const char*> named[] = {{"FrmSlip_sale", "fbCust"},
                                                                {"FrmTax_immd", "fbCust"}};
    for (const auto& [window, box] : named)
        if (form->objectName() == QLatin1String(window)) return form->findChild<QWidget*>(QLatin1String(box));
    return firstBox(form);
}

// The focus is on the box (on the box its focus goes to, or inside it).
bool focusIn(const QWidget* box, QWidget* focus) {
    const QWidget* to = box->focusProxy() ? box->focusProxy() : box;
    return focus && (focus == box || focus == to || box->isAncestorOf(focus));
}

// A box that shows its caret where the focus is: its mark.
bool showsACaret(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return !p->isReadOnly();
    return false;
}

// The control with the focus is drawn otherwise than without it: the style's focus mark (a box
// with a caret shows that). The focus is given back as a click gives it.
bool showsTheFocusMark(QWidget* w) {
    if (showsACaret(w)) return true;
    const QImage marked = w->grab().toImage();
    w->clearFocus();
    const QImage unmarked = w->grab().toImage();
    w->setFocus(Qt::OtherFocusReason);
    return marked != unmarked;
}

// The window active now holds the focus in one of its controls, and a key typed reaches it;
// what failed, empty when nothing did. focus: where it landed.
std::string takesTheKeys(QWidget* form, QString& focus) {
    QWidget* top = form->window();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == top; }, 5000))
        return "its window is not the active one";
    if (auto* own = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        if (!QTest::qWaitFor([&] { return own->mdiArea()->activeSubWindow() == own; }, 5000))
            return "its frame is not the active one";
    const bool inside = QTest::qWaitFor(
        [&] {
            QWidget* f = QApplication::focusWidget();
            return f && f != form && form->isAncestorOf(f);
        },
        5000);
    focus = describe(QApplication::focusWidget());
    if (!inside) return "the focus is on " + focus.toStdString();
    if (QWidget* first = startBox(form); first && !focusIn(first, QApplication::focusWidget()))
        return "the focus is on " + focus.toStdString() + ", not on the first box " +
               describe(first).toStdString();
    if (!showsTheFocusMark(QApplication::focusWidget())) return "no focus mark on " + focus.toStdString();
    KeyLanding landing;
    QWidget* to = landing.landedOn(top->windowHandle());
    if (to != QApplication::focusWidget()) return "a typed key went to " + describe(to).toStdString();
    return {};
}

struct WindowsTakeTheKeysWmTest : AdminDayWmTest<> {
    QStringList table;
    // prepare: what comes before the step that opens the window (the list whose key opens it)
    void opensTakingTheKeys(FrmMain& m, const QString& row, const QString& window,
                            const std::function<void()>& open, const std::function<void()>& prepare = {});
    void SetUp() override {
        AdminDayWmTest<>::SetUp();
        quietMainWindowDay();
        mainDb().exec(
            "INSERT INTO customer (code, compname, compalias, ocode, part, hidden) VALUES "
            "('C00001', '가나상사', '가나', 1, 1, 0)");
        // a product class: the empty product list opens its new-product dialog
        mainDb().exec(
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0003', '음료', 0, 2, "
            "'01010003')");
    }
    void TearDown() override {
        const QString path = qEnvironmentVariable("ZORIM_FOCUS_TABLE");
        QFile f(path);
        if (!path.isEmpty() && f.open(QIODevice::Append | QIODevice::Text)) {
            QTextStream out(&f);
            for (const QString& line : table) out << line << '\n';
        }
        AdminDayWmTest<>::TearDown();
    }
};

// A command that opens a window of the program (not another program, a box or a question).
bool opensAWindow(const MenuEntry& e) {
    switch (e.cmd) {
        case MenuCmd::Open:
        case MenuCmd::Show:
        case MenuCmd::Reload:
        case MenuCmd::Payment:
        case MenuCmd::Receipt:
        case MenuCmd::TaxIssue:
        case MenuCmd::Statement:
        case MenuCmd::Modal:
            return !e.designHidden && !e.designDisabled;
        default:
            return false;
    }
}

}  // namespace

// Opens a window over the customer's slip window maximised in the main window and looks at it:
// a dialog shown modally while it opens, else the window the name gives (or the active frame's).
void WindowsTakeTheKeysWmTest::opensTakingTheKeys(FrmMain& m, const QString& row, const QString& window,
                                                  const std::function<void()>& open,
                                                  const std::function<void()>& prepare) {
    SCOPED_TRACE(row.toStdString());
    FrmSlip_sale* slip = openMaximisedSlip(m, QStringLiteral("2026-03-10"));
    ASSERT_NE(slip, nullptr);
    slip->spList->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return slip->isAncestorOf(QApplication::focusWidget()); }, 5000));
    if (prepare) prepare();
    std::string failed;
    QString focus, opened;
    std::optional<ModalAnswer> modal;
    modal.emplace(answerModalIfShown<QWidget>([&](QWidget* d) {
        opened = d->windowTitle();
        failed = takesTheKeys(d, focus);
        closeOpenWindows();
    }));
    open();
    // what the opening queued: the window's access check, and a dialog it opens then
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const bool wasModal = modal->shown();
    modal.reset();
    if (!wasModal) {
        QWidget* w = window.isEmpty() ? nullptr : m.loadedWindow(window);
        if (!w && m.mdiArea()->activeSubWindow()) w = m.mdiArea()->activeSubWindow()->widget();
        ASSERT_NE(w, nullptr) << "no window opened";
        ASSERT_NE(w, slip) << "the slip window stayed in front";
        opened = w->windowTitle();
        failed = takesTheKeys(w, focus);
    }
    EXPECT_EQ(failed, std::string()) << opened.toStdString();
    table << row + QStringLiteral(" | ") + opened + QStringLiteral(" -> ") + focus +
                 (failed.empty() ? QString() : QStringLiteral(" FAILED: ") + QString::fromStdString(failed));
    m.runCommand(QStringLiteral("mnuAllWinClose"));
    QApplication::processEvents();
}

TEST_F(WindowsTakeTheKeysWmTest, EveryWindowOfTheMenuTakesTheKeysOverAMaximisedSlip) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    int rows = 0;
    for (const MenuEntry& e : mainMenuEntries()) {
        if (!opensAWindow(e)) continue;
        opensTakingTheKeys(m, QStringLiteral("menu ") + e.key + QLatin1Char(' ') + getMenuTitle(e.caption),
                           e.window, [&] { m.runCommand(e.key); });
        ++rows;
    }
    EXPECT_GT(rows, 40);
}

// Typed on the keyboard: every shortcut of the menu that opens a window.
TEST_F(WindowsTakeTheKeysWmTest, EveryShortcutKeysWindowTakesTheKeysOverAMaximisedSlip) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    int rows = 0;
    for (const MenuEntry& e : mainMenuEntries()) {
        if (!opensAWindow(e) || e.shortcut.isEmpty()) continue;
        const QKeySequence keys(e.shortcut);
        opensTakingTheKeys(m,
                           QStringLiteral("key ") + e.shortcut + QLatin1Char(' ') + getMenuTitle(e.caption),
                           e.window, [&] { QTest::keySequence(m.windowHandle(), keys); });
        ++rows;
    }
    EXPECT_GE(rows, 5);
}

// Clicked: every button of the toolbar that opens a window.
TEST_F(WindowsTakeTheKeysWmTest, EveryToolbarButtonsWindowTakesTheKeysOverAMaximisedSlip) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    int rows = 0;
    for (const ToolbarButton& b : toolbarButtons()) {
        const MenuEntry* e = b.key.isEmpty() ? nullptr : findMenuEntry(toolbarClickEntry(b.key));
        if (!e || !opensAWindow(*e)) continue;
        auto* button = m.toolbar()->findChild<QToolButton*>(b.key);
        ASSERT_NE(button, nullptr) << b.key.toStdString();
        opensTakingTheKeys(m, QStringLiteral("toolbar ") + b.key + QLatin1Char(' ') + button->text(),
                           e->window, [&] { QTest::mouseClick(button, Qt::LeftButton); });
        ++rows;
    }
    EXPECT_GE(rows, 5);
}

// The lists' 추가 F2, typed by a user who is not the administrator: the new-record dialog.
TEST_F(WindowsTakeTheKeysWmTest, TheListsNewRecordDialogsTakeTheKeysForAPlainUser) {
    appState().loginUserCode = QStringLiteral("01");
    mainDb().exec("INSERT INTO local_user (code, loginid, name, ocode) VALUES ('01', 'KIM', '김영업', 1)");
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    const char* lists[][2] = {{"mnuBuyer", "FrmCust_admin"},
                              {"mnuProduct", "FrmProd_admin"},
                              {"mnuUser", "FrmOffice_admin"},
                              {"mnuCharge", "FrmLUser_admin"}};
    for (const auto& l : lists) {
        const QString entry = QString::fromLatin1(l[0]), name = QString::fromLatin1(l[1]);
        QWidget* list = nullptr;
        opensTakingTheKeys(
            m, QStringLiteral("추가 F2 of ") + name, QString(),
            [&] { QTest::keyClick(m.windowHandle(), Qt::Key_F2); },
            [&] {
                // the list first (a dialog it opens by itself while it is empty closed), its grid
                // holding the focus
                {
                    auto opening = answerModalIfShown<QWidget>([](QWidget*) { closeOpenWindows(); });
                    m.runCommand(entry);
                }
                list = m.loadedWindow(name);
                ASSERT_NE(list, nullptr) << l[1];
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return list->isAncestorOf(QApplication::focusWidget()); }, 5000));
            });
    }
}

// A click on a tab of the sales analysis gives the tab bar the focus, marked, so that Right then
// moves to the next tab.
TEST_F(WindowsTakeTheKeysWmTest, AClickOnATabGivesTheTabBarTheFocus) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    m.runCommand(QStringLiteral("mnuSaleRPTs"));
    QWidget* w = m.loadedWindow(QStringLiteral("FrmRPT_sales"));
    ASSERT_NE(w, nullptr);
    auto* bar = w->findChild<QTabBar*>(QStringLiteral("SSTab1"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bar->isVisible() && w->isAncestorOf(QApplication::focusWidget()); }, 5000));
    ASSERT_FALSE(bar->hasFocus());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(bar->currentIndex(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->hasFocus(); }, 5000))
        << "the focus stayed on " << describe(QApplication::focusWidget()).toStdString();
    EXPECT_TRUE(showsTheFocusMark(bar));
    QTest::keyClick(m.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(bar->currentIndex(), 2);
}
