// The tax invoice window's paper issue: the preview, the printer jobs and the blank form.
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/Dates.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/PrnSeal.h"
#include "print/engine/forms/FormTaxBill.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "services/ServiceSql.h"
#include "taxinvoice/TaxSettings.h"
#include "taxinvoice/issue/FrmPrn_tax.h"
#include "taxinvoice/issue/TaxPrint.h"

namespace {
// Returns the office's first row as a map from column name to value, or an empty map when there is
// no such office. Names are lowercased so that a lookup does not depend on how the database spells
// them.
QVariantMap officeRow(int office) {
    const Recordset rs = mainDb().query(QStringLiteral("SELECT * FROM office WHERE code = ?"), {office});
    QVariantMap m;
    if (rs.rowCount() == 0) return m;
    for (int c = 0; c < rs.columnCount(); ++c) m.insert(rs.columns().at(c).toLower(), rs.value(0, c));
    return m;
}

// Shows one message box for each name, after the printing pass that collected them.
void tellMissingRecipients(const TaxPrintOutcome& out) {
    for (const QString& name : out.noRecipient)
        msgInfo(QStringLiteral("공급받는자 정보를 구할수 없습니다.\r\n") + name);
}
}  // namespace

// Prints the grid's invoices, with a preview first where the settings ask for one. False means a
// failed read or a preview closed without printing; btnPrint_Click then takes a new run's invoices
// back unless something was sent.
bool FrmPrn_tax::PrintTaxInvoices(int office) {
    TaxPrintState s;
    s.set = loadTaxPrintSettings();
    s.db = &mainDb();
    s.issuedView = chkRePrn->isChecked();
    s.supplierCopy = m_bPrnSupplierCopy;
    s.copyKind = m_bPrnSupplierCopy ? 1 : 0;
    try {
        // An unknown office gives an empty map, not an exception, which is why btnPrint_Click
        // checks beforehand that the office exists.
        s.supplier = officeRow(office);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return false;
    }
    // the seal is read again only when its file changed
    const QString path = getStampImagePath(2);
    if (path != m_sealPath) {
        m_sealPath = path;
        prnLoadSealImage(path, m_seal, QStringLiteral("FrmPrn_tax"));
    }
    s.seal = m_seal;
    const std::vector<TaxIssueRow> list = rows();
    // Just layouts 0 and 1 have a preview. With layout 2 the job goes straight to the printer,
    // even when skipPreview is off.
    const bool preview = !s.set.skipPreview && (s.set.layout == 0 || s.set.layout == 1);
    // a failed read while the invoices are laid out takes them back as a closed preview does
    try {
        if (preview) {
            FrmPrintPreview pv(this);
            // The bills are drawn onto the preview's paper before its window opens, so the
            // messages about missing recipients come first.
            tellMissingRecipients(printTaxBills(s, list, pv.picPaper()));
            showModalOver(&pv, this);
            if (!pv.PrnOK()) return false;
        }
        // Both passes share the state s, so the line position left by the preview must go back to
        // 0 before the real print.
        s.line = 0;
        tellMissingRecipients(printTaxBills(s, list, printerTarget));
    } catch (const DbError& e) {
        // The exception can leave a job open in the print engine; it is ended before the message
        // appears.
        prnEnd();
        svc::showStatementFailure(e);
        return false;
    }
    // Reached after a completed print, never after a cancelled one: the caller's take-back still
    // needs the run's rows in the grid.
    Refresh();
    return true;
}

// Prints one empty form on plain paper, apart from the list and its ticks. It is reached through
// btnPrint_Click when eventFilter has set m_bFormClick.
void FrmPrn_tax::btnPrnForm_Click() {
    if (msgAsk(QStringLiteral("빈 A4용지에 세금계산서 양식을 인쇄하는 기능입니다.\r\n\r\n"
                              "인쇄매수가 많을 경우 양식지를 구매하는 편이 훨씬 경제적입니다.\r\n\r\n"
                              "정말로 인쇄하시겠습니까?"),
               QString(), true) != MsgYes)
        return;
    const QString printer = taxSettingText(taxset::printer).trimmed();
    // With a printerTarget set, the output goes there and no installed printer is needed.
    if (printerTarget == nullptr && !prnPrinterCanTakeJob(printer)) {
        msgInfo(QStringLiteral("시스템에 설치된 프린터를 찾을 수 없습니다."));
        return;
    }
    const TaxPrintSettings set = loadTaxPrintSettings();
    if (set.layout != 0 && set.layout != 1) {
        // refused before a job starts, so that no empty sheet comes out
        msgInfo(QStringLiteral(
            "해당양식은 빈양식인쇄를 지원하지 않습니다.\r\n\r\nA4반장과 A4전체양식만 지원됩니다."));
        return;
    }
    prnInit(printerTarget, printer, set.leftInch, set.topInch, 1, 5);
    // The margins are scaled for the form: 0.5 inch on the left gives 6, and 0.5 inch at the top
    // gives 3.
    printFormTaxBill(set.leftInch * 12, set.topInch * 6, optVat[2]->isChecked(), 0);
    prnEndDoc();
    prnEnd();
}

// The press reaches the filter before the button sends its click, so m_bFormClick is already set
// when btnPrint_Click looks at it. The event is passed on, because swallowing it would stop the
// click itself.
bool FrmPrn_tax::eventFilter(QObject* watched, QEvent* event) {
    if (watched == btnPrint && event->type() == QEvent::MouseButtonPress) {
        const Qt::KeyboardModifiers m = static_cast<QMouseEvent*>(event)->modifiers();
        if (m.testFlag(Qt::ShiftModifier) && m.testFlag(Qt::ControlModifier)) m_bFormClick = true;
    }
    return FormWindow::eventFilter(watched, event);
}
