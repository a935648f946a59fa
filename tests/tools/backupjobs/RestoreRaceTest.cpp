// PCs starting the business program while a restore runs, a PC holding the database when the
// restore comes to its swap, and a PC whose database file was replaced under it: no PC opens the
// database during a restore, a restore never swaps a file a PC holds, and a PC never writes into
// a file that was moved aside.
#include <filesystem>

#include "BackupFixture.h"
#include "RestorePc.h"
#include "db/RestoreMark.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

QString oneLine(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); }

struct RestoreRaceTest : BackupFixture {
    QString zip;

    void SetUp() override {
        BackupFixture::SetUp();
        withMasterRows(places.dbPath);
        const QString made = folder.path(QStringLiteral("made.db"));
        makeDatabase(made, QStringLiteral("new"));
        withMasterRows(made);
        zip = folder.path(QStringLiteral("new.zip"));
        QString error;
        ASSERT_TRUE(packFile(made, archivedDatabaseName(), zip, error)) << error.toStdString();
    }
};

TEST_F(RestoreRaceTest, APcStartingWhileTheFileIsUnpackedOrBeforeTheSwapDoesNotOpenIt) {
    // steps: 1 unpacked, 4 no PC holds the database (the swap comes next)
    for (int during : {1, 4}) {
        SCOPED_TRACE(during);
        QStringList seen;
        RestoreOptions o;
        o.afterStep = [&](int n) {
            if (n != during) return;
            Pc pc(places.dbPath, QStringLiteral("1"));
            seen = pc.step();
            if (seen.value(seen.size() - 1) == QLatin1String("CONNECTED")) seen << pc.step();
        };
        const RestoreResult r = restoreDatabase(zip, places.dbPath, o);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(seen,
                  QStringList({QStringLiteral("MSG ") + restoreRunningText(), QStringLiteral("REFUSED")}));
        EXPECT_EQ(marker(places.dbPath), QStringLiteral("new"));
        // once the restore has ended, a PC opens the restored file and saves into it
        Pc after(places.dbPath, QStringLiteral("1"));
        EXPECT_EQ(after.step(), QStringList{QStringLiteral("CONNECTED")});
        const QStringList saved = after.step();
        ASSERT_EQ(saved.size(), 1);
        ASSERT_TRUE(saved[0].startsWith(QLatin1String("SAVED "))) << saved[0].toStdString();
        EXPECT_EQ(salesLines(places.dbPath, saved[0].mid(6)), 1);
    }
}

TEST_F(RestoreRaceTest, ARestoreDoesNotSwapTheFileUnderAPcThatHoldsIt) {
    // the PC got past its look for the mark before the restore took it
    Pc pc(places.dbPath, QStringLiteral("hold"));
    ASSERT_EQ(pc.step(), QStringList{QStringLiteral("CONNECTED")});
    const QStringList first = pc.save();
    ASSERT_EQ(first.size(), 1);
    ASSERT_TRUE(first[0].startsWith(QLatin1String("SAVED "))) << first[0].toStdString();

    const RestoreResult r = restoreDatabase(zip, places.dbPath);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(
        r.error.contains(QStringLiteral("다른 PC가 데이터베이스를 사용하고 있어 복원하지 않았습니다")))
        << r.error.toStdString();
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("old"));
    EXPECT_EQ(leftovers(), QStringList());  // neither the unpacked file nor a dated copy stays

    // the PC goes on saving into the file in use
    const QStringList second = pc.save();
    ASSERT_EQ(second.size(), 1);
    ASSERT_TRUE(second[0].startsWith(QLatin1String("SAVED "))) << second[0].toStdString();
    EXPECT_EQ(salesLines(places.dbPath), 2);
}

TEST_F(RestoreRaceTest, APcWhoseFileWasReplacedUnderItSaysSoAndWritesNothing) {
    Pc pc(places.dbPath, QStringLiteral("hold"));
    ASSERT_EQ(pc.step(), QStringList{QStringLiteral("CONNECTED")});
    ASSERT_TRUE(pc.save().value(0).startsWith(QLatin1String("SAVED ")));

    // another file put in its place as a copy by hand (or an older restore) does it
    const QString other = folder.path(QStringLiteral("other.db"));
    makeDatabase(other, QStringLiteral("other"));
    withMasterRows(other);
    std::error_code ec;
    std::filesystem::rename(other.toStdString(), places.dbPath.toStdString(), ec);
    ASSERT_FALSE(ec) << ec.message();

    const QString notice = oneLine(databaseReplacedText());
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        const QStringList seen = pc.save();
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_TRUE(seen.last().startsWith(QLatin1String("FAIL "))) << seen.join('|').toStdString();
        EXPECT_TRUE(seen.join('|').contains(notice)) << seen.join('|').toStdString();
        EXPECT_FALSE(seen.join('|').contains(QLatin1String("1032"))) << seen.join('|').toStdString();
        EXPECT_FALSE(seen.join('|').contains(QLatin1String("readonly"))) << seen.join('|').toStdString();
    }
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("other"));
    EXPECT_EQ(salesLines(places.dbPath), 0);
}

}  // namespace
