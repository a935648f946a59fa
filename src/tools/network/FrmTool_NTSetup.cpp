#include "tools/network/FrmTool_NTSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/AppState.h"
#include "common/DriveConnect.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "db/SqlExec.h"
#include "tools/network/ServerSearch.h"

namespace {
const QString kEnv = QStringLiteral("환경설정");
const QString kNetPath = QStringLiteral("네트웍경로");
const QString kNetDrive = QStringLiteral("네트웍드라이브");

}  // namespace

FrmTool_NTSetup::FrmTool_NTSetup(QWidget* parent)
    : FormDialog({QStringLiteral("FrmTool_NTSetup"), QStringLiteral("네트워크 설정"), QString(), QString()},
                 parent) {
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    top->addWidget(new QLabel(QStringLiteral("여러대의 PC를 연결하여 자료를 공유합니다."), this));
    auto* kind = new QGroupBox(QStringLiteral("내 컴퓨터 종류:"), this);
    auto* kl = new QVBoxLayout(kind);
    optCSType[0] = frame().named(
        new QRadioButton(QStringLiteral("&1. 서 버 - 자료가 저장되는 메인 컴퓨터"), kind), "optCSType0");
    optCSType[1] =
        frame().named(new QRadioButton(QStringLiteral("&2.클라이언트 - 서버에 접속하는 컴퓨터"), kind),
                      QStringLiteral("optCSType1"));
    kl->addWidget(optCSType[0]);
    kl->addWidget(optCSType[1]);
    top->addWidget(kind);
    chkAdven = frame().named(new QCheckBox(QStringLiteral("고급설정(▼)"), this), QStringLiteral("chkAdven"));
    top->addWidget(chkAdven);

    FraSvrSetup = frame().named(new QGroupBox(this), QStringLiteral("FraSvrSetup"));
    auto* g = new QGridLayout(FraSvrSetup);
    chkAutoFindSvr = frame().named(new QCheckBox(QStringLiteral("네트워크에서 서버 자동검색"), FraSvrSetup),
                                   QStringLiteral("chkAutoFindSvr"));
    chkAutoFindSvr->setChecked(true);
    g->addWidget(chkAutoFindSvr, 0, 0, 1, 3);
    const char* labels[] = {"서버 경로:", "네트웍 Drive:"};
    const char* examples[] = {"입력예)  \\\\서버컴퓨터\\OrvaloII", "입력예)  H:"};
    for (int i = 0; i < 2; ++i) {
        txtInput[i] = frame().named(new QLineEdit(FraSvrSetup), QStringLiteral("txtInput%1").arg(i));
        txtInput[i]->installEventFilter(this);
        g->addWidget(new QLabel(QString::fromUtf8(labels[i]), FraSvrSetup), 1 + 2 * i, 0);
        g->addWidget(txtInput[i], 1 + 2 * i, 1);
        g->addWidget(new QLabel(QString::fromUtf8(examples[i]), FraSvrSetup), 2 + 2 * i, 1);
    }
    txtInput[0]->setMinimumWidth(240);
    btnPath =
        frame().named(new QPushButton(QStringLiteral("경로설정"), FraSvrSetup), QStringLiteral("btnPath"));
    btnAutoNTDrv = frame().named(new QPushButton(QStringLiteral("자동연결"), FraSvrSetup),
                                 QStringLiteral("btnAutoNTDrv"));
    g->addWidget(btnPath, 1, 2);
    g->addWidget(btnAutoNTDrv, 3, 2);
    top->addWidget(FraSvrSetup);

    lblStatus = frame().named(new QLabel(QStringLiteral("네트워크에서 서버 자동 검색중..."), this),
                              QStringLiteral("lblStatus"));
    lblStatus->setStyleSheet(QStringLiteral("color: #0000c0"));
    lblStatus->hide();
    top->addWidget(lblStatus);
    auto* buttons = new QHBoxLayout;
    btnSave = frame().named(new QPushButton(QStringLiteral("저장(&S)"), this), QStringLiteral("btnSave"));
    btnClose = frame().named(new QPushButton(QStringLiteral("닫기(&C)"), this), QStringLiteral("btnClose"));
    for (QPushButton* b : {btnPath, btnAutoNTDrv, btnSave, btnClose}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    top->addLayout(buttons);

    connect(optCSType[0], &QRadioButton::clicked, this, [this] { optionRule(); });
    connect(optCSType[1], &QRadioButton::clicked, this, [this] { optionRule(); });
    connect(chkAdven, &QCheckBox::toggled, this, [this](bool on) { ShowAdvanced(on); });
    connect(txtInput[0], &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_loading && isVisible()) chkAutoFindSvr->setChecked(t.isEmpty());
    });
    connect(chkAutoFindSvr, &QCheckBox::toggled, this, [this](bool on) {
        if (on) txtInput[0]->clear();
    });
    connect(btnPath, &QPushButton::clicked, this, [this] { browsePath(); });
    connect(btnAutoNTDrv, &QPushButton::clicked, this, [this] { autoConnect(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { save(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });

    // opening
    ShowAdvanced(false);
    txtInput[0]->setText(getSetting(kEnv, kNetPath));
    txtInput[1]->setText(getSetting(kEnv, kNetDrive));
    if (appState().clientServerType != 0) {
        optCSType[1]->setChecked(true);
        optionRule();
    } else {
        optCSType[0]->setChecked(true);
        optionRule();
        EnableServerInputs(false);
    }
    if (!txtInput[1]->text().isEmpty()) btnAutoNTDrv->setEnabled(false);
    m_loading = false;
}

bool FrmTool_NTSetup::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) QTimer::singleShot(0, box, [box] { box->selectAll(); });
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (enterAsTab(box, key)) return true;
    }
    return FormDialog::eventFilter(watched, event);
}

