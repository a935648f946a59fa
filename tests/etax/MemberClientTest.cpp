// The members of the e-tax client against the MariaDB test servers, under an account with row
// rights on the service's two tables only: counts, row sets, the password check and its passed
// list, the points, an unreachable server, and a server without TLS.
#include <gtest/gtest.h>

#include "etax/ETaxDB.h"
#include "etax/ETaxMembers.h"
#include "support/ETaxTestServer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// Checks the member calls of ETaxMySqlClient and the three member statements, insertMember,
// changeMemberPassword and updateMemberCompany. The tests put rows in and alter columns through
// the server helper's own access, while the client works under the narrower account. A failed call
// answers 0, false or no recordset, which can look like an honest empty answer, so the tests also
// count the messages in rec. A client connects again when it is used after close(), and its passed
// list is kept meanwhile.
const QString kNo = QStringLiteral("220-81-62517");

struct MemberClientTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    ETaxTestServer server;

    void SetUp() override {
        if (!ETaxTestServer::available()) GTEST_FAIL() << ETaxTestServer::missing();
        // The tables are made first; after the next call the client's saved account has rights on
        // rows alone.
        server.create();
        server.useRowsOnlyAccount();
    }
};
}  // namespace

TEST_F(MemberClientTest, CountsWithAndWithoutAConditionAndFailsToZero) {
    server.member(kNo, 3);
    // The same number without hyphens is a second member, so the full count is 2, and 1 with
    // points above 0.
    server.member(QStringLiteral("2208162517"), 0);
    ETaxMySqlClient c;
    // An empty condition counts the whole table.
    EXPECT_EQ(c.getSQLCount_ETAX(QStringLiteral("bill_zorim"), QString()), 2);
    EXPECT_EQ(c.getSQLCount_ETAX(QStringLiteral("bill_zorim"), QStringLiteral("leftpoint > 0")), 1);
    EXPECT_EQ(c.getSQLCount_ETAX(QStringLiteral("bill_publish"), QString()), 0);
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();
    // no right on another table: the statement fails, the count is 0 and the user is told
    EXPECT_EQ(c.getSQLCount_ETAX(QStringLiteral("mysql.user"), QString()), 0);
    // Exactly one entry: the three good counts before it told the user nothing, even the one that
    // gave 0.
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.contains(QStringLiteral("in procedure DBQuery of Class Module ETaxDB")));
}

TEST_F(MemberClientTest, ARecordsetStandsOnItsFirstRowAndAFailureLeavesNone) {
    server.member(kNo, 3);
    server.member(QStringLiteral("130-86-12345"), 7);
    ETaxMySqlClient c;
    MySqlRecordsetPtr rs;
    // The recordset comes back through the first argument and the result is its number of rows.
    // Ordering by leftpoint puts the member with 3 points before the one with 7.
    EXPECT_EQ(c.getRecordset_ETAX(
                  rs, QStringLiteral("SELECT companyNum, leftpoint FROM bill_zorim ORDER BY leftpoint")),
              2);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->position(), 0);
    EXPECT_EQ(rs->field(QStringLiteral("companyNum")), kNo);
    rs->moveNext();
    // Fields can be read by name or by position from 0, so 1 is leftpoint.
    EXPECT_EQ(rs->field(1), "7");
    MySqlRecordsetPtr empty;
    EXPECT_EQ(c.getRecordset_ETAX(empty, QStringLiteral("SELECT * FROM bill_zorim WHERE leftpoint > 100")),
              0);
    // No rows and a failed statement both return 0. The pointer tells them apart: an empty answer
    // still gives a recordset, already at its end, and a failure gives none.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->eof());
    MySqlRecordsetPtr none;
    EXPECT_EQ(c.getRecordset_ETAX(none, QStringLiteral("SELECT nothing FROM bill_zorim")), 0);
    EXPECT_FALSE(none);
}

