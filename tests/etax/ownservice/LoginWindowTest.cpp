// "전자계산서 로그인": three tries, the automatic log-in, and what is remembered or forgotten.
#include "OwnServiceFixture.h"
#include "etax/ownservice/FrmETaxLogin.h"

namespace {
struct LoginWindowTest : OwnServiceTest {
    // The base goes first because it creates the server's tables and the client; the member row
    // needs those tables.
    void SetUp() override {
        OwnServiceTest::SetUp();
        server.member(kNo, 5, QStringLiteral("right pw"));
    }
    // Reads the store itself instead of asking a window, so the tests see what was really left
    // behind after a window has gone.
    QString remembered() { return server.secrets.read(FrmETaxLogin::rememberedKey()); }
};
}  // namespace

// The count of wrong tries belongs to one window. Two failures leave it open, the third closes it
// with a message of its own, and a new window for the same number accepts the right password.
TEST_F(LoginWindowTest, ThreeWrongPasswordsCloseTheWindowAndTheRightOnePasses) {
    FrmETaxLogin w;
    w.Params(kNo, QStringLiteral("본사"));
    ASSERT_TRUE(show(&w));
    EXPECT_EQ(w.lblSN->text(), kNo);
    EXPECT_EQ(w.lblName->text(), QStringLiteral("본사"));
    EXPECT_EQ(w.txtInput->echoMode(), QLineEdit::Password);
    for (int i = 1; i <= 2; ++i) {
        type(w.txtInput, QStringLiteral("wrong"));
        click(w.btnOK);
        EXPECT_TRUE(w.isVisible()) << i;
        EXPECT_EQ(rec.lastText(), QStringLiteral("암호가 일치하지 않습니다. 사업자번호:") + kNo);
    }
    type(w.txtInput, QStringLiteral("wrong 3"));
    click(w.btnOK);
    EXPECT_EQ(rec.lastText(), QStringLiteral("암호가 연속3번 일치하지 않아 창이 닫힙니다."));
    EXPECT_TRUE(closes(&w));
    EXPECT_FALSE(client->isPassMember(kNo));

    rec.clear();
    FrmETaxLogin again;
    again.Params(kNo, QStringLiteral("본사"));
    ASSERT_TRUE(show(&again));
    type(again.txtInput, QStringLiteral("right pw"));
    QTest::keyClick(again.txtInput, Qt::Key_Return);
    EXPECT_TRUE(closes(&again));
    EXPECT_TRUE(client->isPassMember(kNo));
    // A successful log-in is silent, so the recorder emptied above must still be empty.
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();
}

TEST_F(LoginWindowTest, ARememberedPasswordLogsInByItselfOnceAndAWrongOneLeavesTwoTries) {
    server.secrets.write(FrmETaxLogin::rememberedKey(), QStringLiteral("right pw"));
    {
        FrmETaxLogin w;
        w.Params(kNo, QString());
        // Checked before show: Params alone has already found the remembered password and ticked
        // the box.
        EXPECT_TRUE(w.chkSave->isChecked());
        w.show();  // it may log in and close before it is even exposed
        EXPECT_TRUE(closes(&w));
        EXPECT_TRUE(client->isPassMember(kNo));
        EXPECT_EQ(remembered(), QStringLiteral("right pw"));
    }
    // after a password change the remembered one is stale
    server.secrets.write(FrmETaxLogin::rememberedKey(), QStringLiteral("old pw"));
    // A second number is needed because the client is shared and kNo has passed in the block
    // above, so a check that kNo is still refused could not hold.
    const QString other = QStringLiteral("130-86-12344");
    server.member(other, 1, QStringLiteral("right pw"));
    FrmETaxLogin w;
    w.Params(other, QString());
    ASSERT_TRUE(show(&w));
    // The automatic try runs after the window is shown, so the test waits for it. It counts as a
    // failure like a typed one: 1 of 3 is used and two remain.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.failures() == 1; }, 5000));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(rec.lastText(), QStringLiteral("암호가 일치하지 않습니다. 사업자번호:") + other);
    EXPECT_FALSE(client->isPassMember(other));
}

