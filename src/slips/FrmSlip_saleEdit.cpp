// The slip window's editing: the edit checks' view of the window (the line grid, the slip
// month, customer and storehouse, the pickers), the grid's edit notices handed to the checks
// with the grid held meanwhile, and the delete command.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "controls/windows/FindDriver.h"
#include "controls/windows/MultiPricePick.h"
#include "controls/windows/PickerProtocol.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadMenu.h"
#include "services/Options.h"
#include "slips/FrmSlip_sale.h"
#include "slips/GridHold.h"
#include "slips/edit/SlipEditChain.h"

using namespace slipcol;

namespace {
// The product window's multiple-price picker for the user's office.
class ProductPricePicker : public MultiPricePicker {
public:
    explicit ProductPricePicker(QWidget* owner) : m_owner(owner) {}
    // The office is read at each pick, not kept from construction.
    std::optional<double> pickPrice(const QString& productCode, int side) override {
        return pickMultiPrice(productCode, appState().loginOffice, side, 1, m_owner);
    }

private:
    QWidget* m_owner;
};
}  // namespace

// Stands between the edit chain and the window: the chain reads cells, customer and settings, and
// moves the cursor, through this class alone. It holds a plain reference, so it must not outlive
// the window, which owns it through m_host.
class SlipWindowHost : public SlipEditHost {
public:
    explicit SlipWindowHost(FrmSlip_sale& w) : w(w) {}

    int rowCount() const override { return w.spList->maxRows(); }
    // Number and percent cells hand over their value instead of the displayed text, so the checks
    // do not have to undo the formatting.
    QString text(int col, int row) const override {
        const SpreadCellKind k = w.spList->cellType(col, row).kind;
        return k == SpreadCellKind::Number || k == SpreadCellKind::Percent ? w.spList->getValue(col, row)
                                                                           : w.spList->getText(col, row);
    }
    double number(int col, int row) const override { return w.spList->getNumber(col, row); }
    void setText(int col, int row, const QString& t) override { w.spList->setText(col, row, t); }
    void setNumber(int col, int row, double v) override { w.spList->setValue(col, row, v); }
    void moveTo(int col, int row) override { w.spList->setActiveCell(col, row); }
    void focusGrid() override {
        if (w.isVisible()) w.spList->setFocus();
    }
    bool confirmEdit(const QString& oldText, int col, int row, const QString& message) override {
        return reallyEdit(*w.spList, oldText, col, row, true, message);
    }
    void appendEntryRow() override {
        w.AppendEntryRow();
        w.spList->showCell(w.m_shape.firstStop, w.spList->maxRows(), 6);
    }
    // Kinds are counted from 0 in the order of lineKindItems. A text not in that list counts as
    // kind 0, as does every line when provisional sales are off.
    int lineKind(int row) const override {
        if (!appState().options.useProvisionalSales()) return 0;
        const int i = int(lineKindItems().indexOf(w.spList->getText(Kind, row)));
        return i < 0 ? 0 : i;
    }
    void markBoxPieces(int row) override {
        for (int c : {int(Box), int(Piece)}) w.spList->setBackColor(c, row, QColor(252, 174, 126));
    }
    QString slipMonth() const override { return w.btnDate->text(); }
    // The day kept here is what AppendEntryRow writes into the next entry row and what listFilter
    // passes on.
    void setSlipDay(const QString& day) override { w.m_sDay = day; }
    // Gathers the customer, the storehouse and the settings from the controls at the moment of the
    // call, so what the user changed since the last save is included.
    SlipContext saveContext() const override {
        const ProgramOptions& o = appState().options;
        const SlipSettings& s = w.m_set;
        SlipContext c;
        c.side = w.m_iBusiMode;
        c.customerCode = w.fbCust->code();
        c.customerText = w.fbCust->text();
        c.discountRate = val(w.txtInput5->text());
        // The price level's number sits in the tag, put there by DispCustInfo; the text of the box
        // is only its name.
        c.priceLevel = int(val(w.txtInput2->property("tag").toString()));
        c.vatBoxIndex = w.cmbVatType->currentIndex();
        c.storehouse = storehouse();
        c.userCode = appState().loginUserCode;
        c.office = appState().loginOffice;
        c.businessType = o.businessType();
        c.useProvisionalSales = o.useProvisionalSales();
        c.useBoxes = o.useBoxes();
        c.boxDirectInput = o.boxDirectInput();
        c.useMultiIncentive = o.useMultiIncentive() ? 1 : 0;
        c.useSpecialPriceMemo = o.useSpecialPriceMemo() ? 1 : 0;
        c.editLog = s.editLog;
        c.inputTypePri = s.inputTypePri;
        c.inputTypePriSub = s.inputTypePriSub;
        c.typeBatchDC = s.typeBatchDC;
        c.chargeByProd = s.chargeByProd;
        c.firstProdMsg = s.firstProdMsg;
        // Read from the stored settings at each call, so a change takes effect without reopening
        // the window.
        c.lastDealQty = int(
            val(getSetting(QStringLiteral("Config"), QStringLiteral("전거래수량표시"), QStringLiteral("0"))));
        c.allowEditSale = s.allowEditSale;
        c.frameMin = s.frameMin;
        c.frameMax = s.frameMax;
        c.frameAdd = s.frameAdd;
        return c;
    }
    int storehouse() const override {
        const int h = w.hcmbSHouse->Text2().toInt();
        return h > 0 ? h : 1;
    }
    // FindCODE gives the place in the list; a negative one means the storehouse is not there, and
    // the caller gets false.
    bool chooseStorehouse(int code) override {
        return w.hcmbSHouse->FindCODE(QString::number(code), true) >= 0;
    }
    QString productBoxCode() const override { return w.m_prodBoxCode; }
    QString productBoxText() const override { return w.fbProdInput->text(); }
    void clearStockLabel() override { w.ClearStockLabel(); }
    void showLineStock(int row) override { w.ShowLineStock(row); }
    void lineSaved(int row) override {
        // the colour rule of the perimeter follows every change of the frame size
        if (row < w.spList->maxRows()) w.markPerimeter(row);
        // The totals follow the day of the saved line, which need not be the active one.
        w.RefreshSlipSum(w.GetRowDealDate(row), false);
    }
    // The code is passed by reference, so the picker can change it for the caller. The slip window
    // is activated again once the picker returns.
    QString pickProduct(const QString& text, QString& code, const QString& filter) override {
        QString rec = findProduct(text, code, w.pnlInfo[0], 0, true, true, filter, &w);
        w.activateWindow();
        return rec;
    }
    QString pickUser(const QString& text, QString& code) override {
        return findUser(text, code, w.pnlInfo[0], 0, true, &w);
    }
    // Asked for through the window each time, so a picker set later by setMultiPricePicker is used
    // without rebuilding the chain.
    MultiPricePicker* multiPricePicker() override { return w.m_picker; }

private:
    FrmSlip_sale& w;
};

