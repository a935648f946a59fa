// A data folder two OS accounts share: the books one account restores keep the mode and group of
// the books they replace, and the folder of the restore mark and the PCs' lock files lets every
// account that may write the books make its files there; so the second account (a real other
// user id) writes the books, registers and restores in turn. A mark that cannot be made is said
// as such, with its folder, at once. POSIX, as root (the tests run so in CI).
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>

#include "BackupFixture.h"
#include "db/ConnectedPcs.h"
#include "db/RestoreMark.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

constexpr uid_t kSecondUser = 65534;  // nobody
constexpr gid_t kSecondGroup = 65534;

struct RestoreSharedFolder : BackupFixture {
    QTemporaryDir shared{QStringLiteral("/tmp/zorim-shared-XXXXXX")};
    QString books, archive;

    void SetUp() override {
        BackupFixture::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to start a second account";
        ASSERT_TRUE(shared.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
        books = shared.filePath(QStringLiteral("dbMain.db"));
        makeDatabase(books, QStringLiteral("old"));
        const QString made = shared.filePath(QStringLiteral("made.db"));
        makeDatabase(made, QStringLiteral("new"));
        archive = shared.filePath(QStringLiteral("new.zip"));
        QString error;
        ASSERT_TRUE(packFile(made, archivedDatabaseName(), archive, error)) << error.toStdString();
        ASSERT_EQ(::chmod(QFile::encodeName(archive).constData(), 0644), 0);
    }
    static struct stat statOf(const QString& path) {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st;
    }
    // The second account's lines.
    QStringList second(const QString& name) {
        QProcess p;
        p.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(kSecondUser),
                 QStringLiteral("--regid=%1").arg(kSecondGroup), QStringLiteral("--clear-groups"),
                 QStringLiteral(ZORIM_SECOND_ACCOUNT_WORKER), books, archive, name});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(RestoreSharedFolder, TheSecondAccountWritesRegistersAndRestoresAfterTheFirstOnesRestore) {
    ASSERT_EQ(::chmod(QFile::encodeName(books).constData(), 0664), 0);
    ASSERT_EQ(::chown(QFile::encodeName(books).constData(), 0, kSecondGroup), 0);
    const mode_t old = ::umask(022);
    const RestoreResult r = restoreDatabase(archive, books, RestoreOptions{});
    ::umask(old);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const struct stat restored = statOf(books);
    EXPECT_EQ(restored.st_mode & 07777, mode_t(0664));
    EXPECT_EQ(restored.st_gid, kSecondGroup);

    EXPECT_EQ(second(QStringLiteral("SECOND")),
              (QStringList{QStringLiteral("WRITE ok"), QStringLiteral("REGISTER ok"),
                           QStringLiteral("RESTORE ok")}));
    EXPECT_EQ(marker(books), QStringLiteral("new"));
    // its restore keeps them so for the first account's next one
    EXPECT_EQ(statOf(books).st_mode & 07777, mode_t(0664));
    EXPECT_EQ(statOf(books).st_gid, kSecondGroup);
}

TEST_F(RestoreSharedFolder, AMarkTheAccountCannotMakeIsSaidWithItsFolder) {
    ASSERT_EQ(::chmod(QFile::encodeName(books).constData(), 0666), 0);
    // the folder as an older program made it: the first account's alone
    const QString marks = connectedPcsFolder(books);
    ASSERT_TRUE(QDir().mkpath(marks));
    ASSERT_EQ(::chmod(QFile::encodeName(marks).constData(), 0755), 0);
    const QByteArray before = bytes(books);
    const QStringList lines = second(QStringLiteral("SECOND"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.value(1), QStringLiteral("REGISTER failed"));
    EXPECT_EQ(lines.value(2), QStringLiteral("RESTORE ") + restoreMarkNotMadeText(marks).replace(
                                                               QStringLiteral("\r\n"), QStringLiteral(" ")));
    EXPECT_NE(marker(books), QStringLiteral("new"));
}

// Books another account owns: one that may not write them, or, in a folder where only a file's
// owner renames it (sticky), may write but not replace them, is refused with the file named, and
// leaves the books and no dated copy of them, however often it tries.
TEST_F(RestoreSharedFolder, AnAccountThatCannotReplaceTheBooksIsRefusedWithTheFileNamed) {
    const struct {
        const char* name;
        mode_t folder, books;
        const char* write;  // the second account's first write to the books
    } cases[] = {
        {"books it may not write", 0777, 0644, "WRITE attempt to write a readonly database"},
        {"books in a sticky folder", 01777, 0666, "WRITE ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeDatabase(books, QStringLiteral("old"));
        QDir(connectedPcsFolder(books)).removeRecursively();
        ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), c.folder), 0);
        ASSERT_EQ(::chown(QFile::encodeName(books).constData(), 1, 1), 0);  // daemon's
        ASSERT_EQ(::chmod(QFile::encodeName(books).constData(), c.books), 0);
        const QStringList files = QDir(shared.path()).entryList(QDir::Files);
        for (int i = 0; i < 2; ++i) {
            const QStringList lines = second(QStringLiteral("SECOND"));
            ASSERT_EQ(lines.size(), 3);
            if (i == 0) EXPECT_EQ(lines.value(0), QLatin1String(c.write));
            EXPECT_EQ(lines.value(2),
                      QStringLiteral("RESTORE 이 사용자 계정은 데이터베이스 파일을 바꿀 권한이 없어 복원하지 "
                                     "않았습니다. ") +
                          books);
            EXPECT_EQ(statOf(books).st_uid, uid_t(1));
            EXPECT_EQ(statOf(books).st_mode & 07777, c.books);
            EXPECT_EQ(marker(books), QStringLiteral("old"));
            EXPECT_EQ(QDir(shared.path()).entryList(QDir::Files), files);
        }
    }
}

}  // namespace
