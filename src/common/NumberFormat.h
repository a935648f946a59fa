#pragma once
// Display text of numbers: the format masks and FormatAmount.
#include <QString>
#include <QVariant>

// "#", "0", "#,###" or "#,##0", followed by "." and decimals zeros when decimals > 0.
QString getDecFormat(int decimals, bool thousands, bool showZero);
// The number as display text (empty for 0 unless showZero); whole numbers lose their
// decimals unless the trailing-zeros switch is on.
QString formatAmount(double value, int decimals, bool thousands = true, bool showZero = false);
// Renders value with a mask made by getDecFormat.
QString formatWithMask(double value, const QString& mask);
// The ShowTrailingZeros switch (per-PC setting "소수이하0표시").
void setShowDecimalZeros(bool flag);
bool showDecimalZeros();
// "name(spec)"; the text alone when extra is null or empty.
QString appendParenthesized(const QString& text, const QVariant& extra);
