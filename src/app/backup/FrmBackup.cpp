/*
 * Runs one backup or restore job behind a small window. The constructor starts a timer, and poll
 * tests on each tick whether the database is free; once it is, released turns the start button on
 * and, for jobs that need no click, calls start itself. The job runs inside start on the window's
 * own thread, and its outcome goes through finish, which shows the text and closes the window
 * after a plain success. The running flag and the stopped timer keep a late tick or a second call
 * from starting the job twice.
 */
#include "FrmBackup.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <csignal>
#include <cstdlib>

#include "FrmBackupServer.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "db/ConnectedPcs.h"
#include "db/RestoreMark.h"
#include "platform/widgets/OpenDocument.h"
#include "tools/backupjobs/BackupRun.h"
#include "tools/backupjobs/ReleaseWait.h"

namespace {

// The file dialog's dates in the words of the program's locale (the file system model writes them
// in the session's).
class LocaleDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Column 3 is the file system model's date column. The index belongs to this proxy, so it is
    // mapped back before the model is asked for the file's time; other columns and roles, or
    // another kind of source model, go to the base class.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() == 3)
            if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel()))
                return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

QString jobCaption(BackupJobKind k) {
    switch (k) {
        case BackupJobKind::Server:
            return QStringLiteral("백업 서버로 백업합니다.");
        case BackupJobKind::AfterService:
            return QStringLiteral("A/S 접수용 자료를 만듭니다.");
        case BackupJobKind::Restore:
            return QStringLiteral("백업 자료로 데이터베이스를 복원합니다.");
        default:
            return QStringLiteral("이 컴퓨터의 백업 폴더로 백업합니다.");
    }
}

// The test hook: the run ends as if killed right after the numbered step of the restore or backup.
std::function<void(int)> stopAfterStep() {
    // An unset variable or one that is no number reads as 0, so an ordinary run passes an empty
    // function to the job.
    const int stop = qEnvironmentVariableIntValue("ZORIM_BACKUP_TEST_STOP_AFTER_STEP");
    if (stop <= 0) return {};
    return [stop](int n) {
        if (n != stop) return;
#ifdef SIGKILL
        // This signal cannot be caught, so no destructor or exit handler tidies up and the files
        // stay as the step left them.
        std::raise(SIGKILL);
#else
        // Also ends the process without destructors or exit handlers.
        std::_Exit(137);
#endif
    };
}

}  // namespace

