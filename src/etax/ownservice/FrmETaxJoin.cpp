/*
 * Signs an office up for the e-tax service under a password typed twice. Params supplies the
 * registration number first, because both join and openSeal go by it. join checks the number and
 * the passwords, reads the company details from the local office table, inserts the member row on
 * the remote service and proves it with a password check. Closing the window also ends the service
 * connection, so the next user of it has to ask etaxDb() again.
 */
#include "etax/ownservice/FrmETaxJoin.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/Checks.h"
#include "common/NotOffered.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/windows/WindowRegistry.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "etax/ETaxDB.h"
#include "etax/ETaxMembers.h"

namespace {
// The first office row of the number; false when there is none or it cannot be read.
bool officeCompany(const QString& compSN, ETaxMemberCompany& c) {
    // When several offices share the number, the one with the lowest code supplies the details.
    // The positions read below follow the column order of the SELECT, from compname at 0 to telno1
    // at 7.
    try {
        const Recordset rs = mainDb().query(
            QStringLiteral("SELECT compname, ceoname, addr1, addr2, status, item, email, telno1 FROM office "
                           "WHERE compsn = ? ORDER BY code LIMIT 1"),
            {compSN});
        if (rs.rowCount() == 0) return false;
        c.name = rs.text(0, 0);
        c.chief = rs.text(0, 1);
        c.addr1 = rs.text(0, 2);
        c.addr2 = rs.text(0, 3);
        c.status = rs.text(0, 4);
        c.item = rs.text(0, 5);
        c.email = rs.text(0, 6);
        c.tel = rs.text(0, 7);
        return true;
    } catch (const DbError&) {
        // A failed read is reported like a missing row, so join has one message for both and no
        // exception reaches the button handler.
        return false;
    }
}
}  // namespace

