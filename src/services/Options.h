#pragma once
// Settings shared by all PCs: rows of table options (optname, optvalue).
#include <QString>

// The stored value ("" for a null), or def after inserting a row with def when the key has none.
// A failure shows the error box and gives def.
QString getOption(const QString& name, const QString& def);
// Writes the value (updating the row or inserting one); true when the write succeeded.
bool setOption(const QString& name, const QString& value);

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
