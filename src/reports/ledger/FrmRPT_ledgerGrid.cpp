// The ledger's grid: its design, the rows written in one pass, the customer panel, print, SMS
// and the slip of a row.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "grid/DealKindCells.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "grid/cFpPreview.h"
#include "reports/ledger/FrmRPT_ledger.h"

namespace col = ledgercol;

namespace {
// Ink of the rows marked Carried; fillRows gives kMoneyInk to the other rows that are not Plain.
const QColor kCarriedInk(0, 80, 250);
const QColor kMoneyInk(250, 80, 0);
}  // namespace

// Sets up columns in two steps: the optional ones are hidden first, then the settings and the
// business type open some of them again. The order matters, since the later setColHidden calls
// override the earlier loop.
void FrmRPT_ledger::DesignLedgerGrid() {
    SpreadGrid& g = *spList;
    const ProgramOptions& o = appState().options;
    commonSpreadDesign(g, true, true, false, true, true);
    g.setMaxCols(col::Count);
    // The titles follow the numbering of ledgercol, counted from 1. The price rate formula in
    // fillRows names columns 15 and 17 by number, so a column inserted before them must change
    // that formula too.
    setSpreadColumns(
        g, {{"ccode", 8},       {"거래처명", 10}, {"gcode", 8},    {"년월", 8},        {"일자", 10.5},
            {"상품코드", 8.25}, {"관리코드", 8},  {"바코드", 8},   {"상  품  명", 14}, {"규  격", 13},
            {"박스", 4},        {"수량", 5},      {"단위", 4.37},  {"중량", 6},        {"정가", 8},
            {"단가율", 6},      {"단가", 7},      {"공급가액", 9}, {"부가세", 8},      {"건별할인", 7.25},
            {"합계액", 9},      {"입금액", 9},    {"할인", 5},     {"잔액", 10},       {"비고", 7},
            {"GATYPE", 8},      {"대표자명", 8},  {"전화번호", 8}, {"팩스번호", 8},    {"주소", 8}});
    for (int c : {col::Code, col::CodeSite, col::Month, col::PCode, col::PCode2, col::Barcode, col::Weight,
                  col::ListPrice, col::PriceRate, col::GaType, col::Ceo, col::Tel, col::Fax, col::Addr})
        g.setColHidden(c, true);
    g.setColMerge(col::Code, SpreadMerge::Always);
    for (int c : {col::Name, col::Month, col::Date, col::PCode, col::PCode2, col::Barcode, col::PName})
        g.setColMerge(c, SpreadMerge::Restricted);
    setNumberCell(g, col::Qnt, o.qtyDecimals(), true, -1, true);
    setNumberCell(g, col::Weight, o.weightDecimals(), true, -1, true);
    setNumberCell(g, col::Boxes, 0, true, -1, true);
    setNumberCell(g, col::Price, o.priceDecimals(), true, -1, true);
    for (int c : {col::Amount, col::Tax, col::LineDc, col::MoneyDc, col::Total, col::Money, col::Balance})
        setNumberCell(g, c, o.amountDecimals(), true, -1, true);
    // With this option the memo column holds figures, so it gets a number cell without decimals.
    if (o.sumSalesMemo()) setNumberCell(g, col::Memo, 0, true, -1, true);
    // A bit mask of the code columns to show: 1 product code, 2 second code, 4 barcode. A value of
    // 5 shows the product code and, if barcodes are in use, the barcode, but hides the second
    // code. Text that is no number reads as 0 and hides all three.
    const int bits =
        getSetting(QStringLiteral("Config"), QStringLiteral("전표_표시상품코드"), QStringLiteral("0"))
            .toInt();
    g.setColHidden(col::PCode, !(bits & 1));
    g.setColHidden(col::PCode2, !(bits & 2));
    g.setColHidden(col::Barcode, !((bits & 4) && o.useBarcode()));
    // Business type 3 alone shows the list price and the price rate, hidden by the loop above;
    // fillRows writes the rate formula under the same condition.
    if (o.businessType() == 3) {
        g.setColHidden(col::ListPrice, false);
        g.setColHidden(col::PriceRate, false);
        setNumberCell(g, col::ListPrice, o.priceDecimals(), true, -1, true);
        setPercentCell(g, col::PriceRate, 0, true, -1, true);
    }
    g.setFontBold(col::Name, -1, true);
    // Without boxes their column goes, and the name and size columns get their own widths.
    if (o.useBoxes() == 0) {
        g.setColWidth(col::PName, 16);
        g.setColWidth(col::PNorm, 13);  // a note number of ten characters whole
        g.setColHidden(col::Boxes, true);
    }
    // Read from the combo at design time, so a later change of the summary type reaches the unit
    // column only when this runs again.
    g.setColHidden(col::Unit, cboSUMType->currentIndex() >= 2);
}
// buildLedgerRows decides the order and content of the rows and hands them over one at a time; the
// callback only numbers them from 1 and puts cells, ink, spans and heights into the grid.
void FrmRPT_ledger::fillRows(const std::vector<LedgerBase>& bases, const std::vector<LedgerPrev>& prev,
                             const std::vector<LedgerLine>& lines, const std::vector<LedgerMoney>& money,
                             const std::vector<LedgerSite>& sites) {
    SpreadGrid& g = *spList;
    // drawing off: the grid tells its view once at the end, not per cell
    const bool redraw = g.redraw();
    // The former state is put back at the end rather than simply switched on, so a caller that had
    // already turned drawing off keeps it off.
    g.setRedraw(false);
    // each row written as the list makes it: room made a step of rows at a time (never beyond
    // the most rows the sets can give), the rest cut at the end
    const int bound = int(ledgerRowBound(bases, lines, money));
    constexpr int kStep = 256;
    g.setMaxRows(std::min(bound, kStep));
    const double height = g.rowHeight(-1) > 0 ? g.rowHeight(-1) : g.rowHeight(1);
    const std::vector<int> amounts{col::Amount, col::Tax, col::Total};
    const bool type3 = appState().options.businessType() == 3;
    int row = 0;
    buildLedgerRows(bases, prev, lines, money, sites, listOptions(), [&](const LedgerRow& r) {
        ++row;
        // With a bound of 1000 the grid starts at 256 rows, row 257 raises it to 512, row 513 to
        // 768, and row 769 to 1000, where the bound cuts the step.
        if (row > g.maxRows()) g.setMaxRows(std::min(bound, row + kStep - 1));
        // Copies a full row at once, so r.cells must hold at least col::Count entries in column
        // order.
        g.setRowCells(row, r.cells.data(), col::Count);
        if (r.subtotal()) insertSubTotalRows(g, row, r.bold(), true, true, 0);
        // the whole row's ink (every column of the grid), kept once for the row
        if (r.ink != LedgerInk::Plain)
            g.setForeColor(-1, row, r.ink == LedgerInk::Carried ? kCarriedInk : kMoneyInk);
        if (r.kind == LedgerRowKind::Slip) {
            if (r.lineKind != 0) markDealKindCells(g, row, r.lineKind, col::Qnt, amounts);
            // Column 17 over column 15 of the same row, price by list price: 8000 over 10000 gives
            // 0.8, which the percent cell shows as 80%.
            if (type3) g.setFormula(col::PriceRate, row, QStringLiteral("RC17/RC15"));
        }
        // spanFrom 0 means no span. Both ends are included, hence the + 1: from 9 to 12 covers 4
        // columns.
        if (r.spanFrom > 0) g.addCellSpan(r.spanFrom, row, r.spanTo - r.spanFrom + 1, 1);
        if (r.heightFactor != 1 && height > 0) g.setRowHeight(row, height * r.heightFactor);
    });
    // Drops the rows made ahead but not used; with no rows at all the grid ends up empty.
    g.setMaxRows(row);
    g.setRedraw(redraw);
}