FrmETaxJoin::FrmETaxJoin(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmETaxJoin"));
    setWindowTitle(QStringLiteral("전자계산서 신규 가입"));
    // Only labels whose text is set later get an object name; the fixed captions go without.
    auto label = [this](const QString& text, const char* name = nullptr) {
        auto* l = new QLabel(text, this);
        if (name) l->setObjectName(QLatin1String(name));
        return l;
    };
    lblSN = label(QString(), "lblSN");
    lblName = label(QString(), "lblName");
    // Box 0 takes the password and box 1 its repetition; join compares them in that order.
    for (int i = 0; i < 2; ++i) {
        txtInput[i] = new QLineEdit(this);
        txtInput[i]->setObjectName(QStringLiteral("txtInput%1").arg(i));
        txtInput[i]->setEchoMode(QLineEdit::Password);
    }
    btnOK = new QPushButton(QStringLiteral("가입(&O)"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("닫기(&C)"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnSeal = new QPushButton(QStringLiteral("도장등록"), this);
    btnSeal->setObjectName(QStringLiteral("btnSeal"));
    btnHelp = new QPushButton(QStringLiteral("전자세금계산서 도움말 보기"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));

    auto* g = new QGridLayout(this);
    g->addWidget(label(QStringLiteral("전자계산서 신규가입 화면입니다.")), 0, 0, 1, 3);
    g->addWidget(label(QStringLiteral("(공급자)")), 1, 0);
    g->addWidget(label(QStringLiteral("사업자번호:")), 2, 0);
    g->addWidget(lblSN, 2, 1, 1, 2);
    g->addWidget(lblName, 3, 1, 1, 2);
    g->addWidget(label(QStringLiteral("앞으로 전자계산서 발행시 사용 할 암호를 입력바랍니다.")), 4, 0, 1, 3);
    g->addWidget(label(QStringLiteral("(사업자번호별로 암호를 부여합니다.)")), 5, 0, 1, 3);
    g->addWidget(label(QStringLiteral("사용할 암호:")), 6, 0);
    g->addWidget(txtInput[0], 6, 1, 1, 2);
    g->addWidget(label(QStringLiteral("암호 재입력:")), 7, 0);
    g->addWidget(txtInput[1], 7, 1, 1, 2);
    QLabel* sealHint = label(QStringLiteral("[도장등록]버튼을 눌러서 도장 이미지를 등록하세요."));
    g->addWidget(sealHint, 8, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSeal);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    g->addLayout(buttons, 9, 0, 1, 3);
    g->setColumnStretch(2, 1);
    // The minimum is 420 by 300, and a layout that needs more gets it: a hint of 450 by 280 gives
    // 450 by 300. This has to follow the filling of the grid, or the hint would miss the rows.
    setFixedSize(std::max(420, g->sizeHint().width()), std::max(300, g->sizeHint().height()));

    // the seal window comes with the seal images; until then the join goes without it
    const bool seal = windowRegistry().hasOpener(QStringLiteral("FrmETaxSeal"));
    btnSeal->setVisible(seal);
    sealHint->setVisible(seal);

    installEnterAsTab(this);
    connect(btnOK, &QPushButton::clicked, this, [this] { join(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(btnSeal, &QPushButton::clicked, this, [this] { openSeal(); });
    connect(btnHelp, &QPushButton::clicked, this, [] { msgNotOffered(); });
}

FrmETaxJoin::~FrmETaxJoin() = default;

void FrmETaxJoin::closeEvent(QCloseEvent* e) {
    // the window's unload closes the service connection
    ETaxDBClose();
    QWidget::closeEvent(e);
}

// The number is stored without a check; a bad one is reported when a button is pressed, not when
// the window opens.
bool FrmETaxJoin::Params(const QString& compSN, const QString& compName) {
    m_compSN = compSN;
    lblSN->setText(compSN);
    lblName->setText(compName);
    return true;
}

// The empty case comes first because it needs its own advice, while the second message quotes the
// number back to the user.
bool FrmETaxJoin::numberUsable() {
    if (m_compSN.isEmpty()) {
        msgInfo(QStringLiteral("사업자 등록번호가 입력되지 않았습니다.") + QStringLiteral("\r\n\r\n") +
                QStringLiteral("먼저 사업장관리에서 사업자번호를 입력 후 다시 시도바랍니다."));
        return false;
    }
    if (!checkBizNo(m_compSN)) {
        msgInfo(QStringLiteral("공급자의 사업자등록번호(") + m_compSN +
                QStringLiteral(")가 올바른 형식이 아니기 때문에") + QStringLiteral("\r\n") +
                QStringLiteral("전자계산서 가입을 할 수 없습니다.") + QStringLiteral("\r\n\r\n") +
                QStringLiteral("먼저 사업자등록번호를 수정후 다시 시도바랍니다."));
        return false;
    }
    return true;
}

// The checks run from local to remote, so nothing is sent to the service until the number, the
// password and the office row are in order. Each failure up to the insert returns with the window
// still open for another try.
void FrmETaxJoin::join() {
    if (!numberUsable()) return;
    const QString pwd = txtInput[0]->text();
    // Trimming is for this test alone: three blanks are refused, but " ab " is compared and stored
    // with its blanks.
    if (pwd.trimmed().isEmpty()) {
        msgInfo(QStringLiteral("빈암호는 허용되지 않습니다."));
        txtInput[0]->setFocus();
        return;
    }
    if (pwd != txtInput[1]->text()) {
        msgInfo(QStringLiteral("암호 재확인이 일치하지 않습니다.") + QStringLiteral("\r\n\r\n") +
                QStringLiteral("두 암호를 동일하게 입력바랍니다."));
        txtInput[0]->setFocus();
        return;
    }
    ETaxMemberCompany c;
    if (!officeCompany(m_compSN, c)) {
        msgInfo(QStringLiteral("사업자정보를 가져오는중 오류가 발생했습니다."));
        return;
    }
    ETaxDB* db = etaxDb();
    // The null test has to stand first, since the insert dereferences db. An insert count of 0
    // means that no member row was made.
    if (!db || insertMember(*db, m_compSN, c, pwd) == 0) {
        msgInfo(QStringLiteral("수정된 내용이 없거나, 가입도중 오류가 발생했습니다."));
        return;
    }
    // The new member is checked through the same call that FrmETaxLogin uses, so success here
    // means that the password just chosen is accepted at log-in.
    if (db->checkPWD(m_compSN, pwd))
        msgInfo(QStringLiteral("가입이 정상적으로 완료되었습니다.") + QStringLiteral("\r\n\r\n") +
                QStringLiteral("정상적으로 전자세금계산서 발행이 가능하며, ") + QStringLiteral("\r\n\r\n") +
                QStringLiteral("최초 무료 10건이 제공됩니다. 계속 사용 시 당사로 문의바랍니다."));
    else
        msgWarn(QStringLiteral("가입 도중 문제가 발생했습니다."));
    // The window closes after either message, because the member row has been inserted by now and
    // a second join would insert it again.
    close();
}

void FrmETaxJoin::openSeal() {
    // The seal is filed under the registration number, so this button needs the same number check
    // as join, but no password.
    if (!numberUsable()) return;
    // the seal window for this number alone, without the password check (no member row yet)
    windowRegistry().open(QStringLiteral("FrmETaxSeal"), {m_compSN, lblName->text(), true});
}
