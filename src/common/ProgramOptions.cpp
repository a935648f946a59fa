/*
 * Holds the options as a self-registering list: each one adds itself to its owner's m_all when
 * constructed, and copying, searching, loading and resetting all walk that list.
 */
#include "common/ProgramOptions.h"

#include <cmath>

#include "common/Val.h"

OptionBase::OptionBase(ProgramOptions* owner, const char* key, OptionSource source)
    : m_key(QString::fromLatin1(key)), m_source(std::move(source)) {
    owner->m_all.push_back(this);
}

namespace optconv {
bool toBool(const QString& text) { return valInt(text) != 0; }
int toInt(const QString& text) { return int(valInt(text)); }
// Drops decimals where toInt rounds: "2.6" gives 2 here and 3 there.
int truncated(const QString& text) { return int(val(text)); }
qint64 toInt64(const QString& text) { return valInt(text); }
double toDouble(const QString& text) { return val(text); }
}  // namespace optconv

// Builds the default object first, so that m_all points to this object's own options, then copies
// just the values.
ProgramOptions::ProgramOptions(const ProgramOptions& other) : ProgramOptions() { *this = other; }

ProgramOptions& ProgramOptions::operator=(const ProgramOptions& other) {
    // Pairs options by position, which holds because both objects register them in the same
    // declaration order.
    if (this != &other)
        for (size_t i = 0; i < m_all.size(); ++i) m_all[i]->setVariant(other.m_all[i]->variant());
    return *this;
}

OptionBase* ProgramOptions::find(const QString& key) const {
    for (OptionBase* o : m_all)
        if (o->key().compare(key, Qt::CaseInsensitive) == 0) return o;
    return nullptr;
}

OptionBase* ProgramOptions::findByTableName(const QString& optName) const {
    for (OptionBase* o : m_all)
        if (o->source().kind == OptionSource::Table && o->source().name == optName) return o;
    return nullptr;
}

void ProgramOptions::load(OptionReader& reader) {
    for (OptionBase* o : m_all) {
        switch (o->source().kind) {
            case OptionSource::Table:
                // Options read when used keep their current value here. The default text also
                // passes through setText, so it must survive the option's conversion.
                if (!o->source().whenUsed) o->setText(reader.tableText(o->source().name, o->defaultText()));
                break;
            case OptionSource::Config:
                o->setText(reader.configText(o->source().name, o->defaultText()));
                break;
            case OptionSource::Program:
                break;
        }
    }
}

void ProgramOptions::reset() {
    for (OptionBase* o : m_all) o->reset();
}
