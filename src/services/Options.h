#pragma once
// Settings shared by all PCs: rows of table options (optname, optvalue).
#include <QString>

#include "common/ProgramOptions.h"

// The stored value ("" for a null), or def after inserting a row with def when the key has none.
// A failure shows the error box and gives def.
QString getOption(const QString& name, const QString& def);
// Writes the value (updating the row or inserting one); true when the write succeeded.
bool setOption(const QString& name, const QString& value);

// A table option read as it is stored now (a window reads it as it opens, so a change made
// on another PC counts), kept in the option and given back.
template <typename T>
const T& readNow(Option<T>& o) {
    o.setText(getOption(o.source().name, o.defaultText()));
    return o();
}
// Stores a table option's new value and keeps it in the option; true when the write succeeded.
template <typename T>
bool storeOption(Option<T>& o, const T& v) {
    if (!setOption(o.source().name, optconv::text(v))) return false;
    o.set(v);
    return true;
}

// While one is alive, getOption answers from the option rows read once when it was made and
// keeps the defaults of the missing options; write() (or the end of its life) inserts them all
// in one transaction, so a first start does not commit each default on its own. A second one
// made while the first is alive does nothing.
class OptionDefaults {
public:
    OptionDefaults();
    ~OptionDefaults();
    OptionDefaults(const OptionDefaults&) = delete;
    OptionDefaults& operator=(const OptionDefaults&) = delete;
    // Inserts the collected defaults; false (nothing kept, one error box shown) when that failed.
    bool write();

private:
    bool m_owner = false;
};
