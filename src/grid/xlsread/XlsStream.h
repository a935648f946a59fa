#pragma once
// One stream of a compound file (the container of .xls workbooks), read through libgsf.
#include <QByteArray>
#include <initializer_list>
#include <optional>
#include <string>

namespace xlsstream {

// The first of the named streams the file holds, whole; nothing when the file is no compound
// file, holds none of them, or the stream is larger than maxBytes.
std::optional<QByteArray> readStream(const std::string& nativePath, std::initializer_list<const char*> names,
                                     qint64 maxBytes);

}  // namespace xlsstream
