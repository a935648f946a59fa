#pragma once
// What the product and the customer import share: the data rows of one sheet read as cell texts
// through a column map, the range of rows, the log lines, the length cut, numbers read by the
// spreadsheet rule, and the writing of rows: each row lands whole or not at all (a failed row
// takes its batch back, whose earlier rows are written again), the rows committed in short
// batches, a row told as written only once committed.
// GUI-free: the window takes log lines, progress and written rows through the callbacks.
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "common/RecordNotices.h"
#include "db/Connection.h"
#include "db/LongWork.h"
#include "grid/Workbook.h"

namespace dataimport {

struct PassSettings {
    std::vector<int> columns;  // sheet column from 0 for each field, -1 unmapped
    int startRow = 1;          // data rows, from 1
    int endRow = 0;            // inclusive
    int progressTotal = 0;     // the data count shown by the window
    int office = 1;            // the user's office
};

class ImportPass {
public:
    // rows: the data rows of the sheet (its title row left out); data row 1 is rows.cells[0].
    ImportPass(Connection& db, const workbook::SheetCells& rows, PassSettings settings);
    virtual ~ImportPass() = default;

    std::function<void(const QString& line)> log;
    std::function<void(int done, int total)> progress;
    std::function<void(int row)> rowWritten;  // after the commit of the row's batch

    // Rows committed together (a commit costs more than a thousand rows' writes on large books);
    // a failing row takes its batch back, and the batch's earlier rows are written again.
    int batchSize = 1000;

    // The check pass (write false) or the import pass.
    virtual void run(bool write) = 0;
    int written() const { return m_written; }

protected:
    bool mapped(int field) const;
    // The text the cell shows (a number under digit places as "03000"), as it stands, and trimmed.
    QString rawText(int row, int field) const;
    QString text(int row, int field) const;
    // Whether a text field's cell has its value: a formula without a computed result is logged
    // by its cell's name and the field is not written (false, and numberRead is false for it). A
    // formula whose result is the empty text is the empty text.
    bool computed(int row, int field, const QString& word);
    // The trimmed text of a text field of the row, "" when it is not computed.
    QString textField(int row, int field, const QString& word);
    // Whether one of the row's key fields (its code, its name) is a formula without a computed
    // result, or with the empty text as its result: logged, and the row is not imported.
    bool keyUncomputed(int row, std::initializer_list<int> fields);
    // A numeric field by the spreadsheet rule (0 when unmapped), its value, not its shown text;
    // "," read only between groups of three digits ("1,000" is 1000, "1,2,3" no number). A text
    // that is still not a number is logged under the field's word, and so are a cell the reader
    // could not read and a formula without a computed number: it gives 0 and the field is not
    // written (numberRead is false for the row and field).
    // A number no column can hold (not finite, beyond the stored range) is logged with its row
    // and field, read as 0, and refuses the row (unstorableRow).
    double number(int row, int field, const QString& word);
    bool unstorableRow(int row) const { return m_unstorableRow == row; }
    bool numberRead(int row, int field) const;
    // Logs the row's mapped cells the reader could not read, by their names in the sheet.
    void logUnreadCells(int row) const;
    // The fields of the row whose values were not read.
    std::vector<int> unreadFields(int row) const;
    // The length cut: a text longer than maxBytes (CP949) is logged and cut, then trimmed.
    void cutFieldLength(QString& text, int maxBytes, const QString& label, int row, bool logIt = true);
    void addLog(const QString& line) const;
    void step();
    // The import pass's connection settings while it writes: a larger page cache, and the
    // statements' journals in memory, not in a temporary file written page by page.
    std::optional<LongWork> longWork(bool write) const;

    enum class RowResult { Written, Skipped, Refused };
    // Runs the writes of one row inside the open batch (opened when none is). Written rows count
    // once their batch is committed; a skipped row keeps what it wrote (a new class or group) and
    // is not counted; a refused row or a failed statement keeps nothing of the row, after the
    // failure box and the refusal message: the batch is rolled back and its earlier rows are
    // written again without their log lines (no savepoint a row: each costs a copy of every page
    // the row touches). The writes must hold their row's values, as they may run twice.
    RowResult writeRow(int row, std::function<RowResult()> writes);
    // Commits the open batch and tells its rows; false when the commit failed (its rows are lost).
    bool commitBatch();
    // Counts the batches begun, so that a pass may keep what it read inside the current one.
    int batchNumber() const { return m_batchNumber; }
    // Called when a row's writes were rolled back, so the pass forgets what that row made.
    virtual void rowRolledBack() {}
    // The kind of the records the pass writes: one notice of it goes out after the pass.
    virtual RecordKind recordKind() const = 0;

    Connection& m_db;
    const workbook::SheetCells& m_rows;
    PassSettings m_s;
    int m_done = 0;
    int m_written = 0;
    bool m_aborted = false;   // a batch could not be committed: the pass stops
    int m_unstorableRow = 0;  // the last row holding a number no column can hold
    int m_unreadRow = 0;      // the last row with values not read, and their fields
    std::vector<int> m_unreadFields;
    bool m_gapHinted = false;  // the pass told how to store formulas' computed values

private:
    // Marks the field of the row as not read, after its log line (none when empty).
    void notRead(int row, int field, const QString& line);
    // Logs a formula cell without a computed result, with the remedy once a pass.
    void logUncomputed(int row, int field, const QString& tail);

    struct BatchRow {
        int row;
        std::function<RowResult()> writes;
    };
    // The writes in the open batch, a failed statement's box shown; Refused when they failed.
    RowResult attempt(const std::function<RowResult()>& writes);
    // After a failed row: the batch rolled back and its earlier rows written again.
    void writeBatchAgain();

    std::optional<Transaction> m_batch;
    std::vector<BatchRow> m_batchWrites;  // the open batch's rows, written or skipped
    bool m_quiet = false;                 // no log lines while a batch is written again
    std::vector<int> m_pending;
    int m_batchRows = 0;
    int m_batchNumber = 0;
};

// "수정된 내용이 없거나, 자료저장을 실패하였습니다."
QString notSavedMessage();

}  // namespace dataimport
