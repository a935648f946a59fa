// The page preview's mail button with the mail windows registered: a statement's page goes from
// the preview through the login and the sending window to the customer.
#include "MailWindowFixture.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "messaging/mail/MailWindows.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "print/engine/preview/PrepareMailView.h"
#include "support/NewMainDb.h"

namespace {

// Adds to the mail fixture a new main database with one office and one customer, from which the
// preview's mail view takes its names and addresses.
struct PreviewMailTest : MailWindowTest {
    void SetUp() override {
        MailWindowTest::SetUp();
        openNewMainDb();
        // Values are bound to placeholders, so the quotes and the ampersand in the customer's name
        // below reach the table as they are and can be followed up to the arrived mail.
        mainDb().exec(QStringLiteral("UPDATE office SET compname = ?, email = ? WHERE code = 1"),
                      {QStringLiteral("조림상사"), QStringLiteral("office@zorim.test")});
        mainDb().exec(QStringLiteral("INSERT INTO customer (code, compname, email) VALUES (?, ?, ?)"),
                      {QStringLiteral("C1"), QStringLiteral("가나상회 & '본점'"),
                       QStringLiteral("buyer@customer.test")});
        // Selects the office row with code 1, the one updated above.
        appState().loginOffice = 1;
        // With the ID remembered, the login handler below has just the password to type.
        config("email_userid", s.user);
        config("email_sender", "sales@zorim.test");
    }
    void TearDown() override {
        // The registry isn't a member of the fixture, so a registration left in it would show the
        // mail button in later tests.
        windowRegistry().unregister(kMailLoginWindow);
        mainDb().close();
        MailWindowTest::TearDown();
    }
};

TEST_F(PreviewMailTest, TheMailButtonShowsOnceTheLoginWindowIsRegistered) {
    // Makes the starting state certain, whatever ran before this test.
    windowRegistry().unregister(kMailLoginWindow);
    FrmPrintPreview before;
    PrepareMailView(mainDb(), before, QStringLiteral("C1"), QStringLiteral("[조림상사]거래명세서"));
    showActive(before);
    EXPECT_FALSE(before.btnSendMail->isVisible());
    registerMailWindows();
    // A second preview is built instead of looking at the first again, because the registration
    // has to be there before PrepareMailView is called.
    FrmPrintPreview after;
    PrepareMailView(mainDb(), after, QStringLiteral("C1"), QStringLiteral("[조림상사]거래명세서"));
    showActive(after);
    EXPECT_TRUE(after.btnSendMail->isVisible());
}

TEST_F(PreviewMailTest, ThePreviewedPageArrivesAsTheAttachment) {
    registerMailWindows();
    FrmPrintPreview pv;
    // Makes the preview's paper the target of the drawing calls that follow. They name no target
    // themselves, so this has to come first.
    prnInit(pv.picPaper(), QString(), 0, 0, 1, 5);
    printLineAbs(1, 1, 7, 1, 4, 255);
    printTextAbs(1, 1.5, QStringLiteral("거래명세서"), 0, 20, true);
    const QString token = uniqueToken();
    PrepareMailView(mainDb(), pv, QStringLiteral("C1"), QStringLiteral("[조림상사]거래명세서 ") + token);
    showActive(pv);
    ASSERT_TRUE(pv.btnSendMail->isVisible());
    bool sentAndClosed = false;
    // The handlers are nested as the windows are: the one for the sending window is set up inside
    // the login's handler, before the click that leads to it. Set up later, it would miss the
    // window.
    auto login = answerNextModal<FrmEmailLogin>([&](FrmEmailLogin* l) {
        auto send = answerNextModal<FrmSendMail>([&](FrmSendMail* d) {
            EXPECT_EQ(d->TxtReceName->text(), QStringLiteral("가나상회 & '본점'"));
            typeText(d->TxtDetail, QStringLiteral("명세서 첨부합니다."));
            QTest::mouseClick(d->BtnSend, Qt::LeftButton);
            // A finished send closes the window, while a failed one leaves it open. So this turns
            // true for a success and runs into the time limit, giving false, for a failure.
            sentAndClosed = QTest::qWaitFor([&] { return !d->isVisible(); }, kMailWaitMs);
        });
        typeText(l->txtPassword, s.password);
        QTest::mouseClick(l->cmdOK, Qt::LeftButton);
        // The inner answer is local to this handler, so it is waited for before the handler
        // returns.
        send.wait();
    });
    QTest::mouseClick(pv.btnSendMail, Qt::LeftButton);
    ASSERT_TRUE(login.wait());
    ASSERT_TRUE(sentAndClosed) << rec.texts().join("|").toStdString();
    QByteArray attachment;
    const QJsonObject got = s.message(token, &attachment);
    ASSERT_FALSE(got.isEmpty());
    EXPECT_EQ(got.value("from_name").toString(), QStringLiteral("조림상사"));
    EXPECT_EQ(got.value("to_name").toString(), QStringLiteral("가나상회 & '본점'"));
    EXPECT_EQ(got.value("to").toString(), QStringLiteral("buyer@customer.test"));
    EXPECT_EQ(got.value("body").toString(), QStringLiteral("명세서 첨부합니다."));
    // Makes sure there is a picture file at all before the bytes sent are compared with it.
    ASSERT_FALSE(pv.mailPicture().isEmpty());
    EXPECT_EQ(attachment, fileBytes(pv.mailPicture()));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("E-Mail 전송이 완료되었습니다.")});
}

}  // namespace
