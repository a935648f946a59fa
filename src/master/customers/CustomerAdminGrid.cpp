#include "master/customers/CustomerAdminGrid.h"

#include "common/AppState.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"

void setUpCustomerAdminGrid(SpreadGrid& g) {
    commonSpreadDesign(g, true, true, true, true, true);
    g.setOperationMode(SpreadOperation::ExtendedSelect);
    g.setMaxCols(col(AdminCol::Count));
    setSpreadColumns(
        g, {{"코드", 7},           {"관리코드", 8}, {"상호명", 22},   {"약칭", 22},    {"그룹", 6},
            {"성명", 8},           {"담당자", 7},   {"전화번호", 12}, {"핸드폰", 12},  {"팩스", 12},
            {"사업.주민번호", 13}, {"현잔액", 11},  {"결제일", 6},    {"우편번호", 7}, {"주소", 24},
            {"번지", 16},          {"업태", 10},    {"종목", 10},     {"이메일", 16},  {"주문ID", 9},
            {"메모1", 16},         {"메모2", 16},   {"부가세", 5},    {"전화2", 12},   {"전화3", 12},
            {"전화4", 12},         {"한도금액", 11}});
    const int decimals = appState().options.amountDecimals();
    setNumberCell(g, col(AdminCol::Balance), decimals, true, -1, true);
    setNumberCell(g, col(AdminCol::Limit), decimals, true, -1, true);
    setNumberCell(g, col(AdminCol::BillDay), 0, true, -1, true);
    g.setColWidth(col(AdminCol::Ceo), g.colWidth(col(AdminCol::Group)) + g.colWidth(col(AdminCol::Ceo)));
    for (AdminCol c : {AdminCol::CompName, AdminCol::Group, AdminCol::TaxMode, AdminCol::Limit})
        g.setColHidden(col(c), true);
}

void fillCustomerAdminRow(SpreadGrid& g, int row, const CustomerAdminRow& r) {
    const QString texts[] = {r.code,       r.code2,  r.compname, r.compalias, r.groupName, r.ceoname,
                             r.chargeName, r.telno1, r.hpno,     r.fax,       r.compsn};
    for (int c = 0; c < 11; ++c) g.setText(c + 1, row, texts[c]);
    g.setValue(col(AdminCol::Balance), row, r.balance);
    g.setValue(col(AdminCol::BillDay), row, r.billday);
    const QString more[] = {r.zipcode, r.addr1,   r.addr2, r.status, r.item,
                            r.email,   r.loginid, r.bigo,  r.note,   QString::number(r.taxmode),
                            r.telno2,  r.telno3,  r.telno4};
    for (int c = 0; c < 13; ++c) g.setText(col(AdminCol::Zip) + c, row, more[c]);
    g.setValue(col(AdminCol::Limit), row, r.limitbaln);
    g.setBlockForeColor(1, row, col(AdminCol::Count), row, r.hidden ? QColor(255, 0, 0) : QColor());
}

void fillCustomerAdminRows(SpreadGrid& g, const QList<CustomerAdminRow>& rows) {
    g.setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) fillCustomerAdminRow(g, i + 1, rows[i]);
}
