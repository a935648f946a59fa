#pragma once
// Settings shared by all PCs: rows of table options (optname, optvalue).
#include <QString>

// The stored value ("" for a null), or def after inserting a row with def when the key has none.
// A failure shows the error box and gives def.
QString getOption(const QString& name, const QString& def);
// Writes the value (updating the row or inserting one); true when the write succeeded.
bool setOption(const QString& name, const QString& value);
