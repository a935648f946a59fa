#pragma once
// The line break of the program's notices and texts.
#include <QString>

inline const QString kCrLf = QStringLiteral("\r\n");
