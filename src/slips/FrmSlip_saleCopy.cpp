// The slip window's copy of chosen lines into a new slip of either side, and the office
// transfer into the office linked to the customer.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <vector>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Twips.h"
#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ProgressDialog.h"
#include "controls/ucFindBox.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "slips/FrmSlip_sale.h"
#include "slips/FrmSlip_sale_copy.h"
#include "slips/store/SlipCopy.h"

using namespace slipcol;

namespace {
// Setting name under "Config"; it holds "1" once the user has agreed to skip the notice about
// changing sides.
const QString kSkipSwitchNotice = QStringLiteral("전표복사후멘트1생략");

// Only the date, the storehouse and the site stay open for an office transfer.
void prepareTransfer(FrmSlip_sale_copy& d, bool fromSales) {
    d.setWindowTitle(fromSales ? QStringLiteral("사업장입고 설정") : QStringLiteral("사업장출고 설정"));
    d.Label1[0]->setText(fromSales ? QStringLiteral("입고일자:") : QStringLiteral("출고일자:"));
    // The price choice and the 100 percent are put in place before the loop below locks their
    // controls, so a transfer starts from these values and the user cannot change them.
    d.optPType[0]->setChecked(true);
    d.htPct->setText(QStringLiteral("100"));
    for (QWidget* c : std::initializer_list<QWidget*>{d.Frame1[0], d.optSType[0], d.optSType[1], d.Frame1[1],
                                                      d.optPType[0], d.optPType[1], d.optPType[2], d.htPct,
                                                      d.fbCust, d.hcmbBPlace})
        c->setEnabled(false);
}
}  // namespace

// The button's place in the array is the index handed to CopyChosenLines: 0 copies, 1 transfers.
// The transfer button starts disabled, and onCustFound enables it when the customer has an office
// link.
void FrmSlip_sale::connectCopy() {
    btnCopyData[0]->setText(QStringLiteral("거래복사"));
    btnCopyData[1]->setText(QStringLiteral("사업장입고"));
    btnCopyData[1]->setEnabled(false);
    for (int i = 0; i < 2; ++i)
        connect(btnCopyData[i], &QPushButton::clicked, this, [this, i] { CopyChosenLines(i); });
}

