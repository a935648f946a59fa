// The copy of the books an upgrade keeps is on the disk before it is renamed complete: its files
// and its folder synced, then the copies' folder once it bears its final name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/FolderSync.h"
#include "db/Connection.h"
#include "db/OldVersionCopy.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

TEST(OldVersionCopy, TheCopyIsSyncedBeforeItsRenameAndItsFolderAfter) {
    TestFolder folder;
    RecordingPresenter rec;
    const QString books = folder.path(QStringLiteral("dbMain.db"));
    {
        Connection db;
        db.open(books, Connection::Mode::Create);
        db.exec(QStringLiteral("CREATE TABLE t (a)"));
    }
    const QDir base(oldVersionCopyFolder(books));
    // each path synced with the copies the copies' folder holds then
    QStringList synced;
    setFolderSyncHookForTests([&](const QString& path, bool ok) {
        synced << QFileInfo(path).fileName().section(QLatin1Char('.'), -1) + QLatin1Char(':') +
                      base.entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(QLatin1Char(',')) +
                      (ok ? QString() : QStringLiteral(" (failed)"));
    });
    ASSERT_TRUE(autoCopyOldVerDB(books, 60));
    setFolderSyncHookForTests({});
    const QStringList copies = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(copies.size(), 1);
    const QString part = copies.first() + QStringLiteral(".part");
    // the books and the version file, the unfinished folder, then the copies' folder
    EXPECT_EQ(synced,
              (QStringList{QStringLiteral("db:") + part, QStringLiteral("txt:") + part,
                           QStringLiteral("part:") + part, QStringLiteral("OldDB:") + copies.first()}));
}

}  // namespace
