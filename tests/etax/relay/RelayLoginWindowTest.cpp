// "전자계산서 로그인" as a member uses it: remembered id and password (in the secret store),
// settings written only while the window is shown, Enter twice logs in, refusals, pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "StandInConnector.h"
#include "common/Settings.h"
#include "common/widgets/WebAddress.h"
#include "etax/relay/FrmTrusBill_Login.h"
#include "etax/relay/FrmTrusBill_Manage.h"
#include "platform/SecretStore.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// Exercises the relay log-in window with real clicks and key presses against a scripted connector,
// a secret store in memory and a URL opener that merely records. Settings hold the id and the
// remember flag, while the password goes to the secret store. Tests prepare those two places, open
// the window, act on it and then look at the settings, the store, the connector's calls and the
// recorded messages. The fixture hooks itself into global functions and must unhook itself after
// each test.
struct RelayLoginTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    MemorySecretStore store;
    StandInScript s;
    TrusBill bill{standInFactory(s), folder.path()};
    QList<QUrl> opened;

    void SetUp() override {
        setSecretStore(&store);
        setUrlOpener([this](const QUrl& u) {
            opened << u;
            return true;
        });
    }
    // Windows are closed while the store and opener are still in place. The hooks are then reset,
    // since both refer to members of this fixture that are about to be destroyed.
    void TearDown() override {
        closeOpenWindows();
        setUrlOpener({});
        setSecretStore(nullptr);
    }
    static QString setting(const QString& key) {
        return getSetting(QStringLiteral("Config"), key, QStringLiteral("<none>"),
                          FrmTrusBill_Login::appName());
    }
    static void remember(const QString& key, const QString& value) {
        saveSetting(QStringLiteral("Config"), key, value, FrmTrusBill_Login::appName());
    }
    // Activated as well as shown, because the focus checks and key presses need an active window.
    static bool show(QWidget* w) {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowExposed(w);
    }
    // Selects the old text first, so typing replaces it instead of adding to it.
    static void type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
};
}  // namespace

