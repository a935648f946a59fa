#pragma once
// Number fields of the character grid that never drop digits.
#include <QString>

// Prints text right-aligned in width bytes at line y, column x. A text wider than its field
// prints whole with the field's right edge kept (it reaches further left), so no digit is lost.
void prnNumberField(double y, double x, const QString& text, int width, int size = 0, bool bold = false);
// The same in parentheses: "(" + text + ")" right-aligned in width bytes, as wide as the plain field.
void prnParenField(double y, double x, const QString& text, int width, int size = 0);
// label followed by the number field: label + text right-aligned in width bytes, the whole
// label + text with the right edge kept when the text is wider.
void prnLabelledField(double y, double x, const QString& label, const QString& text, int width, int size = 0,
                      bool bold = false);
// A text right-aligned in width bytes; a wider text is whole (the print routines keep its right edge).
QString numberFieldText(const QString& text, int width);
