#pragma once
// "백업 서버 설정": the FTP server backups go to. The password goes into the secret store.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

class FrmBackupServer : public QDialog {
    Q_OBJECT
public:
    explicit FrmBackupServer(QWidget* parent = nullptr);

    QLineEdit* txtHost = nullptr;
    QSpinBox* spnPort = nullptr;
    QLineEdit* txtUser = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtFolder = nullptr;
    QLineEdit* txtCaFile = nullptr;
    QCheckBox* chkAllowClear = nullptr;

private:
    void save();
};
