#pragma once
// The standard electronic tax invoice document of one invoice, as the relay's issue request
// carries it, and the text forms its values take there.
#include <QDateTime>
#include <QString>

#include "etax/ETaxRelay.h"

// The text with "&", "<" and ">" as entity references (and '"' too for an attribute value),
// without what XML 1.0 cannot carry: C0 controls but tab, LF and CR, U+FFFE, U+FFFF and lone
// surrogates are dropped.
QString xmlEscaped(const QString& text, bool attribute = false);
// A number in plain decimal form: no grouping, "." before a fraction, none for whole values,
// at most 15 significant digits.
QString documentNumber(double value);
// The document of one record, each element on a line ending in CR LF; "builtAt" is the time of
// building. An empty purpose code becomes "01", in the record too.
QString buildEBillDocument(EBillRecord& bill, const QDateTime& builtAt);
