/*
 * Lays out the estimate grid and carries lines between its rows and EstimateLine.
 * designEstimateGrid has to run first, since the other functions rely on the esticol columns it
 * sets up. estimateLineOfRow and fillEstimateRow mirror each other over the same ten fields, and
 * estimateLineField tells which field a column stands for.
 */
#include "estimates/EstimateGrid.h"

#include "common/AppState.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"

namespace {
struct Column {
    const char* head;
    double width;
    const char* id;
};
// Entry c - 1 describes grid column c, so the order must follow esticol. If Count grows without a
// new entry here, the last one is zero-filled: no heading and width 0.
const Column kColumns[esticol::Count] = {
    {"No", 3.25, ""},      {"상품명", 24, "pname"}, {"규격", 18.87, "pnorm"},   {"단위", 4, "unit"},
    {"수량", 8.25, "qnt"}, {"단가", 9, "price"},    {"공급가액", 10, "amount"}, {"세 액", 9, "vat"},
    {"합계금액", 10, ""},  {"비고", 12, "dtlbigo"}, {"순번", 5.25, ""},         {"pcode", 12, ""},
    {"총합", 12, ""},
};
}  // namespace

void designEstimateGrid(SpreadGrid& g) {
    using namespace esticol;
    const ProgramOptions& o = appState().options;
    g.setMaxCols(Count);
    commonSpreadDesign(g, false, true, false, true, true);
    g.setEditorKeysReported(true);
    g.setWholeNumberEntry(true);
    for (int c = 1; c <= Count; ++c) {
        g.setHeaderText(c, 0, QString::fromUtf8(kColumns[c - 1].head));
        g.setColWidth(c, kColumns[c - 1].width);
        g.setColId(c, QString::fromUtf8(kColumns[c - 1].id));
    }
    setNumberCell(g, Price, o.priceDecimals(), true, -1, true);
    setNumberCell(g, Qty, o.qtyDecimals(), true, -1, true);
    for (int c : {int(Amount), int(Vat), int(Total), int(GrandTotal)})
        setNumberCell(g, c, o.amountDecimals(), true, -1, true);
    lockSpreadColumn(g, Total, true, true);
    // Columns 7 and 8 are amount and VAT: 10000 and 1000 give 11000. The numbers are fixed in the
    // text, so moving either column means changing them here.
    g.setFormula(Total, -1, QStringLiteral("RC7+RC8"));
    // Hidden columns still carry data: estimateLineOfRow takes the product code and sequence
    // number from them.
    for (int c : {int(No), int(Seq), int(PCode), int(GrandTotal)}) g.setColHidden(c, true);
}

// For columns without a field, such as Total or PCode, the answer is false and field keeps its old
// value.
bool estimateLineField(int col, EstimateLineField& field) {
    using namespace esticol;
    switch (col) {
        case Name:
            field = EstimateLineField::Name;
            return true;
        case Spec:
            field = EstimateLineField::Spec;
            return true;
        case Unit:
            field = EstimateLineField::Unit;
            return true;
        case Qty:
            field = EstimateLineField::Quantity;
            return true;
        case Price:
            field = EstimateLineField::Price;
            return true;
        case Amount:
            field = EstimateLineField::Amount;
            return true;
        case Vat:
            field = EstimateLineField::Vat;
            return true;
        case Remark:
            field = EstimateLineField::Remark;
            return true;
        default:
            return false;
    }
}

EstimateLine estimateLineOfRow(const SpreadGrid& g, int row) {
    using namespace esticol;
    EstimateLine l;
    l.seq = int(g.getNumber(Seq, row));
    l.productCode = g.getText(PCode, row);
    l.name = g.getText(Name, row);
    l.spec = g.getText(Spec, row);
    l.unit = g.getText(Unit, row);
    l.quantity = g.getNumber(Qty, row);
    l.price = g.getNumber(Price, row);
    l.amount = g.getNumber(Amount, row);
    l.vat = g.getNumber(Vat, row);
    l.remark = g.getText(Remark, row);
    return l;
}

// Total is not written, as its formula follows amount and VAT.
void fillEstimateRow(SpreadGrid& g, int row, const EstimateLine& l) {
    using namespace esticol;
    g.setText(PCode, row, l.productCode);
    g.setText(Name, row, l.name);
    g.setText(Spec, row, l.spec);
    g.setValue(Qty, row, l.quantity);
    g.setText(Unit, row, l.unit);
    g.setValue(Price, row, l.price);
    g.setValue(Amount, row, l.amount);
    g.setValue(Vat, row, l.vat);
    g.setText(Remark, row, l.remark);
    g.setValue(Seq, row, l.seq);
}
