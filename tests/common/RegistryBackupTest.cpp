/*
 * Saves settings, backs them up at a fixed time and reads the resulting files back, to pin down
 * when a backup is written, what it holds and how many are kept. The fixture supplies a test
 * folder and records messages shown to the user. Its backup helper passes the time in, which makes
 * file names predictable. The closing test covers the number taken from a file name and the list
 * of program names handed back to the caller.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "common/Settings.h"
#include "common/SettingsBackup.h"
#include "common/TextEscape.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
QString regText(const char16_t* s) { return QString::fromUtf16(s); }

struct BackupFixture : ::testing::Test {
    TestFolder tf;
    RecordingPresenter rec;
    QString self;
    void SetUp() override { self = appState().regAppName; }
    // Sorted by name. The stamps have a fixed width, so name order is also time order and first()
    // is the oldest backup.
    QStringList files() const {
        return QDir(regBackupFolder()).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name);
    }
    QString backup(const QDateTime& at) {
        QString list;
        regBackUP(list, false, at);
        return list;
    }
    QString firstLineOf(const QString& name) {
        QString text;
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. After a failed read the text comes back as it was left.
        EXPECT_TRUE(readRegBackup(QDir(regBackupFolder()).filePath(name), text));
        return text;
    }
};

TEST_F(BackupFixture, WritesOnlyOnChangeAndKeepsFive) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("DB경로"), QStringLiteral("/data"));
    const QDateTime t0(QDate(2024, 12, 31), QTime(23, 59));
    const QString list = backup(t0);
    // An empty list comes back filled with the program names, this program's own first.
    EXPECT_EQ(list, self + QLatin1Char(';') + self + regText(u"_PritSetUp;Zorim공통;ZorimSMS"));
    EXPECT_EQ(files(), QStringList{regText(u"환경설정_20241231_2359.mdb")});
    // In the decoded text "&" starts a program, "#" starts a section, and each setting is a name,
    // a tab and its value.
    EXPECT_EQ(firstLineOf(files().first()),
              regText(u"\r\n&\t") + self + regText(u"\r\n#\tConfig\r\nDB경로\t/data"));

    backup(t0.addSecs(60));  // nothing changed
    saveSetting(QStringLiteral("Config"), QStringLiteral("DB경로"), QStringLiteral("/DATA"));
    backup(t0.addSecs(120));  // letter case only
    EXPECT_EQ(files().size(), 1);

    // Adds backups for 1 to 6 January 2025. With the one of 31 December that makes seven, so the
    // two oldest go and 2 January is the first one left.
    for (int i = 1; i <= 6; ++i) {
        saveSetting(QStringLiteral("Config"), QStringLiteral("n"), QString::number(i));
        backup(t0.addDays(i));
    }
    const QStringList left = files();
    ASSERT_EQ(left.size(), 5);
    // The oldest went first: 2024-12-31 counts before the dates of 2025.
    EXPECT_EQ(left.first(), regText(u"환경설정_20250102_2359.mdb"));
    EXPECT_TRUE(firstLineOf(left.last()).endsWith(QStringLiteral("n\t6")));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(BackupFixture, SameMinuteAppendsASecondLine) {
    const QDateTime t(QDate(2024, 5, 1), QTime(9, 30));
    saveSetting(QStringLiteral("Config"), QStringLiteral("a"), QStringLiteral("1"));
    backup(t);
    saveSetting(QStringLiteral("Config"), QStringLiteral("a"), QStringLiteral("2"));
    backup(t);
    ASSERT_EQ(files().size(), 1);
    QFile f(QDir(regBackupFolder()).filePath(files().first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The backup text has line breaks of its own, but they are stored encoded. The raw file
    // therefore shows one break per backup, two here.
    EXPECT_EQ(f.readAll().count("\r\n"), 2);
    // Reading returns the earlier of the two lines, the one with value 1.
    EXPECT_TRUE(firstLineOf(files().first()).endsWith(QStringLiteral("a\t1")));
}

TEST_F(BackupFixture, LeavesOutSecretsAndUnnamedSharedSections) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("DbPassword"), QStringLiteral("s3cret"));
    saveSetting(QStringLiteral("Config"), regText(u"비밀번호저장"), QStringLiteral("x1"));
    saveSetting(QStringLiteral("ETax"), QStringLiteral("AccessToken"), QStringLiteral("tok"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("Font"), QStringLiteral("9"));
    saveSetting(regText(u"메인배경"), regText(u"배경색상"), QStringLiteral("255"), sharedAppName());
    // Sits under the same shared program name as the background colour above, but its section is
    // not one the backup includes.
    saveSetting(QStringLiteral("OtherProgram"), QStringLiteral("k"), QStringLiteral("hidden"),
                sharedAppName());
    saveSetting(QStringLiteral("Send"), QStringLiteral("Port"), QStringLiteral("7"),
                QStringLiteral("ZorimSMS"));
    backup(QDateTime(QDate(2024, 5, 1), QTime(9, 30)));
    const QString text = firstLineOf(files().first());
    EXPECT_TRUE(text.contains(QStringLiteral("Font\t9")));
    EXPECT_TRUE(text.contains(regText(u"&\tZorim공통\r\n#\t메인배경\r\n배경색상\t255")));
    EXPECT_TRUE(text.contains(QStringLiteral("&\tZorimSMS\r\n#\tSend\r\nPort\t7")));
    // Section and key names are searched for as well as values: a left-out setting must not leave
    // even its name behind.
    for (const char* secret : {"s3cret", "x1", "tok", "hidden", "OtherProgram", "Password"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(secret))) << secret;
}

TEST_F(BackupFixture, NothingWithoutSettingsAndUnreadableBackupIsReplaced) {
    backup(QDateTime(QDate(2024, 5, 1), QTime(9, 30)));
    EXPECT_TRUE(files().isEmpty());

    // The backup above wrote nothing, so the folder may not exist yet.
    QDir().mkpath(regBackupFolder());
    QFile bad(QDir(regBackupFolder()).filePath(regText(u"환경설정_20240101_0000.mdb")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // "*" is not a base64 symbol, so the previous backup cannot be decoded for comparison. The new
    // one must still be written, with one message recorded.
    bad.write("not*base64\r\n");
    bad.close();
    saveSetting(QStringLiteral("Config"), QStringLiteral("a"), QStringLiteral("1"));
    backup(QDateTime(QDate(2024, 5, 1), QTime(9, 31)));
    // The unreadable file stays beside the new one.
    EXPECT_EQ(files().size(), 2);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.lastText().endsWith(QStringLiteral("in procedure RegBackUP of Module modRegedit")));
}

// The stamp is the date and time read as one number: 2010-03-29 14:30 gives 201003291430, which
// needs 64 bits. A name without a stamp gives 0 and so sorts before dated ones.
TEST(SettingsBackup, StampsAndCallerLists) {
    struct Case {
        QString name;
        qint64 stamp;
    } cases[] = {
        {regText(u"환경설정_20100329_1430.mdb"), 201003291430LL},
        {regText(u"환경설정_20241231_2359.mdb"), 202412312359LL},
        {regText(u"환경설정.mdb"), 0},
        {QString(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(getRegBackupStamp(c.name), c.stamp);
    EXPECT_LT(getRegBackupStamp(regText(u"환경설정_20241231_2359.mdb")),
              getRegBackupStamp(regText(u"환경설정_20250101_0000.mdb")));

    TestFolder tf;
    appState().options.loginManagerAppName.set(QStringLiteral("LM"));
    appState().options.connectionManagerAppName.set(QStringLiteral("CM"));
    // The marker asks for the login and connection manager names, which then stand before this
    // program's own.
    QString list = QStringLiteral("{CS}");
    regBackUP(list, false);
    const QString self = appState().regAppName;
    EXPECT_EQ(list, QStringLiteral("LM;CM;") + self + QLatin1Char(';') + self +
                        regText(u"_PritSetUp;Zorim공통;ZorimSMS"));
    QString untouched = QStringLiteral("X");
    // With true as the second argument the caller's list is left alone.
    regBackUP(untouched, true);
    EXPECT_EQ(untouched, QStringLiteral("X"));
}
}  // namespace
