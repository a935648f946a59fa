// A statement's page mailed from its preview: the preview of a print run offers the mail once the
// mail windows are registered, and the page reaches the customer through the login and the
// sending window (against the SMTP test server).
#include <QPushButton>

#include "../../messaging/mail/MailWindowFixture.h"
#include "RecordingBands.h"
#include "RegisteredBands.h"
#include "StatementWindowFixture.h"
#include "controls/windows/WindowRegistry.h"
#include "messaging/mail/MailWindows.h"
#include "print/engine/PrnSurfaces.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "print/statements/StatementRun.h"

namespace {

// Joins the statement window, a recording printer and the SMTP test server. The secret store is
// held in memory, so the test's mail password stays out of the real one.
struct StatementMailTest : StatementWindowTest {
    RegisteredBands bands{RegisteredBands::all(), recordingBands()};
    RecordingOutput printer{true};
    MemorySecretStore store;
    SmtpTestServer s;
    void SetUp() override {
        StatementWindowTest::SetUp();
        // The server comes first because the settings below take their host, port, certificate and
        // user from it.
        REQUIRE_SMTP_SERVER(s);
        setSecretStore(&store);
        // The first element spells out std::pair so that the compiler can deduce the list's type;
        // the other braces convert to it.
        for (const auto& [key, value] : {std::pair{"email_smtp_host", s.host},
                                         {"email_smtp_port", QString::number(s.port)},
                                         {"email_smtp_tls", QStringLiteral("0")},
                                         {"email_smtp_cafile", s.ca},
                                         {"email_userid", s.user},
                                         {"email_sender", QStringLiteral("sales@zorim.test")}})
            saveSetting(QStringLiteral("Config"), QString::fromLatin1(key), value);
        // All customers get the same address, so the expected recipient doesn't depend on which
        // statement is previewed.
        mainDb().exec(QStringLiteral("UPDATE customer SET email = 'buyer@customer.test'"));
        mainDb().exec(QStringLiteral("UPDATE office SET email = 'office@zorim.test'"));
        // The print button is to lead straight to the preview, with no options window in between
        // that nobody would answer.
        saveStatementSetting(stmtset::skipPreview, QStringLiteral("0"));
        saveStatementSetting(stmtset::skipOptions, QStringLiteral("1"));
        saveStatementSetting(stmtset::layout, QStringLiteral("2"));  // a layout whose preview offers mail
        registerMailWindows();
    }
    // The registry and the store pointer outlive the fixture. The pointer is cleared here, before
    // the member it points to is destroyed.
    void TearDown() override {
        windowRegistry().unregister(kMailLoginWindow);
        setSecretStore(nullptr);
        StatementWindowTest::TearDown();
    }
};

TEST_F(StatementMailTest, ThePreviewedStatementGoesToTheCustomer) {
    open();
    // The run prints to the recording output instead of a real printer.
    w->printRun().printerTarget = &printer;
    w->rightsCheck = [](const QString&, const QString&) { return true; };
    query();
    click(w->chkAllSel);
    // The token goes into the subject and later picks this message out of the others on the
    // server.
    const QString token = uniqueToken();
    QString customer, subject;
    QByteArray picture;
    bool offered = false, sent = false;
    {
        // A modal window holds up the click that opens it, so each answer is set up before that
        // click. The nesting follows the windows: preview, login, sending.
        auto preview = answerNextModal<FrmPrintPreview>([&](FrmPrintPreview* p) {
            offered = p->btnSendMail->isVisible();
            auto login = answerNextModal<FrmEmailLogin>([&](FrmEmailLogin* l) {
                auto send = answerNextModal<FrmSendMail>([&](FrmSendMail* d) {
                    customer = d->TxtReceName->text();
                    subject = d->TxtSubject->text();
                    // Moves the cursor to the end without selecting, so the token is added to the
                    // prepared subject instead of replacing it.
                    d->TxtSubject->end(false);
                    typeText(d->TxtSubject, QStringLiteral(" ") + token);
                    typeText(d->TxtDetail, QStringLiteral("3월 거래명세서입니다."));
                    QTest::mouseClick(d->BtnSend, Qt::LeftButton);
                    // The sending window closes once the mail is out. If it is still open when the
                    // wait ends, sent stays false and the test fails below with the recorded
                    // messages.
                    sent = QTest::qWaitFor([&] { return !d->isVisible(); }, kMailWaitMs);
                });
                typeText(l->txtPassword, s.password);
                QTest::mouseClick(l->cmdOK, Qt::LeftButton);
                send.wait();
            });
            if (offered) QTest::mouseClick(p->btnSendMail, Qt::LeftButton);
            login.wait();
            picture = fileBytes(p->mailPicture());  // the preview takes its folder along
            p->btnClose->click();
        });
        click(w->btnPrint);
    }
    ASSERT_TRUE(offered);
    ASSERT_TRUE(sent) << rec.texts().join("|").toStdString();
    EXPECT_EQ(subject, QStringLiteral("[") + appState().companyName + QStringLiteral("]거래명세서"));
    QByteArray attachment;
    const QJsonObject got = s.message(token, &attachment);
    ASSERT_FALSE(got.isEmpty());
    EXPECT_EQ(got.value("subject").toString(), subject + QStringLiteral(" ") + token);
    EXPECT_EQ(got.value("to_name").toString(), customer);
    EXPECT_FALSE(customer.isEmpty());
    EXPECT_EQ(got.value("to").toString(), QStringLiteral("buyer@customer.test"));
    EXPECT_EQ(got.value("body").toString(), QStringLiteral("3월 거래명세서입니다."));
    // Checked first, since two empty byte arrays would compare equal.
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_EQ(attachment, picture);
}

}  // namespace
