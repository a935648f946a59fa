/*
 * Lets the administrator pick a customer, a cut-off date and kinds of records, and hands them as
 * one request to clearpart::runClearing, which does the checks and the deletion. The constructor
 * builds the controls and then calls Get_StartDate, which shows the oldest date and proposes a
 * cut-off; finding a customer or finishing a run calls it again. During a run, control comes back
 * through the callbacks of a RunSink, which fill the log, the bars and the title. The outcome of
 * the checks then decides which field gets the focus or which window opens.
 */
#include "tools/clearing/FrmTool_ClearPart.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "controls/windows/CommandGuard.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "services/Authority.h"
#include "tools/clearing/ClearAll.h"
#include "tools/clearing/ClearPartChecks.h"
#include "tools/clearing/ClearPartRun.h"

namespace {

QString partExplanation() {
    const QStringList lines = {QString(),
                               QStringLiteral("*자료정리란?"),
                               QString(),
                               QStringLiteral("입력된 주문, 견적서, 매입, 매출전표등의"),
                               QStringLiteral("기준일자 이전 자료를 한꺼번에"),
                               QStringLiteral("모두 삭제하는 기능으로서 데이터 용량을 줄이거나"),
                               QStringLiteral("오래된 불필요한 자료를 지울 목적등으로 사용됩니다."),
                               QStringLiteral("이 기능은 관리자(ADMIN)만 처리가능합니다."),
                               QString(),
                               QStringLiteral("※전표삭제시 기간내 매입,매출,입금,출금,생산"),
                               QStringLiteral(",재고조정,창고간이동 자료가 삭제되며,"),
                               QStringLiteral("재고단가는 선입선출이 아닌 기본단가를 가져갑니다.")};
    QStringList out;
    // Empty lines stay empty and the others get four spaces, but the first line, recognised by its
    // address, gets the spaces although it is empty. That works only while the loop variable is a
    // reference into lines; a copy would have an address of its own.
    for (const QString& l : lines)
        out << (l.isEmpty() && &l != &lines.first() ? QString() : QStringLiteral("    ") + l);
    return out.join(QStringLiteral("\r\n"));
}

// Falls back to the widget itself, so that a dialog without a parent still has a window to pass
// on.
QWidget* mainWindowOf(QWidget* w) { return w->parentWidget() ? w->parentWidget() : w; }

}  // namespace

