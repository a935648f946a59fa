#pragma once
// The edit log of sales lines (sale_log): the line as stored before a change (part 0) with the
// line as it will be (part 1), or before a delete (part 2). Runs inside the caller's write
// transaction, so the log number (largest + 1) is drawn and used under the same lock.
#include <QString>

class Connection;
struct SlipLine;

namespace editlog {

// Writes the stored line as part 0 or 2 and, for part 0, the new values as part 1 under the
// same log number; answers the log number. DbError goes on.
qint64 write(Connection& db, const SlipLine& stored, int part, const SlipLine* after,
             const QString& userCode);
// The time stamp "yymmddHHMM" of now.
QString stamp();

}  // namespace editlog
