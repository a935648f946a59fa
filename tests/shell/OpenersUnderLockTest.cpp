// Every opener of the program run while another PC holds the books: each menu entry that opens a
// window (through its menu action), each toolbar button (clicked) and each list's "추가 F2", with a
// process of its own holding BEGIN EXCLUSIVE on the books and a busy time-out of 50 ms here; then
// every button of the opened window pressed once. Nothing may leave the command, every box says
// what happened in Korean (never "database is locked", once per command for the busy notice, and
// never "nothing found" after it); a window that does not open says why. Once the other PC lets
// go, the same command opens its window again.
//
// Which buttons are pressed: every visible, enabled push or tool button of the window (check boxes
// and option buttons are not commands), once, in the window's order, as long as the window is
// open; a modal window that a press brings up has its own opening checked and is closed at once.
// Not pressed: buttons whose caption says they close the window, print or preview (their
// settings are pressed), export to a file, send (mail, SMS, fax, e-tax), or start an outside
// program (calculator, help, web pages, remote support, backup and restore): what they do is not
// a read or write of the books, and they would leave files or programs behind.
//
// The rows are shared out over four suites, so that ctest runs them side by side.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <iostream>

#include "AdminDay.h"
#include "common/messages.h"
#include "controls/windows/CommandGuard.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "shell/FrmMain.h"
#include "shell/MainMenu.h"
#include "shell/MainToolbar.h"
#include "support/BooksPeer.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

constexpr int kShards = 4;

const QRegularExpression kNotPressed(
    QStringLiteral("닫기|종료|취소|(인쇄|출력)(?!설정|옵션)|미리보기|엑셀|Excel|EXCEL|내보내기|전송|발송|"
                   "메일|문자|SMS|팩스|FAX|계산기|"
                   "도움말|홈페이지|인터넷|웹|원격|백업|복구|복원|업데이트"));
const QRegularExpression kHangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));

bool isEmptyNotice(const QString& t) {
    return t.contains(QStringLiteral("검색된 결과가 없습니다.")) ||
           t.contains(QStringLiteral("등록되어 있지 않습니다")) || t.startsWith(QStringLiteral("등록된 "));
}

bool isBusyNotice(const QString& t) { return t.contains(busyReadText()) || t.contains(busySaveText()); }

QString oneLine(QString s) { return s.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified(); }

// What one step (an opening or a press) showed, and what was wrong with it.
struct Step {
    QStringList told;
    QStringList faults;
};

// Runs act as one step of the user and judges the boxes it brought.
Step judged(RecordingPresenter& rec, const QString& what, const std::function<void()>& act) {
    const size_t from = rec.entries.size();
    const int caughtBefore = GuardedApplication::caught();
    Step s;
    try {
        act();
        // a window that a queued call brings up later is closed too
        auto late = answerModalIfShown<QWidget>([](QWidget* d) { d->close(); });
        QApplication::processEvents();
        late.wait();
    } catch (const std::exception& e) {
        s.faults << what + QStringLiteral(": an exception left the command: ") + QString::fromUtf8(e.what());
    } catch (...) {
        s.faults << what + QStringLiteral(": an exception left the command");
    }
    if (GuardedApplication::caught() > caughtBefore)
        s.faults << what + QStringLiteral(": the failure reached only the event loop's boundary");
    int busy = 0;
    for (size_t i = from; i < rec.entries.size(); ++i) {
        const QString t = rec.entries[i].text;
        s.told << oneLine(t);
        if (!t.contains(kHangul)) s.faults << what + QStringLiteral(": not told in Korean: ") + oneLine(t);
        if (t.contains(QStringLiteral("database is locked"), Qt::CaseInsensitive))
            s.faults << what + QStringLiteral(": told in English: ") + oneLine(t);
        if (isEmptyNotice(t) && busy > 0)
            s.faults << what + QStringLiteral(": \"nothing found\" after the busy notice: ") + oneLine(t);
        if (isBusyNotice(t) && ++busy == 2) s.faults << what + QStringLiteral(": the busy notice told twice");
    }
    s.told.removeDuplicates();
    return s;
}

// The push and tool buttons the rule presses, in the window's order.
QList<QPointer<QAbstractButton>> buttonsToPress(QWidget* w) {
    QList<QPointer<QAbstractButton>> out;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) continue;
        if (!b->isVisibleTo(w) || !b->isEnabled() || b->text().trimmed().isEmpty()) continue;
        if (b->text().contains(kNotPressed) || b->toolTip().contains(kNotPressed)) continue;
        if (qobject_cast<QMdiSubWindow*>(b->parentWidget())) continue;
        out << b;
    }
    return out;
}

// A row of the table: the command, what opened it and the window it opens.
struct Opener {
    QString command;  // as the report names it
    QString window;
    std::function<void(FrmMain&)> run;
    bool pressButtons = false;
    bool listAdd = false;  // the row presses the window's "추가" button
};

