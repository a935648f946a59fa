#pragma once
// Control characters (NUL, tabs, escapes ...) kept out of text boxes, whatever brought them in:
// typing, paste, drop, the input method or code. Multi-line boxes keep their line breaks.
#include <QString>

class QLineEdit;
class QPlainTextEdit;

// The text without control characters; with keepLineBreaks "\n" stays.
QString withoutControlChars(const QString& text, bool keepLineBreaks);
// From now on every change of the box drops them (the caret stays where it was).
void dropControlChars(QLineEdit* box);
void dropControlChars(QPlainTextEdit* box);
