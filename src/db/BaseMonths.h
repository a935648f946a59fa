#pragma once
// invn_base has no index that starts with the product (a month closing would rewrite pages all
// over it); a statement that finds lots by product goes through the base months, one index seek
// each: "WITH RECURSIVE " + kBaseMonthsCte + " ... WHERE yyyymm IN " + kBaseMonths + " AND pcode = ?".
#include <QString>

inline const QString kBaseMonthsCte = QStringLiteral(
    "base_months(m) AS (SELECT MIN(yyyymm) FROM invn_base UNION ALL"
    " SELECT (SELECT MIN(yyyymm) FROM invn_base WHERE yyyymm > base_months.m) FROM base_months WHERE m IS "
    "NOT NULL)");
inline const QString kBaseMonths = QStringLiteral("(SELECT m FROM base_months WHERE m IS NOT NULL)");