void FrmRPT_ledger::ClearCustomerInfo() {
    for (QLabel* l : pnlInfo)
        if (l) l->clear();
}

// Fills the panel from the row's own hidden columns, without a query. A row outside the grid
// counts as having no code and leaves the panel blank.
void FrmRPT_ledger::ShowCustomerInfo(int row) {
    SpreadGrid& g = *spList;
    const QString code = row >= 1 && row <= g.maxRows() ? g.getText(col::Code, row) : QString();
    // pnlInfo[4] holds the shown code and doubles as the key, so moving within one customer's rows
    // changes nothing. When the grid is refilled, ClearCustomerInfo has to run first for the same
    // customer's details to be read anew.
    if (code == pnlInfo[4]->text() && row >= 1) return;
    ClearCustomerInfo();
    if (row < 1 || code.isEmpty()) return;
    pnlInfo[0]->setText(g.getText(col::Tel, row) + QStringLiteral(" / ") + g.getText(col::Fax, row));
    pnlInfo[1]->setText(g.getText(col::Ceo, row));
    pnlInfo[2]->setText(QStringLiteral(" ") + g.getText(col::Addr, row));
    pnlInfo[3]->setText(QStringLiteral(" ") + g.getText(col::Name, row));
    pnlInfo[4]->setText(code);
}

