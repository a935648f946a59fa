#include "master/offices/OfficeGrid.h"

#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"

void setUpOfficeListGrid(SpreadGrid& g) {
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(col(OfficeCol::Count));
    setSpreadColumns(g, {{"코드", 5},
                         {"상호", 20},
                         {"사업자번호", 12},
                         {"대표자", 8},
                         {"연락처", 12},
                         {"주소", 30},
                         {"원재료", 6},
                         {"메모", 16}});
    setIntegerColumn(g, col(OfficeCol::Code), true);
}

void fillOfficeListRow(SpreadGrid& g, int row, const OfficeRecord& r, const QString& material) {
    g.setText(col(OfficeCol::Code), row, QString::number(r.code));
    g.setText(col(OfficeCol::Name), row, r.compname);
    g.setText(col(OfficeCol::RegNo), row, r.compsn);
    g.setText(col(OfficeCol::Ceo), row, r.ceoname);
    g.setText(col(OfficeCol::Contact), row, officeContact(r));
    g.setText(col(OfficeCol::Address), row, officeAddress(r));
    g.setText(col(OfficeCol::Material), row, material);
    g.setText(col(OfficeCol::Memo), row, r.bigo);
}

void setUpOfficePickerGrid(SpreadGrid& g) {
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(col(OfficePickCol::Count));
    setSpreadColumns(g, {{"코드", 5}, {"상호", 20}, {"대표자", 8}, {"연락처", 12}, {"주소", 30}, {"메모", 16}});
}

void fillOfficePickerRow(SpreadGrid& g, int row, const OfficeRecord& r) {
    g.setText(col(OfficePickCol::Code), row, QString::number(r.code));
    g.setText(col(OfficePickCol::Name), row, r.compname);
    g.setText(col(OfficePickCol::Ceo), row, r.ceoname);
    g.setText(col(OfficePickCol::Contact), row, officeContact(r));
    g.setText(col(OfficePickCol::Address), row, officeAddress(r));
    g.setText(col(OfficePickCol::Memo), row, r.bigo);
}
