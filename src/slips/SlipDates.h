#pragma once
// The slip date: the month of the window ("YYYY-MM") and its day ("DD").
#include <QString>

// "YYYY-MM-DD" of the month and day, the day kept within the month (31 in February gives the
// last of February); a day that is not a number gives the 1st.
QString slipDayDate(const QString& month, const QString& day);
// The month step months away ("2024-01" - 1 gives "2023-12").
QString addSlipMonths(const QString& month, int step);
