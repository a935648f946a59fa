// Pictures of the whole screen as a user meets the program on a working day: the main window at
// its first start, the schedule, a new product over the product list, a find box after a click
// and typing, and the lists of fixed-width columns. Saved into ZORIM_SCREENSHOT_DIR under a real
// X server with a window manager (scripts/screenshot-workday.sh); skipped without it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "AdminDay.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "shell/FrmLogin.h"
#include "shell/FrmMain.h"
#include "support/GridMouse.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"

namespace {

struct WorkdayShots : ::testing::Test {
    QString dir = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    TestFolder folder;
    RecordingPresenter presenter;
    void SetUp() override {
        if (dir.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
        openAdminDay(folder);
        mainDb().exec(
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES"
            " ('A001', '세제류', 0, 2, '01010001')");
    }
    void TearDown() override {
        if (!dir.isEmpty()) mainDb().close();
    }
    // The whole screen, window frames included, once what is shown has been painted.
    void shoot(const QString& name) {
        // the window manager has framed every window shown
        (void)QTest::qWaitFor(
            [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->windowType() != Qt::Popup && w->frameGeometry() == w->geometry())
                        return false;
                return true;
            },
            5000);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->repaint();
        QApplication::processEvents();
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        ASSERT_TRUE(shot.save(QDir(dir).filePath(name + QStringLiteral(".png")), "PNG"));
    }
    // The first row of the list's column of that caption given the text (a row made if none).
    static void putLongText(SpreadGrid& g, const char* caption, const char* text) {
        g.setMaxRows(std::max(1, g.maxRows()));
        if (const int c = columnOfCaption(g, QString::fromUtf8(caption)))
            g.setText(c, 1, QString::fromUtf8(text));
    }
    // The first start's office dialog, the placeholder name selected so that typing replaces it,
    // then the login window of a program folder without its picture.
    void shootFirstStart(FrmMain& m) {
        mainDb().exec("UPDATE office SET compname = '상호를 입력하세요.' WHERE code = 1");
        {
            auto office = answerNextModal<QWidget>([&](QWidget* w) {
                (void)QTest::qWaitForWindowExposed(w);
                shoot(QStringLiteral("office-first-start"));
                w->close();
            });
            m.checkFirstRunOffice();
        }
        m.hide();
        FrmLogin login(mainDb());
        login.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
        shoot(QStringLiteral("login-without-picture"));
    }
    void open(FrmMain& m, const char* entry, const char* window) {
        m.runCommand(QString::fromLatin1(entry));
        QWidget* w = m.loadedWindow(QString::fromLatin1(window));
        ASSERT_NE(w, nullptr) << window;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
};

TEST_F(WorkdayShots, WindowsOfAWorkingDay) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    shoot(QStringLiteral("main-first-start"));

    open(m, "mnuSchedule", "FrmTool_SCED");
    shoot(QStringLiteral("schedule"));
    m.runCommand("mnuAllWinClose");

    {
        // the product list of an empty class opens the new product at once
        auto newProduct = answerNextModal<QWidget>([&](QWidget* w) {
            (void)QTest::qWaitForWindowExposed(w);
            shoot(QStringLiteral("product-new"));
            w->close();
        });
        m.runCommand("mnuProduct");
    }
    m.runCommand("mnuAllWinClose");

