#pragma once
// Search conditions of the office, user and account lists with every value bound.
#include <QString>
#include <QVariantList>

// The condition for one column or "a,b,c" (any of them matches), the word and its mode: the
// mode combo's caption or an operator ("*s*" contains, "s*" begins, "*s" ends, "=" equal).
// Texts compare without case; the word matches literally. "" when no column is usable.
QString boundFindCondition(const QString& columns, const QString& word, const QString& mode,
                           QVariantList& params);
