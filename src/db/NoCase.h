#pragma once
// SQLite's NOCASE collation as the program repeats it outside a statement: only the ASCII
// letters A-Z fold to a-z; every other byte (or UTF-16 unit) is compared as it is.
#include <QByteArrayView>
#include <QString>
#include <string>

constexpr char foldNoCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
constexpr char16_t foldNoCase(char16_t u) { return u >= u'A' && u <= u'Z' ? char16_t(u - u'A' + u'a') : u; }

// The bytes folded into `into` (its storage used again).
void foldNoCase(QByteArrayView text, std::string& into);
// The text folded.
QString foldedNoCase(QString text);
// The UTF-8 bytes compared as NOCASE compares them: folded bytes, then the shorter first.
// Below 0, 0 or above 0.
int compareNoCase(QByteArrayView a, QByteArrayView b);
// Texts in the same order as their UTF-8 bytes: by code points with A-Z folded, then the
// shorter first. -1, 0 or 1.
int compareNoCase(QStringView a, QStringView b);
