// The slip window's line grid: its set-up, the listing into it, the entry row, the row reads,
// the tax-invoice marks, the moves between cells and lines, and the ticking of lines.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipDates.h"
#include "slips/SlipList.h"

using namespace slipcol;

namespace {
// Background of a ticked line; kWhite puts it back when the tick goes.
const QColor kChosen(254, 254, 186);
const QColor kWhite(255, 255, 255);
}  // namespace

// Sets the cell types, locks and formulas that hold for whole columns, then lays the shape for the
// options over them. Row -1 addresses the whole column, and columns count from 1 to Count.
void FrmSlip_sale::setupSlipGrid() {
    const ProgramOptions& o = appState().options;
    SpreadGrid& g = *spList;
    g.setMaxCols(Count);
    commonSpreadDesign(g, false, true, true, false, true);
    g.setPinLastRow(true);
    g.setEditorKeysReported(true);
    g.setWholeNumberEntry(true);
    g.setSelBackColor(colorFromBgr(0xFAF000));
    btnBlockMode->setChecked(m_set.blockMode);
    // Block mode and permanent editing exclude each other: cells open for typing at once only
    // while block mode is off.
    g.setEditModePermanent(!m_set.blockMode);
    for (int c = 1; c <= Count; ++c) {
        g.setHeaderText(c, 0, slipColumns()[size_t(c)].title);
        g.setColWidth(c, slipColumns()[size_t(c)].width);
    }
    g.setCellType(Choose, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    g.setCellType(Kind, -1, SpreadCellType::combo(lineKindItems()));
    setNumberCell(g, Cartage, o.priceDecimals(), true, -1, true);
    setNumberCell(g, Qnt, o.qtyDecimals(), true, -1, true);
    for (int c : {int(Price), int(BuyPrice)}) setNumberCell(g, c, o.priceDecimals(), true, -1, true);
    setNumberCell(g, Weight, o.weightDecimals(), true, -1, true);
    for (int c : {int(Box), int(Piece), int(PackQnt)}) setNumberCell(g, c, 0, true, -1, true);
    for (int c : {int(FrameWidth), int(FrameHeight), int(Perimeter)}) setNumberCell(g, c, 1, true, -1, true);
    for (int c : {int(Amount), int(Tax), int(Dc), int(Total)})
        setNumberCell(g, c, o.amountDecimals(), true, -1, true);
    // Read-only columns: the user cannot type in them, the code still fills them.
    for (int c : {int(PackQnt), int(Unit), int(DealNo), int(V), int(PCode), int(Code2), int(Barcode),
                  int(Time), int(RegUser), int(BuyPrice), int(Margin)})
        lockSpreadColumn(g, c, true, true);
    g.setColMerge(DealNo, SpreadMerge::Always);
    for (int c : {int(Day), int(SiteCode), int(Site), int(CarCode), int(Car), int(Cartage)})
        g.setColMerge(c, SpreadMerge::Restricted);
    if (o.businessType() == 1) {
        lockSpreadColumn(g, Perimeter, true, true);
        // RC17 is column 17 of the same row. The formulas name columns by number, so a change in
        // the column order has to be carried into them by hand. Values of 30 and 40 give (30+40)*2
        // = 140.
        g.setFormula(Perimeter, -1, QStringLiteral("(RC17+RC18)*2"));
    } else if (o.businessType() == 3) {
        lockSpreadColumn(g, ListPrice, true, true);
        setNumberCell(g, ListPrice, o.priceDecimals(), true, -1, true);
        setPercentCell(g, PriceRate, 0, true);
        // Column 29 divided by column 27: 80 against 100 gives 0.8, which the percent cell shows
        // as 80%.
        g.setFormula(PriceRate, -1, QStringLiteral("RC29/RC27"));
    }
    // Column 30 plus 31 less 32, so 10000, 1000 and 500 give 10500.
    g.setFormula(Total, -1, QStringLiteral("RC30+RC31-RC32"));
    // the load-time shape until InitForm gives the side
    SlipGridSetup s;
    s.businessType = o.businessType();
    s.useProvisionalSales = o.useProvisionalSales();
    s.useConstructionSites = o.useConstructionSites();
    s.useDeliveryCar = o.useDeliveryCar();
    s.useBarcode = o.useBarcode();
    s.useBoxes = o.useBoxes() == 1;
    s.cursorStops = m_set.cursorStops;
    s.productCodeBits = m_set.productCodeBits;
    m_shape = slipGridShape(s);
    // Names in the cursor setting that match no column are reported one by one; the set-up goes on
    // with the shape as computed.
    for (const QString& token : m_shape.unknownTokens)
        msgInfo(QStringLiteral("알수없는 커서위치 정보입니다 - ") + token);
    applyShape();
}

// Carries m_shape into the grid and overwrites the titles and widths set before, so the shape has
// to be computed first.
void FrmSlip_sale::applyShape() {
    for (int c = 1; c <= Count; ++c) {
        spList->setColHidden(c, m_shape.hidden[size_t(c)]);
        spList->setColWidth(c, m_shape.width[size_t(c)]);
        spList->setHeaderText(c, 0, m_shape.title[size_t(c)]);
    }
}

// Three rows for day, month and year. Column 7 holds figures in the first two rows, while its
// third is a drop-down for showing or hiding the totals.
void FrmSlip_sale::setupSumGrid() {
    const int dec = appState().options.amountDecimals();
    SpreadGrid& g = *spSum;
    g.setMaxCols(7);
    g.setMaxRows(3);
    commonSpreadDesign(g, false, false, false, false, false);
    g.setEditModePermanent(false);
    g.setRowHeadersShow(false);
    // its three rows always show: a vertical bar would only take the last column's room
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setShadowColor(colorFromBgr(0xFBC8B1), Qt::black);
    const char* heads[] = {" ", "공급가", "부가세", "할인", "합계", "수금", "미수금"};
    for (int c = 1; c <= 7; ++c) {
        g.setHeaderText(c, 0, QString::fromUtf8(heads[c - 1]));
        // the seven fit the design width: eight digits with their commas per figure
        g.setColWidth(c, c == 1 ? 2 : 9);
        g.setLock(c, -1, true);
    }
    const char* rows[] = {"일", "월", "년"};
    for (int r = 1; r <= 3; ++r) {
        g.setText(1, r, QString::fromUtf8(rows[r - 1]));
        for (int c = 2; c <= 6; ++c) setNumberCell(g, c, dec, true, r, true);
    }
    setNumberCell(g, 7, dec, true, 1, true);
    setNumberCell(g, 7, dec, true, 2, true);
    g.setCellType(7, 3,
                  SpreadCellType::combo({QStringLiteral("집계 보기"), QStringLiteral("집계 숨김"),
                                         QStringLiteral("년월 숨김"), QStringLiteral("년도 숨김")}));
    // The one cell the user may change; the loop above locked all the columns.
    g.setLock(7, 3, false);
    g.setText(7, 3, QStringLiteral("집계 보기"));
    g.setActiveCell(7, 3);
}

// Widens a column whose title does not fit and never narrows one. The header counts from 0 and the
// grid from 1, hence c - 1.
void FrmSlip_sale::fitSumTitles() {
    SpreadGrid& g = *spSum;
    QHeaderView* h = g.horizontalHeader();
    // pixels per width unit, from a figure column
    const double perUnit = (h->sectionSize(1) - 4) / g.colWidth(2);
    for (int c = 2; c <= g.maxCols(); ++c) {
        const int need = h->fontMetrics().horizontalAdvance(g.headerText(c, 0)) + 10;
        // Turns pixels back into width units. A figure column of 9 units and 76 pixels gives
        // (76-4)/9 = 8 per unit, so a title needing 100 pixels gets (100-4)/8 = 12 units.
        if (h->sectionSize(c - 1) < need) g.setColWidth(c, (need - 4) / perUnit);
    }
}

// Shared by the listing and the tax marks, so both ask for the same lines. The product code is
// added by LoadSlipLines alone.
SlipListFilter FrmSlip_sale::listFilter() const {
    SlipListFilter f;
    f.side = m_iBusiMode;
    f.customer = fbCust->code();
    f.month = btnDate->text();
    f.day = m_sDay;
    f.dayView = optListDay[0]->isChecked();
    f.dealNo = m_sDealNoFilter;
    // Restricts the list to the user's own lines, except for administrators.
    f.ownOnly = !appState().isAdmin() && m_set.viewOnlyMine == 1;
    f.userCode = appState().loginUserCode;
    f.sortByTime = cmbSort->currentIndex() != 0;
    f.office = appState().loginOffice;
    f.businessType = appState().options.businessType();
    return f;
}

// Empties the grid, reads the lines and the names they need, fills the rows and adds the entry
// row. The callers can rely on an entry row at the end whenever a customer is set, even after a
// failed read.
void FrmSlip_sale::LoadSlipLines(bool skipTotals, const QString& productCode) {
    spList->setMaxRows(0);
    txtMemo->clear();
    ClearStockLabel();
    // The grid is already empty here, so GetRowDealDate answers with the slip's own day and not
    // with that of a former line.
    if (!skipTotals) RefreshSlipSum(GetRowDealDate(-2), false);
    // Returns before the wait cursor and the redraw stop are set, as both are undone only at the
    // end.
    if (fbCust->code().isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    spList->setRedraw(false);
    const ProgramOptions& o = appState().options;
    SlipListFilter f = listFilter();
    f.productCode = productCode;
    std::vector<SlipListLine> lines;
    SlipLookups names;
    try {
        SlipList list(mainDb());
        lines = list.lines(f);
        if (!lines.empty()) names = list.lookups(f.office, o.useDeliveryCar(), o.useConstructionSites());
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
    spList->setMaxRows(int(lines.size()));
    SlipRowContext ctx;
    ctx.side = m_iBusiMode;
    ctx.businessType = o.businessType();
    ctx.useProvisionalSales = o.useProvisionalSales();
    ctx.useConstructionSites = o.useConstructionSites();
    ctx.useDeliveryCar = o.useDeliveryCar();
    ctx.useBoxes = o.useBoxes() == 1;
    ctx.boxDirectInput = o.boxDirectInput();
    for (size_t i = 0; i < lines.size(); ++i) fillRow(int(i) + 1, slipGridRow(lines[i], ctx, names));
    if (lines.empty() && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
    // Moves the slip's day to today when the current month is shown. It comes after the query,
    // which used the former day, and before AppendEntryRow, which writes the day into the new row.
    if (m_set.autoToday == QLatin1String("1") && optListDay[1]->isChecked() &&
        btnDate->text() == QDate::currentDate().toString(QStringLiteral("yyyy-MM")))
        m_sDay = QDate::currentDate().toString(QStringLiteral("dd"));
    AppendEntryRow();
    spList->setActiveCell(m_shape.firstStop, spList->maxRows());
    spList->setRedraw(true);
    spList->horizontalScrollBar()->setValue(0);  // the line starts at the left edge
    // The fresh rows carry no ticks, so the count starts again from zero.
    m_lChosenCnt = 0;
    QApplication::restoreOverrideCursor();
}

// Numbers are written even when 0, whereas empty texts are skipped because the row is new and
// blank.
void FrmSlip_sale::fillRow(int row, const SlipGridRow& v) {
    for (int c = 1; c <= Count; ++c) {
        const SlipCell& cell = v.cell[size_t(c)];
        if (cell.isNumber)
            spList->setValue(c, row, cell.number);
        else if (!cell.text.isEmpty())
            spList->setText(c, row, cell.text);
    }
    if (v.boldName) spList->setFontBold(PName, row, true);
    if (v.lineKind == 1)
        spList->setForeColor(Kind, row, QColor(0, 0, 255));
    else if (v.lineKind == 2)
        spList->setForeColor(Kind, row, QColor(255, 0, 0));
    // Only a row with a frame width has a perimeter worth colouring.
    if (v.cell[FrameWidth].isNumber) markPerimeter(row);
}

void FrmSlip_sale::markPerimeter(int row) {
    if (appState().options.businessType() != 1) return;
    // The perimeter comes from a formula, so it is brought up to date before it is compared with
    // the limits.
    spList->recalc();
    const bool marked =
        framePerimeterMarked(spList->getNumber(Perimeter, row), m_set.frameMin, m_set.frameMax);
    spList->setForeColor(Perimeter, row, marked ? QColor(0, 0, 255) : QColor(0, 0, 0));
}

// The last row of the grid is the entry row, and the loops over saved lines rely on this by
// stopping before maxRows. The former entry row becomes an ordinary line here.
void FrmSlip_sale::AppendEntryRow() {
    const int row = spList->maxRows() + 1;
    spList->setMaxRows(row);
    // The entry row cannot be ticked; the row above it gets its tick box back.
    spList->setLock(Choose, row, true);
    if (row > 1) spList->setLock(Choose, row - 1, false);
    spList->setText(DealNo, row, QStringLiteral(" "));
    spList->setText(Day, row, m_sDay);
    spList->setValue(Weight, row, 0);
    spList->setText(ChargeCode, row, fbUser->code());
    spList->setText(Charge, row, fbUser->text());
    spList->setText(RegUser, row, appState().loginUserCode);
    // A new line starts with the construction site of the line above it, if there is one.
    if (appState().options.useConstructionSites() && row > 1) {
        spList->setText(SiteCode, row, spList->getText(SiteCode, row - 1));
        spList->setText(Site, row, spList->getText(Site, row - 1));
    }
    spList->setText(Kind, row, lineKindItems().first());
}

// Row -2 stands for the active row. An empty answer means there is no saved line, and the callers
// skip or refuse such rows.
QString FrmSlip_sale::GetRowSlipCode(int row) const {
    if (spList->maxRows() == 0) return QString();
    return spList->getText(SaleNo, row == -2 ? spList->activeRow() : row);
}

QString FrmSlip_sale::GetRowDealDate(int row) const {
    // an empty grid stands for the slip's own day, kept within the shown month
    if (spList->maxRows() == 0) return slipDate();
    const int r = row == -2 ? spList->activeRow() : row;
    const int day = spList->getText(Day, r).trimmed().toInt();
    // The day is padded to two digits: month 2024-05 and day 7 give 2024-05-07.
    return btnDate->text() + QLatin1Char('-') + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

// Updates the invoice columns in place, so ticks, cursor and scroll position survive. A grid with
// only its entry row has nothing to mark.
void FrmSlip_sale::Refresh_TaxInfo() {
    if (fbCust->code().isEmpty() || spList->maxRows() <= 1) return;
    std::vector<std::pair<QString, QString>> marks;
    try {
        marks = SlipList(mainDb()).taxMarks(listFilter());
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
        return;
    }
    if (marks.empty()) return;
    QHash<QString, QString> byCode;
    for (const auto& [code, tax] : marks) byCode.insert(code, tax);
    spList->setRedraw(false);
    for (int r = 1; r < spList->maxRows(); ++r) {
        // When marks were read, a line missing from them has its number and circle cleared, so an
        // invoice that is gone does not stay on show.
        const auto it = byCode.constFind(spList->getText(SaleNo, r));
        const QString tax = it == byCode.constEnd() ? QString() : it.value();
        spList->setText(TaxNo, r, tax);
        spList->setText(V, r, tax.isEmpty() ? QString() : QStringLiteral("○"));
    }
    spList->setRedraw(true);
}

void FrmSlip_sale::ShowTaxNoCaption(int row) {
    const QString no = spList->getText(TaxNo, row);
    const QString shown = no.isEmpty() ? QString() : formatDealNo(no);
    setWindowTitle(QStringLiteral("매출전표 등록 (계산서No : ") + shown + QLatin1Char(')'));
}

// Handles two cases. On a change of line, the memo, stock, storehouse box and totals follow the
// new line. Within a line, only Enter is steered, to the next cursor stop. Setting cancel stops
// the grid's own move where setActiveCell chooses the target.
void FrmSlip_sale::onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {
    if (col == Day || col == Site || col == Car) spList->viewport()->update();
    const int last = spList->maxRows();
    if (newRow != row && newRow > 0) {
        txtMemo->clear();
        ClearStockLabel();
        if (newRow == last) {
            // a click on the entry row's day keeps it: the day of the new line is typed there
            const bool dayClicked = newCol == Day && spList->movingByMouse();
            // Other ways into the entry row lead to its first stop, so a new line is begun at the
            // same cell.
            if (newCol != m_shape.firstStop && m_shape.firstStop > 0 && !dayClicked) {
                cancel = true;
                spList->setActiveCell(m_shape.firstStop, newRow);
            }
            return;
        }
        // Up from the product name of the entry row goes to the quantity of the line above if the
        // barcode option is on or the last stop lies before Qnt. The flag comes from onGridKeyDown
        // and serves once.
        if (col == PName && row == last && newRow == last - 1 && m_bUpAtLast) {
            m_bUpAtLast = false;
            if (appState().options.useBarcode() || m_shape.lastStop < Qnt) {
                cancel = true;
                spList->setActiveCell(Qnt, newRow);
            }
        }
        if (m_iBusiMode == 1) ShowTaxNoCaption(newRow);
        const QString house = QString::number(qint64(spList->getNumber(SCode, newRow)));
        if (hcmbSHouse->ListCount() > 1 && house != hcmbSHouse->Text2()) {
            // Raised while the code moves the box to the line's storehouse, so that this can be
            // told from a choice of the user.
            m_bSyncSHouse = true;
            hcmbSHouse->FindCODE(house, true);
            m_bSyncSHouse = false;
        }
        // Lines of the same day share their totals, so they are refreshed only when the day
        // differs.
        if (row >= 1 && spList->getText(Day, newRow) != spList->getText(Day, row))
            RefreshSlipSum(GetRowDealDate(newRow), true);
        txtMemo->setText(spList->getText(Memo, newRow));
        ShowLineStock(newRow);
        return;
    }
    if (newRow != row || !m_bEnterKey) return;
    m_bEnterKey = false;
    if (m_shape.isStop(newCol)) return;
    // A price of 0 holds the cursor in the price cell although it is no stop, so that the price
    // can be typed.
    if (newCol == Price && spList->getNumber(Price, row) == 0) return;
    cancel = true;
    for (int c = newCol + 1; c <= Count; ++c) {
        if (!m_shape.isStop(c)) continue;
        // Without a pack quantity the box column is passed over and the cursor lands on Qnt.
        if (c == Box && spList->getNumber(PackQnt, row) == 0) c = Qnt;
        spList->setActiveCell(c, row);
        return;
    }
    // No stop is left to the right, so Enter goes to the first stop of the next line; from the
    // last row it returns to that row's own first stop.
    const int next = row < last ? row + 1 : row;
    bool ignored = false;
    // Runs the change-of-line part for the move made below. The Enter flag is already off, and the
    // cancel result is not needed because the target is set here.
    if (next != row) onLeaveCell(newCol, row, m_shape.firstStop, next, ignored);
    spList->setActiveCell(m_shape.firstStop, next);
}

void FrmSlip_sale::onGridKeyDown(SpreadKey& k) {
    // Remembers that Up was pressed in the entry row, for onLeaveCell to use. Any other key clears
    // the flag, so a later mouse move is not taken for it.
    if (k.key == Qt::Key_Up && spList->activeRow() == spList->maxRows() && spList->activeCol() != Qnt) {
        m_bUpAtLast = true;
        return;
    }
    m_bUpAtLast = false;
    // keys without a command of the window do nothing here, Esc included (it does not close it)
    if (k.key == Qt::Key_Escape && !spList->isEditing()) k.consumed = true;
    if (k.key == Qt::Key_F4) {
        k.consumed = true;
        // Goes through the button, so the key does nothing while deleting is disabled.
        if (btnDel->isEnabled()) btnDel->click();
    }
    // a character composed in block mode: block mode goes off and the grid's editor takes it
    if (k.key == kImeComposingKey && btnBlockMode->isChecked() && !spList->isEditing())
        btnBlockMode->setChecked(false);
}

// Keeps the count and the colour for single ticks. During a block tick it stays out, as
// ColorChosenBlock counts those lines and they would otherwise count twice.
void FrmSlip_sale::onButtonClicked(int col, int row, int down) {
    if (col != Choose || m_bBulkTick) return;
    m_lChosenCnt += down ? 1 : -1;
    spList->setBlockBackColor(1, row, Count, row, down ? kChosen : kWhite);
}

// Flips the ticks of saved lines. Row -1 means whole columns: each line then goes through
// onButtonClicked. For a block of rows the bulk flag is raised, and ColorChosenBlock does the
// counting and colouring in one go.
void FrmSlip_sale::onBlockSelected(int, int row, int col2, int row2) {
    if (row == -1) {
        for (int r = 1; r < spList->maxRows(); ++r)
            if (!GetRowSlipCode(r).isEmpty())
                spList->setCheck(Choose, r, spList->getText(Choose, r) != QLatin1String("1"));
        return;
    }
    m_bBulkTick = true;
    for (int r = row; r <= row2; ++r)
        if (!GetRowSlipCode(r).isEmpty())
            spList->setCheck(Choose, r, spList->getText(Choose, r) != QLatin1String("1"));
    m_bBulkTick = false;
    ColorChosenBlock(row, row2);
    spList->setActiveCell(col2, row2);
}

// Expects every saved line of the range to have just been flipped, since each adds or takes one.
// With only row 3 ticked, flipping rows 2 to 5 gives 1+1-1+1+1 = 3.
void FrmSlip_sale::ColorChosenBlock(int firstRow, int lastRow) {
    int start = firstRow;
    for (int r = firstRow; r <= lastRow; ++r) {
        const bool chosen = spList->getText(Choose, r) == QLatin1String("1");
        if (!GetRowSlipCode(r).isEmpty()) m_lChosenCnt += chosen ? 1 : -1;
        // Neighbouring lines of the same state are coloured in one call: with rows 2, 4 and 5
        // ticked and 3 not, the runs are 2, 3 and 4 to 5. Testing for the last row first keeps the
        // look-ahead inside the range.
        const bool endOfRun =
            r == lastRow || (spList->getText(Choose, r + 1) == QLatin1String("1")) != chosen;
        if (endOfRun) {
            spList->setBlockBackColor(1, start, Count, r, chosen ? kChosen : kWhite);
            start = r + 1;
        }
    }
    spList->viewport()->update();
}
