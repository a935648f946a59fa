// The backup program's window: it waits while the business program holds the database and can be
// cancelled then; once the database is free the disk backup starts with its button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>
#include <memory>

#include "BackupProgram.h"
#include "FrmBackup.h"
#include "common/BackupHandOver.h"
#include "common/widgets/ProgramIcon.h"
#include "db/ConnectedPcs.h"
#include "db/Connection.h"
#include "db/RestoreMark.h"
#include "db/SchemaMain.h"
#include "platform/SecretStore.h"
#include "support/FtpTestServer.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// Runs the backup window on a database created in a temporary data folder and watches its label,
// buttons, visibility and waiting signal. A test shows the window for one job kind, lets qWaitFor
// run the event loop until the window has got as far as needed, and then clicks or checks the
// outcome. The restore's file dialog opens from within the click on the start button, so its
// answer is set up before that click. Some tests change state of the whole application, such as
// translators, locale, icon, secret store or URL handler, and put it back before they end.
struct FrmBackupTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    BackupPlaces places;
    void SetUp() override {
        // SQLite creates a missing database file but not a missing folder, so the folder has to
        // exist before the open below.
        QDir().mkpath(appState().dbFolder);
        // Stored before backupPlaces() is called, as that call is given no folder of its own.
        storeBackupDataFolder(appState().dbFolder);
        places = backupPlaces();
        Connection c;
        c.open(places.dbPath, Connection::Mode::Create);
        createMainSchema(c);
    }
    // Runs after a failed ASSERT as well, so a registration made by a test does not keep the
    // database held for the next one.
    void TearDown() override { releaseConnectedPC(); }
    // A backup folder that does not exist yet gives an empty list, so this also works before the
    // first backup.
    QStringList backups() const { return QDir(places.backupFolder).entryList({QStringLiteral("*.zip")}); }
};

TEST_F(FrmBackupTest, ItWaitsWhileTheDatabaseIsHeldAndCancelEndsIt) {
    // Registers this process as a user of the database, which is what the window has to wait for.
    ASSERT_TRUE(registerConnectedPC(places.dbPath));
    FrmBackup form(BackupJobKind::Disk, QString());
    // The spy is attached before show(), so a signal sent as soon as the window opens is counted
    // too.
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
    // The start button becoming enabled is the sign that the window found the database free.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.btnStart->isEnabled(); }, kModalTimeoutMs));
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    // Checked without waiting: the disk backup has run to its end by the time the click returns.
    EXPECT_TRUE(form.finishedOk()) << form.lblState->text().toStdString();
    EXPECT_EQ(backups().size(), 1);
    EXPECT_TRUE(form.lblState->text().startsWith(QStringLiteral("백업이 완료되었습니다")));
    EXPECT_TRUE(form.isVisible());  // the user reads the result and closes it
}

// A restore whose mark cannot be made in the data folder says so with the folder at once, rather
// than wait as for another PC's restore.
TEST_F(FrmBackupTest, ARestoreWhoseMarkCannotBeMadeSaysSoAtOnce) {
    const QString marks = connectedPcsFolder(places.dbPath);
    {
        QFile blocker(marks);  // a file where the folder goes
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // any.zip is never created; the job is expected to stop at the mark, before an archive
    // matters.
    FrmBackup form(BackupJobKind::Restore, QDir(appState().dbFolder).filePath(QStringLiteral("any.zip")));
    QSignalSpy waiting(&form, &FrmBackup::waiting);
    form.show();
    const QString said = restoreMarkNotMadeText(marks);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.lblState->text() == said; }, kModalTimeoutMs))
        << form.lblState->text().toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(marks)));
    // No waiting signal at all is what sets this failure apart from a database held by another PC.
    EXPECT_EQ(waiting.count(), 0);
    EXPECT_FALSE(form.finishedOk());
    EXPECT_TRUE(form.btnCancel->isEnabled());
    QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

