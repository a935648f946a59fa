// "전자계산서 암호변경": only wrong old passwords count towards the three; the change itself.
#include "OwnServiceFixture.h"
#include "etax/ownservice/FrmETaxPwdCng.h"

namespace {
// Enters one complete attempt and presses OK. It can stand outside the fixture because type and
// click are static.
void fill(FrmETaxPwdCng& w, const QString& oldPwd, const QString& newPwd, const QString& confirm) {
    // The window stays open between attempts, so the boxes still hold the last one and are emptied
    // first.
    for (int i = 0; i < 3; ++i) w.txtInput[i]->clear();
    OwnServiceTest::type(w.txtInput[0], oldPwd);
    OwnServiceTest::type(w.txtInput[1], newPwd);
    OwnServiceTest::type(w.txtInput[2], confirm);
    OwnServiceTest::click(w.btnOK);
}
}  // namespace

// The failures column is a running total: a wrong old password raises it to 1, three mistakes in
// the new one leave it there, and the next wrong old password makes it 2. A right old password in
// between does not reset it.
TEST_F(OwnServiceTest, OnlyWrongOldPasswordsCountAndTheThirdClosesTheWindow) {
    server.member(kNo, 1, QStringLiteral("old"));
    FrmETaxPwdCng w;
    w.m_sCompSN = kNo;
    ASSERT_TRUE(show(&w));
    const struct {
        const char* oldPwd;
        const char* newPwd;
        const char* confirm;
        QString message;
        int failures;
    } steps[] = {
        {"bad", "n", "n", QStringLiteral("이전암호가 일치하지 않습니다. 사업자번호:") + kNo, 1},
        {"old", "n1", "n2", QStringLiteral("새암호와 암호확인이 일치하지 않습니다."), 1},
        {"old", "old", "old", QStringLiteral("이전암호와 새암호가 똑같습니다."), 1},
        {"old", "  ", "  ", QStringLiteral("빈암호는 허용되지 않습니다."), 1},
        {"bad", "n", "n", QStringLiteral("이전암호가 일치하지 않습니다. 사업자번호:") + kNo, 2},
    };
    for (const auto& s : steps) {
        fill(w, QString::fromUtf8(s.oldPwd), QString::fromUtf8(s.newPwd), QString::fromUtf8(s.confirm));
        EXPECT_EQ(rec.lastText(), s.message) << s.oldPwd << "/" << s.newPwd;
        EXPECT_EQ(w.failures(), s.failures);
        EXPECT_TRUE(w.isVisible());
    }
    // a right old password passed the number, whatever came after
    EXPECT_TRUE(client->isPassMember(kNo));
    // The number has passed by now, yet the old password is still checked, and this third failure
    // closes the window.
    fill(w, QStringLiteral("bad"), QStringLiteral("n"), QStringLiteral("n"));
    EXPECT_EQ(rec.lastText(), QStringLiteral("이전암호가 연속3번 일치하지 않아 창이 닫힙니다."));
    EXPECT_TRUE(closes(&w));
    // None of the six attempts may have written anything.
    EXPECT_EQ(pwdOnServer(), QStringLiteral("old"));
}

TEST_F(OwnServiceTest, TheChangeWritesTheNewPasswordForANumberNotYetPassed) {
    server.member(kNo, 1, QStringLiteral("old"));
    FrmETaxPwdCng w;
    w.m_sCompSN = kNo;
    ASSERT_TRUE(show(&w));
    EXPECT_FALSE(client->isPassMember(kNo));
    fill(w, QStringLiteral("old"), QStringLiteral(" new'\\ "), QStringLiteral(" new'\\ "));
    EXPECT_TRUE(closes(&w));
    ASSERT_FALSE(rec.entries.empty());
    // The success message is of the "float" kind, unlike a question, which is recorded as "ask".
    EXPECT_EQ(rec.entries.back().kind, "float");
    EXPECT_EQ(rec.entries.back().text, QStringLiteral("암호가 변경되었습니다. "));
    // The brackets make the outer blanks visible, which must be stored along with the quote and
    // the backslash.
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT CONCAT('[', pwd, ']') FROM bill_zorim")),
              QStringLiteral("[ new'\\ ]"));
    EXPECT_TRUE(client->isPassMember(kNo));
}
