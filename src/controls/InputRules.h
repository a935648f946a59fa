#pragma once
// Input kinds of the text control and the formatting of their texts.
#include <QChar>
#include <QString>
#include <optional>

enum AcceptKind {
    AcceptAny = 0,
    AcceptNumber = 1,
    AcceptLetters = 2,
    AcceptPhone = 3,
    AcceptTime = 4,
    AcceptTenDigit = 5
};

// Whether a typed character is taken by a box of the kind (Backspace and Enter always are).
bool keyAccepted(int kind, QChar c);

// Whether a character may stand in a box of the kind, however it got there (pasted, written by
// code, or the box's own formatting: separators and the point of numbers, dashes, the colon).
bool textAccepted(int kind, QChar c);
// Significant digits a number box can hold: beyond them a double no longer keeps every digit.
constexpr int MaxNumberDigits = 15;
// Digits of a number box's text (integer digits and the decimals, at least decimals of them;
// the minus signs anywhere); 0 for "" or a lone sign, -1 when the text is not a number.
int numberDigits(const QString& text, int decimals);

// A text read as a number: optional sign, digits with optional "," separators, one ".".
struct NumberText {
    bool negative = false;
    QString intDigits;   // without leading zeros ("" for zero)
    QString fracDigits;  // as typed
};
std::optional<NumberText> parseNumberText(const QString& text);

// The number written with exactly decimals digits after the point; separators between
// groups of three when grouped. Texts that are not numbers come back unchanged.
QString formatNumberText(const QString& text, int decimals, bool grouped);
inline QString displayNumber(const QString& t, int d) { return formatNumberText(t, d, true); }
inline QString plainNumber(const QString& t, int d) { return formatNumberText(t, d, false); }

// Live formatting of a number box after a change: the new text and caret, or nothing.
struct LiveEdit {
    QString text;
    int caret = 0;
};
std::optional<LiveEdit> liveNumberFormat(const QString& text, int caret, int decimals);

// Focus-loss rule of a number box: a text whose leading number is 0 or missing becomes "0".
QString normaliseNumberText(const QString& text);

QString formatTelNo(const QString& text);

// Time normalisation: "HH:MM", or "" with rejected holding the text refused as a time
// (empty when the length alone refused it, which shows no message).
struct TimeResult {
    QString text;
    QString rejected;
};
TimeResult formatTimeText(const QString& sTime);
// The message shown for a refused time.
QString timeFormatMessage(const QString& rejected);

QString formatTenDigit(const QString& text);

// The message shown when a text over the byte limit is cut at focus loss.
QString byteLimitMessage(int length, int maxLength);