// Collects the ticked lines, lets the dialog choose the target, hands both to the copy routine of
// the slip store, then offers to move to the new slip. Index 1 differs in the ticking of a whole
// day and in a target fixed by the office link.
void FrmSlip_sale::CopyChosenLines(int index) {
    if (m_lChosenCnt <= 0) {
        if (index == 0) {
            msgInfo(QStringLiteral("복사할 자료의 선택칼럼에 체크 후 [거래복사]를 클릭하세요."));
            return;
        }
        // the transfer takes every line of the current line's day
        const QString day = spList->getText(Day, spList->activeRow());
        // The last row is the entry row, so the loop stops before it. Lines without a slip code
        // are not saved yet and stay unticked.
        for (int r = 1; r < spList->maxRows(); ++r)
            if (spList->getText(Day, r) == day && !GetRowSlipCode(r).isEmpty())
                spList->setCheck(Choose, r, true);
        // The count is tested again because ticking is expected to move it through
        // onButtonClicked; if it is still zero, the day has no saved line.
        if (m_lChosenCnt <= 0) {
            msgInfo(QStringLiteral("복사할 자료의 선택칼럼에 체크 후 [사업장입고]를 클릭하세요."));
            return;
        }
    }
    // A storehouse box without a positive code falls back to storehouse 1, the same rule as in
    // SlipWindowHost::storehouse.
    const int house = hcmbSHouse->Text2().toInt() > 0 ? hcmbSHouse->Text2().toInt() : 1;
    auto dlg = std::make_unique<FrmSlip_sale_copy>(this);
    if (index == 0) {
        dlg->InitForm(m_iBusiMode, fbCust->code(), fbCust->text(), appState().loginOffice, house);
    } else {
        const bool fromSales = m_iBusiMode == 1;
        // A transfer mirrors the side: a slip of side 1 here becomes one of side 0 in the linked
        // office, and the other way round.
        dlg->InitForm(fromSales ? 0 : 1, m_sLinkCustCode, m_sLinkCustName, m_iLinkOffice, house);
        prepareTransfer(*dlg, fromSales);
    }
    dlg->adjustSize();
    placeFormNearControl(dlg.get(), btnCopyData[0], 0, 4, 0, int(pixelsToTwips(btnCopyData[0]->height())));
    showModalOver(dlg.get(), this);
    if (!dlg->isOK()) return;
    // All answers are read while the dialog still exists; it is destroyed before the progress
    // window opens.
    const SlipCopyTarget to{dlg->CCode(), dlg->sDate(), dlg->sType(), dlg->PType(),
                            dlg->nPCT(),  dlg->oCode(), dlg->sCode(), dlg->GCODE()};
    const QString custName = dlg->CName();
    dlg.reset();

    std::vector<SlipCopySource> rows;
    for (int r = 1; r < spList->maxRows(); ++r) {
        if (spList->getText(Choose, r) != QLatin1String("1")) continue;
        SlipCopySource s;
        s.row = r;
        s.productCode = spList->getText(PCode, r);
        s.productName = spList->getText(PName, r);
        s.spec = spList->getText(Norm, r);
        s.quantity = spList->getNumber(Qnt, r);
        s.price = spList->getNumber(Price, r);
        s.amount = spList->getNumber(Amount, r);
        s.tax = spList->getNumber(Tax, r);
        s.dc = spList->getNumber(Dc, r);
        s.carCode = qint64(spList->getNumber(CarCode, r));
        s.fare = spList->getNumber(Cartage, r);
        rows.push_back(s);
    }
    SlipCopySettings settings;
    settings.userCode = appState().loginUserCode;
    settings.userOffice = appState().loginOffice;
    settings.typeBatchDC = m_set.typeBatchDC;
    settings.useMultiIncentive = appState().options.useMultiIncentive();
    SlipCopyReport report;
    {
        FrmProgress progress(this);
        progress.SetFormMode(QStringLiteral("거래내역 복사중..."), qint64(rows.size()));
        // The leading :: picks the free function; without it the member of the same name would be
        // found instead.
        report = ::CopyChosenLines(mainDb(), to, settings, rows, [&progress] { progress.ProgInc(); });
        progress.close();
    }
    if (report.complete()) {
        showFloatMsg(copyDoneText(), 500);
    } else {
        msgInfo(copyStoppedText(report));
        // With nothing copied there is no slip to go to. After a partial copy the offer below is
        // still made.
        if (report.copied == 0) return;
    }

    // The listing here is bound to the login office, so a slip written for another office cannot
    // be shown in this window.
    if (to.office != appState().loginOffice) return;
    if (msgAsk(QStringLiteral("복사된 자료로 이동하시겠습니까?"), QString(), true) != MsgYes) return;
    if (to.side == m_iBusiMode) {
        // The month must be set before onCustFound, which reloads the lines for the month on this
        // button. A date such as 2024-05-17 gives 2024-05.
        btnDate->setText(to.date.left(7));
        fbCust->setText(custName);
        fbCust->setCode(to.custCode);
        onCustFound(true);
        return;
    }
    // Either answer goes on to the other side's window; yes only stores the wish not to be asked
    // again.
    if (getSetting(QStringLiteral("Config"), kSkipSwitchNotice, QStringLiteral("0")) != QLatin1String("1") &&
        msgAsk(QStringLiteral(
                   "거래구분이 달라 해당 전표로 전환됩니다.\r\n다음부터 이 메시지를 생략하시겠습니까?"),
               QString(), false) == MsgYes)
        saveSetting(QStringLiteral("Config"), kSkipSwitchNotice, QStringLiteral("1"));
    // reopens the slip window for the other side: this window goes away
    windowRegistry().open(QStringLiteral("OpenSlipMonth"), {to.side, custName, to.custCode, to.date});
}
