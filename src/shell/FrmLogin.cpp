/*
 * Asks for a user ID and password, checks them against the database and reports the outcome
 * through one of two signals. The login button and Enter both lead to doLogin(), which notes the
 * matched user code and calls close(); the rest of the login runs inside closeEvent(), through
 * finishLogin(). Giving up and running out of tries end in closeEvent() too. The password box
 * doubles as a hint: in clear-text mode with the hint wording it stands for an empty password.
 * finishLogin() runs the two dialogs further down, for the administrator's first password and for
 * the notice after login.
 */
#include "shell/FrmLogin.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/SelectOnEntry.h"
#include "controls/windows/PlaceForm.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "platform/SecretStore.h"
#include "services/RunningValues.h"
#include "shell/AboutWindows.h"
#include "shell/LoginService.h"

namespace {

// Upper-cases typed letters in the ID box.
class UpperValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // The text comes by reference, so what is written here goes back into the box: "kim1"
        // becomes "KIM1". Acceptable for every input means that no key is refused.
        input = input.toUpper();
        return Acceptable;
    }
};
}  // namespace

// The order matters: the boxes are filled first and the signals connected after that, with
// m_loading true until the last line, so filling them does not run the handlers meant for the
// user's own changes.
FrmLogin::FrmLogin(Connection& db, QWidget* parent) : QWidget(parent), m_db(db) {
    setObjectName(QStringLiteral("FrmLogin"));
    setWindowTitle(appState().regAppName + QStringLiteral(" 로그인"));
    // Closing leaves the object alive, so succeeded() and tries() can still be read afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // centred on the screen, also where another program's window stands in its middle (a window
    // manager puts a window without a place of its own where it finds room)
    centreOnScreenOnShow(this);

    const QString bg = QDir(appState().programFolder).filePath(QStringLiteral("Image/loginbg.jpg"));
    // A file that is missing or cannot be decoded leaves m_background null, and both cases then
    // take the layout without a picture.
    if (QFileInfo::exists(bg)) m_background = QPixmap(bg);

    auto* grid = new QGridLayout;
    m_user = new QComboBox(this);
    m_user->setObjectName(QStringLiteral("cmbUser"));
    m_user->setEditable(true);
    // Typed IDs do not enter the list by themselves; it holds what loadRecentIDs() returned.
    m_user->setInsertPolicy(QComboBox::NoInsert);
    m_user->lineEdit()->setValidator(new UpperValidator(m_user));
    m_pass = new QLineEdit(this);
    m_pass->setObjectName(QStringLiteral("txtPass"));
    m_pass->setEchoMode(QLineEdit::Password);
    m_savePwd = new QCheckBox(QStringLiteral("저장"), this);
    m_savePwd->setObjectName(QStringLiteral("chkSavePwd"));
    m_login = new QPushButton(QStringLiteral("로그인"), this);
    m_login->setObjectName(QStringLiteral("btnLogin"));
    m_login->setDefault(true);
    m_login->setAutoDefault(true);
    m_admin = new QPushButton(QStringLiteral("관리자 ID (ADMIN)"), this);
    m_admin->setObjectName(QStringLiteral("btnAdmin"));
    m_admin->setAutoDefault(false);
    m_ver = new QLabel(QStringLiteral("V%1.%2").arg(1).arg(0), this);
    m_ver->setObjectName(QStringLiteral("lblVer"));
    m_homeLink = new QLabel(this);
    m_homeLink->setObjectName(QStringLiteral("lblHomeLink"));
    // A QLabel has no clicked signal; the mouse release on it is caught in eventFilter().
    m_homeLink->setCursor(Qt::PointingHandCursor);
    m_homeLink->setAttribute(Qt::WA_TranslucentBackground);

    grid->addWidget(new QLabel(QStringLiteral("사용자 ID"), this), 0, 0);
    grid->addWidget(m_user, 0, 1);
    grid->addWidget(m_admin, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("암호"), this), 1, 0);
    grid->addWidget(m_pass, 1, 1);
    grid->addWidget(m_savePwd, 1, 2);
    grid->addWidget(m_login, 2, 1);
    grid->addWidget(m_ver, 3, 2, Qt::AlignRight);
    auto* outer = new QVBoxLayout(this);
    // the picture's upper part stays free above the boxes; without it they start at the top
    if (!m_background.isNull()) outer->addStretch(1);
    outer->addLayout(grid);
    outer->addWidget(m_homeLink);
    // a fixed size: the window manager draws no resize handle along the bottom
    setFixedSize(sizeHint().expandedTo(QSize(420, m_background.isNull() ? 0 : 260)));

    // The remember option needs the platform's secret store.
    const bool storeOk = secretStore().available();
    // Without a store the box is disabled and unticked whatever the SavePWD setting says, so the
    // later tests of isChecked() also keep the store from being used.
    m_savePwd->setEnabled(storeOk);
    m_savePwd->setChecked(
        storeOk && getSetting(kConfigSection, QStringLiteral("SavePWD"), QStringLiteral("0")).toInt() != 0);

    // Adding items to an empty combo box selects the first one and puts it into the edit field, so
    // the last used ID is set after this.
    m_user->addItems(LoginService::loadRecentIDs());
    QString id = getSetting(kConfigSection, QStringLiteral("RecentID"));
    if (id.isEmpty()) id = QStringLiteral("ADMIN");
    m_user->setEditText(id.toUpper());

    LoginService login(m_db);
    // Starting from true decides the failure case: when the query throws, the hint is shown and a
    // login can still be tried.
    bool empty = true;
    try {
        empty = login.isPasswordEmpty(id);
    } catch (const DbError&) {
    }
    if (empty) {
        showHint(true);
    } else if (m_savePwd->isChecked()) {
        // setText() does not emit textEdited, so a password filled in from the store leaves
        // m_edited false and is not written back at login.
        const QString saved = secretStore().read(LoginService::savedPasswordKey());
        if (!saved.isEmpty()) m_pass->setText(saved);
    }

    connect(m_user, &QComboBox::editTextChanged, this, [this] { onIdChanged(); });
    connect(m_user, &QComboBox::activated, this, [this] { onIdChanged(); });
    // Comes from the user's own editing, not from setText(). The first change to the hint switches
    // the echo to Password; from then on hintShown() is false and the text counts as a real
    // password.
    connect(m_pass, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_loading) return;
        m_edited = true;
        if (m_pass->echoMode() == QLineEdit::Normal && t != passwordHint()) {
            m_pass->setEchoMode(QLineEdit::Password);
        }
    });
    connect(m_savePwd, &QCheckBox::clicked, this, [this] { onSavePwdClicked(); });
    connect(m_login, &QPushButton::clicked, this, [this] { doLogin(); });
    // A changed ID text also runs onIdChanged(), which takes the hint away. When the box already
    // reads ADMIN nothing changes, so a hint stays and still means an empty password.
    connect(m_admin, &QPushButton::clicked, this, [this] {
        m_user->setEditText(QStringLiteral("ADMIN"));
        m_pass->setFocus();
    });
    m_user->lineEdit()->installEventFilter(this);
    m_user->installEventFilter(this);
    SelectOnEntry::install(m_user->lineEdit());
    m_pass->installEventFilter(this);
    m_homeLink->installEventFilter(this);
    m_loading = false;
}

