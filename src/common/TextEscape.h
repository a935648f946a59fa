#pragma once
// Two line-safe text encodings: Base64 of single-byte texts and the four-digit hex escape.
#include <QString>
#include <stdexcept>

// Thrown when a text holds a character that the encoding does not allow.
class TextEscapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Each character is one byte (code 0 to 255); any other character throws. No line breaks.
QString base64Encode(const QString& text);
// Only the 64 symbols and '=' are accepted (anything else throws); a trailing part shorter
// than four symbols is ignored. Each decoded byte becomes the character of that code.
QString base64Decode(const QString& text);

// Four upper-case hex digits per character: 0x10..0xFF as "00LL", every other code as "LLHH".
QString hexEscapeText(const QString& text);
QString hexUnescapeText(const QString& text);
