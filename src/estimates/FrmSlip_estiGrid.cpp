// The lines of the estimate window: the checks when a cell edit ends, the product choice with
// its price, lines written as they are typed, the grand total into the estimate amount, the
// cursor jumps and the deletes.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "controls/windows/FindDriver.h"
#include "db/MainDb.h"
#include "estimates/EstimateGrid.h"
#include "estimates/EstimateStore.h"
#include "estimates/FrmSlip_esti.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "grid/SpreadTotals.h"
#include "services/Prices.h"

using namespace esticol;

namespace {

// Guards the handling of one edit's end against a second one started meanwhile.
struct Flag {
    bool& f;
    explicit Flag(bool& flag) : f(flag) { f = true; }
    // Runs on every way out, early returns and exceptions included, so the flag cannot stay set.
    // It always ends as false and not as the earlier value, which is why onEditMode tests the flag
    // before making this object.
    ~Flag() { f = false; }
};
}  // namespace

// Collected anew for each calculation, since the VAT choice and the hide box can change between
// two lines.
LineAmountRules FrmSlip_esti::amountRules() const {
    LineAmountRules r;
    r.vatKind = chosenVat();
    r.vatHide = chkVatHide->isChecked();
    r.amountDecimals = appState().options.amountDecimals();
    r.vatRounding = appState().options.vatRoundingSetting();
    return r;
}

void FrmSlip_esti::restoreCell(int col, int row) { m_entryKeys.restoreCell(*spList, col, row); }

void FrmSlip_esti::placeCursor(int col, int row) { EntryRowKeys::placeCursor(*spList, col, row); }

// Mode 1 is the start of an edit, any other mode its end. At the start the old cell text and the
// whole row are kept, for restoring a refused edit and for working out amounts.
void FrmSlip_esti::onEditMode(int col, int row, int mode, bool changed) {
    if (mode == 1) {
        m_entryKeys.editBegun(*spList, col, row);
        m_rowBefore = estimateLineOfRow(*spList, row);
        return;
    }
    // The questions and the product search opened by endEdit move the focus, which may end an edit
    // again. Such a nested end is ignored.
    if (m_editing) return;
    {
        // The inner block ends the guard before flushAmount, so a grand total that changed during
        // the edit is written once, after the line.
        const Flag busy(m_editing);
        endEdit(col, row, changed);
    }
    flushAmount();
}

// Runs in a fixed order: questions that can refuse the value, the product choice for a name, then
// storing. The input row becomes a new line through insertLines, other rows go to updateLine. Each
// refusal puts the old cell text back.
void FrmSlip_esti::endEdit(int col, int row, bool changed) {
    if (changed && col == Spec &&
        getSetting(QStringLiteral("Config"), QStringLiteral("규격수정MSGSKIP"), QStringLiteral("0")) ==
            QLatin1String("0") &&
        spList->getText(PCode, row) != kFreeTextProduct) {
        const int a = msgAsk(
            QStringLiteral("규격을 직접 수정할 경우 납품처리시 재고관리가 제대로 안 될수도 있습니다.\r\n\r\n"
                           "임의발행한 상품이 아닐 경우는 상품명칸에서 검색을 하세요.\r\n\r\n"
                           "그래도, 수정을 하시겠습니까?\r\n\r\n"
                           "※이 메시지를 숨기고 싶을 경우 [환경설정]의 [전표]탭 부분에 있는\r\n"
                           "[규격 수정시 안내 메시지 생략]의 체크를 해제하세요."),
            QString(), true);
        spList->setFocus();
        if (a != MsgYes) {
            restoreCell(col, row);
            return;
        }
    }
    // With a limit of 999999 the quantity 999999 passes unasked and 1000000 brings the question. A
    // limit of 0 never asks.
    if (changed && col == Qty && m_qtyLimit > 0 && spList->getNumber(Qty, row) > m_qtyLimit) {
        const int a = msgAsk(
            QStringLiteral("입력한 수량이 너무 큽니다.(") +
                formatAmount(spList->getNumber(Qty, row), appState().options.qtyDecimals(), true, true) +
                QStringLiteral(")\r\n\r\n정말로, 수정을 하시겠습니까?\r\n\r\n"
                               "※이 메시지를 숨기고 싶을 경우 [환경설정]의 [전표]탭 부분에 있는\r\n"
                               "[수량 입력시 xxxx 이상이면 알림]의 값을 0이나 원하는 값으로 변경하세요."),
            QString(), false);
        spList->setFocus();
        if (a != MsgYes) {
            restoreCell(col, row);
            return;
        }
    }
    QString newText = spList->getText(col, row);
    // An unchanged cell needs nothing, with one exception: Enter in an empty name cell goes on, so
    // that the product search opens without any text typed.
    if (!(changed || (col == Name && newText.isEmpty() && m_entryKeys.enterMark))) return;
    if (col == Name && !chooseProduct(row, newText)) {
        placeCursor(col, row);
        restoreCell(col, row);
        return;
    }
    // The input row has no stored line behind it, so only a product name may start one. Other
    // cells typed there are put back and the cursor goes to the name.
    if (row == inputRow()) {
        if (col != Name) {
            msgInfo(QStringLiteral("품목을 먼저 입력하세요."));
            placeCursor(Name, row);
            spList->setFocus();
            restoreCell(col, row);
            return;
        }
        insertLines(row);
        return;
    }
    updateLine(col, row, newText);
}

