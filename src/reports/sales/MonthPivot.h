#pragma once
// The monthly pivot: one column per calendar month of the period, one row per key (the whole
// period, a person, a customer or a product with its name and specification).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "reports/sales/GroupedQuery.h"

// "yyyy-mm" of each month from the first day's month to the last day's; none when the last day
// lies before the first.
QStringList monthHeaders(const QString& from, const QString& to);
// Months from the first "yyyy-mm" to the second (negative when before).
int monthDiff(const QString& fromMonth, const QString& toMonth);

struct PivotRow {
    QString code, name, norm;
    std::vector<std::optional<double>> months;  // empty where the month has no lines
};

// Folds the records (code, name, specification, month, sum) into rows by their key, in the
// order their keys first come.
std::vector<PivotRow> pivotRows(const std::vector<GroupedLine>& lines, int mode, const QString& from,
                                int monthCount);
