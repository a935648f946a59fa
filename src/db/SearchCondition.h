#pragma once
// Search conditions of the list windows and the in-use checks before a delete.
#include <QString>

class Connection;

// The condition for a search field (one column or "a,b,c"), a word and the mode combo's caption.
QString buildFindCondition(const QString& field, const QString& word, const QString& modeCaption);
// " LIKE '%w%'" etc. for the modes "*s*", "s*", "*s", "="; the word matches literally (an ESCAPE
// clause follows when it holds \ % or _). Texts compare without case. Another mode: a "fixme"
// box and the empty text.
QString findModeToSql(const QString& mode, const QString& word);
// True when a row of the table refers to the value (quoted as text, or a number when quote is off);
// with showMessage the user is told which table holds it.
bool checkInUse(const QString& table, const QString& column, const QString& value, bool quote,
                const QString& label, bool showMessage, const QString& condition = QString());
bool checkInUse(Connection& db, const QString& table, const QString& column, const QString& value, bool quote,
                const QString& label, bool showMessage, const QString& condition = QString());