// The order matters: the chain is built on the host, and the grid's notices are connected last
// because onEditMode uses the chain without testing it.
void FrmSlip_sale::setupEditing() {
    m_host = std::make_unique<SlipWindowHost>(*this);
    m_chain = std::make_unique<SlipEditChain>(*m_host, mainDb());
    m_ownPicker = std::make_unique<ProductPricePicker>(this);
    m_picker = m_ownPicker.get();
    connect(spList, &SpreadGrid::editMode, this, &FrmSlip_sale::onEditMode);
}

// Null brings back the window's own picker. A picker passed in is not owned here, so the caller
// has to keep it alive while it is set.
void FrmSlip_sale::setMultiPricePicker(MultiPricePicker* picker) {
    m_picker = picker ? picker : m_ownPicker.get();
}

// Mode 1 opens an edit and lets the chain note the cell. Any other mode closes it: the options are
// gathered and the chain checks the entry.
void FrmSlip_sale::onEditMode(int col, int row, int mode, bool changed) {
    if (mode == 1) {
        // An Enter left from an earlier cell must not count for this edit.
        m_bEnterKey = false;
        m_chain->begin(col, row);
        return;
    }
    // The checks move the cursor and write cells themselves; notices arriving meanwhile are
    // dropped, or the chain would be entered a second time.
    if (m_chain->busy()) return;
    // Filled anew at each closing edit, so changed settings reach the very next check.
    SlipEditOptions o;
    const ProgramOptions& p = appState().options;
    o.side = m_iBusiMode;
    o.closingMonth = appState().closingMonth;
    o.userCode = appState().loginUserCode;
    o.office = appState().loginOffice;
    o.qtyLimit = m_set.qtyLimit;
    o.noLock = m_set.noLock;
    o.monthCheck = m_set.monthCheck;
    o.allowEditSale = m_set.allowEditSale;
    o.allowTStop = m_set.allowTStop;
    // 0 says that no storehouse is imposed; the fixed one applies only while the box is disabled.
    o.fixedHouse = hcmbSHouse->isEnabled() ? 0 : m_lFixedSHouse;
    o.specMsgSkip = getSetting(QStringLiteral("Config"), QStringLiteral("규격수정MSGSKIP"),
                               QStringLiteral("0")) != QLatin1String("0");
    o.stockShortageCheck = appState().options.stockShortageCheck();
    o.useBoxes = p.useBoxes() == 1;
    o.boxDirectInput = p.boxDirectInput();
    o.businessType = p.businessType();
    o.splitPrice = m_set.splitPrice;
    o.inputTypePri = m_set.inputTypePri;
    o.inputTypePriSub = m_set.inputTypePriSub;
    o.slipDcInputMode = p.slipDcInputMode();
    o.useSpecialPrice = appState().options.useSpecialPrice();
    o.basePriceUpdate = m_iBusiMode == 0 ? p.basePriceUpdate0() : p.basePriceUpdate1();
    o.priceDecimals = p.priceDecimals();
    o.amountDecimals = p.amountDecimals();
    o.qtyDecimals = p.qtyDecimals();
    o.setGoodsMode = p.setGoodsMode();
    ProgramOptions& live = appState().options;
    o.disposalAuto = readNow(live.disposalStorehouseAuto) == 1;
    o.disposalHouse = readNow(live.disposalStorehouse);
    o.multiPricePicker = readNow(live.incentivePickerInSlips);
    m_chain->setOptions(o);
    // Has to be handed over before end(), which runs the checks of this edit.
    m_chain->setEnterKey(m_bEnterKey);
    // The grid takes no input of the user while the checks ask or pick.
    GridHold hold(*spList);
    try {
        m_chain->end(col, row, changed);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("spList_EditMode"), QStringLiteral("Form FrmSlip_sale"));
    }
}

