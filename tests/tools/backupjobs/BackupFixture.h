#pragma once
// A business database in the test folder's data folder, handed over as the business program does,
// with a marker row telling one state of it from another.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "common/BackupHandOver.h"
#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "tools/backupjobs/BackupJob.h"
#include "tools/backupjobs/BackupPlaces.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct BackupFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    BackupPlaces places;

    void SetUp() override {
        QDir().mkpath(appState().dbFolder);
        storeBackupDataFolder(QDir::toNativeSeparators(appState().dbFolder) + QDir::separator());
        places = backupPlaces();
        makeDatabase(places.dbPath, QStringLiteral("old"));
    }

    // A new business database whose marker says which one it is.
    static void makeDatabase(const QString& path, const QString& marker, int version = CurrentDbVersion) {
        QFile::remove(path);
        Connection c;
        c.open(path, Connection::Mode::Create);
        createMainSchema(c);
        c.exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES ('marker', ?)"), {marker});
        c.exec(QStringLiteral("UPDATE dbversion SET ver = ? WHERE dbid = 'main'"), {version});
    }
    // The marker of a database file, "" when it does not open or fails its check.
    static QString marker(const QString& path) {
        try {
            Connection c;
            c.open(path, Connection::Mode::ReadOnly);
            if (c.scalar(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok"))
                return {};
            return c.scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = 'marker'"))
                .toString();
        } catch (const DbError&) {
            return {};
        }
    }
    // The database packed in an archive, unpacked into the test folder.
    QString unpacked(const QString& archive) {
        const QString db = folder.path(QStringLiteral("unpacked.db"));
        QString error;
        EXPECT_TRUE(unpackFile(archive, archivedDatabaseName(), db, error)) << error.toStdString();
        return db;
    }
    // The marker of the database an archive holds, its unpacked copy removed again.
    QString archivedMarker(const QString& archive) {
        const QString db = unpacked(archive);
        const QString m = marker(db);
        QFile::remove(db);
        return m;
    }
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Files in the data folder other than the database and its lock folder.
    QStringList leftovers() const {
        QStringList l = QDir(appState().dbFolder).entryList(QDir::Files);
        l.removeAll(QStringLiteral("dbMain.db"));
        return l;
    }
};
