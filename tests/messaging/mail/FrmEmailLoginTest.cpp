// The login window as a person uses it: wrong tries and their messages, the remembered ID and
// password, and a right login that opens the sending window.
#include "MailWindowFixture.h"

namespace {

// Compared as a whole, so the CR LF pairs and the blank line between the two sentences count. A
// wrong password and a failed connection both end in this same text.
const QString kRetry = QStringLiteral("로그인 아이디 또는 암호가 잘못되었습니다.\r\n\r\n다시 시도하십시오");

// tries() gives the number of the try now due, not of the failed ones: it reads 1 in a new window
// and attempt + 1 after each failure, so 4 after the third. The fourth failure is the one that
// closes the window.
TEST_F(MailWindowTest, ThreeWrongTriesAskAgainAndTheFourthClosesTheWindow) {
    auto w = login();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Email 로그인"));
    typeText(w->txtUserName, s.user);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(tryLogin(*w, QStringLiteral("wrong-%1").arg(attempt)));
        // Exactly one message for each try. As an ASSERT it also stops the test before back() is
        // called on an empty list.
        ASSERT_EQ(rec.entries.size(), size_t(attempt));
        EXPECT_EQ(rec.entries.back().kind, QStringLiteral("plain"));
        EXPECT_EQ(rec.entries.back().title, QStringLiteral("로그인"));
        EXPECT_EQ(rec.entries.back().text, kRetry);
        EXPECT_TRUE(w->isVisible());
        // The focus has to be back in the password box, so that the next try can be typed without
        // a click.
        EXPECT_EQ(QApplication::focusWidget(), w->txtPassword);
        EXPECT_EQ(w->tries(), attempt + 1);
    }
    ASSERT_TRUE(tryLogin(*w, QStringLiteral("wrong-4")));
    // Three retry messages and one closing message make four: the last failure shows the closing
    // text in place of the retry text, not after it.
    ASSERT_EQ(rec.entries.size(), 4u);
    EXPECT_EQ(rec.entries.back().kind, QStringLiteral("info"));
    EXPECT_EQ(rec.entries.back().text, QStringLiteral("비밀번호 3회이상 입력 오류!!! 종료합니다."));
    EXPECT_EQ(rec.entries.back().title, programTitle());
    EXPECT_FALSE(w->isVisible());
    // Rejected is 0, which is also the result of a dialog that has not finished, so it is the
    // visibility check above that shows the window has closed.
    EXPECT_EQ(w->result(), int(QDialog::Rejected));
    EXPECT_FALSE(w->LoginSucceeded);
}

TEST_F(MailWindowTest, AnUntrustedServerIsToldBeforeTheRetryMessage) {
    // Without the CA file the test server's certificate can't be verified. The ID and password
    // typed below are right, so the failure comes from the connection and not from the account.
    config("email_smtp_cafile", QString());
    auto w = login();
    typeText(w->txtUserName, s.user);
    ASSERT_TRUE(tryLogin(*w, s.password));
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_TRUE(rec.entries[0].text.startsWith(QStringLiteral("메일 서버에 접속할 수 없습니다.\r\n")))
        << rec.entries[0].text.toStdString();
    EXPECT_FALSE(rec.entries[0].text.contains(s.password));
    EXPECT_EQ(rec.entries[1].text, kRetry);
    // A failed connection uses up a try just as a wrong password does: the count goes from 1 to 2.
    EXPECT_EQ(w->tries(), 2);
}

TEST_F(MailWindowTest, TheServerSettingsAreEnteredInTheWindowAndKept) {
    // Blanks what SetUp stored, before the window is built, so that the port of 587 below is the
    // window's own default and not a saved value.
    config("email_smtp_host", QString());
    config("email_smtp_port", QString());
    config("email_smtp_tls", QString());
    auto w = login();
    EXPECT_EQ(w->txtPort->text(), QStringLiteral("587"));
    typeText(w->txtUserName, s.user);
    typeText(w->txtPassword, s.password);
    // A bare click instead of tryLogin, because the refusal is expected at once: the message is
    // read right after the click, with no wait for a server.
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("메일 서버를 입력하세요."));
    EXPECT_EQ(QApplication::focusWidget(), w->txtServer);
    EXPECT_EQ(w->tries(), 1);  // not a wrong try
    // the implicit-TLS listener, chosen in the window
    typeText(w->txtServer, s.host);
    w->cboTls->setFocus();
    // One step down in the list picks the other TLS mode, and the port box follows from 587 to
    // 465. That is why the test server's own port is typed after the choice: typed before, it
    // would be overwritten.
    QTest::keyClick(w->cboTls, Qt::Key_Down);
    EXPECT_EQ(w->txtPort->text(), QStringLiteral("465"));
    typeInto(w->txtPort, QString::number(s.tlsPort));
    // Has to be set up before the login, since the sending window opens as a modal one during it
    // and needs someone to close it.
    auto send =
        answerNextModal<FrmSendMail>([](FrmSendMail* d) { QTest::mouseClick(d->BtnClose, Qt::LeftButton); });
    ASSERT_TRUE(tryLogin(*w, s.password));
    send.wait();
    EXPECT_TRUE(w->LoginSucceeded);
    // The values typed in the window are now in the settings, with "1" standing for the implicit
    // TLS chosen above.
    EXPECT_EQ(config("email_smtp_host"), s.host);
    EXPECT_EQ(config("email_smtp_port"), QString::number(s.tlsPort));
    EXPECT_EQ(config("email_smtp_tls"), QStringLiteral("1"));
    EXPECT_EQ(config("email_userid"), s.user);
}

