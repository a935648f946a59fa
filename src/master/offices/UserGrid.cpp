/*
 * Lays out the five user columns and copies records into them, one grid row for each record, with
 * the UserCol values as column numbers.
 */
#include "master/offices/UserGrid.h"

#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"

void setUpUserGrid(SpreadGrid& g) {
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(col(UserCol::Count));
    setSpreadColumns(g, {{"코드", 4.12}, {"성명", 8.5}, {"연락처", 13}, {"주소", 30.12}, {"메모", 25.5}});
    g.setRowHeaderWidth(3);
}

void fillUserRow(SpreadGrid& g, int row, const UserRecord& r) {
    g.setText(col(UserCol::Code), row, r.code);
    g.setText(col(UserCol::Name), row, r.name);
    // The mobile number appears only when there is no telephone number.
    g.setText(col(UserCol::Contact), row, r.telno.isEmpty() ? r.hpno : r.telno);
    g.setText(col(UserCol::Address), row, r.addr1 + QLatin1Char(' ') + r.addr2);
    g.setText(col(UserCol::Memo), row, r.bigo);
}

void fillUserRows(SpreadGrid& g, const QList<UserRecord>& rows) {
    g.setMaxRows(int(rows.size()));
    // Grid rows count from 1, so record 0 goes to row 1.
    for (int i = 0; i < rows.size(); ++i) fillUserRow(g, i + 1, rows[i]);
}

UserRecord publicPart(const UserRecord& r) {
    // The other fields keep their defaults, so the contact, address and memo cells stay without
    // data.
    UserRecord p;
    p.code = r.code;
    p.name = r.name;
    return p;
}