// The places are read once here and stay the same for the window's life, while the server settings
// are read only when the job starts.
FrmBackup::FrmBackup(BackupJobKind kind, const QString& archive, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_archive(archive), m_places(backupPlaces()) {
    setObjectName(QStringLiteral("FrmBackup"));
    setWindowTitle(kind == BackupJobKind::Restore ? QStringLiteral("데이터 복원")
                                                  : QStringLiteral("데이터 백업"));
    lblJob = new QLabel(jobCaption(kind), this);
    lblJob->setObjectName(QStringLiteral("lblJob"));
    lblFolder =
        new QLabel(QStringLiteral("데이터: ") + QDir::toNativeSeparators(m_places.dbPath) +
                       QStringLiteral("\n백업 폴더: ") + QDir::toNativeSeparators(m_places.backupFolder),
                   this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblState = new QLabel(this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblState->setWordWrap(true);
    lblState->setMinimumHeight(48);
    prgBusy = new QProgressBar(this);
    prgBusy->setObjectName(QStringLiteral("prgBusy"));
    // An empty range makes the bar show movement without a percentage; released and finish set 0
    // to 1 to end that.
    prgBusy->setRange(0, 0);
    prgBusy->setTextVisible(false);
    btnStart = new QPushButton(
        kind == BackupJobKind::Restore ? QStringLiteral("복원시작") : QStringLiteral("백업시작"), this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setEnabled(false);
    btnServer = new QPushButton(QStringLiteral("서버 설정"), this);
    btnServer->setObjectName(QStringLiteral("btnServer"));
    btnCancel = new QPushButton(QStringLiteral("취소"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnServer);
    buttons->addStretch();
    buttons->addWidget(btnStart);
    buttons->addWidget(btnCancel);
    auto* top = new QVBoxLayout(this);
    top->addWidget(lblJob);
    top->addWidget(lblFolder);
    top->addWidget(lblState);
    top->addWidget(prgBusy);
    top->addLayout(buttons);
    // a fixed size: the window manager draws no resize handle along the bottom
    setFixedSize(sizeHint().expandedTo(QSize(480, 220)));

    connect(btnStart, &QPushButton::clicked, this, &FrmBackup::start);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnServer, &QPushButton::clicked, this, &FrmBackup::editServer);
    connect(&m_poll, &QTimer::timeout, this, &FrmBackup::poll);
    lblState->setText(QStringLiteral("업무 프로그램이 데이터베이스를 닫기를 기다리고 있습니다..."));
    m_poll.start(200);
    // The first test comes as soon as the event loop runs, not 200 ms later. It cannot be made
    // right here: main connects to waiting only after the constructor, and would miss the signal.
    QTimer::singleShot(0, this, &FrmBackup::poll);
}

// Tells the jobs that start without a click. A plain disk backup and a restore with no archive
// named wait for the button, and finish leaves their window open as well.
bool FrmBackup::automatic() const {
    return m_kind == BackupJobKind::DiskAuto || m_kind == BackupJobKind::Server ||
           m_kind == BackupJobKind::AfterService ||
           (m_kind == BackupJobKind::Restore && !m_archive.isEmpty());
}

// A tick can still arrive after the timer was stopped, for instance while start handles pending
// events, and is dropped here.
void FrmBackup::poll() {
    if (m_running || !m_poll.isActive()) return;
    // The mark is taken before the test for a free database, so that no program can open it
    // between that test and the restore. A mark that is not held goes away on return and is tried
    // anew at the next tick; one that is held is kept, so this part is passed over from then on.
    if (m_kind == BackupJobKind::Restore && !m_mark) {
        auto mark = std::make_unique<RestoreMark>(m_places.dbPath);
        if (mark->state() == RestoreMark::State::NotMade) {  // said at once: waiting would not help
            m_poll.stop();
            JobOutcome o;
            o.message = restoreMarkNotMadeText(connectedPcsFolder(m_places.dbPath));
            finish(o);
            return;
        }
        if (!mark->held()) {  // another PC is restoring
            emit waiting();
            return;
        }
        m_mark = std::move(mark);
    }
    // a restore replaces the file every PC uses; a backup needs only this PC's program gone
    if (!databaseReleased(m_places.dbPath, m_kind == BackupJobKind::Restore)) {
        emit waiting();
        return;
    }
    // Stopped first, because released may run the whole job before it returns.
    m_poll.stop();
    released();
}

void FrmBackup::released() {
    prgBusy->setRange(0, 1);
    prgBusy->setValue(0);
    lblState->setText(QStringLiteral("데이터베이스를 사용할 수 있습니다."));
    btnStart->setEnabled(true);
    btnCancel->setText(QStringLiteral("닫기"));
    if (automatic()) start();
}

QString FrmBackup::chooseArchive() {
    QFileDialog d(this, QStringLiteral("복원할 백업 파일"), m_places.backupFolder,
                  QStringLiteral("백업 파일 (*.zip)"));
    d.setFileMode(QFileDialog::ExistingFile);
    // The proxy model and the tree view looked up below exist only in Qt's own dialog, not in the
    // system's.
    d.setOption(QFileDialog::DontUseNativeDialog);
    auto* dates = new LocaleDates(&d);
    d.setProxyModel(dates);
    d.setViewMode(QFileDialog::Detail);
    d.resize(760, 460);
    // the size and date columns hold their texts whole, whatever the folder holds
    auto* view = d.findChild<QTreeView*>();
    if (auto* model = view ? qobject_cast<QFileSystemModel*>(dates->sourceModel()) : nullptr)
        QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
            // The model reads folders in the background, so the widths are set each time one has
            // been loaded. Column 0, the name, keeps its width.
            for (int c = 1; c < view->header()->count(); ++c) view->resizeColumnToContents(c);
        });
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().constFirst();
}

// Reached from the button and from released. The questions of a restore come before anything is
// changed, so a cancel or a no leaves the window ready for another try.
void FrmBackup::start() {
    if (m_running) return;
    QString archive = m_archive;
    if (m_kind == BackupJobKind::Restore && archive.isEmpty()) {
        archive = chooseArchive();
        if (archive.isEmpty()) return;
        if (msgAsk(QStringLiteral("현재 데이터베이스를 백업 자료로 바꿉니다.\r\n계속하시겠습니까?"),
                   QStringLiteral("데이터 복원")) != MsgYes)
            return;
    }
    // Set before events are handled below, so that nothing handled there can start a second job.
    m_running = true;
    btnStart->setEnabled(false);
    btnCancel->setEnabled(false);
    prgBusy->setRange(0, 0);
    lblState->setText(QStringLiteral("작업중입니다..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the window paint its new text before the job blocks the thread; clicks and keys wait.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    JobOutcome o;
    if (m_kind == BackupJobKind::Restore) {
        RestoreOptions opt;
        opt.currentPassword = getSetting(QStringLiteral("Config"), QStringLiteral("DbPassword"));
        // The wait cursor is taken off for the question and put back after it, so that the single
        // restore after the job still matches. A cancelled question gives an empty password.
        opt.askPassword = [this] {
            QApplication::restoreOverrideCursor();
            QString typed =
                QInputDialog::getText(this, QStringLiteral("데이터 복원"),
                                      QStringLiteral("백업 데이터베이스의 암호:"), QLineEdit::Password);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return typed;
        };
        opt.afterStep = stopAfterStep();
        o = runRestoreJob(archive, m_places, opt);
    } else {
        // Server and folder are read at this moment, so changes saved through the settings window
        // since this one opened are used.
        o = runBackupJob(m_kind, m_places, backupServer(), backupServerFolder(), stopAfterStep());
    }
    QApplication::restoreOverrideCursor();
    m_running = false;
    finish(o);
    // This kind does not close the window in finish, so the message stays on view while the folder
    // opens.
    if (o.ok && m_kind == BackupJobKind::AfterService) openFolderWithDesktop(m_places.afterServiceFolder());
}

// The success flag kept here decides the exit code in main, whichever way the window is closed
// later. After a failed job the start button is on again for another try; after a success it stays
// off.
void FrmBackup::finish(const JobOutcome& o) {
    m_ok = o.ok;
    prgBusy->setRange(0, 1);
    prgBusy->setValue(o.ok ? 1 : 0);
    lblState->setText(o.message);
    btnCancel->setEnabled(true);
    btnStart->setEnabled(!o.ok);
    // a warning stays until the user has read it and closes the window
    if (o.ok && !o.warned && automatic() && m_kind != BackupJobKind::AfterService) accept();
}

// Nothing is taken over here: the form saves its values itself, and start reads them.
void FrmBackup::editServer() {
    FrmBackupServer form(this);
    form.exec();
}
