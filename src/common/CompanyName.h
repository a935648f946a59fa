#pragma once
// Company names.
#include <QString>

// The text without the legal-form marks "(주)", "(유)" and "㈜" (nothing else changed).
QString stripCompanyMarks(const QString& text);
