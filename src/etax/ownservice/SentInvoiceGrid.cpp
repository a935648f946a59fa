/*
 * Lays out the list of sent invoices and turns each record into one row, with sums below. The
 * columns must be set up before the fill, since the fill writes by the same column numbers. A
 * refill sets the row count from the records, then writes the rows, the total row and last the
 * subtotals, an order the sums depend on.
 */
#include "etax/ownservice/SentInvoiceGrid.h"

#include "common/ProgramOptions.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"

using sentlist::Col;
using sentlist::col;

namespace {
const QColor kBlack(0, 0, 0), kBlue(0, 0, 255), kRed(255, 0, 0), kUnknown(128, 128, 128);

// The code is compared as stored text, and one other than 1, 2 or 3 is shown in grey.
QColor stateColor(const QString& stored) {
    if (stored == QLatin1String("2")) return kBlue;
    if (stored == QLatin1String("3")) return kRed;
    return stored == QLatin1String("1") ? kBlack : kUnknown;
}

QColor kindColor(const QString& stored) {
    if (stored == QLatin1String("0")) return kBlue;
    return stored == QLatin1String("1") ? kBlack : kUnknown;
}
}  // namespace

void setupSentInvoiceGrid(SpreadGrid& g, const ProgramOptions& o) {
    commonSpreadDesign(g, true, true, false, true, true);
    g.setMaxCols(sentlist::kCols);
    setSpreadColumns(g, {{"발행일자", 10.5},
                         {"회사명", 14},
                         {"사업자번호", 12},
                         {"거래내용", 28},
                         {"수량", 7},
                         {"매수", 5},
                         {"공급가액", 10},
                         {"부가세", 10},
                         {"합계금액", 10},
                         {"상태", 6},
                         {"구분", 5},
                         {"실승인값", 4},
                         {"ROWKEY", 6}});
    g.setColMerge(col(Col::IssueDate), SpreadMerge::Always);
    g.setColMerge(col(Col::CompanyName), SpreadMerge::Restricted);
    g.setColMerge(col(Col::CompanyNum), SpreadMerge::Restricted);
    // Quantities and amounts follow the decimals of the program options, while the sheet count has
    // none.
    setNumberCell(g, col(Col::Qty), o.qtyDecimals(), true, -1, true);
    setNumberCell(g, col(Col::Sheets), 0, true, -1, true);
    for (Col c : {Col::Offer, Col::Vat, Col::Total})
        setNumberCell(g, col(c), o.amountDecimals(), true, -1, true);
    g.setColHidden(col(Col::Admission), true);
    g.setColHidden(col(Col::RowKey), true);
}

void fillSentInvoiceRow(SpreadGrid& g, int row, const SentInvoice& s) {
    g.setText(col(Col::IssueDate), row, s.date);
    g.setText(col(Col::CompanyName), row, s.companyName);
    g.setText(col(Col::CompanyNum), row, s.companyNum);
    g.setText(col(Col::Items), row, s.items);
    g.setValue(col(Col::Qty), row, s.qty);
    // Each invoice counts as one sheet, so the column's sum is the number of invoices: three
    // records give 3.
    g.setValue(col(Col::Sheets), row, 1);
    g.setValue(col(Col::Offer), row, s.offer);
    g.setValue(col(Col::Vat), row, s.vat);
    g.setValue(col(Col::Total), row, s.total);
    g.setText(col(Col::State), row, admissionName(s.admission));
    g.setForeColor(col(Col::State), row, stateColor(s.admission));
    g.setText(col(Col::Kind), row, receiptKindName(s.irecved));
    g.setForeColor(col(Col::Kind), row, kindColor(s.irecved));
    // The hidden cell keeps the stored code, since the state column holds only the display name.
    g.setText(col(Col::Admission), row, s.admission);
    g.setText(col(Col::RowKey), row, QString::number(s.idx));
}

void fillSentInvoiceList(SpreadGrid& g, const std::vector<SentInvoice>& list) {
    // Grid rows count from 1, so record 0 goes to row 1.
    g.setMaxRows(int(list.size()));
    for (size_t i = 0; i < list.size(); ++i) fillSentInvoiceRow(g, int(i) + 1, list[i]);
    // An empty list ends here with no rows, no total and no subtotal.
    if (list.empty()) return;
    addTotalRow(g, col(Col::IssueDate), true, QStringLiteral("[합 계]"), totalRowColor());
    for (Col c : {Col::Qty, Col::Sheets, Col::Offer, Col::Vat, Col::Total}) setTotalSumFormula(g, col(c));
    g.recalc();
    // the total row's formulas become values here, so that the subtotals stay out of them
    SubTotalSpec s;
    s.keyCol = col(Col::IssueDate);
    s.sumCols = {col(Col::Qty), col(Col::Sheets), col(Col::Offer), col(Col::Vat), col(Col::Total)};
    // Index of the last entry of sumCols, counted from 0: five columns give 4.
    s.lastIndex = 4;
    s.captionCol = col(Col::CompanyName);
    s.totalRow = true;
    s.caption = QStringLiteral("[소 계]");
    insertSubTotal(g, s);
}
