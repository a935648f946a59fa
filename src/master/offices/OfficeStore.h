#pragma once
// Reading, writing and deleting offices. A save is one transaction: the duplicate question,
// the code drawn or checked, the row and, for a new office, its product and stock rows copied
// from the source office; a deletion is one transaction with its in-use probes. A refusal or
// failure is told to the user through the presenter and leaves the database as it was.
#include <QString>
#include <optional>

#include "master/offices/OfficeRecord.h"

class Connection;

struct OfficeSaveContext {
    int mode = 1;           // 1 new, 2 edit
    bool autoCode = false;  // a new office takes the highest code + 1
    int sourceOffice = 1;   // whose product and stock rows a new office copies
    int businessType = 0;   // 8 copies the products' persons in charge
};

// The field a refused save points the user to.
enum class OfficeFocus { None, Code, Name };

struct OfficeSaveResult {
    bool saved = false;
    OfficeRecord record;  // as stored (the code drawn, the zip code cut)
    OfficeFocus focus = OfficeFocus::None;
};

class OfficeStore {
public:
    explicit OfficeStore(Connection& db) : m_db(db) {}

    // The office of that code; nothing when there is none. Throws DbError.
    std::optional<OfficeRecord> load(int code);
    OfficeSaveResult save(const OfficeRecord& r, const OfficeSaveContext& ctx);
    // Deletes the office with its cash-book and schedule rows unless it is office 1 or in use;
    // true when it was deleted.
    bool remove(int code);
    bool codeExists(int code);
    int count();

private:
    void copyOfficeRows(int newCode, const OfficeSaveContext& ctx);
    Connection& m_db;
};

// "『<code>』는 이미 존재하는 코드입니다."
QString existingCodeText(const QString& code);
// "수정된 내용이 없거나, 자료저장을 실패하였습니다."
QString notSavedText();
// "해당 데이터가 「<label>」에서 사용중이기 때문에 삭제할 수 없습니다."
QString inUseRefusalText(const QString& label);
// "시스템의 기본자료이므로 삭제할 수 없습니다.\r\n현재자료를 수정후 사용하세요."
QString systemRecordText();
// "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다."
QString notDeletedText();
