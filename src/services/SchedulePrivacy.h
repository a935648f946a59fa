#pragma once
// Whether a user's personal schedule entries are closed to other users: one row of options per
// user code, closed unless the user opened them.
#include <QString>

// The option row of the user's flag.
QString schedulePrivacyOption(const QString& userCode);
// True while the user's personal entries are closed (also when the flag cannot be read).
bool scheduleClosedFor(const QString& userCode);
// Stores the user's flag; false when the write failed (the failure was shown).
bool setScheduleClosed(const QString& userCode, bool closed);
