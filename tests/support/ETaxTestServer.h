/*
 * Gives a test a database of its own and points the saved e-tax settings and the stored password
 * at it. create() comes first: it opens admin, builds the tables and saves the settings, and
 * member(), scalar() and useRowsOnlyAccount() all work through admin. Switching to the restricted
 * account changes the client's credentials only, so admin can still set up and read rows. The
 * destructor uses admin once more to drop what was made.
 */
#pragma once
// The maker's e-tax service stood in for by a database of its own on the MariaDB test server
// (scripts/mariadb-test-server.sh): bill_zorim and bill_publish in the service's shape, the
// client's settings pointing there with TLS and the test CA, the password in a memory store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "db/CMySQL.h"
#include "etax/ETaxServer.h"
#include "platform/SecretStore.h"

class ETaxTestServer {
public:
    MemorySecretStore secrets;
    ETaxServerSettings settings;
    std::unique_ptr<cMySQL> admin;  // the test account on the service database, outside the client
    QString database;

    static QString env(const char* name) { return qEnvironmentVariable(name); }
    static bool available() {
        // toInt() gives 0 for an unset or non-numeric port, so either counts as no server.
        return !env("ZORIM_TEST_MYSQL_HOST").isEmpty() && env("ZORIM_TEST_MYSQL_PORT").toInt() > 0;
    }
    static const char* missing() {
        return "ZORIM_TEST_MYSQL_HOST/_PORT are not set: run the tests through scripts/test.sh, which starts "
               "the MariaDB test server (scripts/mariadb-test-server.sh)";
    }

    // The installed store is this object's own member, so the object must outlive every use of the
    // store.
    ETaxTestServer() { setSecretStore(&secrets); }
    ~ETaxTestServer() {
        // admin stays null when create() was never called, and then there is nothing to drop.
        if (admin) {
            if (!rowsUser.isEmpty())
                admin->query(QStringLiteral("DROP USER IF EXISTS '") + rowsUser +
                             QStringLiteral("'@'127.0.0.1'"));
            admin->query(QStringLiteral("DROP DATABASE IF EXISTS `") + database + QLatin1Char('`'));
        }
        // Members are destroyed after this body, so the pointer is withdrawn while secrets still
        // exists.
        setSecretStore(nullptr);
    }

    // Empty until useRowsOnlyAccount() runs, which tells the destructor whether there is an
    // account to drop.
    QString rowsUser;
    // The client's account becomes one with row rights on the two tables only.
    void useRowsOnlyAccount() {
        rowsUser = QStringLiteral("etax_rows_%1").arg(getpid());
        const QString pwd = QStringLiteral("rows-%1-pw").arg(getpid());
        // Process ids come round again, and an account left under this name would make CREATE USER
        // fail.
        admin->query(QStringLiteral("DROP USER IF EXISTS '") + rowsUser + QStringLiteral("'@'127.0.0.1'"));
        admin->real_query(QStringLiteral("CREATE USER '") + rowsUser +
                          QStringLiteral("'@'127.0.0.1' IDENTIFIED BY '") + pwd + QLatin1Char('\''));
        for (const char* t : {"bill_zorim", "bill_publish"})
            admin->real_query(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON `") + database +
                              QStringLiteral("`.") + QLatin1String(t) + QStringLiteral(" TO '") + rowsUser +
                              QStringLiteral("'@'127.0.0.1'"));
        settings.user = rowsUser;
        // The user name travels in the settings and the password in the store, so both are
        // replaced together; one alone would leave a pair that cannot log in.
        saveETaxServerSettings(settings);
        secrets.write(etaxPasswordKey(), pwd);
    }

