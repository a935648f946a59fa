// The backup's archive and the restore's books are renamed into place and the folder synced to the
// disk right after, while the new file is there (a power cut then cannot take the rename back); a
// restore refused at that rename leaves the books and no dated copy of them.
#include "BackupFixture.h"
#include "db/FolderSync.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

struct DurableRename : BackupFixture {
    QStringList synced;  // each folder synced, with what the test looks for there then
    std::function<QString(const QString& folder)> look;
    void SetUp() override {
        BackupFixture::SetUp();
        setFolderSyncHookForTests([this](const QString& folder, bool ok) {
            synced << QDir(folder).dirName() + QLatin1Char(':') + (look ? look(folder) : QString()) +
                          (ok ? QString() : QStringLiteral(" (failed)"));
        });
    }
    void TearDown() override { setFolderSyncHookForTests({}); }
};

TEST_F(DurableRename, TheBackupsArchiveIsSyncedToItsFolderOnceInPlace) {
    look = [](const QString& folder) {
        return QDir(folder).entryList({QStringLiteral("*.zip")}, QDir::Files).join(QLatin1Char(','));
    };
    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_EQ(synced, QStringList{QDir(places.backupFolder).dirName() + QLatin1Char(':') +
                                  QFileInfo(b.archive).fileName()});
}

TEST_F(DurableRename, TheRestoredBooksAreSyncedToTheirFolderOnceInPlace) {
    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    makeDatabase(places.dbPath, QStringLiteral("changed"));
    synced.clear();
    look = [this](const QString&) { return marker(places.dbPath); };
    const RestoreResult r = restoreDatabase(b.archive, places.dbPath);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(synced, QStringList{QDir(appState().dbFolder).dirName() + QStringLiteral(":old")});
}

TEST_F(DurableRename, ARestoreRefusedAtItsRenameLeavesTheBooksAndNoDatedCopy) {
    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    makeDatabase(places.dbPath, QStringLiteral("changed"));
    const QByteArray before = bytes(places.dbPath);
    synced.clear();
    RestoreOptions o;
    // the new file gone right before the rename: the rename fails
    o.afterStep = [this](int step) {
        if (step == 4) QFile::remove(restoringFile(places.dbPath));
    };
    for (int i = 0; i < 2; ++i) {
        const RestoreResult r = restoreDatabase(b.archive, places.dbPath, o);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("새 데이터베이스로 바꿀 수 없습니다")))
            << r.error.toStdString();
        EXPECT_EQ(r.keptCopy, QString());
    }
    EXPECT_EQ(bytes(places.dbPath), before);
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(synced, QStringList());
}

}  // namespace