// The automatic backups close their window when done, but one that warns of rows without their
// parent keeps it until the user has read the warning and closes it.
TEST_F(FrmBackupTest, AnAutomaticBackupWithAWarningKeepsItsWindowUntilClosed) {
    const FtpsServer server = ftpTestServer();
    ASSERT_FALSE(server.host.isEmpty()) << "no FTP test server: source scripts/ftp-test-server.sh";
    // Keeps the server's secret in memory for the test instead of in the platform's store.
    MemorySecretStore secrets;
    setSecretStore(&secrets);
    // A scope guard: its deleter unsets the store however the test ends, a failed ASSERT included.
    // It is declared after secrets and so runs before secrets is destroyed. The pointer must not
    // be null, or unique_ptr would skip the deleter.
    const std::unique_ptr<void, void (*)(void*)> putBack(&secrets, [](void*) { setSecretStore(nullptr); });
    saveBackupServer(server, QStringLiteral("zorim/window"));
    // The four cases share one database, so each sets the state it needs: with orphans it adds the
    // row, without them it empties the table of what the case before left.
    const struct {
        BackupJobKind kind;
        bool orphans;
    } cases[] = {{BackupJobKind::DiskAuto, false},
                 {BackupJobKind::DiskAuto, true},
                 {BackupJobKind::Server, false},
                 {BackupJobKind::Server, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " orphans " << c.orphans);
        {
            Connection db;
            db.open(places.dbPath);
            // The row names product NONE01, which the new database does not hold. Foreign keys are
            // switched off to let it in, a setting that applies to this connection alone.
            db.execScript(c.orphans ? QStringLiteral(
                                          "PRAGMA foreign_keys = OFF; INSERT INTO invn_chk (dealdate, ocode, "
                                          "scode, pcode, qnt) VALUES ('2024-01-05', 1, 1, 'NONE01', 1);")
                                    : QStringLiteral("DELETE FROM invn_chk;"));
        }
        FrmBackup form(c.kind, QString());
        form.show();
        // No button is clicked, as these kinds start by themselves. The wait ends on either sign,
        // since a window that closes itself and one that stays open with a warning are both
        // finished.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible() || form.finishedOk(); }, kModalTimeoutMs))
            << form.lblState->text().toStdString();
        // A window that closed without a backup would also end the wait, so success is checked
        // separately.
        EXPECT_TRUE(form.finishedOk()) << form.lblState->text().toStdString();
        if (!c.orphans) {
            EXPECT_FALSE(form.isVisible());
            continue;
        }
        EXPECT_TRUE(
            form.lblState->text().contains(QStringLiteral("상위 자료가 없는 행이 있는 테이블: invn_chk")))
            << form.lblState->text().toStdString();
        // still open once every event has gone through
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.btnCancel->text(), QStringLiteral("닫기"));
        QTest::mouseClick(form.btnCancel, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        // Closing by this button gives Rejected although the backup succeeded, so finishedOk() and
        // not result() tells whether the job was done.
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
}

TEST_F(FrmBackupTest, TheRestoresFileDialogSpeaksKorean) {
    // Installs the translators on the application, so they have to be in place before the dialog
    // is built.
    setUpBackupProgram(*qApp);
    FrmBackup form(BackupJobKind::Restore, QString());
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.btnStart->isEnabled(); }, kModalTimeoutMs));
    QStringList labels, buttons;
    // Collects the texts while the dialog is open, then rejects it, so no archive is chosen and no
    // restore runs.
    auto files = answerNextModal<QFileDialog>([&](QFileDialog* d) {
        for (QLabel* l : d->findChildren<QLabel*>()) labels << l->text();
        for (QPushButton* b : d->findChildren<QPushButton*>()) buttons << b->text();
        d->reject();
    });
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    files.wait();
    // The translators belong to the application and would leave later tests in Korean. They go
    // before the first ASSERT, so a failure does not skip this. findChildren returns a list of its
    // own, which deleting its entries does not disturb.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // With no labels collected, the checks for missing English texts would pass without proving
    // anything.
    ASSERT_FALSE(labels.isEmpty());
    for (const char* english : {"Look in:", "File &name:", "Files of type:"})
        EXPECT_FALSE(labels.contains(QString::fromLatin1(english))) << english;
    EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("취소"))) << buttons.join('|').toStdString();
}

