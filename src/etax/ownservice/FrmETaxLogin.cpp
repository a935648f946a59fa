/*
 * Asks for the service password of one registration number and closes when it is right or after
 * the third failure. Params has to run before the window is shown, because a remembered password
 * starts logIn by itself shortly after the first show. The constructor loads that password from
 * the secret store, and keepOrForget writes or removes it when the window goes. Closing leaves the
 * service connection open.
 */
#include "etax/ownservice/FrmETaxLogin.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/messages.h"
#include "etax/ETaxDB.h"
#include "platform/SecretStore.h"

FrmETaxLogin::FrmETaxLogin(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmETaxLogin"));
    setWindowTitle(QStringLiteral("전자계산서 로그인"));
    // Closing merely hides the window, so its owner can still read failures() afterwards and is
    // the one to delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto label = [this](const QString& text, const char* name = nullptr) {
        auto* l = new QLabel(text, this);
        if (name) l->setObjectName(QLatin1String(name));
        return l;
    };
    lblSN = label(QString(), "lblSN");
    lblName = label(QString(), "lblName");
    txtInput = new QLineEdit(this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    txtInput->setEchoMode(QLineEdit::Password);
    chkSave = new QCheckBox(QStringLiteral("자동 로그인"), this);
    chkSave->setObjectName(QStringLiteral("chkSave"));
    btnOK = new QPushButton(QStringLiteral("로그인(&O)"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("닫기(&C)"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* g = new QGridLayout(this);
    g->addWidget(label(QStringLiteral("사업장:")), 0, 0);
    g->addWidget(lblSN, 0, 1);
    g->addWidget(lblName, 1, 1);
    g->addWidget(label(QStringLiteral("암호:")), 2, 0);
    g->addWidget(txtInput, 2, 1);
    g->addWidget(chkSave, 3, 1);
    g->addWidget(label(QStringLiteral("* 전자계산서 가입시 부여한 암호를 입력바랍니다.")), 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    g->addLayout(buttons, 5, 0, 1, 2);
    g->setColumnStretch(1, 1);
    setFixedSize(360, 190);

    connect(btnOK, &QPushButton::clicked, this, [this] { logIn(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(txtInput, &QLineEdit::returnPressed, btnOK, &QPushButton::click);

    // the remembered password; without a secret store nothing is remembered
    if (secretStore().available()) {
        // The loaded text is kept aside so that keepOrForget can tell whether the user changed it.
        m_loadedPwd = secretStore().read(rememberedKey());
        txtInput->setText(m_loadedPwd);
        chkSave->setChecked(!m_loadedPwd.isEmpty());
    } else {
        // The box stays unticked as well as disabled, so no automatic log-in starts in showEvent.
        chkSave->setEnabled(false);
        chkSave->setToolTip(QStringLiteral("이 PC에서는 암호를 안전하게 보관할 수 없습니다."));
    }
}

// Covers a window destroyed without a close event. The input widgets are still alive in this body,
// as ~QWidget deletes the children later.
FrmETaxLogin::~FrmETaxLogin() { keepOrForget(); }

QString FrmETaxLogin::rememberedKey() { return QStringLiteral("Config/eTaxPwd"); }

bool FrmETaxLogin::Params(const QString& compSN, const QString& compName) {
    m_compSN = compSN;
    lblSN->setText(compSN);
    lblName->setText(compName);
    return true;
}

void FrmETaxLogin::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_activated) return;
    m_activated = true;
    // the automatic log-in with the remembered password, once the window stands
    if (chkSave->isChecked())
        QTimer::singleShot(0, this, [this] {
            // The timer fires from the event loop, and by then the window may have been closed
            // again.
            if (isVisible()) logIn();
        });
}

// A missing connection counts as a failed try, just like a wrong password.
void FrmETaxLogin::logIn() {
    ETaxDB* db = etaxDb();
    if (db && db->checkPWD(m_compSN, txtInput->text())) {
        close();
        return;
    }
    ++m_failures;
    // Failures 1 and 2 leave the window open with the text selected for retyping; the third falls
    // through and closes it.
    if (m_failures < 3) {
        msgInfo(QStringLiteral("암호가 일치하지 않습니다. 사업자번호:") + m_compSN);
        txtInput->setFocus();
        txtInput->selectAll();
        return;
    }
    msgInfo(QStringLiteral("암호가 연속3번 일치하지 않아 창이 닫힙니다."));
    close();
}

void FrmETaxLogin::keepOrForget() {
    // A close followed by the destructor comes here twice; the flag lets the rule run once.
    if (m_stored) return;
    m_stored = true;
    SecretStore& store = secretStore();
    if (!store.available()) return;
    const QString typed = txtInput->text();
    if (chkSave->isChecked()) {
        // An unchanged password needs no new write to the store.
        if (typed == m_loadedPwd) return;
        if (typed.isEmpty())
            store.remove(rememberedKey());
        else
            store.write(rememberedKey(), typed);
        return;
    }
    // An unticked box removes the stored password, even if the text was not touched.
    store.remove(rememberedKey());
}

void FrmETaxLogin::closeEvent(QCloseEvent* e) {
    keepOrForget();
    QWidget::closeEvent(e);
}