TEST_F(MemberClientTest, ThePasswordCheckMatchesWholeValuesAndPassesOnlyWhatMatched) {
    server.member(kNo, 3, QStringLiteral("a'b\\c"));
    server.member(QStringLiteral("130-86-12345"), 3, QStringLiteral("pw"));
    // The order matters: the first case passes the number 220-81-62517, so the wrong passwords
    // after it also show that a failed check does not take a passed number off the list.
    const struct {
        const char* number;
        QString pwd;
        bool passes;
    } cases[] = {
        {"220-81-62517", QStringLiteral("a'b\\c"), true},
        {"220-81-62517", QStringLiteral("a'b\\C"), false},  // the server compares case too
        {"220-81-62517", QStringLiteral("a'b"), false},
        {"2208162517", QStringLiteral("a'b\\c"), false},  // another form of the number is another number
        {"220-81-62517", QStringLiteral("x' OR '1'='1"), false},
        {"x' OR '1'='1", QStringLiteral("x' OR '1'='1"), false},
        // a value travels up to its first NUL
        {"130-86-12345", QStringLiteral("pw") + QChar(u'\0') + QStringLiteral("tail"), true},
        {"130-86-12345", QString(), false},
    };
    ETaxMySqlClient c;
    // the server compares case-sensitively only with a binary collation
    server.admin->real_query(
        QStringLiteral("ALTER TABLE bill_zorim MODIFY pwd VARCHAR(50) COLLATE utf8mb4_bin"));
    for (const auto& k : cases) {
        const QString number = QString::fromUtf8(k.number);
        // The list may grow by a match and by nothing else. In the second case the number was
        // already passed and the check fails, so it must still be there; the number without
        // hyphens was not passed and must stay out.
        const bool before = c.isPassMember(number);
        EXPECT_EQ(c.checkPWD(number, k.pwd), k.passes) << k.number << " / " << k.pwd.toStdString();
        EXPECT_EQ(c.isPassMember(number), before || k.passes) << k.number;
    }
    // One entry for each number that matched, in the order of the matches.
    EXPECT_EQ(c.passedMembers(), (QStringList{kNo, QStringLiteral("130-86-12345")}));
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();
}

TEST_F(MemberClientTest, ThePassedListKeepsOneEntryANumberAcrossClose) {
    server.member(kNo, 3);
    ETaxMySqlClient c;
    EXPECT_FALSE(c.isPassMember(kNo));
    EXPECT_TRUE(c.checkPWD(kNo, QStringLiteral("pw")));
    c.close();
    EXPECT_FALSE(c.isOpen());
    EXPECT_TRUE(c.isPassMember(kNo));
    EXPECT_TRUE(c.checkPWD(kNo, QStringLiteral("pw")));  // a new connection
    // A wrong password answers false but leaves the earlier pass standing, so the list still has
    // the number, and once only although two checks matched.
    EXPECT_FALSE(c.checkPWD(kNo, QStringLiteral("wrong")));
    EXPECT_EQ(c.passedMembers(), QStringList{kNo});
}

TEST_F(MemberClientTest, PointsAreTheLeadingNumberOfTheStoredText) {
    // As a text column leftpoint can hold values that are no numbers.
    server.admin->real_query(QStringLiteral("ALTER TABLE bill_zorim MODIFY leftpoint VARCHAR(20)"));
    const struct {
        const char* stored;
        qint64 points;
    } cases[] = {{"12", 12}, {"", 0}, {"abc", 0}, {" 3건", 3}, {"7.6", 8}, {"-2", -2}, {"1,500", 1}};
    ETaxMySqlClient c;
    for (const auto& k : cases) {
        // The table is emptied each time so that the number has one row, the one of this case.
        server.admin->real_query(QStringLiteral("DELETE FROM bill_zorim"));
        server.admin->real_query(
            QStringLiteral("INSERT INTO bill_zorim (companyNum, leftpoint) VALUES (%1, %2)")
                .arg(server.admin->quote(kNo), server.admin->quote(QString::fromUtf8(k.stored))));
        EXPECT_EQ(c.getLeftPoint(kNo), k.points) << k.stored;
    }
    // An unknown number gives the same 0 as a member without points.
    EXPECT_EQ(c.getLeftPoint(QStringLiteral("000-00-00000")), 0);  // no member
}

TEST_F(MemberClientTest, AnUnreachableServerIsToldAtEveryCallAndAnswersFailure) {
    ETaxServerSettings s = server.settings;
    s.port = 1;  // nothing listens there
    saveETaxServerSettings(s);
    ETaxMySqlClient c;
    MySqlRecordsetPtr rs;
    EXPECT_FALSE(c.isJoinedMember(kNo));
    // Asked twice on purpose: a failed connection is tried and told again at the next call.
    EXPECT_FALSE(c.isJoinedMember(kNo));
    EXPECT_FALSE(c.checkPWD(kNo, QStringLiteral("pw")));
    EXPECT_EQ(c.getLeftPoint(kNo), 0);
    EXPECT_EQ(c.getSQLCount_ETAX(QStringLiteral("bill_zorim"), QString()), 0);
    EXPECT_EQ(c.getRecordset_ETAX(rs, QStringLiteral("SELECT 1")), 0);
    EXPECT_FALSE(rs);
    EXPECT_EQ(c.sqlExecute_ETAX(QStringLiteral("DELETE FROM bill_zorim")), 0);
    EXPECT_FALSE(c.isPassMember(kNo));
    // Seven calls went to the server: two for the joined member, then password, points, count,
    // recordset and statement. isPassMember() looks at the list alone and adds no message.
    ASSERT_EQ(rec.entries.size(), 7u) << rec.texts().join("|").toStdString();
    for (const auto& e : rec.entries) {
        EXPECT_TRUE(e.text.contains(QStringLiteral("in procedure DBQuery of Class Module ETaxDB")));
        EXPECT_FALSE(e.text.contains(server.secrets.read(etaxPasswordKey())));
    }
}