void FrmLogin::paintEvent(QPaintEvent* e) {
    if (!m_background.isNull()) {
        QPainter p(this);
        // The picture is stretched over the whole window without keeping its proportions.
        p.drawPixmap(rect(), m_background);
    }
    QWidget::paintEvent(e);
}

// Both conditions are needed: typed text is in Password mode, so a password that happens to equal
// the hint wording is not mistaken for an empty one.
bool FrmLogin::hintShown() const {
    return m_pass->echoMode() == QLineEdit::Normal && m_pass->text() == passwordHint();
}

void FrmLogin::showHint(bool on) {
    if (on) {
        m_pass->setEchoMode(QLineEdit::Normal);
        m_pass->setText(passwordHint());
    } else {
        // Emptying the box is part of leaving the hint: its wording left behind in Password mode
        // would no longer be recognised by hintShown() and would be sent as the password.
        m_pass->clear();
        m_pass->setEchoMode(QLineEdit::Password);
    }
}

void FrmLogin::onIdChanged() {
    if (m_loading) return;
    // A password the user has typed stays when the ID changes; just the hint goes. It does not
    // come back for another ID, since the constructor alone calls showHint(true).
    if (hintShown()) showHint(false);
}

void FrmLogin::onSavePwdClicked() {
    if (m_loading) return;
    const bool on = m_savePwd->isChecked();
    saveSetting(kConfigSection, QStringLiteral("SavePWD"), on ? QStringLiteral("1") : QStringLiteral("0"));
    // With the hint in the box there is no password to keep, so ticking then removes the stored
    // one instead of writing the hint wording. Unticking removes it as well.
    if (on && !hintShown())
        secretStore().write(LoginService::savedPasswordKey(), m_pass->text());
    else
        secretStore().remove(LoginService::savedPasswordKey());
}