TEST_F(RelayLoginTest, RememberedValuesFillTheBoxesAndOpeningWritesNothing) {
    // In the third case the flag says remember but the store cannot be used: the check box is then
    // off and disabled, and no password is filled in.
    const struct {
        const char* savePwd;
        bool storeAvailable;
        const char* pwdShown;
        bool checked;
    } cases[] = {{"1", true, "secret", true}, {"0", true, "", false}, {"1", false, "", false}};
    for (const auto& c : cases) {
        remember(QStringLiteral("RecentID"), QStringLiteral("member"));
        remember(QStringLiteral("SavePWD"), QString::fromLatin1(c.savePwd));
        // The store must be available for the write that prepares the password; the case's own
        // state is set after it.
        store.isAvailable = true;
        store.write(FrmTrusBill_Login::secretKey(), QStringLiteral("secret"));
        store.isAvailable = c.storeAvailable;
        // Clears the flag raised by the preparation above, so the check below sees just what
        // opening the window did.
        clearSettingsChanged();
        FrmTrusBill_Login w(bill);
        ASSERT_TRUE(show(&w));
        EXPECT_EQ(w.txtID->text(), "member");
        EXPECT_EQ(w.txtPwd->text(), QString::fromLatin1(c.pwdShown)) << c.savePwd << c.storeAvailable;
        EXPECT_EQ(w.chkSavePwd->isChecked(), c.checked);
        EXPECT_EQ(w.chkSavePwd->isEnabled(), c.storeAvailable);
        EXPECT_EQ(w.txtPwd->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(settingsChanged());
        w.close();
    }
}

TEST_F(RelayLoginTest, TheTypedIdIsKeptOnlyWhileShownAndStaysForTheNextOpening) {
    {
        FrmTrusBill_Login w(bill);
        w.txtID->setText(QStringLiteral("hidden"));  // not shown yet: nothing written
        EXPECT_EQ(setting(QStringLiteral("RecentID")), "<none>");
        ASSERT_TRUE(show(&w));
        type(w.txtID, QStringLiteral("newid"));
        EXPECT_EQ(setting(QStringLiteral("RecentID")), "newid");
        QTest::mouseClick(w.btnClose, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_TRUE(s.calls.isEmpty());
    // Not shown at all: the remembered id is already filled in by the constructor.
    FrmTrusBill_Login again(bill);
    EXPECT_EQ(again.txtID->text(), "newid");
}

TEST_F(RelayLoginTest, RememberingOnStoresTheTypedPasswordOffClearsItAndPasswdStaysEmpty) {
    FrmTrusBill_Login w(bill);
    ASSERT_TRUE(show(&w));
    type(w.txtPwd, QStringLiteral("pw1"));
    // Typing alone stores nothing while the box is off. Ticking it saves the text already typed,
    // and from then on each edit updates the store.
    EXPECT_TRUE(store.read(FrmTrusBill_Login::secretKey()).isEmpty());
    // Clicks near the left edge, where the check mark is, because the widget can be wider than its
    // label.
    QTest::mouseClick(w.chkSavePwd, Qt::LeftButton, {}, QPoint(8, w.chkSavePwd->height() / 2));
    EXPECT_EQ(setting(QStringLiteral("SavePWD")), "1");
    EXPECT_EQ(store.read(FrmTrusBill_Login::secretKey()), "pw1");
    type(w.txtPwd, QStringLiteral("pw2"));
    EXPECT_EQ(store.read(FrmTrusBill_Login::secretKey()), "pw2");
    EXPECT_EQ(setting(QStringLiteral("passwd")), "");
    QTest::mouseClick(w.chkSavePwd, Qt::LeftButton, {}, QPoint(8, w.chkSavePwd->height() / 2));
    EXPECT_EQ(setting(QStringLiteral("SavePWD")), "0");
    // Asks for the entry itself, since a read could not tell a removed password from a blank one.
    EXPECT_FALSE(store.data.contains(FrmTrusBill_Login::secretKey()));
    type(w.txtPwd, QStringLiteral("pw3"));
    EXPECT_FALSE(store.data.contains(FrmTrusBill_Login::secretKey()));
    EXPECT_EQ(setting(QStringLiteral("passwd")), "");
}

TEST_F(RelayLoginTest, EnterTwiceLogsInAndClosesTheWindow) {
    FrmTrusBill_Login w(bill);
    // The flag shows the hint label and reaches the connector as the first number in
    // "Login(member,pw,1,1)".
    w.setCertFlag(1);
    ASSERT_TRUE(show(&w));
    EXPECT_TRUE(w.lblInfo1->isVisible());
    type(w.txtID, QStringLiteral("member"));
    // The first Enter moves to the password box and the second logs in, which is why the password
    // is then typed without setting the focus.
    QTest::keyClick(w.txtID, Qt::Key_Return);
    EXPECT_TRUE(w.txtPwd->hasFocus());
    QTest::keyClicks(w.txtPwd, QStringLiteral("pw"));
    QTest::keyClick(w.txtPwd, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(s.calls, QStringList{"Login(member,pw,1,1)"});
    EXPECT_EQ(bill.userId(), "member");
    EXPECT_EQ(bill.password(), "pw");
}

TEST_F(RelayLoginTest, EmptyBoxesARefusalAndAMissingConnectorKeepTheWindowOpen) {
    FrmTrusBill_Login w(bill);
    ASSERT_TRUE(show(&w));
    EXPECT_FALSE(w.lblInfo1->isVisible());
    QTest::mouseClick(w.btnLogin, Qt::LeftButton);
    type(w.txtID, QStringLiteral("member"));
    QTest::mouseClick(w.btnLogin, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), (QStringList{"아이디를 입력해 주세요.", "비밀번호를 입력해 주세요."}));
    EXPECT_TRUE(s.calls.isEmpty());
    rec.clear();
    // The scripted result 3 must appear in the message title. The window stays open with the id
    // kept and the button enabled, so the user can try again.
    s.script(QStringLiteral("Login"), 3, QStringLiteral("없는 회원입니다."));
    type(w.txtPwd, QStringLiteral("bad"));
    QTest::mouseClick(w.btnLogin, Qt::LeftButton);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, "로그인 실패 (오류번호:3)");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.btnLogin->isEnabled());
    EXPECT_EQ(w.txtID->text(), "member");

    rec.clear();
    // An empty factory means there is no connector to create.
    TrusBill none({}, folder.path());
    FrmTrusBill_Login w2(none);
    ASSERT_TRUE(show(&w2));
    // The id is not typed here: the first window saved "member" while shown, so this one opens
    // with it. Otherwise the missing-id message would come first.
    type(w2.txtPwd, QStringLiteral("pw"));
    QTest::mouseClick(w2.btnLogin, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{connectorFailureText(connectorMissingText())});
    EXPECT_TRUE(rec.texts()[0].startsWith(
        QStringLiteral("EB_Connector.dll 모듈에서 오류가 발생하였습니다.\r\n\r\n")));
    EXPECT_TRUE(w2.isVisible());
    EXPECT_TRUE(w2.btnLogin->isEnabled());
}

TEST_F(RelayLoginTest, OnlyHttpsPagesAreOpened) {
    const struct {
        const char* address;
        bool opens;
    } cases[] = {{"https://www.trusbill.or.kr/price", true},
                 {"http://www.trusbill.or.kr/price", false},
                 {"file:///etc/passwd", false},
                 {"", false},
                 {"https://", false}};
    for (const auto& c : cases) {
        opened.clear();
        rec.clear();
        saveSetting(QStringLiteral("TrusBill"), QStringLiteral("PricePage"), QString::fromLatin1(c.address));
        FrmTrusBill_Login w(bill);
        ASSERT_TRUE(show(&w));
        QTest::mouseClick(w.btnCharge, Qt::LeftButton);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.address;
        if (c.opens) {
            EXPECT_EQ(opened[0].toString(), QString::fromLatin1(c.address));
        }
        EXPECT_EQ(rec.entries.size(), c.opens ? 0u : 1u) << c.address;
    }
}

TEST_F(RelayLoginTest, TheModuleShowsTheWindowWhenNothingIsRemembered) {
    installTrusBillLoginWindow(bill);
    // Armed before the log-in call, which does not return until the modal window is closed.
    auto login = answerNextModal<FrmTrusBill_Login>([](FrmTrusBill_Login* w) {
        EXPECT_TRUE(w->lblInfo1->isVisible());
        w->txtID->setText(QStringLiteral("member"));
        w->txtPwd->setText(QStringLiteral("pw"));
        QTest::mouseClick(w->btnLogin, Qt::LeftButton);
    });
    EXPECT_TRUE(bill.EnsureTrusBillLogin(1));
    EXPECT_TRUE(login.wait());
    EXPECT_EQ(s.calls, QStringList{"Login(member,pw,1,1)"});
    // remembered now: the next log-in shows no window
    EXPECT_TRUE(bill.EnsureTrusBillLogin(0));
    EXPECT_EQ(s.calls.last(), "Login(member,pw,0,1)");
    auto closed = answerNextModal<FrmTrusBill_Login>([](FrmTrusBill_Login* w) { w->btnClose->click(); });
    // Opens the window even though id and password are remembered, and returns false when it is
    // closed without logging in.
    EXPECT_FALSE(bill.ShowTrusBillLogin(0));
    EXPECT_TRUE(closed.wait());
}
