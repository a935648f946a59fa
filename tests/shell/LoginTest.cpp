/*
 * Tests the login at two levels: LoginService called directly on a new main schema, and FrmLogin
 * driven by simulated keys and clicks. Results are read back from appState(), the settings, the
 * database, the secret store and the messages the presenter recorded. The schema itself brings the
 * user ADMIN with code 00 and an empty password, so a first login opens the modal FrmSetPassword.
 * Its answer must be arranged with answerNextModal() before the key press that logs in, because
 * that key press returns only after the dialog has closed. Signal spies are likewise set up before
 * the action they watch.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <utility>

#include "common/AppState.h"
#include "common/Credential.h"
#include "common/Settings.h"
#include "common/widgets/WebAddress.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "platform/SecretStore.h"
#include "shell/FrmLogin.h"
#include "shell/LoginService.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// The tests hand this connection to the service and the window; it is separate from the
// program-wide mainDb(), which LoginUserLog uses instead.
struct LoginFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    MemorySecretStore secrets;
    Connection db;
    void SetUp() override {
        setSecretStore(&secrets);
        db.open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(db);
        saveSetting("Config", "NoMsg", "1");
    }
    // The store is registered by address and is a member here, so the registration has to end
    // before the fixture is destroyed.
    void TearDown() override { setSecretStore(nullptr); }
    // The password is stored exactly as given: a caller who wants the protected form passes it
    // through credential::protect() first. By default the user is visible and belongs to office 1.
    void addUser(const QString& code, const QString& id, const QString& pwd, int hidden = 0, int office = 1) {
        db.exec(
            "INSERT INTO local_user (code, loginid, loginpwd, name, ocode, hidden) VALUES (?, ?, ?, ?, ?, ?)",
            {code, id, pwd, QStringLiteral("사용자") + code, office, hidden});
    }
};

// checkLogin() returns the user's code, or an empty string if the ID, the password or the hidden
// flag rules him out.
TEST_F(LoginFixture, CheckLoginMatchesProtectedClearAndEmptyCredentials) {
    addUser("01", "KIM", credential::protect("SECRET"));
    addUser("02", "LEE", "plain1");
    addUser("03", "PARK", "pw", 1);
    LoginService s(db);
    EXPECT_EQ(s.checkLogin("kim", "secret"), "01");  // ID of any case; typed letters become capitals
    EXPECT_EQ(s.checkLogin("KIM", "wrong"), "");
    EXPECT_EQ(s.checkLogin("PARK", "pw"), "");  // hidden user
    EXPECT_EQ(s.checkLogin("LEE", "plain1"), "02");
    // the old clear credential was replaced by its protected form
    const QString stored = db.scalar("SELECT loginpwd FROM local_user WHERE code = '02'").toString();
    EXPECT_TRUE(credential::isProtected(stored));
    // The same password is tried again, now against the protected form, to show that the
    // replacement did not lock the user out.
    EXPECT_EQ(s.checkLogin("LEE", "plain1"), "02");
    // True is the answer for ADMIN, whose password is empty, but also for an ID that does not
    // exist, so it does not prove that there is such a user. That makes the last check meaningful:
    // were "kim" not found as KIM, it would give true.
    EXPECT_TRUE(s.isPasswordEmpty("ADMIN"));
    EXPECT_TRUE(s.isPasswordEmpty("NOBODY"));
    EXPECT_FALSE(s.isPasswordEmpty("kim"));
}

TEST_F(LoginFixture, ClearCredentialsAreProtectedAtStartUp) {
    addUser("01", "KIM", "abc");
    addUser("02", "LEE", credential::protect("X"));
    // The count covers only what was converted: KIM's. LEE's password is already protected and
    // ADMIN's is empty, so neither adds to it.
    EXPECT_EQ(LoginService(db).protectClearCredentials(), 1);
    EXPECT_TRUE(
        credential::isProtected(db.scalar("SELECT loginpwd FROM local_user WHERE code = '01'").toString()));
    // The clear password was stored in small letters, yet capitals match it after the conversion,
    // as they must if typed letters are turned into capitals.
    EXPECT_EQ(LoginService(db).checkLogin("KIM", "ABC"), "01");
}

TEST(RecentIds, MostRecentFirst) {
    TestFolder folder;
    // Each pair is the ID saved and the whole list expected after it; the list builds up from step
    // to step. Saving LEE a second time changes nothing, and saving ADMIN again moves it from the
    // end to the front instead of adding it twice.
    const char* steps[][2] = {{"ADMIN", "ADMIN"},         {"KIM", "KIM,ADMIN"},
                              {"LEE", "LEE,KIM,ADMIN"},   {"LEE", "LEE,KIM,ADMIN"},
                              {"ADMIN", "ADMIN,LEE,KIM"}, {"PARK", "PARK,ADMIN,LEE,KIM"}};
    for (auto& s : steps) {
        LoginService::saveRecentID(s[0]);
        EXPECT_EQ(LoginService::loadRecentIDs().join(','), QString::fromLatin1(s[1])) << s[0];
    }
}

TEST_F(LoginFixture, FirstAdminLoginShowsHintAndForcesNewPassword) {
    FrmLogin w(db);
    w.show();
    EXPECT_EQ(w.cmbUser()->currentText(), "ADMIN");
    EXPECT_EQ(w.txtPass()->text(), FrmLogin::passwordHint());
    QSignalSpy ok(&w, &FrmLogin::loggedIn);
    // The "암호 설정" dialog opens modally: answer it when it appears.
    auto setPassword = answerNextModal<FrmSetPassword>([](FrmSetPassword* dlg) {
        // The first OK is refused because "newpw" and "other" differ. Only the confirmation is
        // then retyped, so the second OK also shows that the refusal left the new password in its
        // box.
        QTest::keyClicks(dlg->txtNew(), "newpw");
        QTest::keyClicks(dlg->txtConfirm(), "other");
        dlg->btnOk()->click();  // mismatch: stays open
        dlg->txtConfirm()->clear();
        QTest::keyClicks(dlg->txtConfirm(), "newpw");
        dlg->btnOk()->click();
    });
    // The hint still stands in the password box when Return is pressed, and ADMIN has no password
    // yet, so this opens the dialog. The call comes back after the answer above has closed it, and
    // the signal can be counted at once.
    QTest::keyClick(w.txtPass(), Qt::Key_Return);
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(appState().loginUserCode, "00");
    EXPECT_EQ(appState().loginOffice, 1);
    EXPECT_TRUE(presenter.texts().contains(QStringLiteral("암호가 일치하지 않습니다.")));
    // "newpw" was typed in small letters; the check in capitals shows that case does not count for
    // the password set in the dialog either.
    EXPECT_EQ(LoginService(db).checkLogin("ADMIN", "NEWPW"), "00");
    EXPECT_EQ(getSetting("Config", "RecentID"), "ADMIN");
}

TEST_F(LoginFixture, ClosingThePasswordDialogWithoutAPasswordDoesNotLogIn) {
    FrmLogin w(db);
    w.show();
    QSignalSpy ok(&w, &FrmLogin::loggedIn);
    QSignalSpy closed(&w, &FrmLogin::closedWithoutLogin);
    const std::function<void(FrmSetPassword*)> ways[] = {
        [](FrmSetPassword* dlg) { QTest::keyClick(dlg, Qt::Key_Escape); },
        [](FrmSetPassword* dlg) { dlg->close(); },  // the close box
    };
    // Both ways run on one window, which must therefore be as usable after a cancelled dialog as
    // before it.
    for (const auto& way : ways) {
        auto dialog = answerNextModal<FrmSetPassword>(way);
        QTest::keyClick(w.txtPass(), Qt::Key_Return);
        dialog.wait();
        EXPECT_EQ(ok.count(), 0);
        // Giving up the dialog is not giving up the login: neither signal is sent, the window
        // stays, and the stored password is still empty.
        EXPECT_EQ(closed.count(), 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(LoginService(db).isPasswordEmpty("ADMIN"));
    }
    // the next try asks again, and a password set there logs in
    auto setPassword = answerNextModal<FrmSetPassword>([](FrmSetPassword* dlg) {
        QTest::keyClicks(dlg->txtNew(), "pw1");
        QTest::keyClicks(dlg->txtConfirm(), "pw1");
        dlg->btnOk()->click();
    });
    QTest::keyClick(w.txtPass(), Qt::Key_Return);
    setPassword.wait();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(LoginService(db).checkLogin("ADMIN", "PW1"), "00");
}

TEST_F(LoginFixture, ThreeWrongPasswordsEndTheLogin) {
    addUser("01", "KIM", credential::protect("GOOD"));
    // Saved before the window is made, since the window takes the ID it shows from this list.
    saveSetting("Config", "RecentID", "KIM");
    FrmLogin w(db);
    w.show();
    QSignalSpy closed(&w, &FrmLogin::closedWithoutLogin);
    // KIM has a password, so the box starts empty instead of showing the hint that ADMIN gets.
    EXPECT_EQ(w.txtPass()->text(), "");
    for (int i = 0; i < 3; ++i) {
        // Each try is then exactly "bad", whatever the window leaves in the box after a refusal.
        w.txtPass()->clear();
        QTest::keyClicks(w.txtPass(), "bad");
        QTest::keyClick(w.txtPass(), Qt::Key_Return);
    }
    // Sent once, by the third try. The check on the number of messages below guards the access to
    // the first entry.
    EXPECT_EQ(closed.count(), 1);
    ASSERT_GE(presenter.entries.size(), 3u);
    EXPECT_TRUE(presenter.entries[0].text.startsWith(QStringLiteral("유저명과 암호가 일치하지 않습니다.")));
    EXPECT_EQ(presenter.lastText(), QStringLiteral("암호입력 제한 횟수를 초과하여, 프로그램이 종료됩니다."));
}

// 로그인 is the window's default button: Enter logs in from every control, the check box and the
// ID list too (Enter moves on from them only where no default button takes it).
TEST_F(LoginFixture, EnterLogsInFromTheCheckBoxAndTheIdList) {
    addUser("01", "KIM", credential::protect("GOOD"));
    saveSetting("Config", "RecentID", "KIM");
    for (bool fromTheCheckBox : {true, false}) {
        SCOPED_TRACE(fromTheCheckBox ? "저장" : "ID");
        // A new window for each pass, because the successful login of the first pass is the end of
        // that window's work.
        FrmLogin w(db);
        w.show();
        w.activateWindow();
        // A widget gets the keyboard focus only in an active window; without this wait the focus
        // check below could fail for reasons outside the login.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QSignalSpy ok(&w, &FrmLogin::loggedIn);
        QTest::keyClicks(w.txtPass(), "good");
        QWidget* from = fromTheCheckBox ? static_cast<QWidget*>(w.chkSavePwd()) : w.cmbUser();
        from->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([from] { return from->hasFocus(); }, kModalTimeoutMs));
        // Sent to whichever widget holds the focus, as a real key press would be, and not to the
        // control by name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(ok.count(), 1);
    }
}

TEST_F(LoginFixture, EmptyIdIsNotATry) {
    FrmLogin w(db);
    w.show();
    w.cmbUser()->setEditText("");
    w.btnLogin()->click();
    // A counted try would bring the user closer to the limit of three although no password was
    // compared.
    EXPECT_EQ(w.tries(), 0);
    EXPECT_EQ(presenter.lastText(), QStringLiteral("사용자 ID를 입력하세요."));
}

TEST_F(LoginFixture, EnteringTheIdBoxByMouseOrKeySelectsTheIdSoTypingReplacesIt) {
    FrmLogin w(db);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* id = w.cmbUser()->lineEdit();
    for (bool byMouse : {true, false}) {
        // The first pass leaves KIM in the box, so the text is put back, and the focus is moved
        // away so that the box is really entered again.
        w.cmbUser()->setEditText("ADMIN");
        w.txtPass()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.txtPass()->hasFocus(); }, kModalTimeoutMs));
        if (byMouse)
            QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(8, id->height() / 2));
        else
            QTest::keyClick(w.txtPass(), Qt::Key_Backtab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return id->hasFocus(); }, kModalTimeoutMs)) << byMouse;
        // Whatever the focus change or the click has queued runs before the selection is read.
        QApplication::processEvents();
        EXPECT_EQ(id->selectedText(), "ADMIN") << byMouse;
        // The typed letters replace the selected ADMIN and become capitals, giving KIM. With
        // nothing selected they would be added to the old ID.
        QTest::keyClicks(id, "kim");
        EXPECT_EQ(w.cmbUser()->currentText(), "KIM") << byMouse;
    }
}

TEST_F(LoginFixture, TheWindowOpensWithTheIdChosenSoAClickAndTypingReplaceIt) {
    for (bool click : {false, true}) {
        FrmLogin w(db);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QLineEdit* id = w.cmbUser()->lineEdit();
        ASSERT_TRUE(QTest::qWaitFor([&] { return id->hasFocus(); }, kModalTimeoutMs));
        // Waited for, not just compared, because the selection may come a little after the focus.
        ASSERT_TRUE(QTest::qWaitFor([&] { return id->selectedText() == "ADMIN"; }, kModalTimeoutMs)) << click;
        // a click behind the text, where the caret would go
        if (click) QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(id->width() - 4, id->height() / 2));
        // Had the click dropped the selection and set the caret behind the text, the box would now
        // hold ADMINKIM.
        QTest::keyClicks(id, "kim");
        EXPECT_EQ(w.cmbUser()->currentText(), "KIM") << click;
    }
}

TEST_F(LoginFixture, RememberedIdAndPasswordFromTheSecretStore) {
    // Office 2 differs from the administrator's office 1, so the office and the company name
    // checked below can only come from this user's login.
    addUser("01", "KIM", credential::protect("GOOD"), 0, 2);
    db.exec("INSERT INTO office (code, compname) VALUES (2, '둘째상사')");
    {
        // The first window is gone at the end of this block, so the second one can only show what
        // was kept in the settings and in the secret store.
        FrmLogin w(db);
        w.show();
        w.cmbUser()->setEditText("");
        QTest::keyClicks(w.cmbUser()->lineEdit(), "kim");
        EXPECT_EQ(w.cmbUser()->currentText(), "KIM");
        w.txtPass()->clear();
        QTest::keyClicks(w.txtPass(), "good");
        w.chkSavePwd()->click();
        QSignalSpy ok(&w, &FrmLogin::loggedIn);
        w.btnLogin()->click();
        ASSERT_EQ(ok.count(), 1);
        EXPECT_EQ(appState().loginUserCode, "01");
        EXPECT_EQ(appState().loginOffice, 2);
        EXPECT_EQ(appState().companyName, QStringLiteral("둘째상사"));
    }
    EXPECT_EQ(getSetting("Config", "RecentID"), "KIM");
    EXPECT_EQ(getSetting("Config", "passwd"), "");  // never in the settings
    // The password is kept as it was typed, in small letters, and not in the capitals that the
    // login compares.
    EXPECT_EQ(secrets.data.value(LoginService::savedPasswordKey()), "good");
    FrmLogin again(db);
    EXPECT_EQ(again.cmbUser()->currentText(), "KIM");
    EXPECT_EQ(again.txtPass()->text(), "good");
    EXPECT_TRUE(again.chkSavePwd()->isChecked());
}

// A login sets the right afresh: what an earlier login left is not kept.
TEST_F(LoginFixture, LoginSetsTheBuyPriceRightAfresh) {
    addUser("01", "KIM", credential::protect("B"));
    LoginService s(db);
    for (const char* code : {"00", "01"}) {
        // Set before each call, since an option that was already false would pass without the
        // login having touched it.
        appState().options.hideBuyPrice.set(true);
        ASSERT_TRUE(s.loadLoginUserInfo(code, "ID"));
        EXPECT_FALSE(appState().options.hideBuyPrice()) << code;
    }
}

TEST_F(LoginFixture, RememberOptionOffWithoutSecretStore) {
    // Switched off before the window is built: the check box is tested without the window ever
    // being shown, so its state is settled in the constructor.
    secrets.isAvailable = false;
    FrmLogin w(db);
    EXPECT_FALSE(w.chkSavePwd()->isEnabled());
}

// With the background picture the boxes stand below its upper part; without it there is no empty
// band above them.
TEST_F(LoginFixture, WithoutItsPictureTheLoginWindowHasNoEmptyBandAboveTheBoxes) {
    // The program folder is shared by the whole process. The old value is kept here and put back
    // at the end, so that later tests do not look for pictures in this test's folder.
    const QString programFolder = std::exchange(appState().programFolder, folder.path("program"));
    // The pass without the picture has to come first, because the file written in the second pass
    // stays in the folder.
    for (bool picture : {false, true}) {
        if (picture) {
            ASSERT_TRUE(QDir().mkpath(folder.path("program/Image")));
            QImage bg(420, 260, QImage::Format_RGB32);
            bg.fill(Qt::darkCyan);
            ASSERT_TRUE(bg.save(folder.path("program/Image/loginbg.jpg"), "JPG"));
        }
        FrmLogin w(db);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The free height above the ID box, not counting the layout's own margin. With the picture
        // it must exceed a quarter of the window, that is 65 pixels at a height of 260; without
        // it, half the height of the box is the most allowed.
        const int band = w.cmbUser()->geometry().top() - w.layout()->contentsMargins().top();
        if (picture) {
            EXPECT_GE(w.height(), 260);
            EXPECT_GT(band, w.height() / 4);
        } else {
            EXPECT_LE(band, w.cmbUser()->height() / 2);
            EXPECT_LE(w.height(), w.sizeHint().height());
        }
    }
    appState().programFolder = programFolder;
}

// The login and the password windows keep their size, so that the window manager draws no resize
// handle along their bottoms; what they hold fits in them.
TEST_F(LoginFixture, TheLoginAndPasswordWindowsHaveAFixedSizeThatHoldsThem) {
    auto fixedAndFits = [](QWidget* w) {
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << w->objectName().toStdString();
        EXPECT_GE(w->width(), w->layout()->minimumSize().width()) << w->objectName().toStdString();
        EXPECT_GE(w->height(), w->layout()->minimumSize().height()) << w->objectName().toStdString();
    };
    FrmLogin w(db);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    fixedAndFits(&w);
    auto dialog = answerNextModal<FrmSetPassword>([&](FrmSetPassword* dlg) {
        // EXPECT and not ASSERT: a failed ASSERT would leave this function before reject(), and
        // the modal dialog would stay open with the key press below still waiting for it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
        fixedAndFits(dlg);
        dlg->reject();
    });
    QTest::keyClick(w.txtPass(), Qt::Key_Return);
    // Fails if the dialog never came up, in which case its size would have gone unchecked without
    // notice.
    EXPECT_TRUE(dialog.wait());
}

// A login of a user other than the administrator, while the user log is on, writes its line.
TEST(LoginUserLog, ASuccessfulLoginWritesItsLineForOtherUsersWhileTheLogIsOn) {
    // The first case is the one that writes a line. Each of the others changes one condition: the
    // log is off, the user is the administrator, or the password is wrong.
    struct Case {
        const char* id;
        const char* password;
        bool logOn;
        int lines;
    } cases[] = {{"KIM", "GOOD", true, 1},
                 {"KIM", "GOOD", false, 0},
                 {"ADMIN", "ADM", true, 0},
                 {"KIM", "BAD", true, 0}};
    // Each case has its own folder and newly created database, so the log starts empty and its row
    // count belongs to that case alone.
    for (const Case& c : cases) {
        TestFolder folder;
        RecordingPresenter presenter;
        MemorySecretStore secrets;
        setSecretStore(&secrets);
        saveSetting("Config", "NoMsg", "1");
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        // With a password of its own ADMIN logs in directly. An empty one would open the password
        // dialog, and no answer to it is arranged here.
        mainDb().exec("UPDATE local_user SET loginpwd = ? WHERE code = '00'", {credential::protect("ADM")});
        mainDb().exec(
            "INSERT INTO local_user (code, loginid, loginpwd, name, ocode, hidden)"
            " VALUES ('01', 'KIM', ?, '김', 1, 0)",
            {credential::protect("GOOD")});
        saveSetting("Config", "RecentID", c.id);
        appState().options.keepUserLog.set(c.logOn);
        {
            // The window goes out of scope before the database it works on is closed.
            FrmLogin w(mainDb());
            w.show();
            QSignalSpy ok(&w, &FrmLogin::loggedIn);
            w.txtPass()->clear();
            QTest::keyClicks(w.txtPass(), c.password);
            QTest::keyClick(w.txtPass(), Qt::Key_Return);
            EXPECT_EQ(ok.count(), QByteArray(c.password) == "BAD" ? 0 : 1) << c.id;
        }
        Recordset rs = mainDb().query("SELECT ucode, bigo FROM userlog");
        // ASSERT, because the first row is read next and has to be there.
        ASSERT_EQ(rs.rowCount(), c.lines) << c.id << c.logOn;
        if (c.lines) {
            EXPECT_EQ(rs.text(0, 0), "01");
            EXPECT_EQ(rs.text(0, 1), "◈로그인");
        }
        mainDb().close();
        setSecretStore(nullptr);
    }
}

// The home link asks first and opens only a web page; any other address is refused and told.
TEST_F(LoginFixture, TheHomeLinkOpensOnlyAWebPage) {
    QList<QUrl> opened;
    // Stands in for the system's browser and only notes the address. It refers to a local list, so
    // it is taken out again at the end of the test.
    setUrlOpener([&opened](const QUrl& u) {
        opened << u;
        return true;
    });
    const QString asked = QStringLiteral("고객지원센터 홈페이지로 이동하시겠습니까?");
    // The messages are compared as a whole and in order. For the file address the question is
    // still asked and answered with yes; only then is it refused, with a second message that shows
    // the address.
    const struct {
        const char* page;
        int answer;
        bool opens;
        QStringList told;
    } cases[] = {
        {"https://www.zorim.co.kr/", MsgYes, true, {asked}},
        {"https://www.zorim.co.kr/", MsgNo, false, {asked}},
        {"file:///etc/passwd",
         MsgYes,
         false,
         {asked, QStringLiteral("웹 페이지를 열 수 없습니다. 아래 주소를 브라우저에서 열어 주세요.\r\n"
                                "file:///etc/passwd")}},
    };
    for (const auto& c : cases) {
        // The page comes from the settings, so it is saved before the window is made.
        saveSetting(QStringLiteral("Config"), QStringLiteral("HomePageUrl"), QString::fromLatin1(c.page));
        FrmLogin w(db);
        w.show();
        auto* link = w.findChild<QLabel*>(QStringLiteral("lblHomeLink"));
        ASSERT_NE(link, nullptr);
        // Messages from the earlier cases are dropped, and the answer is laid ready before the
        // click, because the question is asked while the click is handled.
        presenter.entries.clear();
        opened.clear();
        presenter.answer(c.answer);
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(presenter.texts(), c.told) << c.page;
        EXPECT_EQ(opened, c.opens ? QList<QUrl>{QUrl(QString::fromLatin1(c.page))} : QList<QUrl>()) << c.page;
    }
    setUrlOpener({});
}

}  // namespace
