#pragma once
// The number at the start of a text, read as the old Val reads it: leading blanks and tabs
// skipped, an optional sign, digits with at most one decimal point (no exponent, no digit
// separators); reading stops at the first other character, so "1,234" gives 1 and "12abc" gives 12.
// A text without a leading number gives 0. Code that needs a formatted number (with digit
// separators) reads the cell's or field's value, not its display text.
#include <QString>
#include <QVariant>

double val(const QString& text);
// A null or invalid value gives 0.
double val(const QVariant& v);
// The same, rounded to the nearest whole number.
qint64 valInt(const QString& text);

// The number of a spreadsheet cell's text: blanks are skipped wherever they stand (tabs and line
// breaks only around the text: inside, they end the number, "10\n20" gives 10), then an
// optional sign, digits with at most one decimal point and an optional exponent (1E3) are read;
// reading stops at the first other character ("1,500" gives 1). A text without a number gives 0.
// wholly (when given) tells whether the text, blanks aside, is nothing but that number (an empty
// text counts as wholly read; a number beyond the range of a double gives 0, not wholly read).
double sheetVal(const QString& text, bool* wholly = nullptr);

// A number as the grid reads a typed or stored cell: "," separators, surrounding blanks and a
// trailing "%" are ignored ("1,000" and " 12.5 % " are numbers); false for anything else.
bool typedNumber(const QString& text, double& v);
// A number with its thousands separated by "," as imports read it: surrounding blanks, an optional
// sign, one to three digits, then groups of "," and three digits, then an optional decimal part
// ("1,000", "-12,345,678.5"); false for any other text ("1.000,5", "1,2,3", "1000").
bool groupedNumber(const QString& text, double& v);
// A cell's text read as a number by the sheet imports: wholly a number (sheetVal; the empty text
// is 0) or one with its thousands separated (groupedNumber); false for anything else.
bool cellNumber(const QString& text, double& v);
// The number typedNumber reads, 0 for anything else.
double typedNumberOrZero(const QString& text);