// The backup program's window: the program's icon in its title bar and a fixed size (no resize
// handle of the window manager along its bottom).
TEST_F(FrmBackupTest, TheWindowHasTheProgramsIconAndAFixedSize) {
    const QIcon before = QApplication::windowIcon();
    setUpBackupProgram(*qApp);
    FrmBackup form(BackupJobKind::Disk, QString());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // QIcon has no comparison operator, so the two icons are compared as pictures drawn at 32
    // pixels.
    EXPECT_EQ(form.windowIcon().pixmap(32).toImage(), programIcon().pixmap(32).toImage());
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    // A fixed size cannot be enlarged by the user, so it must be at least what the layout needs to
    // show its contents.
    EXPECT_GE(form.width(), form.layout()->minimumSize().width());
    EXPECT_GE(form.height(), form.layout()->minimumSize().height());
    QApplication::setWindowIcon(before);
    QLocale::setDefault(QLocale::system());
}

// The restore's file dialog writes the backups' dates as Korean does.
TEST_F(FrmBackupTest, TheRestoresFileDialogWritesDatesInKorean) {
    QDir().mkpath(places.backupFolder);
    const QString path = QDir(places.backupFolder).filePath(QStringLiteral("dbMain_261217_230409.zip"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The contents do not matter: the dialog lists the file and is rejected before anything
        // opens it.
        f.write("zip");
    }
    // The same moment as in the file name: 261217_230409 is 17 December 2026, 23:04:09.
    const QDateTime stamp(QDate(2026, 12, 17), QTime(23, 4, 9));
    {
        // Opened a second time just to set the time, after the write above has been flushed and
        // closed, because that write would itself move the modification time.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    setUpBackupProgram(*qApp);
    FrmBackup form(BackupJobKind::Restore, QString());
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.btnStart->isEnabled(); }, kModalTimeoutMs));
    QString shown;
    auto files = answerNextModal<QFileDialog>([&](QFileDialog* d) {
        auto* view = d->findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        const QModelIndex root = view->rootIndex();
        (void)QTest::qWaitFor([&] { return view->model()->rowCount(root) >= 1; }, kModalTimeoutMs);
        ASSERT_EQ(view->model()->rowCount(root), 1);
        // Column 3 of Qt's file system model is the modification date, after name, size and type.
        shown = view->model()->index(0, 3, root).data().toString();
        d->reject();
    });
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    files.wait();
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(QLocale::system());
    // The expected text comes from QLocale itself, so the test does not depend on how a given Qt
    // version writes Korean dates.
    EXPECT_EQ(shown, QLocale(QLocale::Korean, QLocale::SouthKorea).toString(stamp, QLocale::ShortFormat));
    EXPECT_FALSE(shown.contains(QStringLiteral("Dec"))) << shown.toStdString();
}

