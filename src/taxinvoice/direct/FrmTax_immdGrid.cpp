// The lines of the direct invoice window: the entry row, the product choice with its price of
// the login office, lines written as they are typed (the first one with the head), the amounts
// that keep a line's VAT kind, the cursor moves and the deletes.
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>

#include "common/AppState.h"
#include "common/Dates.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/ucFindBox.h"
#include "controls/windows/FindDriver.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "grid/SpreadTotals.h"
#include "taxinvoice/direct/FrmTax_immd.h"

using namespace immdcol;
using directtax::LineColumn;

namespace {

// Turns edits in the grid into writes to the store, with the last row always kept as the unsaved
// entry row. An edit's end reaches onEditMode and then endEdit, which sends a choice in the entry
// row to saveNewLine and a change in a higher row to updateDetail. A row counts as stored once its
// hidden Seq cell is filled, and updates and deletes address the line by that number. The cell's
// old content, held in m_entryKeys, serves both to undo a refused edit and to recalculate amounts.
// An empty code() means that no head exists yet, so the next saved line creates one.
struct Column {
    const char* head;
    double width;
    const char* id;
};
// Indexed by column number minus one, so the order must follow immdcol::Col, which starts at 1.
// The sequence and the two sums have an empty id.
const Column kColumns[Count] = {
    {"일자", 9.5, "dealdate"}, {"품 목 / 규 격", 28, "pname"}, {"단위", 5, "unit"},   {"수량", 8, "qnt"},
    {"단가", 10, "price"},     {"공급가액", 11, "amount"},     {"부가세", 10, "tax"}, {"순번", 5, ""},
    {"공급가합계", 11, ""},    {"부가세합계", 11, ""},
};

// Maps a grid column to its stored column. Seq and the two sums give false and leave c untouched,
// which makes updateDetail refuse them.
bool lineColumn(int col, LineColumn& c) {
    switch (col) {
        case Date:
            c = LineColumn::DealDate;
            return true;
        case Item:
            c = LineColumn::Item;
            return true;
        case Unit:
            c = LineColumn::Unit;
            return true;
        case Qty:
            c = LineColumn::Quantity;
            return true;
        case Price:
            c = LineColumn::Price;
            return true;
        case Supply:
            c = LineColumn::Supply;
            return true;
        case Vat:
            c = LineColumn::Vat;
            return true;
        default:
            return false;
    }
}

// Holds a flag true for the length of a scope, so that every early return in endEdit releases it.
// It ends at false and not at the former value, so two must not be nested on one flag.
struct Flag {
    bool& f;
    explicit Flag(bool& flag) : f(flag) { f = true; }
    ~Flag() { f = false; }
};
}  // namespace

void FrmTax_immd::setupGrid() {
    SpreadGrid& g = *spList;
    const ProgramOptions& o = appState().options;
    g.setMaxCols(Count);
    commonSpreadDesign(g, false, true, false, false, true);
    g.setEditorKeysReported(true);
    for (int c = 1; c <= Count; ++c) {
        g.setHeaderText(c, 0, QString::fromUtf8(kColumns[c - 1].head));
        g.setColWidth(c, kColumns[c - 1].width);
        g.setColId(c, QString::fromUtf8(kColumns[c - 1].id));
    }
    setNumberCell(g, Qty, o.qtyDecimals(), true, -1, true);
    setNumberCell(g, Price, o.priceDecimals(), true, -1, true);
    for (int c : {int(Supply), int(Vat), int(SupplySum), int(VatSum)})
        setNumberCell(g, c, o.amountDecimals(), true, -1, true);
    g.setColMerge(Date, SpreadMerge::Always);
    // not entry columns: the sequence and the two sums stay out of sight
    for (int c : {int(Seq), int(SupplySum), int(VatSum)}) {
        lockSpreadColumn(g, c, false, true);
        g.setColHidden(c, true);
    }
    // Both sums are read from row 1 by showTotals, so those are the cells watched for new values.
    g.setValueNotice(SupplySum, 1);
    g.addValueNotice(VatSum, 1);
}

// The last row is the entry row by position alone; no row is marked. With no rows this gives 0,
// which is not a usable row.
int FrmTax_immd::entryRow() const { return spList->maxRows(); }

