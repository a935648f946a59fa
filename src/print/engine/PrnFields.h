#pragma once
// Fields of the character grid that hold their whole text: a text wider than its field is set in
// smaller type, down to a floor, with its middle on the line's; only a text the layout cuts is
// then cut, by its CP949 bytes, to what fits. Nothing is drawn past the field's edges.
#include <QString>

// The smallest type (points) a field steps down to.
inline constexpr double kPrnSmallestSize = 4;

// The largest size from size down to the floor, in half points, at which text is no wider than
// width (the job's scale units) in the current face and weight; the floor when none is.
double prnFittingSize(const QString& text, double width, double size, bool bold);

// A field of the character grid: from column x, columns wide, on line y, the text right-aligned
// (or left), in type of size (0 the current one). cut: the layout cuts the text; without it a
// text wider than the field at the floor still prints whole.
enum class PrnAlign { Left, Right };
void prnFieldText(double y, double x, double columns, const QString& text, double size, bool bold,
                  PrnAlign align, bool cut = false);
// The columns that width bytes take in type of size (0 the current one) in the current face.
double prnByteColumns(int width, double size = 0);

// Prints text right-aligned in width bytes at line y, column x. A wider text keeps every digit
// in smaller type.
void prnNumberField(double y, double x, const QString& text, int width, int size = 0, bool bold = false);
// The number field of prnNumberField on a form whose rule (column from) stands inside the field's
// bytes: the text stays right of it, in smaller type where it would reach it.
void prnNumberFieldFrom(double y, double x, double from, const QString& text, int width, int size = 0,
                        bool bold = false);
// The same in parentheses: "(" + text + ")" right-aligned in width bytes, as wide as the plain field.
void prnParenField(double y, double x, const QString& text, int width, int size = 0);
// label followed by the number field: label + text right-aligned in width bytes, the whole
// label + text in smaller type when the text is wider.
void prnLabelledField(double y, double x, const QString& label, const QString& text, int width, int size = 0,
                      bool bold = false);
// A text the layout does not cut, left-aligned from column x on line y in type of size (0 the
// current one), in smaller type where it would reach the column until of the next field.
void prnTextField(double y, double x, double until, const QString& text, int size = 0, bool bold = false);
// A text cut by its bytes to width (LeftB without padding), left-aligned from column x on line y
// in type of size (0 the current one), then fitted clear of the column `until`.
void prnCutField(double y, double x, const QString& text, int width, double until, int size = 0,
                 bool bold = false);
