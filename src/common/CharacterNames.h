#pragma once
// Characters named as a message shows them: a character that shows as nothing, as blank space,
// as a line break or as a picture is named by its code ("U+0001").
#include <QString>

// Whether the character shows as a letter, a digit or a sign of its own.
bool characterShows(char32_t c);
// The character in 『』 where it shows, else its code ("U+2028").
QString characterName(char32_t c);
// The text with each character that does not show (the plain space aside) written as its code in
// angle brackets: "\x01" "100" is "<U+0001>100".
QString visibleText(const QString& text);
