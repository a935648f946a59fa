#pragma once
// What a box tells of a failed statement.
#include <QString>

#include "db/Connection.h"

// The database file was replaced under the connection (a restore, a copy by hand): nothing is
// written any more, and the error's message is the Korean notice.
bool databaseWasReplaced(const DbError& e);
// "Error n: description", or the notice alone for a replaced file.
QString shownText(const DbError& e);

// Another PC held the books past the wait (SQLITE_BUSY or SQLITE_LOCKED).
inline bool booksBusy(const DbError& e) { return e.kind() == DbError::Kind::Locked; }
// The statement only reads (SELECT, WITH, VALUES, EXPLAIN, a PRAGMA that sets nothing).
bool isReadStatement(const QString& sql);
// "다른 PC에서 작업 중이라 자료를 읽지 못했습니다." CR LF "잠시 후 다시 하세요."
QString busyReadText();
// "다른 PC에서 자료를 저장하고 있습니다." CR LF "잠시 후 다시 저장하세요."
QString busySaveText();
// The busy text of the failed statement: a read's or a save's.
QString busyText(const DbError& e);
// Tells a statement refused because another PC holds the books, once per command
// (common/CommandScope.h); a refused read marks the command's read as refused.
void tellBusy(const DbError& e);
// The "오류" box of a failed statement (showErrorInfo of common/messages), or, when another PC
// holds the books, the busy notice in its place.
void showErrorInfo(const QString& text, const DbError& e);
// The trapped-failure box of a failed statement ("Error n (desc) in procedure p of <where>"),
// or, when another PC holds the books, the busy notice in its place.
void showTrappedError(const DbError& e, const QString& procedure, const QString& where);
