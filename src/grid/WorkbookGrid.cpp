/*
 * Copies one sheet's texts into a grid sized to that sheet, with redrawing held back during the
 * fill.
 */
#include "grid/WorkbookGrid.h"

#include "grid/SpreadGrid.h"
#include "grid/Workbook.h"

namespace workbook {

void sheetIntoGrid(SpreadGrid& grid, const SheetCells& sheet) {
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    grid.setMaxRows(0);
    grid.setMaxCols(sheet.usedCols());
    grid.setMaxRows(sheet.usedRows());
    for (int r = 0; r < sheet.usedRows(); ++r) {
        const QStringList& row = sheet.cells[size_t(r)];
        for (int c = 0; c < row.size(); ++c)
            if (!row[c].isEmpty()) grid.setText(c + 1, r + 1, row[c]);
    }
    // Puts back the state found on entry, so a grid the caller already holds stays held.
    grid.setRedraw(redraw);
}

}  // namespace workbook