// Returning true swallows an event. The focus and ID click branches fall through to the base
// class, so the boxes still do their own work.
bool FrmLogin::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        // Queued, so that it runs after the box has handled the focus event and the mouse press
        // that may have caused it; either could change a selection made now.
        if (o == m_pass) QMetaObject::invokeMethod(m_pass, "selectAll", Qt::QueuedConnection);
        // the window opens with the focus in the ID box: its whole text chosen, and the first
        // click into it chooses it again, as entering it by a click does
        if ((o == m_user || o == m_user->lineEdit()) &&
            static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason && !m_idEntered) {
            // Nothing resets this flag, so the branch runs once per window.
            m_idEntered = true;
            m_idClickSelects = true;
            QMetaObject::invokeMethod(m_user->lineEdit(), "selectAll", Qt::QueuedConnection);
        }
    } else if (e->type() == QEvent::FocusOut && (o == m_user || o == m_user->lineEdit())) {
        m_idClickSelects = false;
    } else if (e->type() == QEvent::MouseButtonRelease && o == m_user->lineEdit() && m_idClickSelects) {
        m_idClickSelects = false;
        // A drag that marked part of the text has a selection at release, and that one is kept; a
        // plain click has none and gets the whole text.
        if (!m_user->lineEdit()->hasSelectedText()) m_user->lineEdit()->selectAll();
    } else if (e->type() == QEvent::KeyPress && o == m_user->lineEdit()) {
        m_idClickSelects = false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Right at the end of the text leaves the box, with "ADMIN" at cursor position 5; Left
        // does so at position 0. Elsewhere both keys move the cursor as usual.
        if (k->key() == Qt::Key_Right &&
            m_user->lineEdit()->cursorPosition() == m_user->lineEdit()->text().size()) {
            focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_Left && m_user->lineEdit()->cursorPosition() == 0) {
            focusPreviousChild();
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease && o == m_homeLink) {
        openHomePage();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void FrmLogin::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (msgAsk(QStringLiteral("프로그램을 종료하시겠습니까?"), QString(), true) == MsgYes) close();
        return;
    }
    // Handled here because a plain QWidget, unlike a QDialog, does not press its default button on
    // Enter.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        m_login->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void FrmLogin::doLogin() {
    const QString id = m_user->currentText().trimmed().toUpper();
    m_user->setEditText(id);
    if (id.isEmpty()) {
        msgInfo(QStringLiteral("사용자 ID를 입력하세요."));
        m_user->setFocus();
        return;
    }
    // Counted before the check, so a query that throws uses up a try as well, while an empty ID
    // does not. The limit is tested after a mismatch: without errors in between, the third one
    // finds m_tries at 3 and closes the window.
    ++m_tries;
    const QString password = hintShown() ? QString() : m_pass->text();
    QString code;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            code = LoginService(m_db).checkLogin(id, password);
        } catch (const DbError& e) {
            // Restored before the message, which would otherwise appear under the wait cursor.
            QApplication::restoreOverrideCursor();
            showErrorInfo(QStringLiteral("로그인 중 오류가 발생했습니다."), e);
            return;
        }
        QApplication::restoreOverrideCursor();
    }
    if (!code.isEmpty()) {
        // Logging in again with the same ID writes neither the setting nor the list.
        if (id != getSetting(kConfigSection, QStringLiteral("RecentID"))) {
            saveSetting(kConfigSection, QStringLiteral("RecentID"), id);
            LoginService::saveRecentID(id);
        }
        // Ticking the box stored the text of that moment; this catches what was typed later.
        if (m_savePwd->isChecked() && m_edited)
            secretStore().write(LoginService::savedPasswordKey(), m_pass->text());
        // closeEvent() goes by these two values, and close() runs it at once, so they are set
        // first.
        m_userCode = code;
        m_succeeded = true;
        close();
        return;
    }
    if (m_tries >= 3) {
        msgInfo(QStringLiteral("암호입력 제한 횟수를 초과하여, 프로그램이 종료됩니다."));
        close();
        return;
    }
    msgInfo(QStringLiteral(
        "유저명과 암호가 일치하지 않습니다.\r\n\r\n존재하지 않는 유저명이거나,\r\n"
        "암호가 잘못 입력되었습니다.\r\n\r\n※최초 접속인 경우, 암호란을 비우고 엔터키를 치세요."));
    m_pass->setFocus();
}

void FrmLogin::closeEvent(QCloseEvent* e) {
    // The outcome has been reported already: a later close is accepted without a second signal or
    // a second run of finishLogin().
    if (m_finished) {
        e->accept();
        return;
    }
    if (!m_succeeded) {
        m_finished = true;
        e->accept();
        emit closedWithoutLogin();
        return;
    }
    if (!finishLogin()) {
        // the login did not finish (no password set): the window stays for the next try
        e->ignore();
        return;
    }
    e->accept();
}

