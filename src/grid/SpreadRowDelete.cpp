/*
 * Deletes the selected records and takes their rows out of the grid, one at a time. The caller's
 * callbacks do the record work, while this code keeps the row numbers right and stops at the first
 * failure.
 */
#include "grid/SpreadRowDelete.h"

#include <utility>
#include <vector>

#include "common/messages.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"

int deleteSelectedRows(SpreadGrid& g, const SpreadRowDelete& steps) {
    if (g.selectedRows().empty() && g.activeRow() >= 1 && g.maxRows() > 0) g.selectRow(g.activeRow(), true);
    const std::vector<int> selected = g.selectedRows();
    const int n = int(selected.size());
    if (n == 0) {
        msgInfo(QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요."));
        g.setFocus();
        return -1;
    }
    if (msgAsk(QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"), QString(), true) != MsgYes) {
        g.setFocus();
        return -1;
    }
    if (steps.started) steps.started(n);
    // the codes first: the rows below a deleted one move up
    std::vector<std::pair<int, QString>> doomed;
    doomed.reserve(selected.size());
    for (int r : selected) doomed.emplace_back(r, steps.codeOf(r));
    int deleted = 0;
    for (const auto& [originalRow, code] : doomed) {
        // Each earlier deletion moved this row up by one: of the selected rows 3, 5 and 8, the
        // last stands at row 6 after two deletions. This relies on selectedRows being in ascending
        // order.
        int row = originalRow - deleted;
        if (code.isEmpty()) {
            msgInfo(QStringLiteral("해당라인에서 코드를 찾을 수 없습니다. Row: ") + QString::number(row));
            g.setFocus();
            break;
        }
        if (!steps.remove(code)) break;
        deleteSpreadRow(g, row, false, true);
        ++deleted;
        if (steps.deletedOne) steps.deletedOne(deleted);
    }
    // Reached after an early stop as well, so the count may be smaller than the selection, even 0.
    if (steps.finished) steps.finished();
    showFloatMsg(QString::number(deleted) + QStringLiteral("건의 자료를 삭제하였습니다."), 500);
    return deleted;
}
