#pragma once
// Writing cash-book rows. Each insert, change and deletion is one transaction (a savepoint when
// the caller has one open). The store's entry points tell a failure through the presenter; the
// cashbook:: functions throw DbError instead, for writers that put a cash-book row into a larger
// save of their own (note maturity and discount).
#include <optional>

#include "common/SaveResult.h"
#include "money/CashBookRecord.h"

class Connection;

namespace cashbook {
// Inserts the row on db (no message, no transaction of its own) and answers its new code.
// Throws DbError.
qint64 insertRow(Connection& db, const CashBookRecord& r);
// Deletes the rows a note processing wrote: detail = the note's number, acntname = its account.
// Answers how many went. Throws DbError.
int deleteNoteRows(Connection& db, const QString& noteCode, const QString& accountName);
}  // namespace cashbook

class CashBookStore {
public:
    explicit CashBookStore(Connection& db) : m_db(db) {}

    // The row with that code; nothing when there is none. Throws DbError.
    std::optional<CashBookRecord> load(qint64 code);
    // Inserts one row in one transaction and answers it with its new code. A refused row
    // (a bad date, no account) or a failed write shows its message and inserts nothing.
    SaveResult<CashBookRecord> insert(const CashBookRecord& r);
    // Sets one column of row code from the text typed into it (amounts and the transfer flag
    // take its numeric value, an empty text 0). False, with the message shown, when no row
    // changed.
    bool update(qint64 code, CashBookField field, const QString& text);
    // Deletes row code in one transaction; false, with the warning shown, when none was deleted.
    bool remove(qint64 code);

private:
    Connection& m_db;
};

// "수정된 내용이 없거나, 자료저장을 실패하였습니다."
QString cashBookNotSavedText();
// "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다."
QString cashBookNotDeletedText();
