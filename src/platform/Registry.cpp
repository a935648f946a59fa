/*
 * Presents the settings stores as a registry tree. A path such as "App\Section\Sub" is split into
 * the application name, which picks the store, and a group inside it; value reads and writes open
 * that store afresh through openAt. An object holds just a root, a path and a handle number, and
 * the value methods do nothing while the handle is 0. Keys created but not yet filled live in the
 * process-wide createdKeys set, which keyExists asks before the store and deleteKeyTree cleans up.
 */
#include "platform/Registry.h"

#include <QSet>
#include <QSettings>
#include <atomic>

#include "platform/SettingsStore.h"

namespace {
// The unnamed default value of a key.
const QString kDefaultName = QStringLiteral("Default");

// Starts at 1 because IsOpened takes 0 for closed; the numbers index nothing.
std::atomic<int> g_nextHandle{1};

// Keys created in this run that hold nothing yet (the store keeps no empty sections).
QSet<QString>& createdKeys() {
    static QSet<QString> keys;
    return keys;
}

// Registry paths ignore case, so createdKeys is filled and searched with lower-case paths only.
QString norm(const QString& full) { return full.toLower(); }

struct KeyRef {
    QString app;
    QString group;  // "Section/Sub" below the application, empty for the application key
};

// "Shop\Print\Left" gives app "Shop" and group "Print/Left", with the separator QSettings uses.
// Doubled and trailing backslashes vanish. An empty path gives an empty app, which keyExists and
// CreateKey refuse.
KeyRef split(const QString& full) {
    QStringList parts = full.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    KeyRef k;
    if (parts.isEmpty()) return k;
    k.app = parts.takeFirst();
    k.group = parts.join(QLatin1Char('/'));
    return k;
}

// The store comes back already inside the group, so callers use bare value names.
std::unique_ptr<QSettings> openAt(const KeyRef& k) {
    auto s = openSettingsStoreOf(k.app);
    if (!k.group.isEmpty()) s->beginGroup(k.group);
    return s;
}

// An empty name and "Default" therefore reach the same value.
QString valueKey(const QString& name) { return name.isEmpty() ? kDefaultName : name; }

// The listed integer types all count as DWord. Others, such as bool and double, give None:
// setValue then writes nothing, while Value and ValueType treat a stored one as text.
int kindOf(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::QString:
            return Registry::Text;
        case QMetaType::QByteArray:
            return Registry::Bytes;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::LongLong:
            return Registry::DWord;
        case QMetaType::QStringList:
            return Registry::TextList;
        default:
            return Registry::None;
    }
}
}  // namespace

// With path_ "A\B", "C" gives "A\B\C", "\C" gives "C", and an empty text gives the key itself.
QString Registry::fullPath(const QString& relative) const {
    if (relative.startsWith(QLatin1Char('\\'))) return relative.mid(1);
    if (path_.isEmpty()) return relative;
    if (relative.isEmpty()) return path_;
    return path_ + (path_.endsWith(QLatin1Char('\\')) ? QString() : QStringLiteral("\\")) + relative;
}

bool Registry::keyExists(const QString& full) const {
    if (rootKey != kCurrentUser) return false;
    const KeyRef k = split(full);
    if (k.app.isEmpty()) return false;
    // Asked first because a created key without values cannot be seen in the store. Such a key is
    // gone after a restart unless a value was written below it.
    if (createdKeys().contains(norm(full))) return true;
    auto s = openAt(k);
    return !s->childKeys().isEmpty() || !s->childGroups().isEmpty();
}

bool Registry::OpenKey(const QString& szSubKey) {
    QString full = szSubKey;
    while (full.startsWith(QLatin1Char('\\'))) full.remove(0, 1);
    if (!keyExists(full)) return false;
    handle_ = g_nextHandle++;
    path_ = full;
    return true;
}

std::unique_ptr<Registry> Registry::OpenKeyNew(const QString& szSubKey) const {
    auto r = std::make_unique<Registry>();
    r->rootKey = rootKey;
    if (!r->OpenKey(fullPath(szSubKey))) return nullptr;
    return r;
}

// path_ stays as it was; DeleteKey still needs it after closing.
void Registry::CloseKey() { handle_ = 0; }

