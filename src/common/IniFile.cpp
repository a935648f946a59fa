#include "common/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/Cp949.h"
#include "common/FolderSync.h"

namespace {
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString unquote(QString v) {
    v = v.trimmed();
    if (v.size() >= 2 && v.front() == QLatin1Char('"') && v.back() == QLatin1Char('"'))
        v = v.mid(1, v.size() - 2);
    return v;
}
}  // namespace

IniFile::IniFile(const QString& path) : path_(path) { reload(); }

bool IniFile::reload() {
    sections_.clear();
    modified_ = false;
    loaded_ = false;
    QFile f(path_);
    if (path_.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        parseText(QString::fromUtf8(bytes));
    } else if (isValidUtf8(bytes)) {
        parseText(QString::fromUtf8(bytes));
    } else {
        parseText(fromCp949(bytes));
    }
    modified_ = false;
    loaded_ = true;
    return true;
}

void IniFile::parseText(const QString& text) {
    sections_.clear();
    Section* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) continue;
        if (t.startsWith(QLatin1Char('['))) {
            const qsizetype close = t.indexOf(QLatin1Char(']'));
            const QString name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
            current = findSection(name);
            if (!current) {
                sections_.push_back(Section{name, {}});
                current = &sections_.back();
            }
            continue;
        }
        if (!current) continue;  // keys before the first section are not reachable
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        const QString key = (eq < 0 ? t : t.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : t.mid(eq + 1).trimmed();
        if (key.isEmpty()) continue;
        bool found = false;
        for (Entry& e : current->entries) {
            if (sameName(e.key, key)) {  // the first occurrence wins, as with the Windows calls
                found = true;
                break;
            }
        }
        if (!found) current->entries.push_back(Entry{key, value});
    }
    modified_ = true;
}

IniFile::Section* IniFile::findSection(const QString& name) {
    for (Section& s : sections_)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    for (const Section& s : sections_)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

QString IniFile::value(const QString& section, const QString& key, const QString& def) const {
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.key, key)) return unquote(e.value);
    return def;
}

bool IniFile::contains(const QString& section, const QString& key) const {
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.key, key)) return true;
    return false;
}

bool IniFile::hasSection(const QString& section) const { return findSection(section) != nullptr; }

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    // Line breaks would split the entry: keep the value on one line.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Section* s = findSection(section);
    if (!s) {
        sections_.push_back(Section{section.trimmed(), {}});
        s = &sections_.back();
    }
    modified_ = true;
    for (Entry& e : s->entries) {
        if (sameName(e.key, key)) {
            e.value = v;
            return;
        }
    }
    s->entries.push_back(Entry{key.trimmed(), v});
}

QStringList IniFile::sections() const {
    QStringList out;
    for (const Section& s : sections_) out << s.name;
    return out;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries) out << e.key;
    return out;
}

void IniFile::removeSection(const QString& section) {
    for (auto it = sections_.begin(); it != sections_.end(); ++it) {
        if (sameName(it->name, section)) {
            sections_.erase(it);
            modified_ = true;
            return;
        }
    }
}

void IniFile::removeKey(const QString& section, const QString& key) {
    Section* s = findSection(section);
    if (!s) return;
    for (auto it = s->entries.begin(); it != s->entries.end(); ++it) {
        if (sameName(it->key, key)) {
            s->entries.erase(it);
            modified_ = true;
            return;
        }
    }
}

QString IniFile::toText() const {
    QString out;
    bool first = true;
    for (const Section& s : sections_) {
        if (!first) out += QStringLiteral("\r\n");
        first = false;
        out += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const Entry& e : s.entries) out += e.key + QLatin1Char('=') + e.value + QStringLiteral("\r\n");
    }
    return out;
}

bool IniFile::save() {
    if (path_.isEmpty()) return false;
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) return false;
    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = toText().toUtf8();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) return false;
    syncFolderOf(path_);
    modified_ = false;
    loaded_ = true;
    return true;
}

bool IniFile::saveAs(const QString& path) {
    path_ = path;
    return save();
}
