#include "messaging/mail/FrmSendMail.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "messaging/mail/MailJob.h"

namespace {
const QString kParagraph = QStringLiteral("\r\n\r\n");

}  // namespace

FrmSendMail::FrmSendMail(const MailSettings& settings, const MailLogin& login, QWidget* parent)
    : FormDialog({QStringLiteral("FrmSendMail"), QStringLiteral("EMail 전송"), QString(), QString()}, parent),
      m_settings(settings),
      m_login(login) {
    auto* top = new QVBoxLayout(this);

    SSPnlTop2 = frame().named(new QWidget(this), QStringLiteral("SSPnlTop2"));
    auto* g = new QGridLayout(SSPnlTop2);
    auto row = [&](int r, const char* caption, QWidget* field) {
        g->addWidget(new QLabel(QString::fromUtf8(caption), SSPnlTop2), r, 0);
        g->addWidget(field, r, 1);
    };
    TxtSendName = frame().named(new QLineEdit(SSPnlTop2), QStringLiteral("TxtSendName"));
    TxtSendMail = frame().named(new QLineEdit(SSPnlTop2), QStringLiteral("TxtSendMail"));
    TxtSendMail->setReadOnly(true);
    TxtReceName = frame().named(new QLineEdit(SSPnlTop2), QStringLiteral("TxtReceName"));
    TxtRecMail = frame().named(new QLineEdit(SSPnlTop2), QStringLiteral("TxtRecMail"));
    TxtSubject = frame().named(new QLineEdit(SSPnlTop2), QStringLiteral("TxtSubject"));
    TxtDetail = frame().named(new QPlainTextEdit(SSPnlTop2), QStringLiteral("TxtDetail"));
    TxtDetail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtDetail->setTabChangesFocus(true);
    row(0, "보내는 사람 명 :", TxtSendName);
    row(1, "보내는 사람 메일 :", TxtSendMail);
    g->addWidget(new QLabel(QStringLiteral("※ 보내는 메일 변경불가"), SSPnlTop2), 2, 1);
    row(3, "받는 사람 명 :", TxtReceName);
    row(4, "받는 사람 메일 :", TxtRecMail);
    row(5, "제목 :", TxtSubject);
    auto* detailLabel = new QLabel(QStringLiteral("내용 :"), SSPnlTop2);
    g->addWidget(detailLabel, 6, 0, Qt::AlignTop);
    g->addWidget(TxtDetail, 6, 1);
    int r = 7;
    for (const char* note : {"○ 수신자는 첨부파일을 다운로드 후 출력가능 합니다.",
                             "○ 상대방의 E-Mail로 이미지 파일이 첨부되어 전송 됩니다."})
        g->addWidget(new QLabel(QString::fromUtf8(note), SSPnlTop2), r++, 0, 1, 2);
    Label7 = frame().named(new QLabel(SSPnlTop2), QStringLiteral("Label7"));
    Label7->setStyleSheet(QStringLiteral("color: #c00000"));
    g->addWidget(Label7, r++, 0, 1, 2);
    top->addWidget(SSPnlTop2);

    ProgressBar1 = frame().named(new QProgressBar(this), QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 10);
    ProgressBar1->setValue(0);
    top->addWidget(ProgressBar1);

    // the buttons and, over them while sending, the warning
    auto* bottom = new QWidget(this);
    auto* stack = new QStackedLayout(bottom);
    SSPnlTop3 = frame().named(new QWidget(bottom), QStringLiteral("SSPnlTop3"));
    auto* buttons = new QHBoxLayout(SSPnlTop3);
    BtnSend =
        frame().named(new QPushButton(QStringLiteral("전 송 &S"), SSPnlTop3), QStringLiteral("BtnSend"));
    BtnClose =
        frame().named(new QPushButton(QStringLiteral("취 소 &C"), SSPnlTop3), QStringLiteral("BtnClose"));
    BtnSend->setAutoDefault(false);
    BtnClose->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(BtnSend);
    buttons->addWidget(BtnClose);
    SSPnlTop4 = frame().named(new QWidget(bottom), QStringLiteral("SSPnlTop4"));
    auto* warn = new QHBoxLayout(SSPnlTop4);
    LabAten = frame().named(
        new QLabel(QStringLiteral("주의!!! E-Mail 전송중..다른 작업을 하지 마십시오."), SSPnlTop4),
        "LabAten");
    LabAten->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    warn->addWidget(LabAten, 0, Qt::AlignCenter);
    stack->addWidget(SSPnlTop3);
    stack->addWidget(SSPnlTop4);
    top->addWidget(bottom);
    m_blink = new QTimer(this);
    m_blink->setInterval(500);
    connect(m_blink, &QTimer::timeout, LabAten, [this] { LabAten->setVisible(!LabAten->isVisible()); });

    setTabOrder(TxtSendName, TxtSendMail);
    setTabOrder(TxtSendMail, TxtReceName);
    setTabOrder(TxtReceName, TxtRecMail);
    setTabOrder(TxtRecMail, TxtSubject);
    setTabOrder(TxtSubject, TxtDetail);
    setTabOrder(TxtDetail, BtnSend);
    setTabOrder(BtnSend, BtnClose);
    connect(BtnSend, &QPushButton::clicked, this, [this] { sendClicked(); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { reject(); });
    resize(520, 460);
}

FrmSendMail::~FrmSendMail() {
    if (m_job) m_job->wait();
}

void FrmSendMail::loadFields() {
    TxtSendName->setText(g_sSendName);
    // the account's own address: the server sends as that account only
    TxtSendMail->setText(m_settings.sender.isEmpty() ? m_login.userId : m_settings.sender);
    TxtReceName->setText(g_sRecName);
    TxtRecMail->setText(g_sRecMail);
    TxtSubject->setText(g_sSubject);
    TxtDetail->clear();
    Label7->setVisible(!m_settings.refusedDomain.isEmpty());
    Label7->setText(
        QStringLiteral("※ ") + m_settings.refusedDomain +
        QStringLiteral(" 메일로 보내는 경우 상대방 메일에서 스팸으로 분류될 수 있습니다. [스팸설정]"));
    ProgressBar1->setValue(0);
}

bool FrmSendMail::checkFields() {
    const std::pair<QLineEdit*, const char*> required[] = {
        {TxtSendName, "보내는 사람 명을 입력하세요."},
        {TxtSendMail, "보내는 사람 메일을 입력하세요."},
        {TxtReceName, "받는 사람 명을 입력하세요."},
        {TxtRecMail, "받는 사람 메일을 입력하세요."},
        {TxtSubject, "제목을 입력하세요."},
    };
    for (const auto& [field, text] : required) {
        if (field->text().trimmed().isEmpty()) {
            msgPlain(QString::fromUtf8(text));
            field->setFocus();
            return false;
        }
    }
    if (g_sFilePath.isEmpty()) {
        msgPlain(QStringLiteral("첨부파일 설정 오류!!!"));
        return false;
    }
    const QString domain = m_settings.refusedDomain;
    if (!domain.isEmpty() && TxtSendMail->text().trimmed().endsWith(domain, Qt::CaseInsensitive)) {
        msgInfo(QStringLiteral("보내는 사람 메일이 ") + domain + QStringLiteral(" 메일 주소인 경우") +
                kParagraph + QStringLiteral("전자계산서(ETax)발송 / 출력물 EMail 전송 기능 등이 ") +
                kParagraph +
                QStringLiteral("상대방의 메일서버 보안 설정에 따라서 전송이 안될 수 도 있습니다.   ") +
                kParagraph + QStringLiteral("보내는 사람 메일 주소를 변경 후 사용 하세요."));
        return false;
    }
    return true;
}

void FrmSendMail::sendClicked() {
    if (sending() || !checkFields()) return;
    MailMessage m;
    m.fromName = TxtSendName->text();
    m.fromAddress = TxtSendMail->text();
    m.toName = TxtReceName->text();
    m.toAddress = TxtRecMail->text();
    m.subject = TxtSubject->text();
    m.body = TxtDetail->toPlainText();
    m.attachmentPath = g_sFilePath;
    setSending(true);
    // the window outlives the job (its destructor waits for it)
    QProgressBar* bar = ProgressBar1;
    const SmtpMailer mailer(m_settings.server, m_login);
    m_job = runMailJob(
        this,
        [mailer, m, bar] {
            return mailer.send(m, [bar](double part) {
                QMetaObject::invokeMethod(
                    bar, [bar, part] { bar->setValue(qBound(0, int(part * 10), 10)); }, Qt::QueuedConnection);
            });
        },
        [this](const MailResult& r) { sent(r); });
}

void FrmSendMail::setSending(bool on) {
    BtnSend->setText(on ? QStringLiteral("전 송 중 ...") : QStringLiteral("전 송 &S"));
    BtnSend->setEnabled(!on);
    BtnClose->setEnabled(!on);
    SSPnlTop2->setEnabled(!on);
    static_cast<QStackedLayout*>(SSPnlTop3->parentWidget()->layout())
        ->setCurrentWidget(on ? SSPnlTop4 : SSPnlTop3);
    LabAten->setVisible(true);
    if (on) {
        ProgressBar1->setValue(0);
        m_blink->start();
    } else {
        m_blink->stop();
    }
}

void FrmSendMail::sent(const MailResult& r) {
    m_job = nullptr;
    setSending(false);
    if (r.ok()) {
        ProgressBar1->setValue(10);
        showFloatMsg(QStringLiteral("E-Mail 전송이 완료되었습니다."), 1500);
        accept();
        return;
    }
    msgInfo(QStringLiteral("E-Mail 전송에 실패했습니다.") + QStringLiteral("\r\n") + r.reason);
}

void FrmSendMail::reject() {
    if (!sending()) FormDialog::reject();
}

void FrmSendMail::closeEvent(QCloseEvent* e) {
    if (sending()) {
        e->ignore();
        return;
    }
    FormDialog::closeEvent(e);
}
