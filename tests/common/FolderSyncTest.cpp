// The folder sync after a rename: a real folder syncs; a missing one and a file are refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/FolderSync.h"
#include "support/TempDir.h"

namespace {

TEST(FolderSync, AFolderSyncsAndWhatIsNoFolderDoesNot) {
    TestFolder f;
    QDir().mkpath(f.path(QStringLiteral("data")));
    {
        QFile file(f.path(QStringLiteral("data/books.db")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList seen;
    setFolderSyncHookForTests([&seen, &f](const QString& folder, bool ok) {
        seen << QDir(f.path()).relativeFilePath(folder) +
                    (ok ? QStringLiteral(" synced") : QStringLiteral(" not"));
    });
    EXPECT_TRUE(syncFolder(f.path(QStringLiteral("data"))));
    EXPECT_TRUE(syncFolderOf(f.path(QStringLiteral("data/books.db"))));
    EXPECT_FALSE(syncFolder(f.path(QStringLiteral("missing"))));
    EXPECT_FALSE(syncFolder(f.path(QStringLiteral("data/books.db"))));
    setFolderSyncHookForTests({});
    EXPECT_EQ(seen, (QStringList{QStringLiteral("data synced"), QStringLiteral("data synced"),
                                 QStringLiteral("missing not"), QStringLiteral("data/books.db not")}));
}

}  // namespace
