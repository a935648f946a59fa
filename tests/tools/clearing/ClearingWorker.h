#pragma once
// A clearing of old slips up to 2024-03-15 run in a process of its own on the fixture's books:
// killed at a step of its run or holding there until told to go on; a worker still running is
// killed with the test.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include "ClearPartFixture.h"
#include "common/AppState.h"
#include "support/NewMainDb.h"
#include "support/WorkerLines.h"

namespace clearpart {

struct ClearingWorkerTest : ClearPartFixture {
    QProcess worker;
    void TearDown() override {
        if (worker.state() != QProcess::NotRunning) {
            worker.kill();
            worker.waitForFinished(60000);
        }
        clearpart::setArchiveClockForTests({});
        ClearPartFixture::TearDown();
    }
    // Starts the worker: mode "kill" (it dies at step) or "hold" (it waits at step for "go"),
    // its archive in `into` (the archive folder when empty).
    void startWorker(const QString& mode, const QString& step, const QString& into = QString()) {
        worker.start(QStringLiteral(ZORIM_CLEARING_WORKER),
                     {mainDb().path(), into.isEmpty() ? archiveFolder() : into,
                      folder.path(QStringLiteral("worker")), QStringLiteral("2024-03-15"), mode, step});
        ASSERT_TRUE(worker.waitForStarted(60000));
    }
    // The worker killed at step: returns once it died there.
    void killWorkerAt(const QString& step, const QString& into = QString()) {
        ASSERT_NO_FATAL_FAILURE(startWorker(QStringLiteral("kill"), step, into));
        ASSERT_TRUE(worker.waitForFinished(60000));
        ASSERT_EQ(worker.exitStatus(), QProcess::CrashExit) << worker.readAllStandardOutput().toStdString();
    }
    // The worker holding the books' lock while it writes its archive.
    void holdWorker() {
        ASSERT_NO_FATAL_FAILURE(startWorker(QStringLiteral("hold"), QStringLiteral("archive")));
        ASSERT_EQ(readWorkerLines(worker, 1), QStringList{QStringLiteral("HOLD")});
    }
    // Every file of the clearings in the archive folder.
    static QStringList clearingFiles() {
        return QDir(archiveFolder()).entryList({QStringLiteral("dbDelete_*")}, QDir::Files | QDir::Hidden);
    }
    // New books of the fixture, their last repair today, and no clearing's file left.
    void freshBooks() {
        for (const QString& f : clearingFiles()) QFile::remove(QDir(archiveFolder()).filePath(f));
        mainDb().close();
        QFile::remove(QDir(appState().dbFolder).filePath(QStringLiteral("dbMain.db")));
        openNewMainDb();
        ASSERT_NO_FATAL_FAILURE(books());
        ASSERT_TRUE(repair::storeLastRepairAllDate(QDate::currentDate()));
    }
};

}  // namespace clearpart
