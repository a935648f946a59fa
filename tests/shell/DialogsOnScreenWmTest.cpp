// Dialogs opened from the windows of the maximised main window, under a real X server with a
// window manager: each opens with its whole frame (title bar and borders the window manager
// draws) inside the screen's free area, also when the window manager frames it only after the
// program has placed it (held still while the dialog opens, as on a busy PC).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <optional>
#include <tuple>

#include "AdminDayWm.h"
#include "master/customers/FrmCust_save.h"
#include "master/offices/FrmLUser_save.h"
#include "master/offices/FrmOffice_save.h"
#include "master/products/FrmProd_save.h"
#include "money/FrmRecv_sel.h"
#include "settings/frmOptions.h"
#include "settings/frmOptions2.h"
#include "shell/FrmMain.h"
#include "support/ModalAnswer.h"
#include "support/WindowManager.h"

namespace {

// Waits until the window manager has framed the dialog and its frame lies inside the free area;
// false (with where it stands) when it never does.
bool framedInside(QWidget* d, const QRect& screen, std::string& where) {
    const bool framed = QTest::qWaitFor([&] { return d->frameGeometry() != d->geometry(); }, 5000);
    const bool inside = framed && QTest::qWaitFor([&] { return screen.contains(d->frameGeometry()); }, 2000);
    where = placeText(d->frameGeometry()) + (framed ? "" : " (never framed)") + " on " + placeText(screen);
    return inside;
}

// Lets a held window manager go on once the dialog of the caption has been shown and the program
// has handled what its show queued (its placing among it).
// Before it does, it keeps where the program itself put the dialog: the frame's corner at its
// place and the frame the window manager draws around the main window, as the program reckons.
class ResumeAfterShow : public QObject {
public:
    ResumeAfterShow(QString title, std::optional<WindowManagerPause>& held, const QWidget& main)
        : m_title(std::move(title)), m_held(held), m_main(main) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && w && w->isWindow() && w->windowTitle() == m_title && m_held) {
            qApp->removeEventFilter(this);
            QPointer<QWidget> shown(w);
            // after what the show queued, and after what that queued in turn
            QMetaObject::invokeMethod(
                this,
                [this, shown] {
                    QMetaObject::invokeMethod(
                        this,
                        [this, shown] {
                            if (shown) {
                                const QRect f = m_main.frameGeometry(), g = m_main.geometry();
                                const QMargins frame(g.left() - f.left(), g.top() - f.top(),
                                                     f.right() - g.right(), f.bottom() - g.bottom());
                                asked = QRect(shown->pos(), shown->size().grownBy(frame));
                                askedUnframed = shown->frameGeometry() == shown->geometry();
                            }
                            m_held->resume();
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    QRect asked;                 // the dialog with its frame where the program put it
    bool askedUnframed = false;  // the window manager had not framed it yet

private:
    QString m_title;
    std::optional<WindowManagerPause>& m_held;
    const QWidget& m_main;
};

struct Opening {
    const char* menu;    // the main menu's command
    const char* window;  // the window it opens in the main window
    const char* button;  // the button of that window that opens the dialog (none: the window
                         // opens it by itself, as the lists do while they are empty)
    const char* title;   // the dialog's caption
    std::function<ModalAnswer(std::function<void(QWidget*)>)> expect;
    const char* books = "";  // what the books hold beside a new database's rows
};

template <class T>
std::function<ModalAnswer(std::function<void(QWidget*)>)> dialogOf() {
    return [](std::function<void(QWidget*)> check) {
        return answerNextModal<T>([check = std::move(check)](T* d) { check(d); });
    };
}

const Opening kOpenings[] = {
    {"mnuSlip1(2)", "FrmSlip_recv", "btnListRecv", "출금 검색", dialogOf<FrmRecv_sel>()},
    {"mnuDeposite", "FrmSlip_recv", "btnListRecv", "입금 검색", dialogOf<FrmRecv_sel>()},
    {"mnuProduct", "FrmProd_admin", nullptr, "상품 - 『신규입력』", dialogOf<FrmProd_save>(),
     "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0003', '음료', 0, 2, '01010003')"},
    {"mnuBuyer", "FrmCust_admin", nullptr, "거래처 - 『신규입력』", dialogOf<FrmCust_save>()},
    {"mnuUser", "FrmOffice_admin", "btnRecAdd", "사업장(지점) - 『신규입력』", dialogOf<FrmOffice_save>()},
    {"mnuCharge", "FrmLUser_admin", "btnRecAdd", "담당자 - 『신규입력』", dialogOf<FrmLUser_save>()},
    {"mnuOptions", nullptr, nullptr,
     "환경설정(공통) - 동일한 DB에 접속하는 모든 컴퓨터에 공통적으로 적용됩니다.", dialogOf<frmOptions>()},
    {"mnuOptions2", nullptr, nullptr,
     "환경설정(개별) - 내 컴퓨터에만 적용되며, 다른 사용자에게 영향을 끼치지 않습니다.",
     dialogOf<frmOptions2>()},
};

using DialogsOnScreenWmTest = AdminDayWmTest<::testing::TestWithParam<std::tuple<Opening, bool>>>;

TEST_P(DialogsOnScreenWmTest, TheDialogOpensWhollyOnTheScreen) {
    const Opening& o = std::get<0>(GetParam());
    const bool late = std::get<1>(GetParam());
    FrmMain m;
    if (*o.books) mainDb().exec(QString::fromUtf8(o.books));
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    const QRect screen = m.screen()->availableGeometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.isMaximized() && m.width() >= screen.width() - 8; }, 5000));
    std::string where;
    bool inside = false;
    QString title;
    std::optional<WindowManagerPause> held;
    ResumeAfterShow resume(QString::fromUtf8(o.title), held, m);
    auto answer = o.expect([&](QWidget* d) {
        inside = framedInside(d, screen, where);
        title = d->windowTitle();

        d->close();
    });
    if (late && !o.button) {
        held.emplace();
        ASSERT_TRUE(held->paused());
    }
    m.runCommand(QString::fromUtf8(o.menu));
    QWidget* w = o.window ? m.loadedWindow(QString::fromUtf8(o.window)) : nullptr;
    if (o.window) ASSERT_NE(w, nullptr) << o.window;
    if (o.button) {
        auto* button = w->findChild<QPushButton*>(QString::fromUtf8(o.button));
        ASSERT_NE(button, nullptr) << o.button;
        if (late) {
            held.emplace();
            ASSERT_TRUE(held->paused());
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    answer.wait();
    EXPECT_EQ(title.toStdString(), o.title) << presenter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(inside) << o.title << ": " << where;
    if (late) {
        // where the program itself put it, before the window manager placed it
        EXPECT_TRUE(resume.askedUnframed) << "framed while the window manager was held";
        EXPECT_TRUE(screen.contains(resume.asked))
            << o.title << ": asked for " << placeText(resume.asked) << " on " << placeText(screen);
    }
    m.runCommand(QStringLiteral("mnuAllWinClose"));
}

INSTANTIATE_TEST_SUITE_P(Openings, DialogsOnScreenWmTest,
                         ::testing::Combine(::testing::ValuesIn(kOpenings), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Opening, bool>>& i) {
                             const char* w = std::get<0>(i.param).window;
                             return std::string(w ? w : "Menu") + "_" + std::to_string(i.index) +
                                    (std::get<1>(i.param) ? "_FramedLate" : "_FramedAtOnce");
                         });

}  // namespace
