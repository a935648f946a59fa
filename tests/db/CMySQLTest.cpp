// cMySQL against the MariaDB server that scripts/test.sh starts (scripts/mariadb-test-server.sh).
#include <gtest/gtest.h>
#include <mysql.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QThread>
#include <thread>

#include "db/CMySQL.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// Settings section shared by SetUp, which saves the account there, and the tests that load it
// again.
const QString kSection = QStringLiteral("TestServer");
// Closes the message of a failed login, whatever the cause; kAdvice follows it only when the
// server could not be reached at all.
const QString kCannotConnect = QStringLiteral("\r\n\r\n데이터베이스 서버에 접속할 수 없습니다.");
const QString kAdvice = QStringLiteral(
    "\r\n\r\n인터넷이 연결되어 있는지 확인 해 주세요.\r\n\r\n인터넷이 "
    "연결되어 있다면 방화벽이나 각종 스파이웨어 차단 "
    "프로그램이 가동중인지 확인해 주세요.\r\n관련 프로그램이 "
    "데이터베이스 접속을 방해하는 경우 일 수도 있습니다.");

// An unset variable comes back as empty text, and its toInt() as 0, which is what SetUp tests for.
QString env(const char* name) { return qEnvironmentVariable(name); }

// A port on 127.0.0.1 where nothing listens.
int closedPort() {
    // Port 0 lets the system pick a free port. The listener closes when s goes out of scope, so
    // the returned number has no listener behind it any more.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The client port of a connection, from the server's process list ("127.0.0.1:54321").
int clientPort(cMySQL& admin, quint32 id) {
    // Has to run while the connection is alive, since its row leaves the process list with it.
    MySqlRecordsetPtr rs = admin.query(
        QStringLiteral("SELECT HOST FROM information_schema.PROCESSLIST WHERE ID = ") + QString::number(id));
    return rs && !rs->eof() ? rs->field(0).section(QLatin1Char(':'), -1).toInt() : 0;
}

// True while the kernel still holds the client end (local port) towards the server port as
// established, i.e. the server's close has not reached it yet.
bool stillEstablished(int localPort, int serverPort) {
    // The connection may be listed in the IPv4 or the IPv6 table. A table that cannot be opened is
    // skipped, so without /proc the answer is false and the waiting rests on the process list
    // alone.
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f(QString::fromLatin1(table));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : f.readAll().split('\n')) {
            // A row looks like "0: 0100007F:D431 0100007F:0CEA 01 ...": c[1] is the local end,
            // c[2] the remote end and c[3] the state, where 01 means established. Ports are
            // hexadecimal, so D431 is 54321 and 0CEA is 3306.
            const QList<QByteArray> c = line.simplified().split(' ');
            if (c.size() < 4) continue;
            // The heading row has no colon in these columns, so its conversions fail and the flags
            // keep it from matching.
            bool ok1 = false, ok2 = false;
            const int local = c[1].split(':').value(1).toInt(&ok1, 16);
            const int remote = c[2].split(':').value(1).toInt(&ok2, 16);
            if (ok1 && ok2 && local == localPort && remote == serverPort && c[3] == "01") return true;
        }
    }
    return false;
}

// Ends a connection from another one and waits until the server has dropped it and its close
// has reached the client end.
void killAndWait(cMySQL& admin, quint32 id, int serverPort) {
    // Read before the KILL; afterwards the process list no longer has the row to take the port
    // from.
    const int port = clientPort(admin, id);
    admin.query(QStringLiteral("KILL ") + QString::number(id));
    QElapsedTimer clock;  // runs on a plain thread too: no event loop here
    clock.start();
    while (clock.elapsed() < 10000) {
        MySqlRecordsetPtr rs =
            admin.query(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ") +
                        QString::number(id));
        // Both ends must be done. If only the server's list were checked, the next statement could
        // start before the close arrives, and an idle drop would turn into a loss during the
        // statement. With port 0 the socket check is skipped.
        if (rs && rs->field(0) == QLatin1String("0") && !(port && stillEstablished(port, serverPort))) return;
        QThread::msleep(10);
    }
    // Reached after 10 seconds. It marks the test as failed but does not stop it, so the caller
    // carries on.
    ADD_FAILURE() << "connection " << id << " did not end";
}

// Fixture for a test with its own folder, message recorder and table name. SetUp stores the server
// account, connect() logs in from that store, and makeTable() builds the table. Boxes the code
// under test would show end up in rec, so an empty rec.entries means it stayed silent.
class CMySQLTest : public ::testing::Test {
protected:
    // Holds config.ini, where configValue() looks up the connection ids kept per user.
    TestFolder folder;
    RecordingPresenter rec;
    MySqlServerSettings server;

