// The statement window's ticks and gestures, keys, numbering, remarks and export.
#include <QCheckBox>
#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/InputDialogs.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "print/statements/FrmPrn_sale.h"
#include "services/Options.h"

using stmt::Col;
using stmt::col;

namespace {
bool ticked(const SpreadGrid& g, int row) { return g.getText(col(Col::Mark), row) == QLatin1String("1"); }
}  // namespace

// Keeps a running count instead of recounting the grid, so it has to be called once for each tick
// that changes. The colour covers the whole row, and unticking paints it white again.
void FrmPrn_sale::markChanged(int row, bool on) {
    m_count += on ? 1 : -1;
    lblCountRec->setText(QString::number(m_count));
    spList->setBlockBackColor(1, row, spList->maxCols(), row, on ? QColor(254, 254, 186) : QColor(Qt::white));
    spList->setRedraw(true);
}

// Ignores rows outside the list and rows without a slip code, which lets selectAll and flipBlock
// pass every row without checking.
void FrmPrn_sale::setMark(int row, bool on) {
    if (row < 1 || row > spList->maxRows() || GetRowSlipCode(row).isEmpty()) return;
    spList->setCheck(col(Col::Mark), row, on);  // reported as a click: markChanged
}

void FrmPrn_sale::selectAll(bool on) {
    // every tickable row, the balance-only rows below the total too
    for (int r = 1; r <= spList->maxRows(); ++r) setMark(r, on);
}

// Accepts the ends in either order and flips each row by itself: dragging from row 5 up to row 3
// with only row 4 ticked leaves 3 and 5 ticked.
void FrmPrn_sale::flipBlock(int row1, int row2) {
    const int a = std::min(row1, row2), b = std::max(row1, row2);
    for (int r = a; r <= b; ++r) setMark(r, !ticked(*spList, r));
    spList->setActiveCell(spList->maxCols(), b);
}

// A double click on the remark opens its editor; elsewhere it flips the tick. On the customer,
// statement number or date the whole merged range follows the clicked row.
void FrmPrn_sale::dblClickCell(int c, int row) {
    if (row < 1 || c == col(Col::Mark) || GetRowSlipCode(row).isEmpty()) return;
    if (c == col(Col::Remark)) {
        EditStatementRemark(row);
        return;
    }
    // The clicked row alone decides the new state. If rows 4 to 6 are merged and only 4 is ticked,
    // a double click on 5 ticks 5 and 6.
    const bool on = !ticked(*spList, row);
    int first = row, last = row;
    if (c == col(Col::Customer) || c == col(Col::DealNo) || c == col(Col::DealDate))
        getMergeRowRange(*spList, row, c, first, last);
    for (int r = first; r <= last; ++r)
        if (ticked(*spList, r) != on) setMark(r, on);
}

void FrmPrn_sale::gridKey(int key, bool& consumed) {
    if (key == Qt::Key_Delete) {
        consumed = true;
        DeleteDealListNo();
        return;
    }
    // In the tick column these keys are left unconsumed for the grid itself; in the other columns
    // they flip the active row here.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        spList->activeCol() != col(Col::Mark)) {
        const int row = spList->activeRow();
        consumed = true;
        if (!GetRowSlipCode(row).isEmpty()) setMark(row, !ticked(*spList, row));
    }
}

// The table names come from the last query, so a list must have been queried before numbering.
NumberingContext FrmPrn_sale::numberingContext() const {
    NumberingContext c;
    c.table = m_sTable;
    c.moneyTable = m_sMoneyTable;
    c.office = appState().loginOffice;
    // Padded to two characters: "7" becomes "07", while a longer code is unchanged.
    c.userCode = appState().loginUserCode.rightJustified(2, QLatin1Char('0'));
    c.daily =
        getSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_일별새로발행"), QStringLiteral("0"))
            .toInt() == 1;
    c.announce = m_bSample == 0;
    return c;
}