// Deletes the ticked lines, or the active line if none is ticked, from top to bottom. It stops at
// the first refusal, and the lines after that keep their ticks.
void FrmSlip_sale::deleteLines() {
    // Without the hyphen the month compares as text in date order: with closing month 202405,
    // 2024-05 gives 202405 and is refused, while 2024-06 gives 202406 and passes.
    if (QString(btnDate->text()).remove(QLatin1Char('-')) <= appState().closingMonth) {
        msgInfo(slipmsg::closedMonth());
        spList->setFocus();
        return;
    }
    const int last = spList->maxRows();
    int first = 0;
    for (int r = 1; r < last && first == 0; ++r)
        if (spList->getText(Choose, r) == QLatin1String("1")) first = r;
    // Remembers the row this command ticked by itself, so that a refusal takes back that tick and
    // no tick of the user.
    int ticked = 0;
    if (first == 0) {
        const int r = spList->activeRow();
        // The entry row and lines without a slip code have nothing stored to delete.
        if (r < 1 || r >= last || GetRowSlipCode(r).trimmed().isEmpty()) {
            msgInfo(QStringLiteral("삭제할 행을 선택하세요."));
            spList->setFocus();
            return;
        }
        spList->setCheck(Choose, r, true);
        first = ticked = r;
    }
    if (msgAsk(QStringLiteral("선택된 전표자료들을 정말로 삭제 하시겠습니까?"), QStringLiteral("전표 삭제"),
               true) != MsgYes) {
        if (ticked) spList->setCheck(Choose, ticked, false);
        spList->setFocus();
        return;
    }
    int deleted = 0;
    GridHold hold(*spList);
    // No step forward after a deletion, since the next line moves up into the same row: with rows
    // 3 and 4 ticked, the old row 4 is tested as row 3.
    for (int r = first; r < spList->maxRows();) {
        if (spList->getText(Choose, r) != QLatin1String("1")) {
            ++r;
            continue;
        }
        spList->setActiveCell(spList->activeCol(), r);
        if (!recDelete(r)) break;
        ++deleted;
        spList->deleteRows(r, 1);
        // deleteRows moves the following lines up; the row count is lowered separately, which also
        // ends the loop in time.
        spList->setMaxRows(spList->maxRows() - 1);
    }
    spList->viewport()->update();
    if (deleted > 0) {
        // The totals are refreshed once after the loop, for the day of the line that is active by
        // then (-2).
        RefreshSlipSum(GetRowDealDate(-2), false);
        showFloatMsg(QStringLiteral("자료를 삭제하였습니다."), 500);
    }
    const int row = spList->activeRow();
    // The active row may now hold another line, so its memo and stock replace those of the deleted
    // one.
    if (row >= 1) {
        txtMemo->setText(spList->getText(Memo, row));
        ShowLineStock(row);
    } else {
        txtMemo->clear();
        ClearStockLabel();
    }
}

// A deleted line takes its tick with it and no click is reported, so the count is lowered here.
// Without this, CopyChosenLines would believe that lines are still ticked.
bool FrmSlip_sale::recDelete(int row) {
    const bool ok = m_chain->deleteRow(row);
    if (ok) --m_lChosenCnt;
    return ok;
}
