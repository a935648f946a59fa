#pragma once
// Small pieces the repair passes share.
#include <QString>
#include <QVariantList>

#include "db/Connection.h"

namespace repair {
// The trapped-failure box of a pass: "Error n (description) in procedure <pass> of Form ...".
void showPassError(const DbError& e, const char* pass);
// A read on the main connection; a failure shows the pass's box and gives an unopened result.
Recordset readRows(const char* pass, const QString& sql, const QVariantList& params = {});
// A number as the log lines write it: plain, no grouping.
QString logNumber(double v);
}  // namespace repair