struct OpenerOutcome {
    bool opened = false;
    Step open;
    QStringList pressFaults;
    int pressed = 0;
};

QAbstractButton* addButton(QWidget* w) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(w) && b->text() == QStringLiteral("추가 F2")) return b;
    return nullptr;
}

struct OpenersUnderLock : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    // books with a small class, a product and a customer of each kind, so that no window opens on an
    // empty list's own first question
    void SetUp() override {
        openAdminDay(folder);
        mainDb().execScript(QStringLiteral(
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0003', '음료', 0, 2, "
            "'01010003');"
            "INSERT INTO product_m (code, name, classcode) VALUES ('P00001', '사이다', '0003');"
            "INSERT INTO customer (code, compname, compalias, ocode, part) VALUES ('A0001', '가나상사', "
            "'가나', 1, 1);"
            "INSERT INTO customer (code, compname, compalias, ocode, part) VALUES ('B0001', '다라상사', "
            "'다라', 1, 2);"));
    }
    void TearDown() override { mainDb().close(); }

    static QList<Opener> openers() {
        QList<Opener> rows;
        const QSet<MenuCmd> windowCmds = {MenuCmd::Open,     MenuCmd::Show,     MenuCmd::Reload,
                                          MenuCmd::Modal,    MenuCmd::Payment,  MenuCmd::Receipt,
                                          MenuCmd::TaxIssue, MenuCmd::Statement};
        for (const MenuEntry& e : mainMenuEntries()) {
            if (!windowCmds.contains(e.cmd) || !windowRegistry().isAvailable(e.window)) continue;
            const QString key = e.key;
            rows << Opener{
                QStringLiteral("메뉴 ") + getMenuTitle(e.caption) + QStringLiteral(" (") + key + ')',
                e.window,
                [key](FrmMain& m) {
                    if (QAction* a = m.menuAction(key)) a->trigger();
                },
                true};
        }
        for (const ToolbarButton& b : toolbarButtons()) {
            const QString entry = b.key.isEmpty() ? QString() : toolbarClickEntry(b.key);
            const MenuEntry* e = findMenuEntry(entry);
            if (!e || !windowCmds.contains(e->cmd) || !windowRegistry().isAvailable(e->window)) continue;
            const QString key = b.key;
            rows << Opener{QStringLiteral("툴바 ") + b.caption, e->window,
                           [key](FrmMain& m) { QTest::mouseClick(m.toolButton(key), Qt::LeftButton); }};
        }
        // the lists with an "추가 F2" button
        for (const char* entry : {"mnuUser", "mnuCharge", "mnuBuyer", "mnuProduct"}) {
            const MenuEntry* e = findMenuEntry(QLatin1String(entry));
            if (!e || !windowRegistry().isAvailable(e->window)) continue;
            const QString key = e->key;
            rows << Opener{getMenuTitle(e->caption) + QStringLiteral(" 추가 F2"), e->window,
                           [key](FrmMain& m) { m.runCommand(key); }, false, true};
        }
        return rows;
    }

    // Closes the windows of the area that were not there before; *opened when there was one.
    static void closeNewWindows(FrmMain& m, const QList<QMdiSubWindow*>& before, bool* opened) {
        for (QMdiSubWindow* sub : m.mdiArea()->subWindowList())
            if (!before.contains(sub) && sub->isVisible()) {
                *opened = true;
                sub->close();
            }
        QApplication::processEvents();
    }

    // The window the row's command shows, looked at while it is up.
    void runOpener(FrmMain& m, const Opener& o, const std::function<void(QWidget*)>& look, Step* step) {
        QPointer<QWidget> seen;
        *step = judged(rec, o.command, [&] {
            auto modal = answerModalIfShown<QWidget>([&](QWidget* w) {
                seen = w;
                look(w);
                if (w->isVisible()) w->close();
            });
            o.run(m);
            QApplication::processEvents();  // the window's own first steps, queued as it shows
            modal.wait();
        });
        if (QWidget* w = m.loadedWindow(o.window); w && w->isVisible() && w != seen) look(w);
    }

    // Presses every button the rule presses, each once, while the window is open.
    void pressAll(QWidget* w, OpenerOutcome& out) {
        QPointer<QWidget> window = w;
        for (const QPointer<QAbstractButton>& b : buttonsToPress(w)) {
            if (!window || !window->isVisible() || !b || !b->isVisible() || !b->isEnabled()) continue;
            const QString what = window->objectName() + QStringLiteral(" \"") + oneLine(b->text()) + '"';
            const Step s = judged(rec, what, [&] {
                auto modal = answerModalIfShown<QWidget>([](QWidget* d) { d->close(); });
                QTest::mouseClick(b, Qt::LeftButton);
                QApplication::processEvents();
                modal.wait();
            });
            ++out.pressed;
            out.pressFaults << s.faults;
            closeOpenWindows();
        }
    }

    OpenerOutcome underLock(FrmMain& m, const Opener& o) {
        OpenerOutcome out;
        OtherPcHolding other(mainDb().path());
        EXPECT_TRUE(other.held());
        mainDb().execScript(QStringLiteral("PRAGMA busy_timeout = 50;"));
        if (o.listAdd) {
            QWidget* list = m.loadedWindow(o.window);
            QAbstractButton* add = list ? addButton(list) : nullptr;
            if (!add) {  // a list whose button was renamed: the row says so
                out.open.faults << o.command + QStringLiteral(": no 추가 button");
            } else {
                const QList<QMdiSubWindow*> before = m.mdiArea()->subWindowList();
                out.open = judged(rec, o.command, [&] {
                    auto modal = answerModalIfShown<QWidget>([&](QWidget* d) {
                        out.opened = true;
                        d->close();
                    });
                    QTest::mouseClick(add, Qt::LeftButton);
                    modal.wait();
                });
                closeNewWindows(m, before, &out.opened);
            }
        } else {
            runOpener(
                m, o,
                [&](QWidget* w) {
                    out.opened = true;
                    if (o.pressButtons) pressAll(w, out);
                },
                &out.open);
        }
        closeOpenWindows();
        mainDb().execScript(QStringLiteral("PRAGMA busy_timeout = 30000;"));
        EXPECT_TRUE(other.release());
        return out;
    }

    // After the other PC let go: the same command opens its window, telling nothing of the books.
    QString afterRelease(FrmMain& m, const Opener& o, QStringList& faults) {
        bool opened = false;
        Step s;
        if (o.listAdd) {
            QWidget* list = m.loadedWindow(o.window);
            QAbstractButton* add = list ? addButton(list) : nullptr;
            const QList<QMdiSubWindow*> before = m.mdiArea()->subWindowList();
            s = judged(rec, o.command, [&] {
                auto modal = answerModalIfShown<QWidget>([&](QWidget* d) {
                    opened = true;
                    d->close();
                });
                if (add) QTest::mouseClick(add, Qt::LeftButton);
                modal.wait();
            });
            closeNewWindows(m, before, &opened);
        } else {
            runOpener(
                m, o, [&](QWidget*) { opened = true; }, &s);
        }
        closeOpenWindows();
        for (const QString& t : s.told)
            if (isBusyNotice(t)) faults << o.command + QStringLiteral(": busy after the other PC let go");
        faults << s.faults;
        if (!opened)
            faults << o.command + QStringLiteral(": did not open after the other PC let go (told: ") +
                          s.told.join(QStringLiteral(" / ")) + QLatin1Char(')');
        return opened ? QStringLiteral("opens") : QStringLiteral("does not open");
    }

    void runShard(int shard) {
        FrmMain m;
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        const QList<Opener> rows = openers();
        ASSERT_GT(rows.size(), 60);
        QStringList faults;
        int pressed = 0;
        for (int i = shard; i < rows.size(); i += kShards) {
            const Opener& o = rows[i];
            if (o.listAdd) {  // the list is open before the other PC takes the books
                auto modal = answerModalIfShown<QWidget>([](QWidget* d) { d->close(); });
                o.run(m);
                QApplication::processEvents();
                modal.wait();
            }
            rec.clear();
            const OpenerOutcome out = underLock(m, o);
            faults << out.open.faults << out.pressFaults;
            pressed += out.pressed;
            if (!out.opened && out.open.told.isEmpty())
                faults << o.command + QStringLiteral(": did not open and said nothing");
            if (!o.listAdd) m.runCommand(QStringLiteral("mnuAllWinClose"));
            QApplication::processEvents();
            const QString after = afterRelease(m, o, faults);
            std::cout << "| " << o.command.toStdString() << " | " << (out.opened ? "opens" : "not opened")
                      << "; "
                      << (out.open.told.isEmpty() ? QStringLiteral("nothing told")
                                                  : out.open.told.join(QStringLiteral(" / ")).left(120))
                             .toStdString()
                      << " | " << out.pressed << " buttons | after: " << after.toStdString() << " |\n";
            m.runCommand(QStringLiteral("mnuAllWinClose"));
            QApplication::processEvents();
        }
        std::cout << pressed << " buttons pressed\n";
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
};

struct OpenersUnderLock1 : OpenersUnderLock {};
struct OpenersUnderLock2 : OpenersUnderLock {};
struct OpenersUnderLock3 : OpenersUnderLock {};
struct OpenersUnderLock4 : OpenersUnderLock {};

TEST_F(OpenersUnderLock1, EveryFailureIsToldInKoreanAndTheCommandWorksAfterwards) { runShard(0); }
TEST_F(OpenersUnderLock2, EveryFailureIsToldInKoreanAndTheCommandWorksAfterwards) { runShard(1); }
TEST_F(OpenersUnderLock3, EveryFailureIsToldInKoreanAndTheCommandWorksAfterwards) { runShard(2); }
TEST_F(OpenersUnderLock4, EveryFailureIsToldInKoreanAndTheCommandWorksAfterwards) { runShard(3); }

}  // namespace