// Opens the slip by customer, side and date; rows lacking a code or a full yyyy-MM-dd date are
// passed over silently.
void FrmRPT_ledger::openSlipOfRow(int row) {
    SpreadGrid& g = *spList;
    if (row < 1 || row > g.maxRows()) return;
    const QString code = g.getText(col::Code, row);
    const QString date = g.getText(col::Date, row);
    // carried-forward and total rows hold no date
    if (code.isEmpty() || !QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid()) return;
    windowRegistry().open(QStringLiteral("OpenSlip"),
                          {code, m_side, date, g.getText(col::Name, row), QString()});
}

// The phone number is looked up by the active row's code, while the name is taken from the grid.
// Without a usable row the window still opens with both blank, but a failed lookup stops before it
// opens.
void FrmRPT_ledger::sendSms() {
    const QString sms = QStringLiteral("TransSMS");
    if (!windowRegistry().isAvailable(sms)) return;
    SpreadGrid& g = *spList;
    const int row = g.activeRow();
    QString phone, name;
    if (row >= 1 && row <= g.maxRows()) {
        const QString code = g.getText(col::Code, row);
        if (!code.isEmpty()) {
            try {
                phone = mainDb()
                            .scalar(QStringLiteral("SELECT hpno FROM customer WHERE code = ?"), {code})
                            .toString();
            } catch (const DbError& e) {
                showTrappedError(e, QStringLiteral("btnSMS_Click"), QStringLiteral("Form FrmRPT_ledger"));
                return;
            }
        }
        name = g.getText(col::Name, row);
    }
    windowRegistry().open(sms, {phone, name, 0, QString()});
}

// Builds the line from the filters on screen at the time of the call: the period, or 전체 when the
// term is unchecked, then the person in charge and the customer's phone and fax if set.
QString FrmRPT_ledger::printCentre() const {
    QString head = QStringLiteral("기간: ") + (chkTerm->isChecked()
                                                   ? hmDate->Text1() + QStringLiteral("~") + hmDate->Text2()
                                                   : QStringLiteral("전체"));
    if (!fbUser->text().isEmpty()) head += QStringLiteral(",담당자: ") + fbUser->text();
    const QString code = fbCust->code();
    if (!code.isEmpty()) {
        try {
            const Recordset rs =
                mainDb().query(QStringLiteral("SELECT telno1, fax FROM customer WHERE code = ?"), {code});
            // A code with no customer record adds nothing, as row 0 may only be read when it
            // exists.
            if (rs.rowCount() > 0)
                head += QStringLiteral(" (☏") + rs.text(0, 0) + QStringLiteral(",F:") + rs.text(0, 1) + ')';
        } catch (const DbError&) {
            // the head goes without the numbers
        }
    }
    return head;
}

QString FrmRPT_ledger::printTitle() const {
    // The customer's name goes before the window title, or the title stands alone when no customer
    // is chosen.
    return (fbCust->code().isEmpty() ? QString() : fbCust->text() + QStringLiteral(" ")) + windowTitle();
}

void FrmRPT_ledger::printList() {
    fpPreviewInstance().SpreadPreview(spList, objectName(), printTitle(), appState().companyName,
                                      printCentre(), 2, 0.4, 0.3, 0.5, 0.5, true, 1, QString(), false);
}

void FrmRPT_ledger::closing() {
    // salerecv is emptied at each closing, but tmp_customer is left as it is while FrmPrn_bill is
    // loaded, so closing the ledger does not clear it under that open form.
    clearTable(QStringLiteral("salerecv"));
    if (!isFormLoaded(QStringLiteral("FrmPrn_bill"))) clearTable(QStringLiteral("tmp_customer"));
}