// What is stored depends on the tick and the box at closing, not on whether a log-in succeeded. In
// the second row "typed wrong" is closed with the cancel button and still remembered; in the first
// the log-in succeeds and the entry is still removed.
TEST_F(LoginWindowTest, TheRememberedPasswordIsKeptOrForgottenAsTheWindowCloses) {
    const struct {
        const char* name;
        QString before;  // remembered when the window opens ("" none)
        QString typed;   // the box when it closes (null: as loaded)
        bool ticked;
        bool ok;  // log in with OK, else close with 닫기
        QString after;
    } cases[] = {
        {"unticked forgets even after a log-in", "right pw", QString(), false, true, ""},
        {"ticked keeps a new password though it was wrong", "", "typed wrong", true, false, "typed wrong"},
        {"ticked and unchanged stays", "right pw", QString(), true, false, "right pw"},
        {"ticked and emptied forgets", "right pw", "", true, false, ""},
        {"a new password typed over the old one is kept", "old", "right pw", true, true, "right pw"},
        {"unticked without one stores nothing", "", "right pw", false, true, ""},
    };
    for (const auto& c : cases) {
        // The store outlives the loop's windows, so the entry left by the previous case has to go
        // first.
        server.secrets.remove(FrmETaxLogin::rememberedKey());
        if (!c.before.isEmpty()) server.secrets.write(FrmETaxLogin::rememberedKey(), c.before);
        {
            // The inner block destroys the window before the store is read below.
            FrmETaxLogin w;
            w.Params(kNo, QString());
            // unticked when it is shown: no automatic log-in; then the user's changes
            w.chkSave->setChecked(false);
            ASSERT_TRUE(show(&w));
            // The click goes 6 pixels from the left edge at half height, onto the tick box itself,
            // since a click on the blank part of a wide check box would not toggle it.
            if (c.ticked)
                QTest::mouseClick(w.chkSave, Qt::LeftButton, {}, QPoint(6, w.chkSave->height() / 2));
            EXPECT_EQ(w.chkSave->isChecked(), c.ticked) << c.name;
            if (!c.typed.isNull()) type(w.txtInput, c.typed);
            // QString() is null and means leave the box alone, while "" is empty but not null and
            // means empty it. type() with an empty text only selects the old content, so the box
            // needs clear().
            if (c.typed.isEmpty() && !c.typed.isNull()) w.txtInput->clear();
            click(c.ok ? w.btnOK : w.btnCancel);
            EXPECT_TRUE(closes(&w)) << c.name << rec.texts().join("|").toStdString();
        }
        EXPECT_EQ(remembered(), c.after) << c.name;
    }
}

TEST_F(LoginWindowTest, WithoutASecretStoreNothingIsRememberedAndTheSwitchIsOff) {
    // The password is written while the store still works, so an empty box below shows that the
    // window did not take it from there.
    server.secrets.write(FrmETaxLogin::rememberedKey(), QStringLiteral("right pw"));
    // Must be switched off before the window is built and Params runs, since that is where the
    // remembered password is loaded.
    server.secrets.isAvailable = false;
    FrmETaxLogin w;
    w.Params(kNo, QString());
    EXPECT_FALSE(w.chkSave->isEnabled());
    EXPECT_FALSE(w.chkSave->isChecked());
    EXPECT_TRUE(w.txtInput->text().isEmpty());
    ASSERT_TRUE(show(&w));
    type(w.txtInput, QStringLiteral("right pw"));
    click(w.btnOK);
    EXPECT_TRUE(closes(&w));
    EXPECT_TRUE(client->isPassMember(kNo));
}

TEST_F(LoginWindowTest, TheOpenerShowsItModallyAndAnswersWhetherTheNumberPassed) {
    ASSERT_TRUE(windowRegistry().hasOpener(QStringLiteral("FrmETaxLogin")));
    // Armed before open(), because open() does not return until the modal window has closed; the
    // answer runs inside that call.
    auto answer = answerNextModal<FrmETaxLogin>([](FrmETaxLogin* w) {
        EXPECT_EQ(w->lblName->text(), QStringLiteral("본사"));
        w->txtInput->setText(QStringLiteral("right pw"));
        w->btnOK->click();
    });
    const auto result = windowRegistry().open(QStringLiteral("FrmETaxLogin"), {kNo, QStringLiteral("본사")});
    // The optional is checked first because the next line dereferences it.
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->toBool());
    EXPECT_TRUE(client->isPassMember(kNo));
}