    void SetUp() override {
        server.host = env("ZORIM_TEST_MYSQL_HOST");
        server.port = env("ZORIM_TEST_MYSQL_PORT").toInt();
        server.user = env("ZORIM_TEST_MYSQL_USER");
        server.password = env("ZORIM_TEST_MYSQL_PASSWORD");
        server.db = env("ZORIM_TEST_MYSQL_DB");
        // The password is left out of this check, so an account with an empty one is accepted.
        // FAIL() leaves SetUp at once and the test body does not run.
        if (server.host.isEmpty() || server.port <= 0 || server.user.isEmpty() || server.db.isEmpty())
            FAIL() << "ZORIM_TEST_MYSQL_HOST/_PORT/_USER/_PASSWORD/_DB are not set: "
                      "run the tests through "
                      "scripts/test.sh, which starts the MariaDB test server "
                      "(scripts/mariadb-test-server.sh)";
        // The account travels through the settings store, as in the program.
        saveMySqlServerSettings(kSection, server);
        // One table per test keeps the tests apart. A parameterised test is named like
        // KoreanTextRoundTrips/0, and the slash cannot stand in an unquoted table name, so it
        // becomes t_KoreanTextRoundTrips_0.
        table = QStringLiteral("t_") +
                QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                    .replace(QLatin1Char('/'), QLatin1Char('_'));
    }

    // Logs in with the stored account, changing only the character set. A refused login is
    // recorded as a failure, yet the object is still returned, so callers can dereference it
    // without a null check.
    std::unique_ptr<cMySQL> connect(const QString& charset = QStringLiteral("euckr")) {
        MySqlServerSettings s = loadMySqlServerSettings(kSection);
        s.options.charset = charset;
        auto c = std::make_unique<cMySQL>();
        EXPECT_TRUE(c->connectWith(s)) << rec.lastText().toStdString();
        return c;
    }

    // A fresh table of this test: id AUTO_INCREMENT, v text.
    void makeTable(cMySQL& c, const QString& columns = QStringLiteral("v VARCHAR(200) NULL")) {
        // Clears what an earlier run left, as the fixture does not remove the table afterwards. It
        // also restarts the AUTO_INCREMENT ids at 1, which several tests count on.
        c.query(QStringLiteral("DROP TABLE IF EXISTS ") + table);
        // The table is utf8mb4 whatever the connection speaks, so a euckr connection makes the
        // server convert in both directions.
        c.query(QStringLiteral("CREATE TABLE ") + table +
                QStringLiteral(" (id INT AUTO_INCREMENT PRIMARY KEY, ") + columns +
                QStringLiteral(") CHARACTER SET utf8mb4"));
    }

    // An absent file, section or key gives empty text, which the tests use to check that no id was
    // stored.
    QString configValue(const QString& section, const QString& key) {
        QSettings ini(folder.path(QStringLiteral("config.ini")), QSettings::IniFormat);
        return ini.value(section + QLatin1Char('/') + key).toString();
    }

    QString table;
};

