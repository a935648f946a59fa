// The office window's member update: after a changed office is saved, the question, the
// password window when the number has not passed, then the member row follows the office.
#include "OwnServiceFixture.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "etax/ownservice/FrmETaxLogin.h"
#include "master/offices/FrmOffice_save.h"

namespace {
struct OfficeMemberUpdateTest : OwnServiceTest {
    void SetUp() override {
        OwnServiceTest::SetUp();
        // The row starts with a name of its own and without the office's details, so an update
        // from the office can be told from an untouched row.
        server.member(kNo, 3, QStringLiteral("pw"));
        appState().loginOffice = 1;
    }
    // Changes office 1's name and saves it with F2.
    void saveOffice(const QString& name) {
        // A new dialog for each save loads the office as the last save left it, and is gone when
        // the function returns.
        FrmOffice_save d;
        d.SetFormMode(2, nullptr, QStringLiteral("1"));
        d.show();
        d.activateWindow();
        // Key presses go to the focused widget, so typing must wait until the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QLineEdit* box = d.field(OfficeField::Name)->txtBox();
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        typeText(name);
        press(Qt::Key_F2);
        // This check runs on each save, whatever becomes of the member row. It is what proves in
        // the later tests that a No, a cancelled password or a failed update leaves the office
        // saved.
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT compname FROM office WHERE code = 1")).toString(),
                  name);
    }
    QString memberName() {
        return server.scalar(
            QStringLiteral("SELECT CONCAT_WS('|', companyName, chiefName, companyAddr, opt_1, opt_2, "
                           "send_mail, companytel) FROM bill_zorim"));
    }
    static QString question() {
        return QStringLiteral(
            "전자계산서 구형의 사업장 정보도 방금 수정한 정보로 변경하시겠습니까?\r\n\r\n(국세청과 "
            "연동되는 전자계산서 신형은 트러스빌 홈페이지에서 직접수정해야 합니다.)");
    }
};
}  // namespace

TEST_F(OfficeMemberUpdateTest, YesAndTheRightPasswordCarryTheOfficeToTheMemberRow) {
    rec.answer(MsgYes);
    // Both the answer and the password window's handler are set up before saving, because the
    // question and the modal window come up while F2 is being handled.
    auto login = answerNextModal<FrmETaxLogin>([](FrmETaxLogin* w) {
        w->txtInput->setText(QStringLiteral("pw"));
        w->btnOK->click();
    });
    saveOffice(QStringLiteral("새'본사"));
    login.wait();
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries[0].kind, "ask");
    EXPECT_EQ(rec.entries[0].text, question());
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
    // The quote in the new name arrives intact, and the remaining fields come from the office row
    // written by the base fixture.
    EXPECT_EQ(memberName(), QStringLiteral("새'본사|홍길동|서울시 1번지|도매|잡화|a@b.kr|02-111-2222"));
    // passed now: the next change goes without the password window
    rec.answer(MsgYes);
    saveOffice(QStringLiteral("셋째"));
    EXPECT_TRUE(memberName().startsWith(QStringLiteral("셋째|")));
}

TEST_F(OfficeMemberUpdateTest, NoARefusedPasswordOrAFailedUpdateLeaveTheOfficeSaved) {
    saveOffice(QStringLiteral("아니오"));  // the question's default, No
    // CONCAT_WS drops NULL fields, so a row that was not updated reads as the bare name with no
    // bars.
    EXPECT_EQ(memberName(), QStringLiteral("본점"));

    rec.answer(MsgYes);
    auto login = answerNextModal<FrmETaxLogin>([](FrmETaxLogin* w) { w->btnCancel->click(); });
    saveOffice(QStringLiteral("취소"));
    login.wait();
    EXPECT_EQ(memberName(), QStringLiteral("본점"));

    // passed, but the member row went away on the server
    client->addPassMember(kNo);
    server.admin->real_query(QStringLiteral("DELETE FROM bill_zorim"));
    server.member(kNo, 3);
    // Takes the update right from the client's account while it can still read the row, so the
    // question is asked as usual and the write is what fails.
    server.admin->real_query(QStringLiteral("REVOKE UPDATE ON `") + server.database +
                             QStringLiteral("`.bill_zorim FROM '") + server.rowsUser +
                             QStringLiteral("'@'127.0.0.1'"));
    // Closing makes the client connect again for the next save, under the reduced rights.
    client->close();
    rec.clear();
    rec.answer(MsgYes);
    saveOffice(QStringLiteral("실패"));
    // Searches the whole list, so the test does not depend on which message comes last.
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("수정된 내용이 없거나, 수정도중 오류가 발생했습니다.")))
        << rec.texts().join("|").toStdString();
    EXPECT_EQ(memberName(), QStringLiteral("본점"));
}

TEST_F(OfficeMemberUpdateTest, AnOfficeThatIsNoMemberIsNotAsked) {
    server.admin->real_query(QStringLiteral("DELETE FROM bill_zorim"));
    saveOffice(QStringLiteral("비회원"));
    // Other messages are allowed here; only a question would mean the office was taken for a
    // member.
    for (const auto& e : rec.entries) EXPECT_NE(e.kind, "ask") << e.text.toStdString();
    EXPECT_FALSE(client->isPassMember(kNo));
}