// Rebuilds the grid from the store. Without a code the grid stays at zero rows, without even an
// entry row; onCustFound adds that one. Three stored lines give rows 1 to 3 and an entry row 4.
void FrmTax_immd::loadLines() {
    spList->setMaxRows(0);
    if (code().isEmpty()) return;
    std::vector<directtax::Line> lines;
    try {
        lines = directtax::Store(mainDb()).lines(code());
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("LoadLines"), QStringLiteral("Form FrmTax_immd"));
    }
    spList->setRedraw(false);
    spList->setMaxRows(int(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        const int r = int(i) + 1;
        const directtax::Line& l = lines[i];
        spList->setText(Date, r, l.dealDate);
        spList->setText(Item, r, l.item);
        spList->setText(Unit, r, l.unit);
        spList->setValue(Qty, r, l.quantity);
        spList->setValue(Price, r, l.price);
        spList->setValue(Supply, r, l.supply);
        spList->setValue(Vat, r, l.vat);
        spList->setValue(Seq, r, l.seq);
    }
    if (lines.empty() && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."));
    addEntryRow();
    spList->setRedraw(true);
    showTotals();
    spList->setActiveCell(Item, entryRow());
    if (isVisible()) spList->setFocus();
}

// Appends the entry row with a proposed date. Row 1 takes the issue date; later rows take the last
// default, or the date of the row above when there is none. The formulas are set again because the
// row count has changed.
void FrmTax_immd::addEntryRow() {
    spList->setMaxRows(spList->maxRows() + 1);
    const int row = entryRow();
    if (row == 1) m_defaultDate = hdIssue->text();
    if (m_defaultDate.isEmpty() && row > 1) m_defaultDate = spList->getText(Date, row - 1);
    spList->setText(Date, row, m_defaultDate);
    setSumFormulas();
}

// Must run after each change of the row count, so that the sums cover the present rows. With no
// rows it returns at once, and the total panels are not refreshed here.
void FrmTax_immd::setSumFormulas() {
    if (spList->maxRows() == 0) return;
    setColumnSumFormula(*spList, Supply, SupplySum);
    setColumnSumFormula(*spList, Vat, VatSum);
    showTotals();
}

void FrmTax_immd::restoreCell(int col, int row) { m_entryKeys.restoreCell(*spList, col, row); }

void FrmTax_immd::placeCursor(int col, int row) { EntryRowKeys::placeCursor(*spList, col, row); }

// Mode 1 is the start of an edit and records the cell for a later restore; any other mode is taken
// as its end.
void FrmTax_immd::onEditMode(int col, int row, int mode, bool changed) {
    if (mode == 1) {
        m_entryKeys.editBegun(*spList, col, row);
        return;
    }
    // The search window and messages opened by endEdit can move the focus and end an edit again;
    // that nested call is dropped.
    if (m_editing) return;
    const Flag busy(m_editing);
    endEdit(col, row, changed);
}

// Checks the finished edit, then inserts or updates. Except for an Item cell left empty with the
// enter mark set, which opens the product search, an unchanged cell is ignored.
void FrmTax_immd::endEdit(int col, int row, bool changed) {
    QString newText = spList->getText(col, row);
    const bool forcedSearch = newText.isEmpty() && col == Item && m_entryKeys.enterMark;
    if (!changed && !forcedSearch) return;
    // A cleared date skips the format check and leaves the default date alone. A valid one is put
    // back in its formatted form and becomes the default for the next entry rows.
    if (col == Date && !newText.isEmpty()) {
        if (!myFormatDate(newText)) {
            restoreCell(col, row);
            return;
        }
        spList->setText(Date, row, newText);
        m_defaultDate = newText;
    }
    if (col == Item && !chooseProduct(row, newText)) {
        placeCursor(col, row);
        restoreCell(col, row);
        return;
    }
    if (row == entryRow()) {
        // A date alone does not store the entry row; it waits in the cell until an item is chosen.
        if (col == Date) return;
        if (col != Item) {
            msgInfo(QStringLiteral("품목을 먼저 입력하세요."));
            placeCursor(Item, row);
            restoreCell(col, row);
            return;
        }
        if (saveNewLine(row)) {
            // Added only after the save: the new last row turns the saved row into an ordinary
            // line, whose later edits go to updateDetail.
            addEntryRow();
            showLastRow(*spList);
        } else {
            // A refused line loses what chooseProduct filled in, while the date stays for the next
            // try.
            for (int c : {int(Unit), int(Qty), int(Price), int(Supply), int(Vat)})
                spList->setText(c, row, {});
            restoreCell(col, row);
        }
        return;
    }
    // The cell is read again because the date formatting or the product choice may have replaced
    // the typed text.
    if (!updateDetail(col, row, spList->getText(col, row))) restoreCell(col, row);
}

// Fills the row from the product search and returns false, with the row untouched, when nothing
// was chosen. It writes only to the grid; endEdit stores the result. A changed item on a stored
// line also starts again from quantity 1.
bool FrmTax_immd::chooseProduct(int row, const QString& typed) {
    QString pcode;
    const QString answer = findProduct(typed, pcode, nullptr, 2, true, false, QString(), this);
    spList->setFocus();
    if (pcode.isEmpty()) return false;
    spList->setText(Item, row, answer.section(QChar(0), 0, 0));
    spList->setText(Unit, row, QString());
    // The amounts are zeroed before calcRow reads the row, so that nothing of a former item enters
    // the calculation.
    spList->setValue(Qty, row, 1);
    spList->setValue(Price, row, 0);
    spList->setValue(Supply, row, 0);
    spList->setValue(Vat, row, 0);
    // This code is accepted without a lookup: the row keeps an empty unit, quantity 1 and zero
    // amounts, as it does when the query finds no row.
    if (pcode == QLatin1String("000000")) return true;
    // the unit and the price of the login office, not of the office chosen
    const Recordset rs = mainDb().query(
        QStringLiteral("SELECT m.unit, d.buyprice, d.saleprice FROM product_m m JOIN product_d d"
                       " ON d.pcode = m.code WHERE m.code = ? AND d.ocode = ?"),
        {pcode, appState().loginOffice});
    if (rs.rowCount() == 0) return true;
    spList->setText(Unit, row, rs.text(0, 0));
    // Result column 1 is the buying price for side 0, column 2 the sale price for sales.
    spList->setValue(Price, row, rs.toDouble(0, side() == 0 ? 1 : 2));
    if (const auto a = calcRow(row, 0, 0)) {
        spList->setValue(Supply, row, a->supply);
        spList->setValue(Vat, row, a->vat);
    }
    return true;
}

// Takes the new values from the row as it stands; the caller supplies the quantity and price from
// before the edit. An empty result means the amounts are to be left as they are.
std::optional<directtax::LineAmounts> FrmTax_immd::calcRow(int row, double oldQty, double oldPrice) const {
    const directtax::LineValues v{spList->getNumber(Qty, row), spList->getNumber(Price, row),
                                  spList->getNumber(Supply, row), spList->getNumber(Vat, row)};
    const ProgramOptions& o = appState().options;
    return directtax::calcLineAmounts(
        v, oldQty, oldPrice, chkFreeTax->isChecked(),
        OptVat[1]->isChecked() ? directtax::VatOption::Separate : directtax::VatOption::Included,
        o.vatRoundingSetting(), o.amountDecimals());
}

directtax::Line FrmTax_immd::lineOfRow(int row) const {
    directtax::Line l;
    l.dealDate = spList->getText(Date, row);
    l.item = spList->getText(Item, row);
    l.unit = spList->getText(Unit, row);
    l.quantity = spList->getNumber(Qty, row);
    l.price = spList->getNumber(Price, row);
    l.supply = spList->getNumber(Supply, row);
    l.vat = spList->getNumber(Vat, row);
    return l;
}

// Stores the row and notes its sequence in the grid. On failure Seq stays empty, so the row
// remains an unsaved entry row.
bool FrmTax_immd::saveNewLine(int row) {
    directtax::Store store(mainDb());
    const directtax::Line line = lineOfRow(row);
    int seq = -1;
    if (code().isEmpty()) {
        // the head as the screen holds it, with its first line in one transaction
        const QString c = store.createWithFirstLine(headOfScreen(), line, appState().loginUserCode);
        if (c.isEmpty()) {
            msgWarn(store.refusal().isEmpty() ? QStringLiteral("자료 저장중 Master에서 오류가 발생했습니다.")
                                              : store.refusal());
            setCode(QString());
            return false;
        }
        setCode(c);
        // The line created together with the head is the first one, so its number is known without
        // asking the store.
        seq = 1;
    } else {
        seq = store.addLine(code(), line);
        if (seq < 0) {
            msgWarn(store.refusal().isEmpty() ? QStringLiteral("자료 저장중 Detail에서 오류가 발생했습니다.")
                                              : store.refusal());
            return false;
        }
    }
    spList->setValue(Seq, row, seq);
    return true;
}

// Writes one edited cell, plus the amounts that follow from it, in a single updateLine call. False
// tells endEdit to restore the cell.
bool FrmTax_immd::updateDetail(int col, int row, const QString& newText) {
    LineColumn column;
    if (!lineColumn(col, column)) return false;
    // An empty Seq cell is told apart from a number here, since reading it as a number would hide
    // that the line was never stored.
    const int seq = spList->getText(Seq, row).isEmpty() ? -1 : int(spList->getNumber(Seq, row));
    if (seq == -1) {
        msgWarn(QStringLiteral("내역순번 정의 오류입니다."));
        return false;
    }
    std::vector<std::pair<LineColumn, QVariant>> values;
    std::optional<directtax::LineAmounts> a;
    if (column == LineColumn::Quantity || column == LineColumn::Price) {
        values.emplace_back(column, spList->getNumber(col, row));
        // Only the edited cell has an old value; the other is still current. For a quantity
        // changed from 2 to 5 at price 1000, the old pair is 2 and 1000, while calcRow reads 5 and
        // 1000 from the row.
        const double oldQty = column == LineColumn::Quantity ? typedNumberOrZero(m_entryKeys.oldCell)
                                                             : spList->getNumber(Qty, row);
        const double oldPrice = column == LineColumn::Price ? typedNumberOrZero(m_entryKeys.oldCell)
                                                            : spList->getNumber(Price, row);
        a = calcRow(row, oldQty, oldPrice);
    } else if (column == LineColumn::Supply && spList->getNumber(Price, row) == 0 &&
               spList->getNumber(Vat, row) == 0) {
        a = calcRow(row, spList->getNumber(Qty, row), 0);
        // When amounts were calculated, the supply is added further down, so adding it here too
        // would list the column twice.
        if (!a) values.emplace_back(column, spList->getNumber(col, row));
    } else if (column == LineColumn::Item) {
        // a changed item writes every column the choice set
        values = {{LineColumn::Item, newText},
                  {LineColumn::Unit, spList->getText(Unit, row)},
                  {LineColumn::Quantity, spList->getNumber(Qty, row)},
                  {LineColumn::Price, spList->getNumber(Price, row)},
                  {LineColumn::Supply, spList->getNumber(Supply, row)},
                  {LineColumn::Vat, spList->getNumber(Vat, row)}};
    } else if (column == LineColumn::Supply || column == LineColumn::Vat || column == LineColumn::Quantity) {
        values.emplace_back(column, spList->getNumber(col, row));
    } else {
        values.emplace_back(column, newText);
    }
    if (a) {
        spList->setValue(Supply, row, a->supply);
        spList->setValue(Vat, row, a->vat);
        values.emplace_back(LineColumn::Supply, a->supply);
        values.emplace_back(LineColumn::Vat, a->vat);
    }
    directtax::Store store(mainDb());
    if (!store.updateLine(code(), seq, values)) {
        msgWarn(store.refusal().isEmpty() ? QStringLiteral("자료를 수정하는 중 오류가 발생했습니다.")
                                          : store.refusal());
        return false;
    }
    return true;
}

void FrmTax_immd::onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {
    const EntryRow entry{entryRow(), Item, Qty};
    if (m_entryKeys.leavingRow(*spList, entry, row, newCol, newRow, cancel)) return;
    m_entryKeys.afterEnter(*spList, entry, col, row, col == Qty && spList->getNumber(Supply, row) != 0,
                           cancel);
}

// The callback reports the entry row's Item cell as unchanged, so endEdit acts on it only through
// the empty-cell search.
void FrmTax_immd::onGridKeyDown(SpreadKey& k) {
    m_entryKeys.keyDown(
        *spList, {entryRow(), Item, Qty}, k, [this](int mode) { onEditMode(Item, entryRow(), mode, false); },
        [this] { deleteLine(); });
}

void FrmTax_immd::deleteLine() {
    const int row = spList->activeRow();
    // The entry row and rows without a sequence do not count as lines, as the store has nothing to
    // delete for them.
    const bool onLine = row >= 1 && row < entryRow() && !spList->getText(Seq, row).isEmpty();
    if (!EntryRowKeys::askDeleteLine(*spList, !code().isEmpty() && onLine, QStringLiteral("계산서 삭제")))
        return;
    // Three outcomes: no value is a failure and leaves the grid as it was, true means the last
    // line is gone, false means others remain.
    const std::optional<bool> last =
        directtax::Store(mainDb()).deleteLine(code(), int(spList->getNumber(Seq, row)));
    if (!last) {
        msgWarn(QStringLiteral("삭제도중 오류가 발생했습니다."));
        spList->setFocus();
        return;
    }
    int deleted = row;
    deleteSpreadRow(*spList, deleted, true, false);
    spList->setMaxRows(spList->maxRows() - 1);
    setSumFormulas();
    // With the code emptied, the next item chosen in the remaining entry row creates a new head.
    if (*last) setCode(QString());  // the head went with its last line
    spList->setFocus();
}
