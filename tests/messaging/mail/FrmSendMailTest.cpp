// The sending window as a person uses it: its refusals in order, a send read back from the
// server, and a refused send that leaves the window open with the server's reason.
#include "MailWindowFixture.h"

namespace {

// Opens the sending window directly, without a login before it, so each test chooses the settings
// and the account it is given.
struct SendWindowTest : MailWindowTest {
    std::unique_ptr<FrmSendMail> open(const MailSettings& settings, const MailLogin& l) {
        auto w = std::make_unique<FrmSendMail>(settings, l);
        // The g_s members are plain inputs, and loadFields() carries them into the boxes, so it
        // has to come after them. g_sSubject is left unset: the tests type a subject with a token
        // of their own, by which the message is found on the server.
        w->g_sSendName = QStringLiteral("조림상사");
        w->g_sSendMail = QStringLiteral("office@zorim.test");
        w->g_sRecName = QStringLiteral("가나상회");
        w->g_sRecMail = QStringLiteral("buyer@customer.test");
        w->g_sFilePath = writeJpeg(tmp.path());
        w->loadFields();
        showActive(*w);
        return w;
    }
    MailSettings account() const {
        // Starts from the saved settings, because that is where SetUp has put the test server's
        // host, port and CA file.
        MailSettings m = MailSettings::load();
        m.userId = s.user;
        m.sender = QStringLiteral("sales@zorim.test");  // the test account's ID is no address
        return m;
    }
    // True means that no send is running any more, not that the mail went out. A click refused by
    // one of the window's own checks would give true as well, so callers also look at the recorded
    // messages.
    bool sendAndWait(FrmSendMail& w) {
        QTest::mouseClick(w.BtnSend, Qt::LeftButton);
        return QTest::qWaitFor([&] { return !w.sending(); }, kMailWaitMs);
    }
};

TEST_F(SendWindowTest, TheChecksComeInTheirOrderAndSendNothing) {
    MailSettings settings = account();
    settings.refusedDomain = QStringLiteral("refused.test");
    // The sender box is read-only for the user, so it can't be emptied by typing as the other
    // boxes are below. It has to start empty through the settings and the login.
    settings.sender.clear();
    // no sender address: neither email_sender nor a login ID
    auto w = open(settings, {QString(), s.password});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("EMail 전송"));
    EXPECT_TRUE(w->Label7->text().contains(QStringLiteral("refused.test")));
    EXPECT_TRUE(w->Label7->text().endsWith(QStringLiteral("[스팸설정]")));
    const QString token = uniqueToken();
    // Three spaces count as no name: the first step below expects the message for a missing one.
    typeInto(w->TxtSendName, QStringLiteral("   "));
    typeInto(w->TxtReceName, QString());
    typeInto(w->TxtRecMail, QString());
    typeInto(w->TxtSubject, QString());
    struct Step {
        const char* message;
        QLineEdit* field;
        QString fill;
    };
    // The rows stand in the order of the window's checks. Each click should complain about the
    // first field still missing, and the fill then lets the next click get one check further: with
    // the sender's name filled in, the second click asks for the sender's address. That address
    // gets the refused domain in mixed case, Refused.TEST against refused.test, for the last
    // check.
    const Step steps[] = {
        {"보내는 사람 명을 입력하세요.", w->TxtSendName, QStringLiteral("조림상사")},
        {"보내는 사람 메일을 입력하세요.", w->TxtSendMail, QStringLiteral("sales@Refused.TEST")},
        {"받는 사람 명을 입력하세요.", w->TxtReceName, QStringLiteral("가나상회")},
        {"받는 사람 메일을 입력하세요.", w->TxtRecMail, QStringLiteral("buyer@customer.test")},
        {"제목을 입력하세요.", w->TxtSubject, token},
    };
    for (const Step& st : steps) {
        // Cleared before each click, so that a count of 1 means one message for this click alone.
        rec.clear();
        QTest::mouseClick(w->BtnSend, Qt::LeftButton);
        ASSERT_EQ(rec.entries.size(), 1u) << st.message;
        EXPECT_EQ(rec.entries[0].kind, QStringLiteral("plain"));
        EXPECT_EQ(rec.entries[0].text, QString::fromUtf8(st.message));
        EXPECT_EQ(QApplication::focusWidget(), st.field) << st.message;
        if (st.field->isReadOnly())
            st.field->setText(st.fill);  // the account's address, which nobody types
        else
            typeText(st.field, st.fill);
    }
    // The sender's domain is already a refused one here, yet the missing attachment is reported
    // first, which fixes the order of these two checks.
    const QString picture = w->g_sFilePath;
    w->g_sFilePath.clear();
    rec.clear();
    QTest::mouseClick(w->BtnSend, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("첨부파일 설정 오류!!!")});
    // With the picture back, the refused domain is the one obstacle left. The match has to ignore
    // case for this click to be stopped.
    w->g_sFilePath = picture;
    rec.clear();
    QTest::mouseClick(w->BtnSend, Qt::LeftButton);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("info"));
    // Blank lines separate the paragraphs. The count is asserted first because the checks below
    // index up to 3.
    const QStringList paragraphs = rec.entries[0].text.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_TRUE(paragraphs[0].contains(QStringLiteral("refused.test")));
    EXPECT_EQ(paragraphs[1], QStringLiteral("전자계산서(ETax)발송 / 출력물 EMail 전송 기능 등이 "));
    EXPECT_EQ(paragraphs[2],
              QStringLiteral("상대방의 메일서버 보안 설정에 따라서 전송이 안될 수 도 있습니다.   "));
    EXPECT_EQ(paragraphs[3], QStringLiteral("보내는 사람 메일 주소를 변경 후 사용 하세요."));
    EXPECT_FALSE(w->sending());
    EXPECT_TRUE(w->isVisible());
    // The token is in the subject box by now, so a message that had slipped through at the last
    // click would be found by it.
    EXPECT_TRUE(s.message(token).isEmpty());
}

