#pragma once
// Number formats of spreadsheet cells, as both workbook readers take them: whether a format shows
// a date, a time of day or a plain number, and the text a format of digit places shows.
#include <QString>
#include <optional>

namespace workbook {

enum class NumKind { Plain, Date, Time };

// The kind of a format code ("yyyy-mm-dd", "[h]:mm", "#,##0"), by its first section.
NumKind codeKind(const QString& code);
// The kind of a built-in format by its number (14 a date, 20 a time, 3 a number).
NumKind builtinKind(int id);

// Whether the code's first section is digit places with literals only ("00000", "000-0000-0000").
bool digitPlaces(const QString& code);
// The text such a format shows for a number ("00000": 3000 as "03000", 3000.4 as "03000"), when it
// is not the number's plain text; nothing for any other format, a negative or a too large number.
std::optional<QString> digitPlacesText(double v, const QString& code);

}  // namespace workbook
