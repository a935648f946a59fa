#pragma once
// Text stored in a Windows code page (the number an old file names: 949, 1252, 32769 ...),
// through ICU.
#include <QByteArray>
#include <QString>
#include <optional>

// The bytes as text; nothing when no converter for that code page is known. Invalid sequences
// become U+FFFD.
std::optional<QString> textInCodePage(int codePage, const QByteArray& bytes);
