#pragma once
// One sheet of a workbook into a grid, as a copy: the sheet's row r goes to grid row r + 1, its
// column c to grid column c + 1; the cells take the reader's texts.
class SpreadGrid;
namespace workbook {
struct SheetCells;
void sheetIntoGrid(SpreadGrid& grid, const SheetCells& sheet);
}  // namespace workbook
