#pragma once
// Line codes (DocumentNumber) of slip lines: the deal date as "yymmdd", the next 4-character
// serial of that date in the table (decimal to 9999, then hexadecimal to FFFF) and the user's
// 2-character code. Must run inside the write transaction that inserts the line.
#include <QString>

class Connection;

// The next code, or the empty text when the serial would pass FFFF (see lineCodeFullText()).
// DbError goes on.
QString makeLineCode(Connection& db, const QString& table, const QString& dealDate, const QString& userCode);
// "해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다."
QString lineCodeFullText();