// Opens the product search and copies the choice into the row. It returns false when nothing was
// chosen, before any cell is touched; on success newText becomes the chosen product's name.
// Nothing is stored here.
bool FrmSlip_esti::chooseProduct(int row, QString& newText) {
    const bool onInput = row == inputRow();
    const ProgramOptions& o = appState().options;
    // The filter is a list of fields told apart only by position and joined by zero characters, so
    // the empty ones must stay in their places.
    const QString filter = QStringList{QString(),
                                       fbCust->code(),
                                       QStringLiteral("1"),
                                       onInput ? QStringLiteral("1") : QStringLiteral("0"),
                                       QString(),
                                       QStringLiteral("1"),
                                       !onInput && o.setGoodsMode() != 1 ? QStringLiteral("1") : QString()}
                               .join(QChar(0));
    QString pcode;
    const QString answer = findProduct(newText, pcode, nullptr, 2, true, true, filter, this);
    spList->setFocus();
    const std::vector<ChosenProduct> chosen = parseProductChoice(pcode, answer);
    if (chosen.empty()) return false;
    const ChosenProduct& p = chosen.front();
    spList->setText(PCode, row, p.code);
    spList->setText(Name, row, p.name);
    spList->setText(Spec, row, p.spec);
    newText = p.name;
    if (p.hasUnit) {
        spList->setText(Unit, row, p.unit);
        if (onInput) spList->setValue(Qty, row, p.quantity);
    }
    // A line never starts with a quantity of 0: it becomes 1 before priceRow multiplies.
    if (spList->getNumber(Qty, row) == 0) spList->setValue(Qty, row, 1);
    priceRow(row, p.code);
    m_chosen.clear();
    m_nextChosen = 0;
    // Only the input row can take several products. With three chosen, the first is already in
    // this row and the other two wait for fillNextChosenLine; on a stored row the further ones are
    // dropped.
    if (onInput) m_chosen.assign(chosen.begin() + 1, chosen.end());
    return true;
}

// Needs the quantity in the row already. Both old values are passed as 0 because the line is
// priced afresh. If the calculation gives no result, amount and VAT keep what they show.
void FrmSlip_esti::priceRow(int row, const QString& productCode) {
    const double price = getCustDiscountPrice(productCode, hdField[0]->text(), 1, fbCust->code(),
                                              txtInput2->property("tag").toInt(), true,
                                              typedNumberOrZero(txtInput5->text()), false);
    spList->setFocus();
    spList->setValue(Price, row, price);
    if (const auto a =
            calcLineAmount(spList->getNumber(Qty, row), spList->getNumber(Price, row), 0, 0, amountRules())) {
        spList->setValue(Amount, row, a->amount);
        spList->setValue(Vat, row, a->vat);
    }
}

// Moves row on only when a product is still waiting. The caller must have added the input row
// before, since the next product is written into it.
bool FrmSlip_esti::fillNextChosenLine(int& row) {
    if (m_nextChosen >= m_chosen.size()) return false;
    const ChosenProduct p = m_chosen[m_nextChosen++];
    ++row;
    spList->setText(PCode, row, p.code);
    spList->setText(Name, row, p.name);
    spList->setText(Spec, row, p.spec);
    spList->setText(Unit, row, p.unit);
    spList->setValue(Qty, row, p.quantity);
    priceRow(row, p.code);
    return true;
}

