#pragma once
// Company names.
#include <QString>

// The text without the legal-form marks "(주)", "(유)" and "㈜" (nothing else changed).
QString stripCompanyMarks(const QString& text);

// The name a new database gives office 1 until the firm's own name is entered.
QString placeholderCompanyName();