TEST_F(SendWindowTest, ASendClosesWithTheNoticeAndArrivesAsTyped) {
    MailSettings settings = account();
    settings.sender = QStringLiteral("sales@zorim.test");
    auto w = open(settings, s.login());
    // The sender set in the settings wins over the login ID, which is no mail address for the test
    // account.
    EXPECT_EQ(w->TxtSendMail->text(), QStringLiteral("sales@zorim.test"));
    const QString token = uniqueToken();
    // The ampersand, quotes and equals sign must reach the server unchanged. The token at the end
    // makes the subject unique.
    typeText(w->TxtSubject, QStringLiteral("[조림상사] 거래명세서 & '확인'=") + token);
    typeText(w->TxtDetail, QStringLiteral("안녕하세요. 명세서를 보내 드립니다."));
    ASSERT_TRUE(sendAndWait(*w));
    // The whole list is compared, so a second message of any kind would fail this too.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("E-Mail 전송이 완료되었습니다.")});
    EXPECT_EQ(rec.entries.at(0).kind, QStringLiteral("float"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), int(QDialog::Accepted));
    QByteArray attachment;
    // Finds the message by its token and fills the attachment's bytes through the pointer.
    const QJsonObject got = s.message(token, &attachment);
    ASSERT_FALSE(got.isEmpty());
    EXPECT_EQ(got.value("subject").toString(), QStringLiteral("[조림상사] 거래명세서 & '확인'=") + token);
    EXPECT_EQ(got.value("from").toString(), QStringLiteral("sales@zorim.test"));
    EXPECT_EQ(got.value("from_name").toString(), QStringLiteral("조림상사"));
    EXPECT_EQ(got.value("to_name").toString(), QStringLiteral("가나상회"));
    // the typed text alone, without a prefix
    EXPECT_EQ(got.value("body").toString(), QStringLiteral("안녕하세요. 명세서를 보내 드립니다."));
    EXPECT_EQ(attachment, fileBytes(w->g_sFilePath));
}

TEST_F(SendWindowTest, ARefusedSendSaysWhyAndTheWindowStays) {
    auto w = open(account(), s.login());
    typeInto(w->TxtRecMail, QStringLiteral("refused@customer.test"));
    typeText(w->TxtSubject, uniqueToken());
    // Clicked directly instead of through sendAndWait, so that the window can be looked at while
    // the send is still running.
    QTest::mouseClick(w->BtnSend, Qt::LeftButton);
    // while it runs the buttons are covered and off
    const bool coveredWhileSending = !w->sending() || (!w->BtnSend->isEnabled() && w->SSPnlTop4->isVisible());
    // If the send is already over at this moment there is nothing to see and the check holds by
    // its first half. Otherwise the send button must be off and the covering panel visible.
    EXPECT_TRUE(coveredWhileSending);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->sending(); }, kMailWaitMs));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("info"));
    // The second line has to begin with the server's own reply code and not with a general text.
    EXPECT_TRUE(rec.entries[0].text.startsWith(QStringLiteral("E-Mail 전송에 실패했습니다.\r\n550 5.1.1")))
        << rec.entries[0].text.toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->BtnSend->isEnabled());
    EXPECT_TRUE(w->BtnClose->isEnabled());
    EXPECT_EQ(w->BtnSend->text(), QStringLiteral("전 송 &S"));
    EXPECT_TRUE(w->SSPnlTop3->isVisible());
    // the user mends the address and sends again from the same window
    typeInto(w->TxtRecMail, QStringLiteral("buyer@customer.test"));
    rec.clear();
    // The subject is still the one from the refused send: only the address is typed again, so the
    // other fields must have survived the failure.
    ASSERT_TRUE(sendAndWait(*w));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("E-Mail 전송이 완료되었습니다.")});
}

}  // namespace