// Stores the row and then each further chosen product. Three products on a new estimate: row 1
// creates head and line through insertFirstLine, setCode takes over the new code, and rows 2 and 3
// therefore go through insertLine.
void FrmSlip_esti::insertLines(int row) {
    EstimateStore store(mainDb());
    for (int r = row;;) {
        const EstimateLine line = estimateLineOfRow(*spList, r);
        EstimateWriteResult w;
        if (code().isEmpty()) {
            // the head as the screen holds it now, with the line in one transaction
            w = store.insertFirstLine(headOfScreen(), line, appState().loginUserCode);
            if (w) setCode(w.code);
        } else {
            // Stays empty when the amount is typed by hand, so the sum of the lines is not handed
            // over in its place.
            std::optional<double> amount;
            if (!chkMTot->isChecked()) amount = htField[4]->text().toDouble();
            w = store.insertLine(code(), line, amount);
        }
        if (!w) {
            // nothing of the row was stored: it keeps only the name it had
            spList->setFocus();
            for (int c : {int(Spec), int(Unit), int(Qty), int(Price), int(Amount), int(Vat), int(PCode)})
                spList->setText(c, r, QString());
            // The first row gets back the name from before the edit; a row filled from the waiting
            // products had none and is emptied. Products still waiting are dropped below.
            spList->setText(Name, r, r == row ? m_entryKeys.oldCell : QString());
            break;
        }
        // The amount has just gone out with the line, so flushAmount need not write it again.
        m_amountPending = false;
        // The number given by the store identifies the line from now on; updateLine and deleteLine
        // read it from this column.
        spList->setValue(Seq, r, w.seq);
        AddInputRow();
        showLastRow(*spList);
        if (!fillNextChosenLine(r)) break;
    }
    m_chosen.clear();
    updateState();
}

// Writes one changed cell of a stored line. Columns with no stored field behind them are left
// alone.
void FrmSlip_esti::updateLine(int col, int row, const QString& newText) {
    EstimateLineField field;
    if (!estimateLineField(col, field)) return;
    const int seq = int(spList->getNumber(Seq, row));
    EstimateLine line = estimateLineOfRow(*spList, row);
    line.name = col == Name ? newText : line.name;
    bool withAmounts = false;
    // The cell already holds the new value, so the old one comes from the text kept when the edit
    // began. Changing the quantity from 2 to 3 at a price of 1000 calculates with 3 and 1000
    // against the old 2 and 1000.
    if (field == EstimateLineField::Quantity || field == EstimateLineField::Price) {
        const double oldQty =
            field == EstimateLineField::Quantity ? typedNumberOrZero(m_entryKeys.oldCell) : line.quantity;
        const double oldPrice =
            field == EstimateLineField::Price ? typedNumberOrZero(m_entryKeys.oldCell) : line.price;
        if (const auto a = calcLineAmount(line.quantity, line.price, oldQty, oldPrice, amountRules())) {
            line.amount = a->amount;
            line.vat = a->vat;
            spList->setValue(Amount, row, a->amount);
            spList->setValue(Vat, row, a->vat);
            withAmounts = true;
        }
    }
    const EstimateWriteResult w = EstimateStore(mainDb()).updateLine(code(), seq, field, line, withAmounts);
    // Writing a new spec can bring back another product code, which the row has to carry from here
    // on.
    if (w && field == EstimateLineField::Spec) spList->setText(PCode, row, w.productCode);
    if (col == Price && spList->getText(PCode, row) != kFreeTextProduct) offerPriceKeeping(row);
    // a line that was not written shows what is stored
    if (!w) fillEstimateRow(*spList, row, m_rowBefore);
}

// The two options work independently: the base price is updated without asking, the special price
// for this customer only after a yes.
void FrmSlip_esti::offerPriceKeeping(int row) {
    const ProgramOptions& o = appState().options;
    const QString pcode = spList->getText(PCode, row);
    const double price = spList->getNumber(Price, row);
    if (o.basePriceUpdate1() == 1) updateProdPrice(price, pcode, 1);
    if (o.useSpecialPrice() == 1 &&
        msgAsk(QStringLiteral("입력하신 단가를 특별단가로 관리하겠습니까?\r\n\r\n"
                              "특별단가로 관리할 경우, 앞으로 해당 거래처와 상품에 대해\r\n입력된 단가가 "
                              "자동으로 입력됩니다."),
               QStringLiteral("특별단가"), true) == MsgYes)
        saveSpecialPrice(hdField[0]->text(), price, pcode, fbCust->code(), 1);
    spList->setFocus();
}