void FrmTool_NTSetup::EnableServerInputs(bool on) {
    for (QLineEdit* box : txtInput) {
        box->setEnabled(on);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, on ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
        box->setPalette(p);
    }
    FraSvrSetup->setEnabled(on);
}

void FrmTool_NTSetup::ShowAdvanced(bool on) {
    FraSvrSetup->setVisible(on);
    adjustSize();
}

void FrmTool_NTSetup::optionRule() {
    const bool client = optCSType[1]->isChecked();
    EnableServerInputs(client && chkAutoFindSvr->isChecked());
    chkAutoFindSvr->setEnabled(client);
}

void FrmTool_NTSetup::browsePath() {
    QFileDialog dialog(this, QStringLiteral("서버 경로 설정(서버내『") + programTitle() +
                                 QStringLiteral("』폴더를 선택하세요.)"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    txtInput[0]->setText(chosen ? QDir::toNativeSeparators(dialog.selectedFiles().constFirst()) : QString());
    txtInput[1]->clear();
    btnAutoNTDrv->setEnabled(true);
}

bool FrmTool_NTSetup::autoConnect() {
    if (txtInput[0]->text().isEmpty()) {
        msgInfo(QStringLiteral("서버경로를 먼저 입력하세요."));
        return false;
    }
    const QString drive = connectNetworkDrive(txtInput[0]->text().trimmed(), QString(), QString(), true);
    if (drive.isEmpty()) return false;
    showFloatMsg(drive + QStringLiteral("\\ 드라이브로 네트워크 드라이브 연결이 되었습니다."));
    txtInput[1]->setText(drive);
    btnAutoNTDrv->setEnabled(false);
    return true;
}

QString FrmTool_NTSetup::FindServerShare(const QString& folderName) {
    ServerSearch search(m_enumerator ? *m_enumerator : platformNetEnumerator());
    const QStringList paths = search.findShares(folderName);
    if (paths.size() == 1) return paths.constFirst();
    if (paths.isEmpty())
        msgInfo(serverNotFoundMessage(folderName));
    else
        msgInfo(severalServersMessage(paths));
    return {};
}

void FrmTool_NTSetup::save() {
    AppState& s = appState();
    const QString folderName = QDir(s.programFolder).dirName();
    QString dataFolder;
    const int kindIndex = optCSType[1]->isChecked() ? 1 : 0;
    if (kindIndex == 1) {
        if (txtInput[0]->text().isEmpty() || chkAutoFindSvr->isChecked()) {
            txtInput[0]->clear();
            txtInput[1]->clear();
            lblStatus->show();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const QString found = FindServerShare(folderName);
            QApplication::restoreOverrideCursor();
            lblStatus->hide();
            const QSignalBlocker keepTick(chkAutoFindSvr);
            txtInput[0]->setText(found);
            if (!txtInput[0]->text().isEmpty()) autoConnect();
            if (txtInput[1]->text().isEmpty()) return;
        }
        if (checkRequired(txtInput[0], QStringLiteral("서버경로"))) return;
        if (checkRequired(txtInput[1], QStringLiteral("네트웍 Drive"))) return;
        saveSetting(kEnv, kNetPath, txtInput[0]->text());
        saveSetting(kEnv, kNetDrive, txtInput[1]->text());
        dataFolder = QDir(txtInput[1]->text() + QLatin1Char('/')).filePath(QStringLiteral("DBS"));
#ifdef Q_OS_WIN
        dataFolder = txtInput[1]->text() + QStringLiteral("\\DBS");
#endif
    } else {
        dataFolder = QDir(s.programFolder).filePath(QStringLiteral("DBS"));
    }
    saveDBPath(QDir::toNativeSeparators(dataFolder));
    s.clientServerType = kindIndex;
    saveSetting(kEnv, QStringLiteral("CSType"), QString::number(kindIndex));
    showFloatMsg(QStringLiteral("설정이 저장되었습니다."));
    msgInfo(
        QStringLiteral("설정이 저장되었습니다.\r\n프로그램을 다시 시작해야 정상적으로 적용됩니다.\r\n\r\n"
                       "프로그램을 종료후 다시 시작하세요."));
    accept();
}
