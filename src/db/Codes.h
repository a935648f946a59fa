#pragma once
// Counts, maxima and next codes on mainDb() or the connection given. Query failures are not caught (DbError
// goes on). An extra condition is SQL text without WHERE (its values already quoted), may be empty.
#include <QString>
#include <QVariant>

class Connection;

int countRows(const QString& table, const QString& condition = QString());
int countRows(Connection& db, const QString& table, const QString& condition = QString());
int getMaxNumber(const QString& table, const QString& column, const QString& condition = QString());
QString getMaxText(const QString& table, const QString& column, const QString& condition = QString());
int getNextNumber(const QString& table, const QString& column, const QString& condition = QString());
// Largest numeric code of exactly that length + 1, zero-padded ("0001"); past all nines one digit longer.
QString getNextNumericCode(const QString& table, const QString& column, int length,
                           const QString& condition = QString());
QString getNextNumericCode(Connection& db, const QString& table, const QString& column, int length,
                           const QString& condition = QString());
// The two halves of it: the largest numeric code of that length (invalid for none), and the code after one.
QVariant largestNumericCode(Connection& db, const QString& table, const QString& column, int length,
                            const QString& condition = QString());
QString numericCodeAfter(const QVariant& largest, int length);
// Next code of the total length beginning with the prefix; the prefix itself when it is as long;
// the empty text (after a box) when the tail ran past all nines.
QString getNextPrefixedCode(const QString& table, const QString& column, int totalLength,
                            const QString& prefix, const QString& condition = QString());
QString getNextPrefixedCode(Connection& db, const QString& table, const QString& column, int totalLength,
                            const QString& prefix, const QString& condition = QString());
// Next document number: prefix (the date yymmdd) + serial 0001..9999, then 999A..FFFF in hex;
// the empty text (after a box) after FFFF.
QString getNextSlipNumber(const QString& table, const QString& column, int length, const QString& prefix,
                          const QString& condition = QString());
QString getNextSlipNumber(Connection& db, const QString& table, const QString& column, int length,
                          const QString& prefix, const QString& condition = QString());
// True when the value is taken (compared without case) and the save must stop; with ask, the
// user may choose to go on.
bool confirmDuplicate(const QString& table, const QString& column, const QString& value,
                      const QString& condition, bool ask, const QString& label,
                      const QString& shownValue = QString());
bool confirmDuplicate(Connection& db, const QString& table, const QString& column, const QString& value,
                      const QString& condition, bool ask, const QString& label,
                      const QString& shownValue = QString());
bool existsNumber(const QString& table, const QString& column, qint64 number,
                  const QString& condition = QString());

// The next serial after s as the slip numbers run (s of n characters); may be longer than n.
QString nextSlipSerial(const QString& serial, int n);
