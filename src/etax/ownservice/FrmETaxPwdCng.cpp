/*
 * Replaces a member's service password once the old one has been proved. The owner sets m_sCompSN
 * after construction and before the user confirms, since change uses it for both the check and the
 * update. Three failed checks of the old password close the window, and closing ends the service
 * connection.
 */
#include "etax/ownservice/FrmETaxPwdCng.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "etax/ETaxDB.h"
#include "etax/ETaxMembers.h"

FrmETaxPwdCng::FrmETaxPwdCng(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmETaxPwdCng"));
    setWindowTitle(QStringLiteral("전자계산서 암호변경"));
    const QString captions[3] = {QStringLiteral("이전 암호:"), QStringLiteral("새 암호:"),
                                 QStringLiteral("암호확인:")};
    auto* g = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        txtInput[i] = new QLineEdit(this);
        txtInput[i]->setObjectName(QStringLiteral("txtInput%1").arg(i));
        txtInput[i]->setEchoMode(QLineEdit::Password);
        // The filter on the three boxes is what brings their focus events to eventFilter.
        txtInput[i]->installEventFilter(this);
        g->addWidget(new QLabel(captions[i], this), i, 0);
        g->addWidget(txtInput[i], i, 1);
    }
    btnOK = new QPushButton(QStringLiteral("확인(&O)"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("닫기(&C)"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    g->addLayout(buttons, 3, 0, 1, 2);
    g->setColumnStretch(1, 1);
    setFixedSize(320, 160);

    installEnterAsTab(this);
    connect(btnOK, &QPushButton::clicked, this, [this] { change(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
}

FrmETaxPwdCng::~FrmETaxPwdCng() = default;

void FrmETaxPwdCng::closeEvent(QCloseEvent* e) {
    // the window's unload closes the service connection
    ETaxDBClose();
    QWidget::closeEvent(e);
}

// The selection is put off to the event loop, because a mouse click places the cursor after the
// focus event and would undo a selection made at once. The event itself is passed on, so the box
// handles its focus as usual.
bool FrmETaxPwdCng::eventFilter(QObject* o, QEvent* e) {
    // a box that gets the focus has its text selected
    if (e->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QWidget::eventFilter(o, e);
}

void FrmETaxPwdCng::change() {
    const QString oldPwd = txtInput[0]->text();
    const QString newPwd = txtInput[1]->text();
    ETaxDB* db = etaxDb();
    // The old password is proved before anything is said about the new one. The null test comes
    // first, so a missing connection also ends in this branch.
    if (!db || !db->checkPWD(m_sCompSN, oldPwd)) {
        ++m_failures;
        // The count goes up before the test, so the third failure closes the window and the first
        // two return to the old password box.
        if (m_failures >= 3) {
            msgInfo(QStringLiteral("이전암호가 연속3번 일치하지 않아 창이 닫힙니다."));
            close();
            return;
        }
        msgInfo(QStringLiteral("이전암호가 일치하지 않습니다. 사업자번호:") + m_sCompSN);
        txtInput[0]->setFocus();
        return;
    }
    // Shows the reason and puts the user back in the new password box; the window stays open and
    // the failure count is untouched.
    auto refuse = [this](const QString& text) {
        msgInfo(text);
        txtInput[1]->setFocus();
    };
    if (newPwd == oldPwd) return refuse(QStringLiteral("이전암호와 새암호가 똑같습니다."));
    // Blanks alone are refused, but a password with blanks around it is stored as typed.
    if (newPwd.trimmed().isEmpty()) return refuse(QStringLiteral("빈암호는 허용되지 않습니다."));
    if (newPwd != txtInput[2]->text())
        return refuse(QStringLiteral("새암호와 암호확인이 일치하지 않습니다."));
    // A result of 0 means that no password was changed, so the window stays open with the typed
    // text.
    if (changeMemberPassword(*db, m_sCompSN, newPwd) == 0) {
        msgInfo(QStringLiteral("암호저장도중 오류가 발생했습니다."));
        return;
    }
    showFloatMsg(QStringLiteral("암호가 변경되었습니다. "), 500);
    close();
}
