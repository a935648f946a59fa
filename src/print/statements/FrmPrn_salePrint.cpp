// The statement window's printing: the run behind "발행 F7", the print settings, and AutoPrint for
// the slip window. The run asks its questions through StatementWindowRunUi.
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/HCTerm.h"
#include "controls/windows/CommandGuard.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "print/engine/preview/PrepareMailView.h"
#include "print/statements/FrmPrn_sale.h"
#include "print/statements/FrmPrn_saleopt.h"
#include "print/statements/StatementBlankForm.h"
#include "print/statements/StatementRun.h"
#include "print/statements/StatementWindowRunUi.h"
#include "services/ServiceSql.h"

// The dialog is built anew for each question, and the prepare calls come before it is shown, so it
// opens already set for the case. The flags are tested one by one: a transfer in the issued view
// gets both prepareForIssued() and prepareTransfer(). The try also covers the constructor, so a
// failure there ends as Cancel too.
int StatementWindowRunUi::askOptions(bool issuedView, bool sample, bool transfer, bool purchase) {
    try {
        FrmPrn_saleopt dlg(&m_w);
        if (sample)
            dlg.setWindowTitle(QStringLiteral("명세서 출력 환경설정 ＊[특정옵션은 적용되지 않습니다]＊"));
        if (issuedView) dlg.prepareForIssued();
        if (transfer) dlg.prepareTransfer();
        if (purchase) dlg.prepareBuyMode();
        showModalOver(&dlg, &m_w);
        return dlg.Result();
    } catch (...) {
        // the settings could not be read: nothing is printed
        tellOpenFailure(std::current_exception());
        return FrmPrn_saleopt::Cancel;
    }
}

void StatementWindowRunUi::deleteIssued() {
    // With the button disabled the request is a silent no-op, so the window's state for btnRecDel
    // also governs a delete asked for by the run.
    if (m_w.btnRecDel->isEnabled()) m_w.DeleteDealListNo();
}

void StatementWindowRunUi::requery() { m_w.QueryStatementLines(); }

void StatementWindowRunUi::focusList() { m_w.spList->setFocus(); }

bool StatementWindowRunUi::preview(const std::function<void(PrnOutput*)>& draw, const QString& mailCustomer,
                                   const QString& subject) {
    FrmPrintPreview pv(&m_w);
    if (!mailCustomer.isEmpty()) {
        try {
            // A database failure here is reported and the preview still opens. draw() runs outside
            // the try, so its errors pass on to the caller.
            PrepareMailView(mainDb(), pv, mailCustomer, subject);
        } catch (const DbError& e) {
            svc::showStatementFailure(e);
        }
    }
    draw(pv.picPaper());
    showModalOver(&pv, &m_w);
    return pv.PrnOK();
}

// Creates the run on first use and then returns the same one, so what is set on it, such as
// transferSupplier, stays for later runs. The price mark and the bold flag are copied only at
// creation. The ui object comes first because the run is built on it.
StatementRun& FrmPrn_sale::printRun() {
    if (!m_run) {
        m_runUi = std::make_unique<StatementWindowRunUi>(*this);
        m_run = std::make_unique<StatementRun>(mainDb(), *m_runUi);
        m_run->priceChangeMark = m_iPriceChangeMark;
        m_run->receiptBold = m_bReceiptBold;
    }
    return *m_run;
}

bool FrmPrn_sale::RunDealListPrint() {
    readBack();
    StatementRunRequest req;
    // Passed by address: m_rows must stay in place until the run returns.
    req.rows = &m_rows;
    req.chosen = m_count;
    req.issuedView = chkRePrn->isChecked();
    req.sample = m_bSample != 0;
    req.purchase = m_iBusiMode == 0;
    req.transfer = {m_iOCODE_o, m_iSCODE_o, m_iOCODE_i, m_iSCODE_i};
    req.periodFrom = hmDate->Text1();
    req.periodTo = hmDate->Text2();
    req.numbering = numberingContext();
    try {
        const bool done = printRun().runDealListPrint(req);
        showDealNumbers();
        return done;
    } catch (const DbError& e) {
        prnEnd();
        svc::showStatementFailure(e);
        // True here means handled, not printed: the error has been shown, and AutoPrint() goes on
        // as after a finished run.
        return true;
    }
}

