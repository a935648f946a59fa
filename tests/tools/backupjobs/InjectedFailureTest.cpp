// A backup (its copy and its check) and a restore, run again and again with each statement on any
// of their connections failing once (found by its text: the check's threads run them in no fixed
// order): after every failure the books are as they were byte for byte, nothing is left beside
// them or in the backup folder, and the result says why; a job that went through is whole and
// lost only a statement it can do without, or says so in its warning.
#include <QDir>
#include <iostream>

#include "BackupFixture.h"
#include "support/FailureSampling.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

// The statements of one kind tried between its first and its last.
constexpr int kSampleOfEachKind = 4;

// Statements a job may lose and still be right: its connections' tuning and the table sizes it
// shares its check out by.
bool mayFailUnseen(const QString& statement) {
    static const QStringList tuning = {
        QStringLiteral("PRAGMA cache_size"),   QStringLiteral("PRAGMA mmap_size"),
        QStringLiteral("PRAGMA journal_mode"), QStringLiteral("PRAGMA synchronous"),
        QStringLiteral("PRAGMA query_only"),   QStringLiteral("SELECT max(rowid) FROM")};
    for (const QString& t : tuning)
        if (statement.startsWith(t)) return true;
    return false;
}

struct InjectedFailureTest : BackupFixture {
    QStringList backupFiles() const { return QDir(places.backupFolder).entryList(QDir::Files); }
    // Runs the job with each statement failing in turn. A run that failed is checked; one that
    // went through is whole (whole() checks it and puts things back as they were) and its failed
    // statement one it may lose. Answers the job's count of statements.
    // A run that went through told of a failed statement it did not do without in its warning().
    // In each way of failing, of each kind of statement (the same on each table: one kind) its
    // first and last and a fixed-seed sample between.
    int failEach(const char* name, const std::function<QString()>& job,
                 const std::function<void(const std::string&)>& checked,
                 const std::function<void(const std::string&)>& whole,
                 const std::function<QString()>& warning) {
        int statements = 0;
        for (const FailureModel& model : kFailureModels) {
            const int n = failEach((std::string(name) + ", " + model.word).c_str(), job, checked, whole,
                                   warning, model.mode);
            // (the check's threads share the tables out differently run by run: counts may differ)
            statements = n;
        }
        return statements;
    }
    int failEach(const char* name, const std::function<QString()>& job,
                 const std::function<void(const std::string&)>& checked,
                 const std::function<void(const std::string&)>& whole,
                 const std::function<QString()>& warning, FaultInjector::Mode mode) {
        QString error;
        int runs = 0, survived = 0;
        int unreached = 0;
        std::vector<int> tries;
        const int statements = failEachStatementOnce(
            nullptr, FaultInjector::Scope::Everything,
            [&] {
                ++runs;
                error = job();
            },
            [&](int n, const QString& statement) {
                const std::string at = std::string(name) + " #" + std::to_string(n) + " (of the tries " +
                                       triesText(tries) + ", seed " + std::to_string(kSampleSeed) + ") " +
                                       statement.toStdString();
                if (statement.isEmpty()) {
                    EXPECT_TRUE(error.isEmpty()) << at << ": " << error.toStdString();
                    if (error.isEmpty()) whole(at);
                    return;
                }
                if (error.isEmpty()) {
                    ++survived;
                    EXPECT_TRUE(mayFailUnseen(statement) || !warning().isEmpty()) << at << ": failed unseen";
                    whole(at);
                    return;
                }
                checked(at);
            },
            &unreached,
            [&] {
                EXPECT_TRUE(error.isEmpty()) << name << ": " << error.toStdString();
                if (error.isEmpty()) whole(std::string(name) + ": the counting run");
            },
            mode,
            [&](const QStringList& texts) {
                tries = statementsOfEachKind(texts, kSampleOfEachKind);
                return tries;
            });
        // and once more without a failure
        error = job();
        EXPECT_TRUE(error.isEmpty()) << name << ": " << error.toStdString();
        if (error.isEmpty()) whole(std::string(name) + ": the run without a failure");
        // one counting run, one for each statement tried
        EXPECT_EQ(runs, int(tries.size()) + 1) << name;
        std::cout << "[ statements ] " << name << ": " << statements << " statements, " << runs << " runs, "
                  << survived << " failed statements the job did without, " << unreached
                  << " not come to in their run\n";
        return statements;
    }
};

TEST_F(InjectedFailureTest, EveryFailingStatementOfABackupLeavesNoArchive) {
    QDir().mkpath(places.backupFolder);
    const QByteArray books = bytes(places.dbPath);
    const QStringList before = backupFiles();
    BackupResult made;
    const int statements = failEach(
        "backup",
        [&] {
            made = backupDatabase(places.dbPath, places.backupFolder);
            return made.ok ? QString() : made.error.isEmpty() ? QStringLiteral("?") : made.error;
        },
        [&](const std::string& at) {
            EXPECT_EQ(backupFiles(), before) << at;
            EXPECT_TRUE(bytes(places.dbPath) == books) << at;
            EXPECT_EQ(leftovers(), QStringList()) << at;
        },
        [&](const std::string& at) {
            // the archive holds the books
            EXPECT_EQ(archivedMarker(made.archive), QStringLiteral("old")) << at;
            QFile::remove(made.archive);
            EXPECT_EQ(backupFiles(), before) << at;
        },
        [&] { return made.warning; });
    EXPECT_GT(statements, 3);
}

TEST_F(InjectedFailureTest, EveryFailingStatementOfARestoreChangesNothing) {
    const QString made = folder.path(QStringLiteral("made.db"));
    makeDatabase(made, QStringLiteral("new"));
    const QString zip = folder.path(QStringLiteral("new.zip"));
    QString error;
    ASSERT_TRUE(packFile(made, archivedDatabaseName(), zip, error)) << error.toStdString();
    const QByteArray books = bytes(places.dbPath);
    RestoreResult done;
    const int statements = failEach(
        "restore",
        [&] {
            done = restoreDatabase(zip, places.dbPath);
            return done.ok ? QString() : done.error.isEmpty() ? QStringLiteral("?") : done.error;
        },
        [&](const std::string& at) {
            EXPECT_TRUE(bytes(places.dbPath) == books) << at;
            EXPECT_EQ(leftovers(), QStringList()) << at;
        },
        [&](const std::string& at) {
            // the backup in place, the old books kept; then the old books put back
            EXPECT_EQ(marker(places.dbPath), QStringLiteral("new")) << at;
            EXPECT_TRUE(bytes(done.keptCopy) == books) << at;
            QFile::remove(places.dbPath);
            ASSERT_TRUE(QFile::rename(done.keptCopy, places.dbPath)) << at;
            EXPECT_EQ(leftovers(), QStringList()) << at;
        },
        [] { return QString(); });
    EXPECT_GT(statements, 3);
}

}  // namespace
