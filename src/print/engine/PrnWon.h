#pragma once
// The won sign of printed amounts. Korean fonts of the old printer drew the backslash as "₩", so
// texts were built with "\" before an amount; the installed fonts draw a backslash, so printed
// texts pass through here.
#include <QString>

inline const QChar kWonSign = QChar(0x20A9);

// The text with every backslash turned into the won sign.
QString prnWonText(const QString& text);