    // The database of this test with the service's two tables; the client's settings saved.
    // port: another server than the TLS one (0: ZORIM_TEST_MYSQL_PORT).
    void create(int port = 0) {
        // current_test_info() is null outside a running test, so create() belongs in a test body
        // or its SetUp. The cut at 30 keeps the database name under MySQL's 64 characters: 5 for
        // the prefix, 30, an underscore and the process id.
        const QString test =
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()).left(30);
        database = QStringLiteral("etax_%1_%2").arg(test).arg(getpid());
        MySqlServerSettings s;
        s.host = env("ZORIM_TEST_MYSQL_HOST");
        s.port = port > 0 ? port : env("ZORIM_TEST_MYSQL_PORT").toInt();
        s.user = env("ZORIM_TEST_MYSQL_USER");
        s.password = env("ZORIM_TEST_MYSQL_PASSWORD");
        s.db = env("ZORIM_TEST_MYSQL_DB");
        admin = std::make_unique<cMySQL>();
        // A failed assertion returns from create() alone; the calling test goes on, with no
        // settings saved, unless it checks for the fatal failure.
        ASSERT_TRUE(admin->connectWith(s, true)) << admin->err_description().toStdString();
        admin->query(QStringLiteral("DROP DATABASE IF EXISTS `") + database + QLatin1Char('`'));
        admin->query(QStringLiteral("CREATE DATABASE `") + database +
                     QStringLiteral("` CHARACTER SET utf8mb4"));
        // The statements below, and those of member(), name their tables without a database and
        // rely on this selection.
        admin->select_db(database);
        admin->real_query(QStringLiteral(
            "CREATE TABLE bill_zorim (companyNum VARCHAR(20) PRIMARY KEY, companyName VARCHAR(100),"
            " chiefName VARCHAR(50), companyAddr VARCHAR(200), opt_1 VARCHAR(50), opt_2 VARCHAR(50),"
            " limitdate VARCHAR(10), leftpoint INT NOT NULL DEFAULT 0, pwd VARCHAR(50), joindate DATE,"
            " lastbilldate VARCHAR(10) NULL, send_mail VARCHAR(100), companytel VARCHAR(30))"));
        QString lines;
        // One arg(k) fills every %1, so k = 2 adds month_2, day_2 and on to billPrice_2: eight
        // columns a round, 24 in all.
        for (int k = 1; k <= 3; ++k)
            lines +=
                QStringLiteral(
                    ", month_%1 VARCHAR(2), day_%1 VARCHAR(2), item_%1 VARCHAR(50), standard_%1 VARCHAR(50),"
                    " cnt_%1 VARCHAR(20), unitPrice_%1 VARCHAR(20), offerPrice_%1 VARCHAR(20),"
                    " billPrice_%1 VARCHAR(20)")
                    .arg(k);
        admin->real_query(
            QStringLiteral("CREATE TABLE bill_publish (idx INT AUTO_INCREMENT PRIMARY KEY, from_companynum "
                           "VARCHAR(20), volume VARCHAR(10), pageName VARCHAR(10), serialNum VARCHAR(10),"
                           " companyNum VARCHAR(20), companyName VARCHAR(100), chiefName VARCHAR(50),"
                           " companyAddr VARCHAR(200), opt_1 VARCHAR(50), opt_2 VARCHAR(50), year VARCHAR(4),"
                           " month VARCHAR(2), day VARCHAR(2), blankNum VARCHAR(2), offerPrice VARCHAR(20),"
                           " billPrice VARCHAR(20)") +
            lines +
            QStringLiteral(", totalPrice VARCHAR(20), irecved INT, receive_mail VARCHAR(100),"
                           " admission INT NOT NULL DEFAULT 1)"));
        settings.host = s.host;
        settings.port = s.port;
        settings.user = s.user;
        settings.database = database;
        settings.tlsCa = env("ZORIM_TEST_MYSQL_CA");
        settings.allowPlainPassword = false;
        saveETaxServerSettings(settings);
        secrets.write(etaxPasswordKey(), s.password);
    }
    // Answers the first column of the first row; an empty string also stands for a null recordset
    // or no row.
    QString scalar(const QString& sql) {
        MySqlRecordsetPtr rs = admin->real_query(sql);
        return rs && !rs->eof() ? rs->field(0) : QString();
    }
    // The statement has no quotation marks around %1 and %3, because quote() has to supply them
    // along with the escaping.
    void member(const QString& regNo, int points, const QString& pwd = QStringLiteral("pw")) {
        admin->real_query(
            QStringLiteral("INSERT INTO bill_zorim (companyNum, companyName, leftpoint, pwd, joindate)"
                           " VALUES (%1, '본점', %2, %3, CURDATE())")
                .arg(admin->quote(regNo))
                .arg(points)
                .arg(admin->quote(pwd)));
    }
};
