// The backup's archive and the restore's books are renamed into place and the folder synced to the
// disk right after, while the new file is there (a power cut then cannot take the rename back), the
// restored books and their dated copy synced before; a restore refused at that rename leaves the
// books and no dated copy of them.
#include "BackupFixture.h"
#include "common/FolderSync.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

struct DurableRename : BackupFixture {
    QStringList synced;  // each folder synced, with what the test looks for there then
    std::function<QString(const QString& folder)> look;
    void SetUp() override {
        BackupFixture::SetUp();
        setFolderSyncHookForTests([this](const QString& folder, bool ok) {
            synced << QFileInfo(folder).fileName() + QLatin1Char(':') + (look ? look(folder) : QString()) +
                          (ok ? QString() : QStringLiteral(" (failed)"));
        });
    }
    void TearDown() override { setFolderSyncHookForTests({}); }
    // the books' marker, and the dated copies beside them
    std::function<QString(const QString&)> booksAndCopies = [this](const QString&) {
        return marker(places.dbPath) + QLatin1Char(' ') +
               QString::number(QDir(appState().dbFolder).entryList({QStringLiteral("*.bak")}).size());
    };
};

TEST_F(DurableRename, AnArchivePackedIsSyncedToItsFolderOnceWhole) {
    look = [](const QString& folder) {
        return QDir(folder).entryList({QStringLiteral("*.zip")}, QDir::Files).join(QLatin1Char(','));
    };
    QDir().mkpath(folder.path(QStringLiteral("out")));
    QString error;
    ASSERT_TRUE(
        packFile(places.dbPath, archivedDatabaseName(), folder.path(QStringLiteral("out/a.zip")), error));
    EXPECT_EQ(synced, QStringList{QStringLiteral("out:a.zip")});
}

// (the archive packed under its unfinished name first, then renamed to its own)
TEST_F(DurableRename, TheBackupsArchiveIsSyncedToItsFolderOnceInPlace) {
    look = [](const QString& folder) {
        return QDir(folder)
            .entryList({QStringLiteral("*.zip"), QStringLiteral("*.zip.part")}, QDir::Files)
            .join(QLatin1Char(','));
    };
    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    const QString at = QDir(places.backupFolder).dirName() + QLatin1Char(':');
    const QString name = QFileInfo(b.archive).fileName();
    EXPECT_EQ(synced, (QStringList{at + name + QStringLiteral(".part"), at + name}));
}

TEST_F(DurableRename, TheRestoredBooksAreSyncedToTheirFolderOnceInPlace) {
    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    makeDatabase(places.dbPath, QStringLiteral("changed"));
    synced.clear();
    look = booksAndCopies;
    const RestoreResult r = restoreDatabase(b.archive, places.dbPath);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // the dated copy kept, the new books on the disk, then in place
    const QString data = QDir(appState().dbFolder).dirName();
    EXPECT_EQ(synced,
              (QStringList{data + QStringLiteral(":changed 1"),
                           QFileInfo(restoringFile(places.dbPath)).fileName() + QStringLiteral(":changed 1"),
                           data + QStringLiteral(":old 1")}));
}

TEST_F(DurableRename, ARestoreRefusedAtItsRenameLeavesTheBooksAndNoDatedCopy) {
    const BackupResult b = backupDatabase(places.dbPath, places.backupFolder);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    makeDatabase(places.dbPath, QStringLiteral("changed"));
    const QByteArray before = bytes(places.dbPath);
    synced.clear();
    look = booksAndCopies;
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
    // each round's dated copy kept before the rename, and nothing after it
    const QString data = QDir(appState().dbFolder).dirName();
    EXPECT_EQ(synced,
              (QStringList{data + QStringLiteral(":changed 1"), data + QStringLiteral(":changed 1")}));
}

}  // namespace
