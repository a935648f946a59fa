/*
 * Edits the stored settings of the backup server. The constructor fills the fields from
 * backupServer and backupServerFolder, and save writes them back together; cancelling leaves the
 * stored values as they were.
 */
#include "FrmBackupServer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "common/messages.h"
#include "tools/backupjobs/BackupPlaces.h"

FrmBackupServer::FrmBackupServer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmBackupServer"));
    setWindowTitle(QStringLiteral("백업 서버 설정"));
    const FtpsServer s = backupServer();
    txtHost = new QLineEdit(s.host, this);
    spnPort = new QSpinBox(this);
    // The range has to come before the value: a spin box starts with 0 to 99 and would cut port
    // 990 down to 99.
    spnPort->setRange(1, 65535);
    spnPort->setValue(s.port);
    txtUser = new QLineEdit(s.user, this);
    txtPassword = new QLineEdit(s.password, this);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtFolder = new QLineEdit(backupServerFolder(), this);
    txtCaFile = new QLineEdit(s.caFile, this);
    chkAllowClear = new QCheckBox(QStringLiteral("암호화(TLS)를 지원하지 않는 서버도 허용"), this);
    chkAllowClear->setChecked(s.allowClear);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("서버 주소"), txtHost);
    form->addRow(QStringLiteral("포트"), spnPort);
    form->addRow(QStringLiteral("사용자"), txtUser);
    form->addRow(QStringLiteral("암호"), txtPassword);
    form->addRow(QStringLiteral("서버 폴더"), txtFolder);
    form->addRow(QStringLiteral("인증서(CA) 파일"), txtCaFile);
    form->addRow(chkAllowClear);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &FrmBackupServer::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(420, 260);
}

void FrmBackupServer::save() {
    // Asked at each save while the box is ticked, even if it was ticked before. Any answer but yes
    // saves nothing and leaves the form open.
    if (chkAllowClear->isChecked() &&
        msgAsk(QStringLiteral(
            "암호화하지 않으면 사용자와 암호가 그대로 전송됩니다.\r\n그래도 허용하시겠습니까?")) != MsgYes)
        return;
    FtpsServer s;
    s.host = txtHost->text().trimmed();
    s.port = spnPort->value();
    s.user = txtUser->text().trimmed();
    // Unlike the other texts the password is not trimmed, as spaces at its ends may belong to it.
    s.password = txtPassword->text();
    s.caFile = txtCaFile->text().trimmed();
    s.allowClear = chkAllowClear->isChecked();
    saveBackupServer(s, txtFolder->text().trimmed());
    accept();
}
