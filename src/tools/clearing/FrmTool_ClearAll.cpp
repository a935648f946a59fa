/*
 * Shows the dialog that wipes all slips, and customers, products or product categories as ticked.
 * The delete button leads through the administrator check, the password and a last question before
 * clearAllData runs on the main database. That call blocks the dialog's own thread, so its
 * progress callback moves the bar and lets the window repaint. m_running marks the time in
 * between, when events are handled while the deletion is still under way.
 */
#include "tools/clearing/FrmTool_ClearAll.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCText.h"
#include "db/MainDb.h"
#include "services/ServiceSql.h"
#include "tools/clearing/ClearAll.h"

namespace {

QString explanation() {
    const QStringList lines = {
        QString(),
        QStringLiteral("*작업전표 삭제란?"),
        QString(),
        QStringLiteral("입력된 매입, 매출전표등을 한꺼번에 모두 삭제하는 기능으로서"),
        QStringLiteral("테스트로 입력한 모든 자료를 삭제하는 등의 용도로 사용됩니다."),
        QString(),
        QStringLiteral("※상품, 거래처등의 기초자료는 선택한 경우만 삭제됩니다."),
        QString(),
        QStringLiteral("삭제목록은 아래와 같습니다."),
        QStringLiteral(" - 매입, 매출전표"),
        QStringLiteral(" - 입금, 출금전표"),
        QStringLiteral(" - 어음"),
        QStringLiteral(" - 경비입출  전표"),
        QStringLiteral(" - 기초미수금, 기초재고"),
        QStringLiteral(" - 견적서"),
        QStringLiteral(" - 주문서"),
        QStringLiteral(" - 재고조정(수정)"),
        QStringLiteral(" - 매출전표 수정로그"),
        QStringLiteral(" - 거래명세표, 세금계산서 발행내역"),
        QString(),
        QStringLiteral(" - 창고/사업장간 재고이동"),
        QString(),
        QStringLiteral(" 이 기능은 관리자(ADMIN)만 처리가능합니다."),
    };
    // Blank lines are indented as well, which keeps the joined text uniform.
    QStringList indented;
    for (const QString& l : lines) indented << QStringLiteral("    ") + l;
    return indented.join(QLatin1Char('\n'));
}

}  // namespace

FrmTool_ClearAll::FrmTool_ClearAll(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmTool_ClearAll"));
    setWindowTitle(QStringLiteral("작업전표 삭제"));

    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    txtLog->setPlainText(explanation());
    // The order is fixed: btnDeleteClick reads the boxes by index into ClearAllChoice, 0 for
    // customers, 1 for products and 2 for product categories.
    const char* captions[] = {"거래처 삭제", "상품 삭제", "상품 분류 삭제"};
    for (int i = 0; i < 3; ++i) {
        chkDelItem[i] = new QCheckBox(QString::fromUtf8(captions[i]), this);
        chkDelItem[i]->setObjectName(QStringLiteral("chkDelItem_%1").arg(i));
    }
    chkAll = new QCheckBox(QStringLiteral("전체삭제"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    htPwd = new HCText(this);
    htPwd->setObjectName(QStringLiteral("htPwd"));
    htPwd->setPasswordChar(QStringLiteral("*"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    btnDelete = new QPushButton(QStringLiteral("삭제시작"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the password box
    // could then press this one.
    btnDelete->setAutoDefault(false);
    btnClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);

    auto* boxes = new QHBoxLayout;
    for (QCheckBox* b : chkDelItem) boxes->addWidget(b);
    boxes->addWidget(chkAll);
    boxes->addStretch();
    auto* pwd = new QHBoxLayout;
    pwd->addWidget(new QLabel(QStringLiteral("관리자 암호:"), this));
    pwd->addWidget(htPwd, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ProgressBar1, 1);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnClose);
    auto* top = new QVBoxLayout(this);
    top->addWidget(txtLog, 1);
    top->addLayout(boxes);
    for (const char* text : {"- [전체삭제]는 사용자, 사업장등 모든 자료를 완전히 지웁니다.",
                             "- 거래처나 상품삭제와는 무관하게 모든전표가 삭제됩니다.",
                             "- 삭제된 자료는 절대 복구할 수 없습니다."})
        top->addWidget(new QLabel(QString::fromUtf8(text), this));
    top->addLayout(pwd);
    top->addLayout(buttons);
    resize(460, 560);

    // clicked, unlike toggled, fires for the user's own action and not for setChecked from code.
    connect(chkAll, &QCheckBox::clicked, this, &FrmTool_ClearAll::chkAllClick);
    connect(btnDelete, &QPushButton::clicked, this, &FrmTool_ClearAll::btnDeleteClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

// Ticking the box ticks and locks the three single ones, so the choice handed on has them all set.
// Unticking clears all three; a selection made before is not brought back.
void FrmTool_ClearAll::chkAllClick() {
    const bool all = chkAll->isChecked();
    for (QCheckBox* b : chkDelItem) {
        b->setChecked(all);
        b->setEnabled(!all);
    }
}

void FrmTool_ClearAll::btnDeleteClick() {
    // The progress callback handles events in mid-run, so this handler could otherwise be entered
    // a second time.
    if (m_running) return;
    if (!appState().isAdmin()) {
        msgInfo(clearingAdminOnlyText());
        return;
    }
    bool passwordOk = false;
    // A password that could not be checked is reported as a failure and does not count as a wrong
    // one.
    try {
        passwordOk = isAdminPassword(mainDb(), htPwd->text());
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        msgInfo(clearAllFailedText());
        return;
    }
    if (!passwordOk) {
        msgInfo(QStringLiteral("관리자암호가 일치하지 않습니다."));
        htPwd->txtBox()->setFocus();
        // The third wrong entry closes the dialog. A right password does not reset the count, so
        // two wrong ones, a right one answered with No and another wrong one close it too.
        if (++m_wrongPasswords >= 3) close();
        return;
    }
    if (msgAsk(QStringLiteral("정말로 삭제할까요?")) != MsgYes) return;

    // The boxes are read once, so the step count and the deletion work from the same choice.
    const ClearAllChoice choice{chkDelItem[0]->isChecked(), chkDelItem[1]->isChecked(),
                                chkDelItem[2]->isChecked(), chkAll->isChecked()};
    m_running = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProgressBar1->setMaximum(clearAllStepCount(choice));
    ProgressBar1->setValue(0);
    const bool ok = clearAllData(mainDb(), choice, [this](int done) {
        ProgressBar1->setValue(done);
        // Repaints the bar and the window while holding back keys and clicks, which must not reach
        // the dialog during the deletion.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Override cursors are stacked, so the one set above needs exactly one restore.
    QApplication::restoreOverrideCursor();
    m_running = false;
    // A false result adds no message here. The dialog stays open either way, with its boxes and
    // password as they were.
    if (ok) msgInfo(QStringLiteral("삭제가 완료되었습니다."));
}

// The form lives on the stack and exec blocks until it is closed, so the caller has nothing to
// delete.
void openFrmToolClearAll(QWidget* over) {
    FrmTool_ClearAll form(over);
    form.htPwd->txtBox()->setFocus();  // the keys start in its only box
    form.exec();
}
