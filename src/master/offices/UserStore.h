#pragma once
// Reading, writing and deleting users. A save is one transaction: the rights, the login ID and
// code checks, the row; passwords are stored as protected credentials only. A refusal or
// failure is told through the presenter and leaves the database as it was. The SQL log shows
// '***' for passwords and registration numbers.
#include <QString>
#include <optional>

#include "master/offices/UserRecord.h"

class Connection;

struct UserSaveContext {
    int mode = 1;           // 1 new, 2 edit
    QString loginUserCode;  // who saves: "00" may add and edit all; others only their own
};

enum class UserFocus { None, Code, LoginId };

struct UserSaveResult {
    bool saved = false;
    UserRecord record;
    UserFocus focus = UserFocus::None;
};

class UserStore {
public:
    explicit UserStore(Connection& db) : m_db(db) {}

    // The user of that code (without his password); nothing when there is none. Throws DbError.
    std::optional<UserRecord> load(const QString& code);
    UserSaveResult save(const UserRecord& r, const UserSaveContext& ctx);
    // Deletes the user and his menu rights unless he is protected or named by other rows. Only
    // the administrator (loginUserCode "00") deletes; anyone else is refused as save refuses him.
    bool remove(const QString& code, const QString& loginUserCode);
    // The next free code of two characters beginning with prefix (0 or 1 character): the next
    // two-digit number, or the prefix and the next digit; "" (after the message) when none is left.
    QString nextCode(const QString& prefix);
    bool codeExists(const QString& code);
    int count();

private:
    Connection& m_db;
};

// "사용자의 추가는 관리자만 가능하며, 사용자 정보 수정은 로그인한 사용자 본인의 정보만 수정 가능합니다."
QString userRightsText();