// Does nothing for a hand-typed amount or while an estimate is being displayed. Without a code the
// sum is only shown, and it reaches the store with the head when the first line is inserted.
void FrmSlip_esti::onGrandTotal() {
    if (chkMTot->isChecked() || m_bDisplaying) return;
    const double total = spList->maxRows() > 0 ? spList->getNumber(GrandTotal, 1) : 0;
    htField[4]->setText(QString::number(total, 'f', appState().options.amountDecimals()));
    if (code().isEmpty()) return;
    // while an edit is handled the amount goes with its line, or after it
    if (m_editing)
        m_amountPending = true;
    else
        writeHead(EstimateHeadField::Amount, total);
}

// The mark is cleared before writing, so one change of the sum is written once. Nothing is pending
// when insertLines has already sent the amount.
void FrmSlip_esti::flushAmount() {
    if (!m_amountPending) return;
    m_amountPending = false;
    if (!chkMTot->isChecked()) writeHead(EstimateHeadField::Amount, htField[4]->text().toDouble());
}

void FrmSlip_esti::onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {
    const EntryRow entry{inputRow(), Name, Qty};
    if (m_entryKeys.leavingRow(*spList, entry, row, newCol, newRow, cancel)) return;
    // A row counts as finished only with a total other than 0, when the cursor leaves the price,
    // or the quantity if m_qtyNextPos is set. With no price typed yet the total is 0, and leaving
    // the quantity does not finish it.
    const bool priced = spList->getNumber(Total, row) != 0;
    m_entryKeys.afterEnter(*spList, entry, col, row,
                           priced && ((col == Qty && m_qtyNextPos != 0) || col == Price), cancel);
}

void FrmSlip_esti::onGridKeyDown(SpreadKey& k) {
    // The first callback reports an edit of the input row's name as unchanged, so at its end
    // endEdit goes on only for Enter in an empty cell, which opens the product search.
    m_entryKeys.keyDown(
        *spList, {inputRow(), Name, Qty}, k, [this](int mode) { onEditMode(Name, inputRow(), mode, false); },
        [this] { deleteLine(); });
}

void FrmSlip_esti::deleteLine() {
    const QString c = code();
    const int row = spList->activeRow();
    // The number is 0 for the input row or when no row is active, and askDeleteLine is then told
    // that there is no stored line.
    const int seq = row >= 1 && row < inputRow() ? int(spList->getNumber(Seq, row)) : 0;
    if (!EntryRowKeys::askDeleteLine(*spList, !c.isEmpty() && seq != 0, QStringLiteral("견적내역 삭제")))
        return;
    const EstimateWriteResult w = EstimateStore(mainDb()).deleteLine(c, seq);
    if (!w) return;
    // the estimate went with its last line: customer and head stay for the next one
    if (w.headDeleted) setCode(QString());
    // the row goes; the input row stays the last one, with the grand total set again
    int deleted = row;
    // If the head went too, the code is already empty here, so a total notice raised by removing
    // the row writes no amount. Otherwise onGrandTotal writes the new sum at once, as no edit is
    // being handled.
    deleteSpreadRow(*spList, deleted, true, false);
    spList->setMaxRows(spList->maxRows() - 1);
    setColumnSumFormula(*spList, Total, GrandTotal);
    updateState();
}

void FrmSlip_esti::deleteEstimate() {
    if (code().isEmpty()) {
        msgInfo(QStringLiteral("삭제할 자료를 먼저 검색하세요."));
        return;
    }
    if (msgAsk(QStringLiteral(
                   "현재 견적서를 삭제하시겠습니까?\r\n삭제시 모든 내역이 한꺼번에 삭제 됩니다.\r\n\r\n"
                   "※한 줄만 삭제 할 경우는 삭제할 줄에 커서를 두고 [F4]키를 누르세요.      "),
               QStringLiteral("견적서 삭제"), false) != MsgYes) {
        spList->setFocus();
        return;
    }
    // The window is emptied only when the store reports success; after a failed delete the
    // estimate stays on screen.
    if (EstimateStore(mainDb()).removeEstimate(code())) newEstimate();
}
