/*
 * Defines the column layouts of two office grids and writes office records into them. The layouts
 * map each field to a column number, with 0 for a field the grid lacks, so one row fill serves
 * both grids. Set-up must follow the same column order as the enums, because captions are placed
 * by position and texts by enum value.
 */
#include "master/offices/OfficeGrid.h"

#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"

OfficeColumns officeListColumns() {
    OfficeColumns c;
    c.code = col(OfficeCol::Code);
    c.name = col(OfficeCol::Name);
    c.regNo = col(OfficeCol::RegNo);
    c.ceo = col(OfficeCol::Ceo);
    c.contact = col(OfficeCol::Contact);
    c.address = col(OfficeCol::Address);
    c.material = col(OfficeCol::Material);
    c.memo = col(OfficeCol::Memo);
    return c;
}

// regNo and material keep their default 0, which makes fillOfficeRow leave them out of this grid.
OfficeColumns officePickerColumns() {
    OfficeColumns c;
    c.code = col(OfficePickCol::Code);
    c.name = col(OfficePickCol::Name);
    c.ceo = col(OfficePickCol::Ceo);
    c.contact = col(OfficePickCol::Contact);
    c.address = col(OfficePickCol::Address);
    c.memo = col(OfficePickCol::Memo);
    return c;
}

void setUpOfficeListGrid(SpreadGrid& g) {
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(col(OfficeCol::Count));
    // Captions and widths go by position: the third entry belongs to OfficeCol::RegNo, which is 3.
    // A column added to the enum needs its entry at the same place here.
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

void setUpOfficePickerGrid(SpreadGrid& g) {
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(col(OfficePickCol::Count));
    setSpreadColumns(g,
                     {{"코드", 5}, {"상호", 20}, {"대표자", 8}, {"연락처", 12}, {"주소", 30}, {"메모", 16}});
}

// The row is 1-based and must exist already; an empty material clears that cell in a grid that has
// the column.
void fillOfficeRow(SpreadGrid& g, int row, const OfficeRecord& r, const OfficeColumns& c,
                   const QString& material) {
    const std::pair<int, QString> cells[] = {{c.code, QString::number(r.code)},
                                             {c.name, r.compname},
                                             {c.regNo, r.compsn},
                                             {c.ceo, r.ceoname},
                                             {c.contact, officeContact(r)},
                                             {c.address, officeAddress(r)},
                                             {c.material, material},
                                             {c.memo, r.bigo}};
    for (const auto& [column, text] : cells)
        if (column > 0) g.setText(column, row, text);
}

void fillOfficeRows(SpreadGrid& g, const QList<OfficeRecord>& rows, const OfficeColumns& c) {
    // Setting the row count first gives each record its row and drops surplus ones; an empty list
    // leaves no rows. Record 0 goes to row 1.
    g.setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) fillOfficeRow(g, i + 1, rows[i], c);
}
