#include "print/engine/PrnWon.h"

QString prnWonText(const QString& text) { return QString(text).replace(QLatin1Char('\\'), kWonSign); }