TEST_F(MailWindowTest, ARememberedIdStartsTheFocusInThePassword) {
    config("email_userid", s.user);
    auto w = login();
    EXPECT_EQ(w->txtUserName->text(), s.user);
    EXPECT_EQ(QApplication::focusWidget(), w->txtPassword);
    config("email_userid", QString());
    // The first window is still open here. login() activates the new one, and the focus widget
    // belongs to the active window, so the check below is about the new window.
    auto fresh = login();
    EXPECT_EQ(QApplication::focusWidget(), fresh->txtUserName);
}

TEST_F(MailWindowTest, ThePasswordIsKeptOnlyWhileSaveIsTicked) {
    // Each window is destroyed before the next is built, so what a later one shows can only have
    // come through the settings and the secret store.
    config("email_userid", s.user);
    {
        auto w = login();
        EXPECT_FALSE(w->chkpwdSave->isChecked());
        QTest::mouseClick(w->chkpwdSave, Qt::LeftButton);
        // The tick is saved by the click itself, before any login.
        EXPECT_EQ(config("email_passwdsave"), QStringLiteral("1"));
        // This password is wrong, and tryLogin is true because the server has answered, not
        // because it agreed. The password is kept all the same.
        ASSERT_TRUE(tryLogin(*w, QStringLiteral("kept-once")));
        EXPECT_EQ(store.data.value(mailPasswordKey()), QStringLiteral("kept-once"));
        // never in the settings
        EXPECT_EQ(config("email_passwd"), QString());
    }
    {
        auto w = login();
        EXPECT_TRUE(w->chkpwdSave->isChecked());
        EXPECT_EQ(w->txtPassword->text(), QStringLiteral("kept-once"));
        // Taking the tick away clears the setting and removes the kept password at once, without
        // waiting for a login.
        QTest::mouseClick(w->chkpwdSave, Qt::LeftButton);
        EXPECT_EQ(config("email_passwdsave"), QString());
        EXPECT_FALSE(store.data.contains(mailPasswordKey()));
        ASSERT_TRUE(tryLogin(*w, QStringLiteral("not-kept")));
        EXPECT_FALSE(store.data.contains(mailPasswordKey()));
    }
    auto w = login();
    EXPECT_FALSE(w->chkpwdSave->isChecked());
    EXPECT_EQ(w->txtPassword->text(), QString());
}

TEST_F(MailWindowTest, WithoutASecretStoreSaveIsOff) {
    store.isAvailable = false;
    // An old password and a saved tick are planted on purpose: the empty box and the missing tick
    // below then show that the store was left unread, not that there was nothing in it.
    store.data.insert(mailPasswordKey(), QStringLiteral("old"));
    config("email_passwdsave", "1");
    auto w = login();
    EXPECT_FALSE(w->chkpwdSave->isChecked());
    EXPECT_FALSE(w->chkpwdSave->isEnabled());
    EXPECT_EQ(w->txtPassword->text(), QString());
    typeText(w->txtUserName, s.user);
    ASSERT_TRUE(tryLogin(*w, QStringLiteral("typed")));
    // Compares the value instead of asking whether the key exists, since the planted password may
    // still be there.
    EXPECT_NE(store.data.value(mailPasswordKey()), QStringLiteral("typed"));
}

TEST_F(MailWindowTest, ARightLoginHidesItselfAndShowsTheSendingWindow) {
    config("email_userid", s.user);
    auto w = login();
    QString sender, receiver, subject, name;
    // Both flags start with the value that fails, so the checks below can't pass unless the
    // handler has run and set them.
    bool senderReadOnly = false;
    bool loginVisible = true;
    // Runs while the sending window is open and copies its fields into the locals above. They are
    // checked after the login has returned, when that window has been closed.
    auto send = answerNextModal<FrmSendMail>([&](FrmSendMail* d) {
        loginVisible = w->isVisible();
        name = d->TxtSendName->text();
        sender = d->TxtSendMail->text();
        senderReadOnly = d->TxtSendMail->isReadOnly();
        receiver = d->TxtRecMail->text();
        subject = d->TxtSubject->text();
        QTest::mouseClick(d->BtnClose, Qt::LeftButton);
    });
    ASSERT_TRUE(tryLogin(*w, s.password));
    ASSERT_TRUE(send.wait());
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(loginVisible);
    EXPECT_EQ(name, QStringLiteral("조림상사"));
    // the account's address, not the office's
    EXPECT_EQ(sender, s.user);
    EXPECT_TRUE(senderReadOnly);
    EXPECT_EQ(receiver, QStringLiteral("buyer@customer.test"));
    EXPECT_EQ(subject, QStringLiteral("[조림상사]거래명세서"));
    EXPECT_TRUE(w->LoginSucceeded);
    EXPECT_EQ(w->result(), int(QDialog::Accepted));
}

}  // namespace
