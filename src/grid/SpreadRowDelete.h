#pragma once
// The multi-row delete of the list windows: the selected rows (the active row when none is
// selected) after the question, one record at a time in row order, stopping at the first record
// that cannot go; each deleted record's row leaves the grid, and a notice gives the count.
#include <QString>
#include <functional>

class SpreadGrid;

struct SpreadRowDelete {
    std::function<QString(int row)> codeOf;           // the record key of a row
    std::function<bool(const QString& code)> remove;  // true when the record went
    std::function<void(int count)> started;           // optional: after Yes, with the rows to go
    std::function<void(int deleted)> deletedOne;      // optional
    std::function<void()> finished;                   // optional: before the notice
};

// The number deleted; -1 when nothing was asked or the answer was No (the focus is then back
// in the grid). The caller refreshes its counts and focus after a delete.
int deleteSelectedRows(SpreadGrid& g, const SpreadRowDelete& steps);