    // the statement window's site box holds its caption: a click and typing
    open(m, "mnuSpecification", "FrmPrn_sale");
    auto* box = m.loadedWindow("FrmPrn_sale")->findChild<ucFindBox*>("fbConst");
    ASSERT_NE(box, nullptr);
    // the user works in the window: it is active, the focus in another box
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QTest::mouseClick(m.loadedWindow("FrmPrn_sale")->findChild<ucFindBox*>("fbCust")->txtName(),
                      Qt::LeftButton);
    QTest::mouseClick(box->txtName(), Qt::LeftButton, {}, QPoint(10, box->txtName()->height() / 2));
    for (QChar c : QStringLiteral("서울")) {
        QTest::sendKeyEvent(QTest::Press, box->txtName(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box->txtName(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    shoot(QStringLiteral("statement-sitebox-typed"));
    m.runCommand("mnuAllWinClose");

    // the ledger's spec column with a note number
    open(m, "mnuSLedger", "FrmRPT_ledger");
    auto* grid = m.loadedWindow("FrmRPT_ledger")->findChild<SpreadGrid*>("spList");
    ASSERT_NE(grid, nullptr);
    grid->setMaxRows(1);
    if (const int c = columnOfCaption(*grid, QStringLiteral("규  격")))
        grid->setText(c, 1, QStringLiteral("AB12345678"));
    shoot(QStringLiteral("ledger-note-number"));
    m.runCommand("mnuAllWinClose");

    // lists with a fixed-width text in the column the user read cut
    const struct {
        const char* entry;
        const char* window;
        const char* caption;
        const char* text;
        const char* picture;
    } lists[] = {
        {"mnuTax(0)", "FrmPrn_tax", "발행일", "2026-12-17", "tax-issue-list"},
        {"mnuSpecification", "FrmPrn_sale", "거래번호", "261217000100", "statement-list"},
        {"mnuNonDeposite", "FrmRPT_baln", "사업자등록번호", "220-88-12345", "receivables"},
    };
    for (const auto& l : lists) {
        m.runCommand(QString::fromLatin1(l.entry));
        QApplication::processEvents();
        QWidget* w = m.loadedWindow(QString::fromLatin1(l.window));
        if (!w) continue;
        (void)QTest::qWaitForWindowExposed(w);
        if (auto* g = w->findChild<SpreadGrid*>("spList")) putLongText(*g, l.caption, l.text);
        shoot(QString::fromLatin1(l.picture));
        m.runCommand("mnuAllWinClose");
    }
    shootFirstStart(m);
}

// The windows a new user met squeezed, cut or misplaced: the schedule beside other windows, the
// user list's search box, a slip's line grid, the statement list and the ledger with long names,
// the receivables at their opening size, the customer list with its count.
TEST_F(WorkdayShots, WindowsOfAWorkingDayPartThree) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    // a window that opens a dialog over itself (a list without rows) is shown without it
    auto run = [&m](const char* entry) {
        auto modal = answerModalIfShown<QWidget>([](QWidget* w) { w->close(); });
        m.runCommand(QString::fromLatin1(entry));
        QApplication::processEvents();
    };
    for (const char* entry : {"mnuBuyer", "mnuSLedger", "mnuNonDeposite"}) run(entry);
    open(m, "mnuSchedule", "FrmTool_SCED");
    shoot(QStringLiteral("schedule-beside-others"));
    m.runCommand("mnuAllWinClose");
    const struct {
        const char* entry;
        const char* window;
        const char* caption;  // a column given a long text, or nullptr
        const char* text;
        const char* picture;
    } shots[] = {
        {"mnuCharge", "FrmLUser_admin", nullptr, nullptr, "user-list"},
        {"mnuSlip2", "FrmSlip_sale", nullptr, nullptr, "sale-slip"},
        {"mnuSpecification", "FrmPrn_sale", "거래처", "000003 부산중앙상사", "statement-customer"},
        {"mnuSLedger", "FrmRPT_ledger", "상  품  명", "한빛 세탁세제 3kg", "ledger-product-name"},
        {"mnuNonDeposite", "FrmRPT_baln", nullptr, nullptr, "receivables-opening-size"},
        {"mnuBuyer", "FrmCust_admin", nullptr, nullptr, "customer-list"},
    };
    for (const auto& l : shots) {
        run(l.entry);
        QWidget* w = m.loadedWindow(QString::fromLatin1(l.window));
        if (!w) continue;
        (void)QTest::qWaitForWindowExposed(w);
        auto* g = w->findChild<SpreadGrid*>("spList");
        if (g && l.caption) putLongText(*g, l.caption, l.text);
        shoot(QString::fromLatin1(l.picture));
        m.runCommand("mnuAllWinClose");
    }
    shootFirstStart(m);
}

}  // namespace
