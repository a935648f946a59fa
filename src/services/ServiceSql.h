#pragma once
// Small helpers shared by the business services: running statements on the main
// connection with the failure boxes of the database layer, rounding and number texts.
#include <QString>
#include <QVariantList>

#include "db/Connection.h"

namespace svc {

// Runs a statement on mainDb(). A failure shows the statement failure box and gives
// -1; otherwise the number of changed rows.
int execReported(const QString& sql, const QVariantList& params = {});
// Runs a query on mainDb() into rs. A failure shows the query failure box and gives -1;
// otherwise the number of rows.
int openReported(Recordset& rs, const QString& sql, const QVariantList& params = {});
// The box of a failed statement: the read-only notice, or "Error n: description".
void showStatementFailure(const DbError& e);
// The box of a failed query, chosen by the failure kind.
void showQueryFailure(const DbError& e);
// "Error n (description) in procedure p of Module m".
void showModuleError(const DbError& e, const QString& procedure, const QString& module);

// Numeric value of the leading number of a text ("12abc" is 12, "" is 0).
double textValue(const QString& text);
inline double textValue(const QVariant& v) { return v.isNull() ? 0.0 : textValue(v.toString()); }
// Whole number, or -1 when the text is not a whole number.
qint64 parseCode(const QString& text, bool* ok);

double roundHalfUp(double value, int digits);
double roundUpNine(double value, int digits);
double truncateTo(double value, int digits);
// Plain decimal text: shortest form, no separators, "-" for negatives.
QString plainNumber(double v);
// Whole units with thousands separators; 0 gives the empty text.
QString amountText(double v);
// The local time stamp "YYYY-MM-DD HH:MM:SS".
QString nowStamp();

}  // namespace svc
