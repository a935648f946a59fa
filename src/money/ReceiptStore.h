#pragma once
// Saving and deleting receipts and payments. Each save or deletion is one transaction: the row,
// the customer's running balance (addCustBalance), his points (addCustPoint) and the state of
// the note that settles it; a refusal or failure is told through the presenter and leaves the
// database as it was. A change and a deletion reverse what the stored row did, read inside the
// transaction. The running values write on the main connection, so the store works there too.
#include <QStringList>
#include <optional>

#include "common/SaveResult.h"
#include "money/ReceiptRecord.h"

class Connection;

class ReceiptStore {
public:
    explicit ReceiptStore(Connection& db) : m_db(db) {}

    // The row of that side and code; nothing when there is none. Throws DbError.
    std::optional<ReceiptRecord> load(int side, qint64 code);
    // mode 1 writes a new row, 2 changes the stored row entry.code (its kind and note stay).
    SaveResult<ReceiptRecord> save(const ReceiptRecord& entry, int mode);
    // Deletes the row and reverses its balance, points and note; true when it was deleted.
    bool remove(int side, qint64 code);
    // Deletes a set-off pair: the set-off payment and the set-off receipt of the same customer,
    // day and office; both or neither.
    bool removeOffsetPair(qint64 paymentCode);

private:
    bool removeRows(int side, qint64 code, bool offsetPair);
    void applyNote(const ReceiptRecord& r, const std::optional<ReceiptRecord>& before);
    void deleteRow(const ReceiptRecord& r);
    Connection& m_db;
    QStringList m_keptNotes;  // notes a deletion left because of their state
};

// "마감된 월이기 때문에 전표를 변경,등록 및 삭제할 수 없습니다.\r\n전표를 처리하실려면 마감을 풀어주세요."
QString closedMonthText();
// True when the month of the date "YYYY-MM-DD" is not after the closing month "yyyymm".
bool isClosedMonth(const QString& date, const QString& closingMonth);
// "수정된 내용이 없거나, 자료저장을 실패하였습니다."
// "이 입출금 자료는 다른 PC에서 삭제되어 더 이상 없습니다." CR LF "새 자료로 입력하세요.": the
// refusal of a change to a row deleted meanwhile.
QString receiptGoneText();
QString receiptNotSavedText();
// "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다."
QString receiptNotDeletedText();
// The set-off receipt of a pair is missing: nothing was deleted.
QString offsetHalfMissingText();
// A payment refused for a received note that is no longer held (handed over, cashed, discounted
// or dishonoured).
QString noteNotHeldText(const QString& noteCode);
// A note named by no row any more that keeps its row because it was cashed, discounted or dishonoured.
QString keptNoteText(const QString& noteCode);