std::unique_ptr<Registry> Registry::CreateKey(QString& szSubKey) const {
    if (rootKey != kCurrentUser) return nullptr;
    const QString full = fullPath(szSubKey);
    if (split(full).app.isEmpty()) return nullptr;
    // Every level of the path exists from now on.
    QStringList parts = full.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString level;
    // Creating "A\B\C" records "A", "A\B" and "A\B\C", so the parents can be opened too. The store
    // itself is not written until setValue runs.
    for (const QString& p : parts) {
        level = level.isEmpty() ? p : level + QLatin1Char('\\') + p;
        createdKeys().insert(norm(level));
    }
    szSubKey = full;
    auto r = std::make_unique<Registry>();
    r->rootKey = rootKey;
    r->handle_ = g_nextHandle++;
    r->path_ = full;
    return r;
}

bool Registry::SubKeyExists(const QString& szSubKey) const { return keyExists(fullPath(szSubKey)); }

bool Registry::ValueExists(const QString& szValue) const {
    if (!IsOpened()) return false;
    return openAt(split(path_))->contains(valueKey(szValue));
}

QVariant Registry::Value(const QString& szValueName) const {
    if (!IsOpened()) return {};
    auto s = openAt(split(path_));
    const QString key = valueKey(szValueName);
    if (!s->contains(key)) return {};
    const QVariant v = s->value(key);
    switch (kindOf(v)) {
        case Text:
            return v.toString();
        case Bytes:
            return v.toByteArray();
        case DWord:
            return v.toInt();
        case TextList:
            return v.toStringList();
        default:
            return v.toString();
    }
}

void Registry::setValue(const QString& szValueName, const QVariant& value) {
    if (!IsOpened()) return;
    const int kind = kindOf(value);
    // The refusals come before the store is opened, so a value that is not written does not
    // announce a settings change either.
    if (kind == None) return;
    if (kind == TextList && value.toStringList().isEmpty()) return;
    if (kind == Bytes && value.toByteArray().isEmpty()) return;
    auto s = openAt(split(path_));
    switch (kind) {
        case DWord:
            // Going through 64 bits keeps the low 32 bits of an unsigned value: 4294967295 is
            // stored as -1.
            s->setValue(valueKey(szValueName), static_cast<int>(value.toLongLong()));
            break;
        case TextList:
            s->setValue(valueKey(szValueName), value.toStringList());
            break;
        case Bytes:
            s->setValue(valueKey(szValueName), value.toByteArray());
            break;
        default:
            s->setValue(valueKey(szValueName), value.toString());
            break;
    }
    markSettingsChanged();
}

int Registry::ValueType(const QString& szValueName) const {
    if (!IsOpened()) return None;
    auto s = openAt(split(path_));
    const QString key = valueKey(szValueName);
    if (!s->contains(key)) return None;
    const int kind = kindOf(s->value(key));
    // None is kept for a missing value, so one that exists with an unlisted type is reported as
    // Text, matching what Value returns.
    return kind == None ? Text : kind;
}

QStringList Registry::SubKeys() const {
    if (!IsOpened()) return {};
    return openAt(split(path_))->childGroups();
}

QStringList Registry::ValueNames() const {
    if (!IsOpened()) return {};
    QStringList names = openAt(split(path_))->childKeys();
    // The unnamed value is left out of the list; it is still reached with an empty name.
    names.removeIf([](const QString& n) { return n.compare(kDefaultName, Qt::CaseInsensitive) == 0; });
    return names;
}

bool Registry::DeleteValue(const QString& szValueName) {
    if (!IsOpened()) return false;
    auto s = openAt(split(path_));
    const QString key = valueKey(szValueName);
    if (!s->contains(key)) return false;
    s->remove(key);
    markSettingsChanged();
    return true;
}

bool Registry::DeleteKey(const QString& szPath) {
    QString full;
    // The object is closed before the deletion and stays closed even when that fails.
    if (szPath.isEmpty()) {
        CloseKey();
        full = path_;
    } else {
        full = fullPath(szPath);
    }
    return deleteKeyTree(full);
}

bool Registry::deleteKeyTree(const QString& full) const {
    if (!keyExists(full)) return false;
    const KeyRef k = split(full);
    auto s = openSettingsStoreOf(k.app);
    // The store is opened at its top because the group has to be removed from outside. An empty
    // group means the application key itself, so everything in the store goes.
    if (k.group.isEmpty())
        s->clear();
    else
        s->remove(k.group);
    // Writes the removal out now, so that the status returned below covers it.
    s->sync();
    // The added backslash keeps neighbours apart: deleting "A\B" also forgets "A\B\C" but not
    // "A\BC".
    const QString prefix = norm(full);
    createdKeys().removeIf(
        [&](const QString& p) { return p == prefix || p.startsWith(prefix + QLatin1Char('\\')); });
    markSettingsChanged();
    return s->status() == QSettings::NoError;
}