bool FrmPrn_sale::eventFilter(QObject* watched, QEvent* event) {
    // The clicked signal carries no modifier keys, so Ctrl+Shift is noted at the mouse press and
    // printClicked() reads the flag later.
    if (watched == btnPrint && event->type() == QEvent::MouseButtonPress) {
        const Qt::KeyboardModifiers m = static_cast<QMouseEvent*>(event)->modifiers();
        if (m.testFlag(Qt::ShiftModifier) && m.testFlag(Qt::ControlModifier)) m_bFormClick = true;
    }
    return FormWindow::eventFilter(watched, event);
}

void FrmPrn_sale::printClicked() {
    if (m_bFormClick) {
        m_bFormClick = false;
        PrintBlankForm();
        return;
    }
    RunDealListPrint();
    // the slip windows refreshed for the new numbers stay behind this window
    keepFormActive(this);
}

void FrmPrn_sale::PrintBlankForm() { printBlankStatementForm(printRun().printerTarget); }

void FrmPrn_sale::openPrintSettings() {
    runStatementSettings(this, m_bSample != 0, m_iSCODE_o > 0, m_iBusiMode == 0);
}

// Queries the lines, selects them all and prints without a click. False comes back when the
// supplying storehouse cannot be read, the reissue right is refused, or a finished run leaves no
// rows or ran in the issued view. In the other cases the result is true, also when nothing could
// be selected.
bool FrmPrn_sale::AutoPrint(const QString& sDealNo, bool IsCalledPos) {
    m_sAutoDealNo = sDealNo.trimmed();
    m_bCalledPos = IsCalledPos ? 1 : 0;
    if (m_iSCODE_o > 0) {
        try {
            // The LEFT JOIN keeps the storehouse row when no office matches; compsn is then null.
            // The first placeholder takes the office, the second the storehouse.
            const Recordset rs = mainDb().query(
                QStringLiteral(
                    "SELECT s.code, s.telno AS telno1, s.fax, s.hpno, o.compname AS compsn,"
                    " s.name AS compname, ' ' AS ceoname, s.addr1, s.addr2, ' ' AS status, ' ' AS item"
                    " FROM storehouse AS s LEFT JOIN office AS o ON o.code = ? WHERE s.code = ?"),
                {m_iOCODE_o, m_iSCODE_o});
            if (rs.rowCount() == 0) {
                msgInfo(QStringLiteral("공급창고(出창고) 정보를 구할수 없습니다."));
                return false;
            }
            QVariantMap m;
            for (int c = 0; c < rs.columnCount(); ++c) m.insert(rs.columns().at(c).toLower(), rs.value(0, c));
            printRun().transferSupplier = m;
        } catch (const DbError& e) {
            svc::showStatementFailure(e);
            return false;
        }
    }
    if (!m_sAutoDealNo.isEmpty()) {
        if (!m_bCalledPos && !rightsCheck(QStringLiteral("RePrnSale"), QStringLiteral("거래명세표 재발행")))
            return false;
        chkRePrn->setProperty("tag", QStringLiteral("SKIP"));
        // setChecked() emits no clicked signal, so rePrnClicked() is called directly; the tag
        // stays set during both calls.
        chkRePrn->setChecked(true);
        rePrnClicked();
        chkRePrn->setProperty("tag", QString());
    }
    QApplication::processEvents();
    QueryStatementLines();
    chkAllSel->setChecked(true);
    selectAll(true);
    if (m_count > 0) {
        const bool done = RunDealListPrint();
        if (done && (m_rows.empty() || chkRePrn->isChecked())) return false;
        m_sAutoDealNo.clear();
        return true;
    }
    if (m_iBusiMode == 0) msgInfo(QStringLiteral("매입일 경우는 반품(환출)만 명세서 인쇄가 가능합니다."));
    m_sAutoDealNo.clear();
    if (m_bSample != 0) chkRePrn->setChecked(true);
    return true;
}