FrmTool_ClearPart::FrmTool_ClearPart(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmTool_ClearPart"));
    setWindowTitle(QStringLiteral("자료정리(기준일 이전자료 삭제)"));
    m_pcs = clearpart::databasePcCounter();

    htPwd = new HCText(this);
    htPwd->setObjectName(QStringLiteral("htPwd"));
    htPwd->setPasswordChar(QStringLiteral("*"));
    hdDate = new HCDate(this);
    hdDate->setObjectName(QStringLiteral("hdDate"));
    fbCust = new ucFindBox(this);
    fbCust->setObjectName(QStringLiteral("fbCust"));
    // One string of three parts with a NUL character between them; QChar(0) makes the NUL part of
    // the string instead of its end.
    fbCust->setFilterVal(QStringLiteral("2") + QChar(0) + QStringLiteral("0") + QChar(0) +
                         QStringLiteral("0"));
    lblStartDate = new QLabel(QStringLiteral("0000-00-00"), this);
    lblStartDate->setObjectName(QStringLiteral("lblStartDate"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int t : clearpart::targetsInOrder()) {
        // The target number travels with the item as user data, so selectedTargets() does not
        // depend on the caption or on the position in the list.
        auto* item = new QListWidgetItem(clearpart::targetCaption(t), List1);
        item->setData(Qt::UserRole, t);
    }
    List1->setFixedHeight(4 * 20 + 6);
    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    for (int i = 0; i < 2; ++i) {
        ProgressBar1[i] = new QProgressBar(this);
        ProgressBar1[i]->setObjectName(QStringLiteral("ProgressBar1_%1").arg(i));
        ProgressBar1[i]->setValue(0);
    }
    btnDelete = new QPushButton(QStringLiteral("삭제시작"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnDelQry = new QPushButton(QStringLiteral("삭제한 자료조회"), this);
    btnDelQry->setObjectName(QStringLiteral("btnDelQry"));
    btnClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the password
    // or date field could then press one, including the one that starts the deletion.
    for (QPushButton* b : {btnDelete, btnDelQry, btnClose}) b->setAutoDefault(false);
    // shown once the ledger of archived slips is there
    btnDelQry->setVisible(windowRegistry().isAvailable(QStringLiteral("FrmRPT_ledgerDel")));

    auto* form = new QGridLayout;
    int row = 0;
    // Puts a caption and its control on the same grid row; only the second addWidget moves row on,
    // so the order of the two calls matters.
    auto add = [&](const char* caption, QWidget* w) {
        form->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        form->addWidget(w, row++, 1);
    };
    add("관리자 암호:", htPwd);
    add("기준일자:", hdDate);
    add("거래처:", fbCust);
    add("시작일자:", lblStartDate);
    form->addWidget(List1, row++, 0, 1, 2);
    auto* bars = new QGridLayout;
    bars->addWidget(new QLabel(QStringLiteral("현재:"), this), 0, 0);
    bars->addWidget(ProgressBar1[0], 0, 1);
    bars->addWidget(new QLabel(QStringLiteral("전체:"), this), 1, 0);
    bars->addWidget(ProgressBar1[1], 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnDelQry);
    buttons->addWidget(btnClose);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(txtLog, 1);
    for (const char* note : {"- 삭제된 자료는 절대 복구할 수 없습니다.(삭제전 백업바랍니다.)",
                             "- 기준일자 이전의 모든 자료를 삭제합니다.(다른 사업장도 동시에 삭제)",
                             "- 처리도중에는 다른 사용자가 프로그램을 사용 할 수 없습니다.(차단됩니다.)",
                             "(자료양에 따라 다르나 통상 5분~30분정도 소요됩니다.)"})
        top->addWidget(new QLabel(QString::fromUtf8(note), this));
    top->addLayout(bars);
    top->addLayout(buttons);
    resize(520, 640);

    // Reads fbCust and fills lblStartDate and hdDate, so it has to follow their creation. An
    // invalid start date already brings up its message here, before the dialog is shown.
    Get_StartDate(false);
    txtLog->setPlainText(partExplanation());

    // A change of customer changes the oldest row, so the start date is read again; this also
    // replaces a cut-off the user has typed.
    connect(fbCust, &ucFindBox::afterFind, this, [this](bool) { Get_StartDate(false); });
    connect(btnDelete, &QPushButton::clicked, this, &FrmTool_ClearPart::btnDeleteClick);
    connect(btnDelQry, &QPushButton::clicked, this, &FrmTool_ClearPart::btnDelQryClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

QList<int> FrmTool_ClearPart::selectedTargets() const {
    QList<int> out;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected()) out << List1->item(i)->data(Qt::UserRole).toInt();
    return out;
}

// Looks up the oldest row for the chosen customer, with an empty target list unless selectedOnly
// is set. The same today goes into the search and the proposal, so the two cannot disagree around
// midnight. For an invalid date the caption is still shown, but startDateTag becomes empty.
void FrmTool_ClearPart::Get_StartDate(bool selectedOnly) {
    const QDate today = QDate::currentDate();
    const clearpart::StartDate s = clearpart::findStartDate(
        mainDb(), fbCust->code(), selectedOnly ? selectedTargets() : QList<int>(), today);
    lblStartDate->setText(s.caption());
    startDateTag = s.valid ? s.date : QString();
    if (!s.valid) msgInfo(QStringLiteral("시작일자의 날짜형식이 잘못되었습니다. 확인바랍니다."));
    if (!selectedOnly) hdDate->setText(clearpart::proposedCutOff(s, today));
}

void FrmTool_ClearPart::AddLog(const QString& text) {
    // Writes through a cursor moved to the end of the document, so a place the user clicked or a
    // text he selected in the log is neither written into nor replaced.
    QTextCursor c = txtLog->textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(text + QStringLiteral("\r\n"));
    txtLog->setTextCursor(c);
}

void FrmTool_ClearPart::btnDeleteClick() {
    // The wait for the run handles pending events, so the handler could be entered a second time;
    // m_running turns such a call away.
    if (m_running) return;
    if (!appState().isAdmin()) {
        msgInfo(clearingAdminOnlyText());
        return;
    }
    clearpart::RunRequest run;
    run.userCode = appState().loginUserCode;
    run.password = htPwd->text();
    run.cutOff = hdDate->text();
    run.selected = selectedTargets();
    run.custCode = fbCust->code();
    run.today = QDate::currentDate();
    run.connectedPcs = m_pcs;
    run.archiveFolder = QDir(appState().programFolder).filePath(QStringLiteral("DBS"));
    run.currentOffice = appState().loginOffice;
    run.usePoints = appState().options.usePoints.value();
    clearpart::RunSink sink;
    sink.log = [this](const QString& t) { AddLog(t); };
    sink.progress = [this](int bar, int value, int maximum) {
        // A maximum of 0 would turn the bar into a busy indicator, and QProgressBar ignores a
        // value beyond its maximum, so both are bounded: 12 of 10 shows as 10 of 10, and 5 of 0 as
        // 1 of 1. User input is held back while the events are processed, so only repaints and the
        // like get through.
        ProgressBar1[bar]->setMaximum(qMax(maximum, 1));
        ProgressBar1[bar]->setValue(qMin(value, qMax(maximum, 1)));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    sink.caption = [this](const QString& t) { setWindowTitle(t); };
    bool started = false;
    // Clears the log and sets the wait cursor only when the run reports its start, so a request
    // turned down by the checks leaves the old log on screen. The local flag records that the
    // cursor was set, because restoring must match setting exactly once.
    sink.started = [&] {
        started = true;
        m_running = true;
        txtLog->clear();
        ProgressBar1[0]->setValue(0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    clearpart::RunResult res;
    try {
        res = clearpart::runClearing(mainDb(), rptDb(), run, sink);
    } catch (...) {
        // the run's transactions have rolled back: the books are as they were
        if (started) QApplication::restoreOverrideCursor();
        m_running = false;
        tellCommandFailure(std::current_exception());
        return;
    }
    if (started) QApplication::restoreOverrideCursor();
    const clearpart::CheckResult& check = res.check;
    // The checks may have read the start date themselves; the label and the tag then take over
    // that result, whatever the outcome was.
    if (check.startRead) {
        lblStartDate->setText(check.start.caption());
        startDateTag = check.start.valid ? check.start.date : QString();
    }
    switch (check.outcome) {
        case clearpart::Outcome::WrongPassword:
            htPwd->txtBox()->setFocus();
            // The count lasts as long as the dialog: the first two wrong passwords leave it open,
            // the third closes it.
            if (++PwdFailCount >= 3) close();
            return;
        case clearpart::Outcome::NothingChosen:
            List1->setFocus();
            return;
        case clearpart::Outcome::RepairWanted:
            if (passAuthority(QStringLiteral("FrmTool_Repair"), QStringLiteral("데이터점검 및 복구")))
                windowRegistry().open(QStringLiteral("FrmTool_Repair"),
                                      {QVariant::fromValue<QObject*>(mainWindowOf(this))});
            return;
        case clearpart::Outcome::Refused:
            return;
        case clearpart::Outcome::Passed:
            break;
    }
    m_running = false;
    msgInfo(QStringLiteral("삭제가 완료되었습니다."));
    // The oldest rows may be gone now, so the start date and the proposed cut-off are worked out
    // again.
    Get_StartDate(false);
}

void FrmTool_ClearPart::btnDelQryClick() {
    if (!passAuthority(QStringLiteral("FRMRPT_LEDGERDEL"), QStringLiteral("정리된(삭제)자료조회"))) return;
    QWidget* w = windowRegistry().create(QStringLiteral("FrmRPT_ledgerDel"));
    if (!w) return;
    // Hiding ends the modal loop, but exec() returns only after this handler does, so the dialog
    // still exists for the lines below. The new window is given the parent's window as its parent
    // rather than this dialog, which is about to be destroyed and would take a child with it.
    hide();
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (parentWidget()) w->setParent(parentWidget()->window(), Qt::Window);
    formFocus(w);
    close();
}

void openFrmToolClearPart(QWidget* over) {
    // The dialog lives on the stack and goes when exec() returns, so it must not be given
    // WA_DeleteOnClose.
    FrmTool_ClearPart form(over);
    form.exec();
}