// The restore's file dialog shows the backups' names, sizes and dates whole.
TEST_F(FrmBackupTest, TheRestoresFileDialogShowsSizesAndDatesWhole) {
    QDir().mkpath(places.backupFolder);
    for (const char* name : {"dbMain_261217_101922.zip", "dbMain_261216_091500.zip"}) {
        QFile f(QDir(places.backupFolder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 30000 bytes give the size column a text with several characters to fit.
        f.write(QByteArray(30000, 'x'));
    }
    FrmBackup form(BackupJobKind::Restore, QString());
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.btnStart->isEnabled(); }, kModalTimeoutMs));
    QStringList cut;
    int rows = 0;
    auto files = answerNextModal<QFileDialog>([&](QFileDialog* d) {
        auto* view = d->findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        const QModelIndex root = view->rootIndex();
        // Lists the visible cells whose text is wider than their column. It serves both as the
        // condition of the wait and, called again after it, as the report of what was still cut.
        auto cutTexts = [&] {
            QStringList out;
            const QFontMetrics fm(view->font());
            // the item view's text margins on both sides
            const int margins =
                2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
            for (int c = 0; c < view->header()->count(); ++c) {
                if (view->isColumnHidden(c)) continue;
                for (int r = 0; r < view->model()->rowCount(root); ++r) {
                    const QString text = view->model()->index(r, c, root).data().toString();
                    // Column 0 also holds the file's icon with margins of its own. With margins of
                    // 6 and an icon 16 wide, a name of 100 pixels needs 100 + 6 + 16 + 6 = 128.
                    const int need = fm.horizontalAdvance(text) + margins +
                                     (c == 0 ? view->iconSize().width() + margins : 0);
                    if (need > view->columnWidth(c))
                        out << QStringLiteral("%1 needs %2, has %3")
                                   .arg(text)
                                   .arg(need)
                                   .arg(view->columnWidth(c));
                }
            }
            return out;
        };
        // the folder's two files listed and the columns sized for them
        (void)QTest::qWaitFor([&] { return view->model()->rowCount(root) >= 2 && cutTexts().isEmpty(); },
                              kModalTimeoutMs);
        rows = view->model()->rowCount(root);
        cut = cutTexts();
        d->reject();
    });
    QTest::mouseClick(form.btnStart, Qt::LeftButton);
    files.wait();
    // An empty folder would have no cut texts either, so the row count shows that there was
    // something to measure.
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST(BackupWindowScreenshot, TheWindow) {
    const QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    TestFolder temp;
    storeBackupDataFolder(appState().dbFolder);
    QDir().mkpath(appState().dbFolder);
    // Holds the database so that the picture shows the waiting state. No database file is made
    // here; registering its path is enough.
    ASSERT_TRUE(registerConnectedPC(QDir(appState().dbFolder).filePath(QStringLiteral("dbMain.db"))));
    FrmBackup form(BackupJobKind::Disk, QString());
    QSignalSpy waiting(&form, &FrmBackup::waiting);
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.count() > 0; }, kModalTimeoutMs));
    ASSERT_TRUE(form.grab().save(QDir(shots).filePath(QStringLiteral("backup-program.png")), "PNG"));
    releaseConnectedPC();
}

// Collects the URLs the program asks the desktop to open. QDesktopServices calls its handler by
// the slot's name, so the class must be a QObject with a slot taking a QUrl, and the moc file
// included at the end supplies its meta-object.
class FolderCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& u) { urls << u; }
};

// The after-service copy starts by itself, keeps its window open and shows its folder once made.
TEST_F(FrmBackupTest, TheAfterServiceCopyShowsItsFolder) {
    FolderCatcher catcher;
    // Takes over file URLs, so the folder is recorded and no file manager opens during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    FrmBackup form(BackupJobKind::AfterService, QString());
    form.show();
    // The result is kept and asserted after the handler has been taken off, so a timeout does not
    // leave it pointing at the local catcher.
    const bool done = QTest::qWaitFor([&] { return form.finishedOk(); }, kModalTimeoutMs);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_TRUE(done) << form.lblState->text().toStdString();
    EXPECT_TRUE(form.isVisible());
    ASSERT_TRUE(QFileInfo(places.afterServiceFolder()).isDir());
    // Exactly one URL is expected, in absolute form: the folder is shown once.
    EXPECT_EQ(catcher.urls,
              QList<QUrl>{QUrl::fromLocalFile(QFileInfo(places.afterServiceFolder()).absoluteFilePath())});
}

}  // namespace

#include "FrmBackupTest.moc"
