// The backup program's window: it waits while the business program holds the database and can be
// cancelled then; once the database is free the disk backup starts with its button.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "BackupProgram.h"
#include "FrmBackup.h"
#include "common/BackupHandOver.h"
#include "db/ConnectedPcs.h"
#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

struct FrmBackupTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    BackupPlaces places;
    void SetUp() override {
        QDir().mkpath(appState().dbFolder);
        storeBackupDataFolder(appState().dbFolder);
        places = backupPlaces();
        Connection c;
        c.open(places.dbPath, Connection::Mode::Create);
        createMainSchema(c);
    }
    void TearDown() override { releaseConnectedPC(); }
    QStringList backups() const { return QDir(places.backupFolder).entryList({QStringLiteral("*.zip")}); }
};

TEST_F(FrmBackupTest, ItWaitsWhileTheDatabaseIsHeldAndCancelEndsIt) {
    ASSERT_TRUE(registerConnectedPC(places.dbPath));
    FrmBackup form(BackupJobKind::Disk, QString());
    QSignalSpy waiting(&form, &FrmBackup::waiting);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.count() > 0; }, kModalTimeoutMs));
    EXPECT_TRUE(form.lblState->text().contains(QStringLiteral("기다리고")));
    EXPECT_FALSE(form.btnStart->isEnabled());
    QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(backups(), QStringList());
}

TEST_F(FrmBackupTest, OnceReleasedTheDiskBackupStartsWithItsButton) {
    FrmBackup form(BackupJobKind::Disk, QString());
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.btnStart->isEnabled(); }, kModalTimeoutMs));
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    EXPECT_TRUE(form.finishedOk()) << form.lblState->text().toStdString();
    EXPECT_EQ(backups().size(), 1);
    EXPECT_TRUE(form.lblState->text().startsWith(QStringLiteral("백업이 완료되었습니다")));
    EXPECT_TRUE(form.isVisible());  // the user reads the result and closes it
}

TEST_F(FrmBackupTest, TheRestoresFileDialogSpeaksKorean) {
    setUpBackupProgram(*qApp);
    FrmBackup form(BackupJobKind::Restore, QString());
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.btnStart->isEnabled(); }, kModalTimeoutMs));
    QStringList labels, buttons;
    auto files = answerNextModal<QFileDialog>([&](QFileDialog* d) {
        for (QLabel* l : d->findChildren<QLabel*>()) labels << l->text();
        for (QPushButton* b : d->findChildren<QPushButton*>()) buttons << b->text();
        d->reject();
    });
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    files.wait();
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    ASSERT_FALSE(labels.isEmpty());
    for (const char* english : {"Look in:", "File &name:", "Files of type:"})
        EXPECT_FALSE(labels.contains(QString::fromLatin1(english))) << english;
    EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("취소"))) << buttons.join('|').toStdString();
}

TEST(BackupWindowScreenshot, TheWindow) {
    const QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    TestFolder temp;
    storeBackupDataFolder(appState().dbFolder);
    QDir().mkpath(appState().dbFolder);
    ASSERT_TRUE(registerConnectedPC(QDir(appState().dbFolder).filePath(QStringLiteral("dbMain.db"))));
    FrmBackup form(BackupJobKind::Disk, QString());
    QSignalSpy waiting(&form, &FrmBackup::waiting);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.count() > 0; }, kModalTimeoutMs));
    ASSERT_TRUE(form.grab().save(QDir(shots).filePath(QStringLiteral("backup-program.png")), "PNG"));
    releaseConnectedPC();
}

}  // namespace
