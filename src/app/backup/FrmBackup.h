#pragma once
// The backup program's window: it waits until the business program has let go of the database
// (with a cancel; a restore holds its mark meanwhile, so that no PC starts), then runs the job of its command
// line and shows how it went.
#include <QDialog>
#include <QTimer>
#include <memory>

#include "db/RestoreMark.h"
#include "tools/backupjobs/BackupPlaces.h"

struct JobOutcome;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class FrmBackup : public QDialog {
    Q_OBJECT
public:
    // archive: the file a restore takes without asking ("" asks for one).
    FrmBackup(BackupJobKind kind, const QString& archive, QWidget* parent = nullptr);

    QLabel* lblJob = nullptr;
    QLabel* lblFolder = nullptr;
    QLabel* lblState = nullptr;
    QProgressBar* prgBusy = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnServer = nullptr;
    QPushButton* btnCancel = nullptr;

    bool finishedOk() const { return m_ok; }

signals:
    void waiting();

private:
    void poll();
    void released();
    void start();
    // The backup file a restore takes, chosen by the user; empty when none.
    QString chooseArchive();
    void finish(const JobOutcome& outcome);
    void editServer();
    bool automatic() const;

    BackupJobKind m_kind;
    QString m_archive;
    BackupPlaces m_places;
    QTimer m_poll;
    std::unique_ptr<RestoreMark> m_mark;  // a restore's, from the first wait to the window's end
    bool m_running = false;
    bool m_ok = false;
};
