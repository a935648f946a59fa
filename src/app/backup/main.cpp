// zorim-backup: the backup program the business program starts with a job word ("SERVERUP", "AS",
// "HDDAUTO", "UNZIP" [archive]; none opens the disk backup), the data folder in the settings.
#include <QApplication>
#include <QTextStream>

#include "BackupProgram.h"
#include "FrmBackup.h"
#include "WindowSlot.h"
#include "common/widgets/QtPresenter.h"
#include "tools/backupjobs/BackupPlaces.h"
#include "tools/backupjobs/RestoreJob.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installQtPresenter();
    setUpBackupProgram(app);
    removeStaleRestoreFiles(backupPlaces().dbPath);
    QStringList args = app.arguments();
    args.removeFirst();
    const BackupJobKind kind = jobOfArguments(args);
    const QString archive = kind == BackupJobKind::Restore && args.size() > 1 ? args.last() : QString();
    FrmBackup form(kind, archive);
    QObject::connect(&form, &FrmBackup::waiting, [] {
        static bool said = false;
        if (said) return;
        said = true;
        QTextStream(stdout) << "waiting for the database\n" << Qt::flush;
    });
    // a second window of the program (a restore while a backup's is open) opens beside the first
    const WindowSlot slot(QStringLiteral("zorim-backup"));
    placeInWindowSlot(&form, slot.number());
    form.show();
    form.exec();
    return form.finishedOk() ? 0 : 1;
}