// The result says whether the window may close, not whether the login worked: an unreadable user
// row returns true after closedWithoutLogin().
bool FrmLogin::finishLogin() {
    LoginService login(m_db);
    bool ok = false;
    try {
        // Must come before the isAdmin() test, which asks about the user loaded here.
        ok = login.loadLoginUserInfo(m_userCode, m_user->currentText());
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("GetLoginUserInfo"), QStringLiteral("Module modMain"));
    }
    if (!ok) {
        // The matched user's row could not be read: no login.
        msgWarn(QStringLiteral("사용자 정보를 읽을 수 없습니다."));
        m_succeeded = false;
        m_finished = true;
        emit closedWithoutLogin();
        return true;
    }
    // The administrator of a new database sets a password first; without one there is no login.
    if (appState().isAdmin() && login.isPasswordEmpty(m_user->currentText())) {
        FrmSetPassword dlg(this);
        if (dlg.exec() != QDialog::Accepted) {
            // Back to false because the window stays open; otherwise the next close would run
            // finishLogin() again instead of counting as giving up. m_tries keeps its value.
            m_succeeded = false;
            m_pass->clear();
            m_pass->setFocus();
            return false;
        }
        login.setPassword(m_userCode, dlg.password());
    }
    // Set before the notice, whose exec() runs its own event loop: a close arriving meanwhile is
    // then simply accepted.
    m_finished = true;
    writeUserLog(QStringLiteral("◈로그인"));  // a failed write is shown and does not stop the login
    if (getSetting(kConfigSection, QStringLiteral("NoMsg"), QStringLiteral("0")) == QLatin1String("0")) {
        FrmIntroMsg intro(this);
        intro.exec();
    }
    emit loggedIn();
    return true;
}

// ---------------------------------------------------------------- FrmSetPassword

FrmSetPassword::FrmSetPassword(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSetPassword"));
    setWindowTitle(QStringLiteral("암호 설정"));
    auto* g = new QGridLayout(this);
    m_new = new QLineEdit(this);
    m_new->setObjectName(QStringLiteral("txtNew"));
    m_new->setEchoMode(QLineEdit::Password);
    m_confirm = new QLineEdit(this);
    m_confirm->setObjectName(QStringLiteral("txtConfirm"));
    m_confirm->setEchoMode(QLineEdit::Password);
    m_ok = new QPushButton(QStringLiteral("확인"), this);
    m_ok->setDefault(true);
    g->addWidget(new QLabel(QStringLiteral("관리자(ADMIN) 암호를 설정하세요."), this), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("새 암호"), this), 1, 0);
    g->addWidget(m_new, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("암호 확인"), this), 2, 0);
    g->addWidget(m_confirm, 2, 1);
    g->addWidget(m_ok, 3, 1);
    g->setSizeConstraint(QLayout::SetFixedSize);  // no resize handle of the window manager
    connect(m_ok, &QPushButton::clicked, this, &FrmSetPassword::tryAccept);
}

// Meant to be read after exec() returned Accepted; tryAccept() has then checked that it is not
// empty and equals the second box.
QString FrmSetPassword::password() const { return m_new->text(); }

// The empty test comes first, since two empty boxes would match each other. After a mismatch the
// first entry is kept and just the confirmation is asked again.
void FrmSetPassword::tryAccept() {
    if (m_new->text().isEmpty()) {
        msgInfo(QStringLiteral("암호를 입력하세요."));
        m_new->setFocus();
        return;
    }
    if (m_new->text() != m_confirm->text()) {
        msgInfo(QStringLiteral("암호가 일치하지 않습니다."));
        m_confirm->clear();
        m_confirm->setFocus();
        return;
    }
    accept();
}

// ---------------------------------------------------------------- FrmIntroMsg

FrmIntroMsg::FrmIntroMsg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmIntroMsg"));
    setWindowTitle(QStringLiteral("안내 메시지"));
    auto* v = new QVBoxLayout(this);
    auto* pic = new QLabel(this);
    const QString path = QDir(appState().programFolder).filePath(QStringLiteral("Image/intro.jpg"));
    if (QFileInfo::exists(path))
        pic->setPixmap(QPixmap(path));
    else
        pic->setText(QStringLiteral("%1에 오신 것을 환영합니다.").arg(appState().regAppName));
    v->addWidget(pic, 1);
    auto* h = new QHBoxLayout;
    m_check = new QCheckBox(QStringLiteral("더이상 보지않기"), this);
    m_check->setObjectName(QStringLiteral("Check1"));
    m_close = new QPushButton(QStringLiteral("닫기(&C)"), this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    h->addWidget(m_check);
    h->addStretch(1);
    h->addWidget(m_close);
    v->addLayout(h);
    // Both ways out of this dialog end in reject(); finishLogin() does not look at the result.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // The click stores "1" whatever state the box is in and closes at once, so the choice cannot
    // be taken back here.
    connect(m_check, &QCheckBox::clicked, this, [this] {
        saveSetting(QStringLiteral("Config"), QStringLiteral("NoMsg"), QStringLiteral("1"));
        reject();
    });
}
