#pragma once
// Texts measured in CP949 bytes (an ASCII character is 1 byte, a Hangul syllable 2):
// cut, pad, centre, wrap and split without ever splitting a double-byte character.
// Characters that CP949 lacks count 2 bytes and come out of a cut whole.
#include <QString>
#include <QStringList>
#include <QVariant>

int lenB(const QString& text);
// Leading characters within width bytes; a double-byte character on the edge is left out and,
// unless noPad, replaced by one blank so the result is exactly width bytes wide.
QString leftB(const QString& text, int width, bool noPad = false);
// Trailing characters within the last width bytes.
QString rightB(const QString& text, int width);
// The characters of the byte range from startByte (from 1), length bytes (0 = to the end).
QString midB(const QString& text, int startByte, int length = 0);
// Right-, left-aligned and centred in width bytes; a wider text is cut with leftB.
QString lPad(const QString& text, int width, const QString& fill = QStringLiteral(" "));
QString rpad(const QString& text, int width, const QString& fill = QStringLiteral(" "));
QString cPad(const QString& text, int width, const QString& fill = QStringLiteral(" "));
// Cut to width bytes, one blank standing for a double-byte character that does not fit.
QString fitToByteWidth(const QString& text, int width);
// Lines of width bytes joined by CR LF (a cut double-byte character starts the next line).
QString wrapTextByBytes(const QString& text, int width);
// Lines of at most width bytes; answers their number (at least 1: an empty text gives one empty line).
int splitByBytes(const QString& text, int width, QStringList& lines);
// At most maxLines lines of width bytes. A text that ends in a count (" 외 6건") keeps it whole on
// its last line: where the text does not fit so, it is shortened before the count.
QStringList splitKeepingCount(const QString& text, int width, int maxLines);
// True when part is not empty and occurs in text (exact comparison).
bool containsText(const QString& text, const QString& part);
// Empty for the database null, else the value as text (numbers with up to 15 significant digits).
QString nzStr(const QVariant& value);
// "01 본사" -> "01"; empty when the text has no blank or begins with one.
QString firstWord(const QString& text);
// "01 본사" -> "본사"; the whole text when it has no blank.
QString afterFirstWord(const QString& text);
