// Backups are ordinary zip files: the system's unzip, Python's zipfile and the program's own
// reader read them back whole, however many threads packed them; backups packed the old way, by
// libzip on one thread, still restore.
#include <zip.h>

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>

#include "BackupFixture.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/RestoreJob.h"

namespace {

struct PackFileTest : BackupFixture {
    // A file of the size: runs of text that pack well between runs of noise that does not.
    QString sample(qint64 size) {
        const QString path = folder.path(QStringLiteral("sample.bin"));
        QByteArray b;
        QRandomGenerator rnd(94);
        while (b.size() < size) {
            if (rnd.bounded(3) == 0) {
                for (int i = 0; i < 3000; ++i) b.append(char(rnd.bounded(256)));
            } else {
                b.append(QByteArray("품목 0001 규격 EA ").repeated(1 + rnd.bounded(400)));
            }
        }
        b.truncate(int(size));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return path;
    }
    // Output of a program run with arguments, with its exit code.
    static QString run(const QString& program, const QStringList& args, int& code) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(60000)) return code = -1, QString();
        code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromUtf8(p.readAll());
    }
    static QString md5(const QByteArray& b) {
        return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
    }
};

TEST_F(PackFileTest, EveryUnzipToolReadsTheArchiveBackWhole) {
    const qint64 oldZip64From = packZip64From;
    struct Case {
        const char* name;
        qint64 size;
        int threads;
        bool zip64;
    } cases[] = {
        {"empty file", 0, 4, false},
        {"less than a piece", 70000, 4, false},
        {"many pieces, one thread", 5300000, 1, false},
        {"many pieces, four threads", 5300000, 4, false},
        {"zip64 sizes", 2500000, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        packZip64From = c.zip64 ? 0 : oldZip64From;
        const QString file = sample(c.size);
        const QByteArray original = bytes(file);
        const QString zip = folder.path(QStringLiteral("packed.zip"));
        QString error;
        ASSERT_TRUE(packFile(file, archivedDatabaseName(), zip, error, c.threads)) << error.toStdString();
        int code = 0;
        const QString tested = run(QStringLiteral("unzip"), {QStringLiteral("-t"), zip}, code);
        EXPECT_EQ(code, 0) << tested.toStdString();
        EXPECT_TRUE(tested.contains(QStringLiteral("No errors detected"))) << tested.toStdString();
        const QString python =
            run(QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import hashlib, sys, zipfile\n"
                                "z = zipfile.ZipFile(sys.argv[1])\n"
                                "assert z.testzip() is None\n"
                                "print(z.namelist()[0], hashlib.md5(z.read('dbMain.db')).hexdigest())"),
                 zip},
                code);
        EXPECT_EQ(code, 0) << python.toStdString();
        EXPECT_EQ(python.trimmed(), QStringLiteral("dbMain.db ") + md5(original));
        const QString back = folder.path(QStringLiteral("back.bin"));
        ASSERT_TRUE(unpackFile(zip, archivedDatabaseName(), back, error)) << error.toStdString();
        EXPECT_EQ(bytes(back), original);
    }
    packZip64From = oldZip64From;
}

TEST_F(PackFileTest, ABackupPackedTheOldWayRestores) {
    const QString db = folder.path(QStringLiteral("old-way.db"));
    makeDatabase(db, QStringLiteral("old way"));
    {
        // as backups were packed before: libzip's own deflate, the fastest level
        Connection c;
        c.open(db);
        c.execScript(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO options (optname, optvalue) SELECT 'row' || i, printf('%08d', i * 7919) FROM n;"));
    }
    const QString zip = folder.path(QStringLiteral("old-way.zip"));
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    zip_source_t* s = zip_source_file(z, QFile::encodeName(db).constData(), 0, -1);
    const zip_int64_t index = zip_file_add(z, "dbMain.db", s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0);
    ASSERT_EQ(zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_DEFLATE, 1), 0);
    ASSERT_EQ(zip_close(z), 0);

    const RestoreResult r = restoreDatabase(zip, places.dbPath);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(marker(places.dbPath), QStringLiteral("old way"));
    Connection c;
    c.open(places.dbPath, Connection::Mode::ReadOnly);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = 'row2999'")).toString(),
              QStringLiteral("23749081"));
}

}  // namespace