TEST_F(MemberClientTest, TheMemberStatementsWriteEveryColumnEscaped) {
    ETaxMySqlClient c;
    // The address is given in two parts with stray blanks. They are joined with one blank and
    // trimmed at the ends: " 서울 중구" and "1-2 " become "서울 중구 1-2".
    ETaxMemberCompany co{QStringLiteral("오'빠\\상회"), QStringLiteral("홍길동"),
                         QStringLiteral(" 서울 중구"),  QStringLiteral("1-2 "),
                         QStringLiteral("도매"),        QStringLiteral("잡화"),
                         QStringLiteral("a@b.kr"),      QStringLiteral("02-123-4567")};
    // The password keeps its outer blanks, unlike the address, since every character of it counts.
    ASSERT_EQ(insertMember(c, kNo, co, QStringLiteral(" p w ")), 1) << rec.texts().join("|").toStdString();
    EXPECT_EQ(server.scalar(QStringLiteral(
                  "SELECT CONCAT_WS('|', companyNum, companyName, chiefName, companyAddr, opt_1, "
                  "opt_2, limitdate, leftpoint, pwd, joindate = CURDATE(), "
                  "IFNULL(lastbilldate, 'null'), send_mail, companytel) FROM bill_zorim")),
              QStringLiteral(
                  "220-81-62517|오'빠\\상회|홍길동|서울 중구 1-2|도매|잡화||10| p w |1||a@b.kr|02-123-4567"));
    EXPECT_EQ(changeMemberPassword(c, kNo, QStringLiteral("new'\\")), 1);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT pwd FROM bill_zorim")), QStringLiteral("new'\\"));
    co.name = QStringLiteral("새'이름");
    // With the second part empty the address must end without a blank. The password set above must
    // come through the update unchanged.
    co.addr2.clear();
    EXPECT_EQ(updateMemberCompany(c, kNo, co), 1);
    EXPECT_EQ(
        server.scalar(QStringLiteral("SELECT CONCAT_WS('|', companyName, companyAddr, pwd) FROM bill_zorim")),
        QStringLiteral("새'이름|서울 중구|new'\\"));
    EXPECT_EQ(updateMemberCompany(c, QStringLiteral("130-86-12345"), co), 0);
}

// This test stands outside the fixture because the database has to be created on the server
// without TLS; the fixture's SetUp would make it on the other one.
TEST(MemberClientPlainTest, AServerWithoutTlsGetsNoPasswordStatementUntilTheSwitchIsOn) {
    const int plainPort = qEnvironmentVariableIntValue("ZORIM_TEST_MYSQL_PLAIN_PORT");
    if (!ETaxTestServer::available() || plainPort <= 0)
        GTEST_FAIL()
            << "ZORIM_TEST_MYSQL_PLAIN_PORT is not set: scripts/test.sh starts the server without TLS "
               "(scripts/mariadb-test-server.sh --no-tls)";
    TestFolder folder;
    RecordingPresenter rec;
    ETaxTestServer server;
    server.create(plainPort);
    server.member(kNo, 3);
    {
        ETaxMySqlClient c;
        EXPECT_FALSE(c.checkPWD(kNo, QStringLiteral("pw")));
        EXPECT_EQ(changeMemberPassword(c, kNo, QStringLiteral("other")), 0);
        EXPECT_EQ(insertMember(c, QStringLiteral("130-86-12345"), {}, QStringLiteral("pw")), 0);
        EXPECT_FALSE(c.isPassMember(kNo));
        // One refusal for each of the three calls that carry a password. The whole text is
        // compared, so a failure of another kind would not pass for it.
        ASSERT_EQ(rec.entries.size(), 3u) << rec.texts().join("|").toStdString();
        for (const auto& e : rec.entries) EXPECT_EQ(e.text, etaxNoTlsMessage());
    }
    // The text "1pw" is the row count and the password together: no second member was inserted and
    // the password was not changed.
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT CONCAT(COUNT(*), MAX(pwd)) FROM bill_zorim")), "1pw");
    ETaxServerSettings s = server.settings;
    s.allowPlainPassword = true;
    saveETaxServerSettings(s);
    // Made after the switch is saved; the refused client is gone by then.
    ETaxMySqlClient c;
    EXPECT_TRUE(c.checkPWD(kNo, QStringLiteral("pw"))) << rec.texts().join("|").toStdString();
    EXPECT_EQ(changeMemberPassword(c, kNo, QStringLiteral("other")), 1);
}
