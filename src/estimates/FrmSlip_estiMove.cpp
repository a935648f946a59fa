// The estimate window's copy, its moves into sales and orders, and its search list.
#include <QCheckBox>
#include <QDate>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/ProgressDialog.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "estimates/EstimateGrid.h"
#include "estimates/EstimateMove.h"
#include "estimates/EstimateStore.h"
#include "estimates/FrmSlip_esti.h"
#include "grid/SpreadGrid.h"
#include "slips/store/SlipCopy.h"

// The lines come from the stored source, the head from the screen, so head values now shown go
// into the copy. It is made for the login user with today's date, and the window then switches to
// the new code.
bool FrmSlip_esti::CopyEstimate() {
    const QString source = code();
    if (source.isEmpty()) return false;
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const EstimateWriteResult r =
        EstimateStore(mainDb()).copy(source, headOfScreen(), appState().loginUserCode, today);
    // a refused or failed copy leaves the source shown (its code stays in lblCode)
    if (!r) return false;
    showFloatMsg(QStringLiteral("견적서 복사가 완료되었습니다."), 500);
    DispData(r.code);
    return true;
}

// Asks until the text is a date or the user gives up. Cancel and a blank answer both return false.
// A rejected answer is offered again for correction, and date may be used only after true.
bool FrmSlip_esti::askMoveDate(const QString& word, QString& date) {
    QString answer = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    for (;;) {
        bool ok = false;
        answer = QInputDialog::getText(this, programTitle(), word + QStringLiteral("일자를 입력하세요."),
                                       QLineEdit::Normal, answer, &ok);
        if (!ok || answer.trimmed().isEmpty()) return false;
        date = parseMoveDate(answer);
        if (!date.isEmpty()) return true;
        msgInfo(QStringLiteral("올바른 날짜 형식이 아닙니다.\r\n") + answer);
    }
}

// Index 0 moves to sales, any other index to orders. The steps run from checks that cost nothing,
// through the questions, to the move itself, so a return before the move has written nothing.
void FrmSlip_esti::moveEstimate(int index) {
    const bool toSale = index == 0;
    const QString word = toSale ? QStringLiteral("매출") : QStringLiteral("주문(수주)");
    if (m_state != State::Saved) {
        msgInfo(QStringLiteral("넘길 견적서 자료를 먼저 검색하세요."));
        return;
    }
    // State 0 gets the plain question; any other state means the estimate was moved before, and
    // the user must agree to move it again.
    if (m_iEstiState == 0) {
        if (msgAsk(
                QStringLiteral("현재 견적서를 ") + word +
                    QStringLiteral("로 자동등록 하시겠습니까?\r\n등록시 모든 내역이 한꺼번에 처리 됩니다."),
                QStringLiteral("견적서->") + word, true) != MsgYes)
            return;
    } else if (msgAsk(moveAgainQuestion(), moveAgainTitle(), false) != MsgYes) {
        return;
    }
    EstimateMoveInput in;
    if (!askMoveDate(word, in.date)) return;
    // a first look at the month; the move reads it again inside its transaction
    if (QString(in.date).remove(QLatin1Char('-')).left(6) <= appState().closingMonth) {
        // Months are compared as text: 2024-03-15 becomes "202403", which is refused if the
        // closing month is "202403" or later and goes on if it is "202402". An empty closing month
        // refuses nothing.
        msgInfo(slipClosedMonthText());
        return;
    }
    in.estimateCode = code();
    in.customerCode = fbCust->code();
    in.siteCode = headOfScreen().siteCode;
    in.deliveryDate = hdField[1]->text();
    in.vatKind = chosenVat();
    in.vatHide = chkVatHide->isChecked();
    in.office = appState().loginOffice;
    in.userCode = appState().loginUserCode;
    in.amountDecimals = appState().options.amountDecimals();
    in.vatRounding = appState().options.vatRoundingSetting();
    // Stops before inputRow(), the line still open for typing, so that it is not moved. Each entry
    // keeps its grid row number.
    for (int row = 1; row < inputRow(); ++row) {
        const EstimateLine l = estimateLineOfRow(*spList, row);
        EstimateMoveRow m;
        m.row = row;
        m.productCode = l.productCode;
        m.name = l.name;
        m.spec = l.spec;
        m.remark = l.remark;
        m.quantity = l.quantity;
        m.price = l.price;
        m.amount = l.amount;
        m.vat = l.vat;
        in.rows.push_back(m);
    }
    // Tells the move which state the user agreed to, so that a different stored state can be
    // reported instead of being overwritten.
    in.shownState = EstimateState(m_iEstiState);
    EstimateMoveReport report;
    for (;;) {
        {
            // The inner block ends the progress window before any question or message appears.
            // step refers to progress and must not outlive this block.
            FrmProgress progress(this);
            progress.SetFormMode(QStringLiteral("견적서=>") + word + QStringLiteral(" 처리중..."),
                                 qint64(in.rows.size()));
            const auto step = [&progress] { progress.ProgInc(); };
            report =
                toSale ? moveEstimateToSale(mainDb(), in, step) : moveEstimateToOrder(mainDb(), in, step);
            progress.close();
        }
        if (!report.movedElsewhere) break;
        // moved by another PC meanwhile: nothing was written; again only when asked
        m_iEstiState = int(report.foundState);
        if (msgAsk(moveAgainQuestion(), moveAgainTitle(), false) != MsgYes) return;
        // Having agreed, the user now knows the found state. Passing it as the shown one lets the
        // next round go through, unless the state has changed yet again.
        in.shownState = report.foundState;
    }
    if (!report) {
        msgInfo(report.why);
        return;
    }
    // Set only after success, so a failed move leaves the state as it was and a later attempt
    // starts from the right question.
    m_iEstiState = int(toSale ? EstimateState::MovedToSale : EstimateState::MovedToOrder);
    showFloatMsg(moveDoneText(), 500);
}

void FrmSlip_esti::openSearch() { windowRegistry().open(QStringLiteral("OpenEstimateList")); }
