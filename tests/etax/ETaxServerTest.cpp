// The maker's e-tax service client against the MariaDB test servers: the escaping of values,
// the Korean code page, TLS with the server's certificate checked, and no password sent in
// clear to a server without TLS unless the user allowed it.
#include <gtest/gtest.h>

#include "etax/ETaxDB.h"
#include "support/ETaxTestServer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// Runs an ETaxMySqlClient against the database that SetUp creates for each test, and compares its
// answers with what the server holds, read back through the server helper. A test that needs other
// connection settings changes a copy of them and saves it before it makes its client. A failed
// call gives an empty text or 0 and leaves its message in rec, so the tests look at the value, at
// isOpen() and at rec together.
struct ETaxServerTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    ETaxTestServer server;

    void SetUp() override {
        // Without a server the test fails instead of being skipped. The macro returns from SetUp,
        // so create() is not reached, and googletest then leaves out the test body.
        if (!ETaxTestServer::available()) GTEST_FAIL() << ETaxTestServer::missing();
        server.create();
    }
    // The question must go over the client's own connection, since SESSION_STATUS describes the
    // session that asks. The name is put into the statement unescaped, so pass a plain literal.
    QString sessionStatus(ETaxMySqlClient& c, const char* name) {
        return c.getSQLResult_ETAX(
            QStringLiteral(
                "SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME = '") +
            QLatin1String(name) + QLatin1Char('\''));
    }
};
}  // namespace

TEST(CnvSQLData, CutsAtTheFirstNulAndDoublesQuotesAndBackslashes) {
    const struct {
        QString in, out;
    } cases[] = {{"plain", "plain"},
                 {"it's", "it''s"},
                 {"a\\b", "a\\\\b"},
                 {"'\\'", "''\\\\''"},
                 {QString::fromUtf8("가'나") + QChar(u'\0') + "' OR 1=1", QString::fromUtf8("가''나")},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(ETaxDB::cnvSQLData_ETAX(c.in), c.out) << c.in.toStdString();
}

TEST_F(ETaxServerTest, ValuesTravelWholeInTheKoreanCodePageOverTls) {
    ETaxMySqlClient c;
    EXPECT_EQ(c.getSQLResult_ETAX(QStringLiteral("SELECT @@character_set_client")), "euckr")
        << rec.texts().join("|").toStdString();
    // The server leaves Ssl_cipher empty for a session without TLS, so any text here proves that
    // this session is encrypted.
    EXPECT_FALSE(sessionStatus(c, "Ssl_cipher").isEmpty());
    EXPECT_EQ(sessionStatus(c, "Ssl_verify_mode").isEmpty(), false);
    // The value ending in a backslash is the hard one: sent as it is, the backslash would take the
    // closing quote with it and the statement would not end.
    for (const QString& v :
         {QStringLiteral("다라마트"), QStringLiteral("it's"), QStringLiteral("a\\'b"), QStringLiteral("x\\")})
        EXPECT_EQ(c.getSQLResult_ETAX(QStringLiteral("SELECT ") + ETaxDB::quoted(v)), v);
    // bound values go through the same escaping; a number stays bare
    server.member(QStringLiteral("220-81-62517"), 3);
    // The values fill the question marks in order, and the result is the number of changed rows,
    // here the one member just added.
    EXPECT_EQ(
        c.execute(QStringLiteral("UPDATE bill_zorim SET companyName = ?, leftpoint = ? WHERE companyNum = ?"),
                  {QStringLiteral("오'빠\\상회"), 9, QStringLiteral("220-81-62517")}),
        1);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT CONCAT(companyName, '/', leftpoint) FROM bill_zorim")),
              QStringLiteral("오'빠\\상회/9"));
    EXPECT_TRUE(c.isJoinedMember(QStringLiteral("220-81-62517")));
    // Unescaped, the OR would hold for the one member in the table and the answer would be true.
    EXPECT_FALSE(c.isJoinedMember(QStringLiteral("220-81-62517' OR '1'='1")));
    // No row matches, so the count is 0. A failed statement gives 0 as well; the two differ by the
    // message in rec.
    EXPECT_EQ(
        c.sqlExecute_ETAX(QStringLiteral("UPDATE bill_zorim SET leftpoint = 1 WHERE companyNum = 'none'")),
        0);
    EXPECT_EQ(c.sqlExecute_ETAX(QStringLiteral("INSERT INTO bill_publish (from_companynum) VALUES ('a')")),
              1);
    // The id belongs to the connection that made the insert, so it is read from the same client.
    // MAX(idx) equals it because the table has just this row.
    EXPECT_EQ(QString::number(c.sqlInsertID_ETAX()),
              server.scalar(QStringLiteral("SELECT MAX(idx) FROM bill_publish")));
}

