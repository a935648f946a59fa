// "전자계산서 신규 가입": the checks before anything is sent, and the join writing the member row
// from the office's record and passing the number.
#include "OwnServiceFixture.h"
#include "common/Checks.h"
#include "etax/ownservice/FrmETaxJoin.h"

// The rows are wrong in one respect at a time, so the message seen pins down one check. In the
// first two the number fails while the passwords agree; in the next two the number is good and the
// passwords fail.
TEST_F(OwnServiceTest, TheJoinChecksRefuseWithTheirMessagesAndSendNothing) {
    const struct {
        QString number;
        QString pwd, again;
        QString message;
    } cases[] = {
        {QString(), QStringLiteral("pw"), QStringLiteral("pw"),
         QStringLiteral(
             "사업자 등록번호가 입력되지 않았습니다.\r\n\r\n먼저 사업장관리에서 사업자번호를 입력 후 "
             "다시 시도바랍니다.")},
        {QStringLiteral("123-45-67890"), QStringLiteral("pw"), QStringLiteral("pw"),
         QStringLiteral(
             "공급자의 사업자등록번호(123-45-67890)가 올바른 형식이 아니기 때문에\r\n전자계산서 가입을 할 "
             "수 없습니다.\r\n\r\n먼저 사업자등록번호를 수정후 다시 시도바랍니다.")},
        {kNo, QStringLiteral("   "), QStringLiteral("   "), QStringLiteral("빈암호는 허용되지 않습니다.")},
        {kNo, QStringLiteral("pw"), QStringLiteral("pw "),
         QStringLiteral("암호 재확인이 일치하지 않습니다.\r\n\r\n두 암호를 동일하게 입력바랍니다.")},
        // a valid number no office keeps
        {QStringLiteral("130-86-12344"), QStringLiteral("pw"), QStringLiteral("pw"),
         QStringLiteral("사업자정보를 가져오는중 오류가 발생했습니다.")},
    };
    for (const auto& c : cases) {
        // Without this the recorder would still hold the message of the case before, and the count
        // of one below would fail from the second case on.
        rec.clear();
        FrmETaxJoin w;
        w.Params(c.number, QStringLiteral("본사"));
        ASSERT_TRUE(show(&w));
        type(w.txtInput[0], c.pwd);
        type(w.txtInput[1], c.again);
        click(w.btnOK);
        // It asserts rather than expects because entries[0] is read next; an empty recorder would
        // make that index invalid.
        ASSERT_EQ(rec.entries.size(), 1u) << c.message.toStdString() << rec.texts().join("|").toStdString();
        EXPECT_EQ(rec.entries[0].text, c.message);
        EXPECT_TRUE(w.isVisible());
    }
    // The count is taken once after the loop, so it covers the five refused attempts together.
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM bill_zorim")), "0");
}

TEST_F(OwnServiceTest, TheJoinWritesTheMemberRowFromTheOfficeAndPassesTheNumber) {
    // Guards the shared constant: a number with a bad check digit would end in the format message
    // instead of reaching the office lookup.
    ASSERT_TRUE(checkBizNo(kNo));
    FrmETaxJoin w;
    w.Params(kNo, QStringLiteral("본사"));
    ASSERT_TRUE(show(&w));
    EXPECT_EQ(w.lblSN->text(), kNo);
    // Enter moves to the next box
    type(w.txtInput[0], QStringLiteral(" a'b\\c "));
    QTest::keyClick(w.txtInput[0], Qt::Key_Return);
    EXPECT_TRUE(w.txtInput[1]->hasFocus());
    // Both boxes get outer blanks, a quote and a backslash. The pwd column below must give back
    // the same seven characters, so neither trimming nor SQL escaping may change them.
    type(w.txtInput[1], QStringLiteral(" a'b\\c "));
    click(w.btnOK);
    EXPECT_TRUE(closes(&w));
    EXPECT_EQ(rec.lastText(),
              QStringLiteral("가입이 정상적으로 완료되었습니다.\r\n\r\n정상적으로 전자세금계산서 발행이 "
                             "가능하며, \r\n\r\n최초 무료 10건이 제공됩니다. 계속 사용 시 당사로 "
                             "문의바랍니다."));
    // CONCAT_WS skips NULL but keeps empty strings, so the two "||" in the expected text show
    // limitdate and lastbilldate stored as empty strings. The 1 is the result of joindate =
    // CURDATE(), compared on the server. The office's addr2 ends in a blank that is missing here.
    EXPECT_EQ(
        server.scalar(QStringLiteral(
            "SELECT CONCAT_WS('|', companyNum, companyName, chiefName, companyAddr, opt_1, opt_2, limitdate, "
            "leftpoint, pwd, joindate = CURDATE(), lastbilldate, send_mail, companytel) FROM bill_zorim")),
        kNo + QStringLiteral("|본사|홍길동|서울시 1번지|도매|잡화||10| a'b\\c |1||a@b.kr|02-111-2222"));
    EXPECT_TRUE(client->isPassMember(kNo));
    // the join closes the connection when it goes
    EXPECT_FALSE(client->isOpen());
}

TEST_F(OwnServiceTest, AJoinTheServerRefusesIsToldAndTheWindowStays) {
    server.member(kNo, 1);  // a row the openers would have found: the insert fails on its key
    FrmETaxJoin w;
    w.Params(kNo, QString());
    ASSERT_TRUE(show(&w));
    type(w.txtInput[0], QStringLiteral("pw2"));
    type(w.txtInput[1], QStringLiteral("pw2"));
    click(w.btnOK);
    EXPECT_EQ(rec.lastText(), QStringLiteral("수정된 내용이 없거나, 가입도중 오류가 발생했습니다."));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(client->isPassMember(kNo));
    // The stored password differs from the typed pw2, so an overwritten row would show up here.
    EXPECT_EQ(pwdOnServer(), QStringLiteral("pw"));
}

TEST_F(OwnServiceTest, TheHelpButtonSaysItIsNotOfferedAndTheJoinGoesOn) {
    FrmETaxJoin w;
    w.Params(kNo, QStringLiteral("본사"));
    ASSERT_TRUE(show(&w));
    EXPECT_EQ(w.btnHelp->text(), QStringLiteral("전자세금계산서 도움말 보기"));
    EXPECT_GE(w.btnHelp->width(), w.btnHelp->sizeHint().width()) << "the caption is shown whole";
    // Empties the recorder so that the comparison with a one-element list covers this click alone.
    rec.clear();
    click(w.btnHelp);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("이 프로그램에서는 제공하지 않는 기능입니다.")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM bill_zorim")), "0");
}