// Writes the numbers held in m_rows back to the grid without a new query, which would drop the
// ticks. Rows that are not lines are left as they are.
void FrmPrn_sale::showDealNumbers() {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].kind == StatementRow::Kind::Line)
            spList->setText(col(Col::DealNo), int(i) + 1, m_rows[i].dealNoText());
}

void FrmPrn_sale::IssueDealListNo() {
    readBack();
    // The numbers are written into m_rows. If the result says rows were taken elsewhere, the list
    // is out of date and is queried again instead of being shown with them.
    if (StatementNumbering(mainDb(), numberingContext()).issue(m_rows).takenElsewhere) {
        QueryStatementLines();
        return;
    }
    showDealNumbers();
}

void FrmPrn_sale::StampReprintReceipts() {
    // Other tables, such as that of a transfer list, get no receipt stamp.
    if (m_sTable != QLatin1String("sale") && m_sTable != QLatin1String("buy")) return;
    readBack();
    StatementNumbering(mainDb(), numberingContext()).stampReprintReceipts(m_rows);
}

void FrmPrn_sale::CancelDealListNo() {
    readBack();
    StatementNumbering(mainDb(), numberingContext()).cancel(m_rows);
    showDealNumbers();
}

int FrmPrn_sale::editLock() {
    // -1 means not read yet; after the first use the value is kept for the life of the window.
    if (m_iEditLock == -1) m_iEditLock = readNow(appState().options.slipEditLock);
    return m_iEditLock;
}

// Works in the issued view only, then checks the edit lock, the selection and the user's consent
// in that order, so nobody is asked to confirm a deletion that would be refused. The final query
// drops the rows that are no longer issued.
void FrmPrn_sale::DeleteDealListNo() {
    if (!chkRePrn->isChecked()) return;
    const QString refusal = StatementNumbering::deletionRefusal(editLock(), appState().loginUserCode);
    if (!refusal.isEmpty()) {
        msgInfo(refusal);
        return;
    }
    if (m_count == 0) {
        msgInfo(QStringLiteral("삭제할 자료를 선택 후 [F4]나 [Del]키를 누르세요."));
        spList->setFocus();
        return;
    }
    if (msgAsk(QStringLiteral("선택된 발행내역 자료를 삭제하시겠습니까?\r\n삭제된 자료는 다른건과 합쳐서 "
                              "새로발행이 가능합니다."),
               QString(), true) != MsgYes) {
        spList->setFocus();
        return;
    }
    readBack();
    StatementNumbering(mainDb(), numberingContext()).remove(m_rows);
    showDealNumbers();
    showFloatMsg(QStringLiteral("발행내역 자료를 삭제하였습니다."), 500);
    QueryStatementLines();
}

void FrmPrn_sale::EditStatementRemark(int row) {
    if (row <= 0) {
        msgInfo(QStringLiteral("비고를 입력할 라인을 선택하세요."));
        return;
    }
    FrmMLnInput dlg(this);
    placeFormNearControl(&dlg, pnlTop, 1, 3);
    dlg.setSCaption(QStringLiteral("거래명세표 비고입력"));
    dlg.setValue(spList->getText(col(Col::Remark), row));
    const int layout =
        getSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_양식종류"), QStringLiteral("0"))
            .toInt();
    // These layouts take a remark of three lines; the others get a single line of at most 62
    // characters.
    const bool fullPage = layout == 2 || layout == 3 || layout == 7 || layout == 8;
    dlg.setMaxLine(fullPage ? 3 : 1);
    dlg.setMaxChar(fullPage ? 0 : 62);
    showModalOver(&dlg, this);
    spList->setText(col(Col::Remark), row, dlg.Value());
    // The row's copy is updated along with the grid, so m_rows is current even before the next
    // readBack. Grid row 1 is m_rows[0], and row is at least 1 here, so the subtraction cannot
    // wrap.
    if (size_t(row - 1) < m_rows.size()) m_rows[size_t(row - 1)].remark = dlg.Value();
    spList->setFocus();
}

void FrmPrn_sale::exportList() {
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}