TEST_F(CMySQLTest, QueryResultsAreConnectionlessRecordsets) {
    auto c = connect();
    makeTable(*c);
    EXPECT_EQ(c->query(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (v) VALUES ('a')")),
              nullptr);
    // The first id of a fresh table.
    EXPECT_EQ(c->insert_id(), 1);
    c->query(QStringLiteral("INSERT INTO ") + table +
             QStringLiteral(" (v) VALUES (NULL), ('  lead'), ('trail   ')"));
    EXPECT_EQ(c->insert_id(), 2);  // the first key of a multi-row insert
    c->query(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET v = CONCAT(v, 'x') WHERE id <> 1"));
    EXPECT_EQ(c->affected_rows(), 2);  // CONCAT with NULL stays NULL: unchanged

    MySqlRecordsetPtr rs =
        c->query(QStringLiteral("SELECT id, v FROM ") + table + QStringLiteral(" ORDER BY id"));
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->recordCount(), 4);
    // After a SELECT both num_rows and affected_rows give the rows of the result: 4 here, no
    // longer the 2 of the UPDATE.
    EXPECT_EQ(c->num_rows(), 4);
    EXPECT_EQ(c->num_fields(), 2);
    EXPECT_EQ(c->affected_rows(), 4);
    EXPECT_EQ(rs->fieldNames(), QStringList({QStringLiteral("id"), QStringLiteral("v")}));
    EXPECT_EQ(rs->definedSize(1),
              400);  // 200 characters of up to 2 bytes in the Korean code page
    // The column is called id but asked for as "ID", so this also checks that names are found
    // regardless of case.
    QStringList seen;
    for (; !rs->eof(); rs->moveNext())
        seen << rs->field(QStringLiteral("ID")) + QLatin1Char('=') + rs->field(1);
    // Row 2 shows NULL as empty text. In row 4 the blanks survive because the appended x means
    // they no longer trail.
    EXPECT_EQ(seen, QStringList({QStringLiteral("1=a"), QStringLiteral("2="), QStringLiteral("3=  leadx"),
                                 QStringLiteral("4=trail   x")}));
    // The loop above has left the cursor past the last row, where reading a field raises instead
    // of giving empty text.
    EXPECT_THROW(rs->field(0), MySqlError);  // at the end
    EXPECT_THROW(rs->value(0, QStringLiteral("nope")), MySqlError);

    // Trailing blanks are cut, leading ones stay; NULL is empty text.
    rs = c->query(QStringLiteral("SELECT '  both  ', NULL"));
    ASSERT_NE(rs, nullptr);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_FALSE(rs->eof());  // a single row stands on its row
    EXPECT_EQ(rs->field(0), QStringLiteral("  both"));
    EXPECT_EQ(rs->field(1), QString());

    // The recordset outlives the statements that follow.
    rs = c->query(QStringLiteral("SELECT v FROM ") + table + QStringLiteral(" WHERE id = 1"));
    MySqlRecordsetPtr empty =
        c->query(QStringLiteral("SELECT v FROM ") + table + QStringLiteral(" WHERE id < 0"));
    // A SELECT without rows still gives a recordset; nullptr is left for statements that return no
    // result and for failures.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->eof());
    EXPECT_EQ(empty->recordCount(), 0);
    // Read only after the second query on the same connection, to show that the first recordset
    // keeps its own rows.
    EXPECT_EQ(rs->field(0), QStringLiteral("a"));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(CMySQLTest, SameColumnNamesAreQualifiedByTableAlias) {
    auto c = connect();
    makeTable(*c, QStringLiteral("code VARCHAR(10)"));
    c->query(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (code) VALUES ('A')"));
    // The table is joined with itself. It holds one row, so the join gives exactly one, and every
    // code column reads A.
    const QString from =
        QStringLiteral(" FROM ") + table + QStringLiteral(" c JOIN ") + table + QStringLiteral(" s");
    // The expected names show duplicates being qualified in pairs. Two code columns become c.code
    // and s.code; a third stays plain code; a fourth pairs up with the third, giving c.code and
    // s.code again. Columns whose names differ, as in the last case, keep them unqualified.
    struct Case {
        const char* select;
        QStringList names;
    } cases[] = {
        {"SELECT c.code, s.code", {"c.code", "s.code"}},
        {"SELECT c.code, s.code, c.code", {"c.code", "s.code", "code"}},
        {"SELECT c.code, s.code, c.code, s.code", {"c.code", "s.code", "c.code", "s.code"}},
        {"SELECT c.id, c.code, s.code AS other", {"id", "code", "other"}},
    };
    for (const Case& k : cases) {
        MySqlRecordsetPtr rs = c->query(QLatin1String(k.select) + from);
        ASSERT_NE(rs, nullptr) << k.select;
        EXPECT_EQ(rs->fieldNames(), k.names) << k.select;
        // Looks the value up by name, so the made-up names must work as keys too. Where s.code
        // occurs twice, either column holds A.
        EXPECT_EQ(rs->field(k.names.last()), QStringLiteral("A")) << k.select;
    }
}

// Runs its tests once for each character set listed in the instantiation below.
class CMySQLCharsetTest : public CMySQLTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CMySQLCharsetTest, KoreanTextRoundTrips) {
    const QString charset = QLatin1String(GetParam());
    auto c = connect(charset);
    // Asks the server itself which encodings it uses, so a character set that was only noted on
    // the client side would be caught.
    MySqlRecordsetPtr cs = c->query(QStringLiteral("SELECT @@character_set_client, @@character_set_results"));
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(cs->field(0), charset);
    EXPECT_EQ(cs->field(1), charset);

    makeTable(*c);
    // Plain Hangul, the CP949 extension (똠, 뷁), symbols and hanja of KS X 1001.
    const QStringList texts = {QStringLiteral("한글 판매관리"), QStringLiteral("똠방각하 뷁"),
                               QStringLiteral("㈜조림상사 ①② ※"), QStringLiteral("漢字 거래처")};
    for (const QString& t : texts)
        c->query(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (v) VALUES (") + c->quote(t) +
                 QLatin1Char(')'));
    // The hex column carries the stored characters as UTF-8 in plain ASCII, which the connection's
    // encoding cannot alter. The Korean alias checks that column names are decoded as well as
    // values.
    MySqlRecordsetPtr rs =
        c->query(QStringLiteral("SELECT v AS 품목명, HEX(CONVERT(v USING utf8mb4)) AS h FROM ") + table +
                 QStringLiteral(" ORDER BY id"));
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->fieldName(0), QStringLiteral("품목명"));
    QStringList back;
    for (; !rs->eof(); rs->moveNext()) {
        back << rs->field(QStringLiteral("품목명"));
        // Stored as the characters themselves, not as bytes of another code page.
        EXPECT_EQ(rs->field(QStringLiteral("h")).toLatin1(), rs->field(0).toUtf8().toHex().toUpper());
    }
    // The ids follow the order of insertion, so the lists can be compared as a whole.
    EXPECT_EQ(back, texts);

    // Korean in a statement the server refuses comes back readable in the message.
    EXPECT_EQ(c->query(QStringLiteral("SELECT * FROM 없는표")), nullptr);
    EXPECT_TRUE(rec.lastText().contains(QStringLiteral("없는표"))) << rec.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Charsets, CMySQLCharsetTest, ::testing::Values("euckr", "utf8mb4"));

TEST_F(CMySQLTest, HostileTextIsEscapedInBothCharsets) {
    // Quotes, backslashes, comment signs, line ends and wildcards that would end or change a
    // literal if left unescaped. The text with the NUL is given its length, 3 + 1 + 6 = 10,
    // because otherwise it would stop at the NUL. The name with 뷁 puts a quote right after a
    // two-byte character.
    const QStringList hostile = {
        QStringLiteral("'; DROP TABLE x; --"),
        QStringLiteral("\\'); DELETE FROM x; #"),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("\"double\" `tick`"),
        QStringLiteral("줄\n바꿈\r\n끝"),
        QString::fromUtf16(u"nul\0inside", 10),
        QStringLiteral("홍길동's 뷁'"),
        QStringLiteral("\x1a ctrl-z"),
        QStringLiteral("%_ wild"),
    };
    for (const char* charset : {"euckr", "utf8mb4"}) {
        auto c = connect(QLatin1String(charset));
        makeTable(*c);
        for (const QString& t : hostile) {
            c->query(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (v) VALUES (") + c->quote(t) +
                     QLatin1Char(')'));
            // One row per text shows that the statement stayed a single INSERT with the text
            // inside its literal.
            EXPECT_EQ(c->affected_rows(), 1) << charset << " " << t.toStdString();
        }
        MySqlRecordsetPtr rs =
            c->query(QStringLiteral("SELECT v FROM ") + table + QStringLiteral(" ORDER BY id"));
        ASSERT_NE(rs, nullptr);
        QStringList back;
        for (; !rs->eof(); rs->moveNext()) back << rs->field(0);
        // Equality with the originals also rules out text that was escaped twice or cut at the
        // NUL.
        EXPECT_EQ(back, hostile) << charset;
        // A counted part of the text: from_length counts bytes of the connection's encoding.
        EXPECT_EQ(c->escape_string(QStringLiteral("ab'cd"), 3), QStringLiteral("ab\\'"));
    }
    EXPECT_TRUE(rec.entries.empty()) << rec.lastText().toStdString();
}

// Texts the Korean code page drops whole (zero-width characters, tags): no bytes, no crash.
TEST_F(CMySQLTest, TextsWithoutCp949BytesTravelAsEmpty) {
    // Each text is non-empty as a QString but has no bytes left once converted for a euckr
    // connection.
    const QString dropped[] = {
        QString::fromUtf8("\xf3\xa0\xb9\xbb\xf3\xa0\xb9\xaa"),
        QString::fromUcs4(U"\u200B\u2060\uFE0F"),
        QString::fromUcs4(U"\U000E0041"),
    };
    auto c = connect(QStringLiteral("euckr"));
    makeTable(*c);
    for (const QString& t : dropped) {
        EXPECT_EQ(c->escape_string(t), QString());
        // The quotes remain around nothing, so the INSERT below is still valid SQL and stores an
        // empty text, not NULL.
        EXPECT_EQ(c->quote(t), QStringLiteral("''"));
        c->query(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (v) VALUES (") + c->quote(t) +
                 QLatin1Char(')'));
        EXPECT_EQ(c->affected_rows(), 1);
        EXPECT_EQ(c->query(t), nullptr);  // an empty statement is refused, not sent as garbage
    }
    MySqlRecordsetPtr rs =
        c->query(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE v = ''"));
    ASSERT_NE(rs, nullptr);
    // One row for each of the three dropped texts.
    EXPECT_EQ(rs->field(0), QStringLiteral("3"));
}

TEST_F(CMySQLTest, SeveralStatementsInOneTextAreRefused) {
    // Built directly, as connect() offers no way to pass a client flag.
    auto c = std::make_unique<cMySQL>();
    // Even when the caller asks for multi-statements.
    ASSERT_TRUE(c->real_connect(server.host, server.user, server.password, server.db, server.port, QString(),
                                CLIENT_MULTI_STATEMENTS));
    makeTable(*c);
    // With multi-statements off, the server parses the whole text as one statement and stops at
    // what follows the semicolon, hence the syntax error 1064. Neither half runs.
    EXPECT_EQ(c->query(QStringLiteral("SELECT 1; DROP TABLE ") + table), nullptr);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("Error 1064 ("))) << rec.lastText().toStdString();
    // The table is empty, but the query still gives a recordset, which proves the DROP did not
    // happen.
    EXPECT_NE(c->query(QStringLiteral("SELECT * FROM ") + table), nullptr);
}

TEST_F(CMySQLTest, DroppedConnectionReconnectsSilentlyOnce) {
    auto c = connect();
    makeTable(*c);
    // Noted before the kill, both to name the victim and to recognise the new connection
    // afterwards.
    const quint32 first = c->thread_id();
    auto killer = connect();
    killAndWait(*killer, first, server.port);

    // The connection died while idle, so the query has to notice, log in again and send the
    // statement anew, all without a box.
    MySqlRecordsetPtr rs = c->query(QStringLiteral("SELECT 40 + 2"));
    ASSERT_NE(rs, nullptr) << rec.lastText().toStdString();
    EXPECT_EQ(rs->field(0), QStringLiteral("42"));
    EXPECT_TRUE(rec.entries.empty()) << rec.lastText().toStdString();
    const quint32 second = c->thread_id();
    EXPECT_NE(second, first);
    // The reconnection reuses the stored account, and none of its properties may change on the
    // way.
    EXPECT_EQ(c->host(), server.host);
    EXPECT_EQ(c->port(), server.port);
    EXPECT_EQ(c->user(), server.user);
    EXPECT_EQ(c->db(), server.db);
    // The reconnection is a connection of the account like any other.
    EXPECT_EQ(configValue(QStringLiteral("LPID"), server.user), QString::number(second));
    // The killer logged in after c, so its id stood in LPID until the reconnection took that place
    // and moved it to LPID2. The id of the killed connection has dropped out.
    EXPECT_EQ(configValue(QStringLiteral("LPID2"), server.user), QString::number(killer->thread_id()));

    // Only once per statement: a server that drops every new connection gives up with a box.
    killAndWait(*killer, second, server.port);
    // The new password matters only at the next login, so it makes the coming reconnection fail.
    c->setPassword(QStringLiteral("not-the-password"));
    EXPECT_EQ(c->query(QStringLiteral("SELECT 1")), nullptr);
    // One box for the whole statement, and it carries the refused login (1045, access denied), not
    // the lost connection that led to it.
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("Error 1045 "))) << rec.lastText().toStdString();
}

TEST_F(CMySQLTest, ChangingStatementAfterIdleDropRunsOnceSilently) {
    auto c = connect();
    makeTable(*c);
    auto killer = connect();
    const quint32 first = c->thread_id();
    // The drop is complete before the INSERT is sent, so the server cannot have run any of it, and
    // sending it on a new connection cannot apply it twice.
    killAndWait(*killer, first, server.port);
    EXPECT_EQ(c->query(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (v) VALUES ('once')")),
              nullptr);
    EXPECT_EQ(c->affected_rows(), 1);
    EXPECT_TRUE(rec.entries.empty()) << rec.lastText().toStdString();
    // Counted through the other connection, so the result does not depend on the one that was
    // restored.
    MySqlRecordsetPtr rs = killer->query(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->field(0), QStringLiteral("1"));
    EXPECT_NE(c->thread_id(), first);
}

TEST_F(CMySQLTest, ConnectionLostDuringStatement) {
    {
        // Lives only in this block, so the table exists and its maker is disconnected before the
        // cases start.
        auto c = connect();
        makeTable(*c);
    }
    // kills is how many times the running statement loses its connection. SLEEP gives 0 when it
    // runs to its end, so 0 + 6 = 6 is the answer of an undisturbed run.
    struct Case {
        const char* sql;
        int kills;
        const char* result;  // nullptr: no recordset and a box
    } cases[] = {
        {"SELECT SLEEP(1) + 6", 1, "6"},                     // a read is repeated silently
        {"SELECT SLEEP(1) + 6", 2, nullptr},                 // but only once
        {"INSERT INTO %1 (v) SELECT SLEEP(1)", 1, nullptr},  // a change is not repeated
    };
    // Loaded before any thread starts; the killer threads only read it.
    const MySqlServerSettings account = loadMySqlServerSettings(kSection);
    for (const Case& k : cases) {
        rec.clear();
        auto c = connect();
        const QString sql = QString::fromLatin1(k.sql).replace(QStringLiteral("%1"), table);
        // The query below blocks this thread until the statement ends, so the kill has to come
        // from another one. The thread opens its own connection, as one connection cannot serve
        // both at once.
        std::thread killer([&] {
            cMySQL admin;
            // Logs in without boxes. If that fails, the thread ends and the join below still
            // returns.
            if (!admin.connectWith(account, true)) return;
            const QString mine = QString::number(admin.thread_id());
            // With two kills, the second round finds the repeated statement under its new id. The
            // old id cannot turn up again, since killAndWait returns only once it is gone.
            for (int n = 0; n < k.kills; ++n) {
                // The statement running SLEEP on another connection, once it runs.
                for (int i = 0; i < 400; ++i) {
                    // This search contains the text SLEEP(1) itself, so statements mentioning
                    // PROCESSLIST and the admin's own id are excluded; otherwise it could kill
                    // itself.
                    MySqlRecordsetPtr rs =
                        admin.query(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST "
                                                   "WHERE INFO LIKE '%SLEEP(1)%' "
                                                   "AND INFO NOT LIKE '%PROCESSLIST%' AND ID <> ") +
                                    mine);
                    if (rs && !rs->eof()) {
                        const quint32 id = rs->field(0).toUInt();
                        killAndWait(admin, id, server.port);
                        break;
                    }
                    // Up to 400 looks, 25 ms apart, allow about 10 seconds for the statement to
                    // appear, while each SLEEP(1) stays visible for about one second.
                    QThread::msleep(25);
                }
            }
        });
        MySqlRecordsetPtr rs = c->query(sql);
        // Joined before any ASSERT, because a failed one returns from the function, and destroying
        // a thread not yet joined would end the program.
        killer.join();
        if (k.result) {
            ASSERT_NE(rs, nullptr) << k.sql << " " << rec.lastText().toStdString();
            EXPECT_EQ(rs->field(0), QLatin1String(k.result));
            EXPECT_TRUE(rec.entries.empty()) << rec.lastText().toStdString();
        } else {
            EXPECT_EQ(rs, nullptr) << k.sql;
            ASSERT_EQ(rec.entries.size(), 1u) << k.sql;
            const QString text = rec.lastText();
            // Either number fits: 1927 when the server's notice of the kill still arrives, 2013
            // when the client only sees the connection break.
            EXPECT_TRUE(text.startsWith(QStringLiteral("Error 2013 (")) ||
                        text.startsWith(QStringLiteral("Error 1927 (")))
                << text.toStdString();
        }
        // The connection serves the next statement, and the change never ran twice.
        rs = c->query(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        ASSERT_NE(rs, nullptr) << rec.lastText().toStdString();
        // Zero in all three cases: the reads insert nothing, and the interrupted INSERT left no
        // row and was not sent again. The query itself also shows that the object recovers after a
        // failure.
        EXPECT_EQ(rs->field(0), QStringLiteral("0")) << k.sql;
    }
}

TEST_F(CMySQLTest, ThreadIdsRotateInConfigIni) {
    {
        // Starts from a file with a foreign section, to check at the end that writing the ids
        // leaves other entries alone.
        QFile f(folder.path(QStringLiteral("config.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Other]\r\nkeep=1\r\n");
    }
    auto c = connect();
    const quint32 first = c->thread_id();
    EXPECT_EQ(configValue(QStringLiteral("LPID"), server.user), QString::number(first));
    // There was no earlier connection, so no previous id exists yet.
    EXPECT_EQ(configValue(QStringLiteral("LPID2"), server.user), QString());

    // Empty arguments fall back to the values of the first login: the call succeeds, and the new
    // id appears under the same user below.
    ASSERT_TRUE(c->real_connect(QString(), QString(), QString(), QString(), server.port));
    const quint32 second = c->thread_id();
    EXPECT_NE(second, first);
    EXPECT_EQ(configValue(QStringLiteral("LPID"), server.user), QString::number(second));
    // Each login moves the former LPID to LPID2 before storing its own id.
    EXPECT_EQ(configValue(QStringLiteral("LPID2"), server.user), QString::number(first));
    EXPECT_EQ(configValue(QStringLiteral("Other"), QStringLiteral("keep")), QStringLiteral("1"));
}

TEST_F(CMySQLTest, PortIsRecordedOnlyWhenNotTheDefault) {
    cMySQL c;
    EXPECT_EQ(c.port(), 0);
    // Whether a server answers on 3306 does not matter, so the result is ignored. The last
    // argument suppresses the box, which the check on rec at the end relies on.
    c.real_connect(server.host, server.user, server.password, server.db, 3306, QString(), 0, true);
    EXPECT_EQ(c.port(), 0);
    ASSERT_TRUE(c.real_connect(server.host, server.user, server.password, server.db, server.port));
    EXPECT_EQ(c.port(), server.port);
    c.real_connect(server.host, server.user, server.password, server.db, 3306, QString(), 0, true);
    // The default port does not overwrite the one recorded before, so the property keeps
    // server.port and does not go back to 0.
    EXPECT_EQ(c.port(), server.port);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(CMySQLTest, ConnectFailuresShowTheAdviceWithoutTheAccount) {
    // closed selects a port without a listener. A wrong password reaches the server and ends with
    // the plain text; an unreachable server also brings the advice about the network.
    struct Case {
        QString password;
        bool closed;
        int number;
        QString tail;
    } cases[] = {
        {QStringLiteral("wrong-secret-pw"), false, 1045, kCannotConnect},
        {server.password, true, 2003, kCannotConnect + kAdvice},
    };
    for (const Case& k : cases) {
        rec.clear();
        cMySQL c;
        const int port = k.closed ? closedPort() : server.port;
        EXPECT_FALSE(c.real_connect(server.host, server.user, k.password, server.db, port));
        // The library gives 2002 for an unreachable server when it waits with a time-out.
        const int number = c.err_no() == 2002 && k.number == 2003 ? 2002 : k.number;
        EXPECT_EQ(c.err_no(), number);
        ASSERT_EQ(rec.entries.size(), 1u);
        const QString text = rec.lastText();
        EXPECT_EQ(rec.entries[0].title, programTitle());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Error ") + QString::number(number) + QLatin1Char(' ')))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(k.tail)) << text.toStdString();
        // The server's own message for 1045 names the user and host, so it must not reach the box
        // unchanged.
        for (const QString& secret : {server.host, server.user, k.password})
            EXPECT_FALSE(text.contains(secret)) << text.toStdString();
        EXPECT_FALSE(c.err_description().contains(k.password));
        EXPECT_EQ(c.password(), k.password);  // the properties keep the arguments

        rec.clear();
        // The same failing login with the quiet argument set: it still returns false but shows
        // nothing.
        cMySQL quiet;
        EXPECT_FALSE(
            quiet.real_connect(server.host, server.user, k.password, server.db, port, QString(), 0, true));
        EXPECT_TRUE(rec.entries.empty());
    }
}

TEST_F(CMySQLTest, StatementFailuresAreShownOrRaised) {
    auto c = connect();
    EXPECT_EQ(c->query(QStringLiteral("SELEC 1")), nullptr);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("Error 1064 (You have an error in your SQL syntax")))
        << rec.lastText().toStdString();
    EXPECT_TRUE(rec.lastText().endsWith(QLatin1Char(')')));

    // Unlike query(), these methods report by raising MySqlError, which carries the method's name
    // and the error number. The number is 0 for info(), where the server reported no error. The
    // cases share one connection, so each refusal must leave it usable for the next.
    struct Case {
        const char* source;
        std::function<void()> call;
        int number;
    } cases[] = {
        {"cMysql::real_query", [&] { c->real_query(QStringLiteral("SELEC 1")); }, 1064},
        {"cMysql::select_db", [&] { c->select_db(QStringLiteral("no_such_db")); }, 1049},
        {"cMysql::info",
         [&] {
             c->query(QStringLiteral("SELECT 1"));
             c->info();  // a SELECT leaves no information line
         },
         0},
    };
    for (const Case& k : cases) {
        try {
            k.call();
            ADD_FAILURE() << k.source << " raised nothing";
        } catch (const MySqlError& e) {
            EXPECT_EQ(e.source(), QLatin1String(k.source));
            EXPECT_EQ(e.number(), k.number) << k.source;
        }
    }
    EXPECT_EQ(c->db(), QStringLiteral("no_such_db"));  // stored also when refused
    // Still only the box of the first query: what is raised is not shown as well.
    EXPECT_EQ(rec.entries.size(), 1u);
}

TEST_F(CMySQLTest, RealQueryRunsTheCountedBytes) {
    // The count is in bytes: 8 up to the opening quote, 4 for the two Hangul, 1 for the closing
    // quote, 6 for " AS k," and 7 for " 2 AS n" make 26. Sent whole, the statement would fail on
    // the unknown table.
    auto c = connect();
    // 26 bytes in the Korean code page: the statement without its FROM.
    MySqlRecordsetPtr rs = c->real_query(QStringLiteral("SELECT '가나' AS k, 2 AS n FROM no_such_table"), 26);
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->fieldNames(), QStringList({QStringLiteral("k"), QStringLiteral("n")}));
    EXPECT_EQ(rs->field(QStringLiteral("k")), QStringLiteral("가나"));
    makeTable(*c);
    EXPECT_EQ(
        c->real_query(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (v) VALUES ('x'), ('y')")),
        nullptr);
    // The server supplies this line for an INSERT with several rows.
    EXPECT_EQ(c->info(), QStringLiteral("Records: 2  Duplicates: 0  Warnings: 0"));
}

TEST_F(CMySQLTest, ListsAndServerInformation) {
    auto c = connect();
    makeTable(*c, QStringLiteral("품명 VARCHAR(30), qty INT"));
    MySqlRecordsetPtr fields = c->list_fields(table);
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->fieldNames(),
              QStringList({QStringLiteral("id"), QStringLiteral("품명"), QStringLiteral("qty")}));
    // Only the columns are described; the recordset has names but no rows.
    EXPECT_EQ(fields->recordCount(), 0);
    EXPECT_TRUE(fields->eof());

    // Collects the first column from the start, wherever the cursor stands; an empty recordset
    // gives an empty list.
    auto column = [](const MySqlRecordsetPtr& rs) {
        QStringList l;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) l << rs->field(0);
        return l;
    };
    MySqlRecordsetPtr tables = c->list_tables(table);
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(column(tables), QStringList(table));
    MySqlRecordsetPtr dbs = c->list_dbs(server.db);
    ASSERT_NE(dbs, nullptr);
    EXPECT_EQ(column(dbs), QStringList(server.db));
    MySqlRecordsetPtr procs = c->list_processes();
    ASSERT_NE(procs, nullptr);
    EXPECT_GE(procs->fieldIndex(QStringLiteral("Id")), 0);
    // The asking connection is itself in the list, with its id in the first column.
    EXPECT_TRUE(column(procs).contains(QString::number(c->thread_id())));

    EXPECT_TRUE(c->get_server_info().contains(QStringLiteral("MariaDB")));
    EXPECT_FALSE(c->get_client_info().isEmpty());
    EXPECT_EQ(c->get_proto_info(), QStringLiteral("10"));
    EXPECT_TRUE(c->stat().startsWith(QStringLiteral("Uptime:")));
    EXPECT_NO_THROW(c->ping());

    auto killer = connect();
    const quint32 id = c->thread_id();
    // The server has to be done with the connection first, or the ping might still be answered.
    killAndWait(*killer, id, server.port);
    try {
        // ping() reports the loss where query() would reconnect silently.
        c->ping();
        ADD_FAILURE() << "ping of a dropped connection raised nothing";
    } catch (const MySqlError& e) {
        EXPECT_EQ(e.source(), QStringLiteral("cMysql::ping"));
        // Only a non-zero number is required, as the exact code depends on how the client notices
        // the loss.
        EXPECT_NE(e.number(), 0);
    }
}

TEST_F(CMySQLTest, TlsChecksTheServerCertificate) {
    const QString ca = env("ZORIM_TEST_MYSQL_CA");
    ASSERT_FALSE(ca.isEmpty()) << "ZORIM_TEST_MYSQL_CA is not set: the test server has no certificate";
    MySqlServerSettings s = loadMySqlServerSettings(kSection);
    s.options.tls = true;
    s.options.tlsVerify = true;
    s.options.tlsCa = ca;
    // Saved and loaded again before connecting, so the TLS options must survive the settings store
    // too.
    saveMySqlServerSettings(kSection, s);

    cMySQL c;
    ASSERT_TRUE(c.connectWith(loadMySqlServerSettings(kSection))) << rec.lastText().toStdString();
    MySqlRecordsetPtr rs = c.query(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'"));
    ASSERT_NE(rs, nullptr);
    // The second column of this status row is the cipher in use; it is empty on an unencrypted
    // connection.
    EXPECT_FALSE(rs->field(1).isEmpty());

    // Without its CA the certificate is checked against the system's CAs and refused.
    s.options.tlsCa.clear();
    cMySQL refused;
    // Takes the changed settings directly, leaving the stored ones as they are, and asks for no
    // box.
    EXPECT_FALSE(refused.connectWith(s, true));
    EXPECT_NE(refused.err_no(), 0);
}

}  // namespace