TEST_F(ETaxServerTest, AServerCertificateNotSignedByTheTrustedCaIsRefused) {
    ETaxServerSettings s = server.settings;
    s.tlsCa.clear();  // the system's CAs do not know the test CA
    saveETaxServerSettings(s);
    ETaxMySqlClient c;
    EXPECT_EQ(c.getSQLResult_ETAX(QStringLiteral("SELECT 1")), "");
    EXPECT_FALSE(c.isOpen());
    // This must be an ASSERT: back() on an empty list is undefined.
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_TRUE(
        rec.entries.back().text.contains(QStringLiteral("in procedure DBQuery of Class Module ETaxDB")));
}

TEST_F(ETaxServerTest, NoPasswordGoesInClearToAServerWithoutTlsUnlessAllowed) {
    // An unset variable and a text that is no number both give 0, so the one test below catches
    // both.
    const int plainPort = qEnvironmentVariableIntValue("ZORIM_TEST_MYSQL_PLAIN_PORT");
    if (plainPort <= 0)
        GTEST_FAIL()
            << "ZORIM_TEST_MYSQL_PLAIN_PORT is not set: scripts/test.sh starts the server without TLS "
               "(scripts/mariadb-test-server.sh --no-tls)";
    ETaxServerSettings s = server.settings;
    s.port = plainPort;
    // The database name comes from the environment here; SELECT 1 needs no table in it.
    s.database = qEnvironmentVariable("ZORIM_TEST_MYSQL_DB");
    saveETaxServerSettings(s);
    {
        ETaxMySqlClient c;
        EXPECT_EQ(c.getSQLResult_ETAX(QStringLiteral("SELECT 1")), "");
        EXPECT_FALSE(c.isOpen());
        ASSERT_FALSE(rec.entries.empty());
        // the library's message, never the password
        EXPECT_FALSE(rec.entries.back().text.contains(server.secrets.read(etaxPasswordKey())));
    }
    s.allowPlainPassword = true;
    saveETaxServerSettings(s);
    // A new client, made after the switch is saved; the one that was refused has already left its
    // scope.
    ETaxMySqlClient c;
    EXPECT_EQ(c.getSQLResult_ETAX(QStringLiteral("SELECT 1")), "1") << rec.texts().join("|").toStdString();
    EXPECT_TRUE(c.isOpen());
    c.close();
    EXPECT_FALSE(c.isOpen());
}

TEST_F(ETaxServerTest, WithoutSettingsNothingIsTriedAndTheUserIsTold) {
    saveETaxServerSettings(ETaxServerSettings{});
    ETaxMySqlClient c;
    EXPECT_EQ(c.sqlExecute_ETAX(QStringLiteral("DELETE FROM bill_publish")), 0);
    EXPECT_FALSE(c.isOpen());
    // A DELETE on an empty table would also give 0, so this single message is what shows that
    // nothing was tried.
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.contains(QStringLiteral("접속정보가 없습니다")));
}

TEST_F(ETaxServerTest, ThePassedListGrowsOnceANumberAndOutlivesTheConnection) {
    ETaxMySqlClient c;
    EXPECT_FALSE(c.isPassMember(QStringLiteral("220-81-62517")));
    // The number is added twice on purpose: passedMembers() must still have one entry at the end.
    c.addPassMember(QStringLiteral("220-81-62517"));
    c.addPassMember(QStringLiteral("220-81-62517"));
    c.close();
    EXPECT_TRUE(c.isPassMember(QStringLiteral("220-81-62517")));
    EXPECT_FALSE(c.isPassMember(QStringLiteral("2208162517")));  // whole texts only
    EXPECT_EQ(c.passedMembers().size(), 1);
}
