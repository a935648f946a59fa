#include "master/customers/CustomerGrid.h"

#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"

namespace {
const char* const kHeaders[] = {"GCODE",  "그룹",     "코드", "상호명", "약칭",  "성명",
                                "담당자", "전화번호", "주소", "메모",   "사업장"};
}  // namespace

void setUpCustomerGrid(SpreadGrid& g) {
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(col(CustCol::Count));
    for (int c = 1; c <= col(CustCol::Count); ++c) g.setText(c, 0, QString::fromUtf8(kHeaders[c - 1]));
    const struct {
        CustCol c;
        double w;
    } widths[] = {{CustCol::Group, 5},     {CustCol::Code, 6},        {CustCol::CompName, 28.62},
                  {CustCol::Alias, 28.62}, {CustCol::Ceo, 7},         {CustCol::Charge, 7},
                  {CustCol::Phone, 12.63}, {CustCol::Address, 23.62}, {CustCol::Memo, 9.58}};
    for (const auto& w : widths) g.setColWidth(col(w.c), w.w);
    g.setRowHeaderWidth(3);
    for (CustCol c : {CustCol::GCode, CustCol::CompName, CustCol::Office}) g.setColHidden(col(c), true);
    g.setColMerge(col(CustCol::GCode), SpreadMerge::Always);
    g.setColMerge(col(CustCol::Group), SpreadMerge::Restricted);
}

void fillCustomerRow(SpreadGrid& g, int row, const CustomerListRow& r, const QHash<int, QString>* offices) {
    g.setText(col(CustCol::GCode), row, QString::number(r.gcode));
    g.setText(col(CustCol::Group), row, r.groupName);
    g.setText(col(CustCol::Code), row, r.code);
    g.setText(col(CustCol::CompName), row, r.compname);
    g.setText(col(CustCol::Alias), row, r.compalias);
    g.setText(col(CustCol::Ceo), row, r.ceoname);
    g.setText(col(CustCol::Charge), row, r.chargeName);
    g.setText(col(CustCol::Phone), row, r.telno1);
    g.setText(col(CustCol::Address), row, r.address);
    g.setText(col(CustCol::Memo), row, r.bigo);
    if (offices) g.setText(col(CustCol::Office), row, offices->value(r.ocode));
}

void fillCustomerRows(SpreadGrid& g, const QList<CustomerListRow>& rows, const QHash<int, QString>* offices) {
    g.setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) fillCustomerRow(g, i + 1, rows[i], offices);
}
