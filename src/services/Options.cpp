/*
 * Reads and writes the shared option rows, either one at a time or through a batch held in
 * g_batch. While an OptionDefaults owns that batch, getOption answers from memory and queues the
 * default of a name it lacks, setOption writes to the table at once and then brings the batch into
 * line, and write() stores the queue. Without a batch each read goes to the table.
 */
#include "services/Options.h"

#include <QHash>
#include <QList>
#include <QPair>

#include "common/messages.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "services/ServiceSql.h"

namespace {
void showOptionError(const DbError& e) {
    showErrorInfo(QStringLiteral("프로그램 수행도중 오류가 발생했습니다."), e);
}

// Option names compare as the optname column does: ASCII letters without case.
QString nameKey(const QString& name) {
    // Letters outside A to Z stay as they are; a general lower-casing would join names that the
    // column keeps apart.
    QString k = name;
    for (QChar& c : k)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return k;
}

struct DefaultsBatch {
    QHash<QString, QString> values;          // by nameKey
    QList<QPair<QString, QString>> missing;  // names and defaults to insert
};
DefaultsBatch* g_batch = nullptr;

// another PC may have stored the same default meanwhile
const QString kInsertMissing =
    QStringLiteral("INSERT OR IGNORE INTO options (optname, optvalue) VALUES (?, ?)");
}  // namespace

QString getOption(const QString& name, const QString& def) {
    if (g_batch) {
        const QString key = nameKey(name);
        auto it = g_batch->values.constFind(key);
        if (it != g_batch->values.constEnd()) return *it;
        // The default goes into values too, so a second request for the name finds it and does not
        // queue it again.
        g_batch->values.insert(key, def);
        g_batch->missing.append({name, def});
        return def;
    }
    try {
        const QString read = QStringLiteral("SELECT optvalue FROM options WHERE optname = ?");
        Recordset rs = mainDb().query(read, {name});
        if (rs.rowCount() != 0) return rs.text(0, 0);
        // another PC may store the same default meanwhile: insert or ignore, then read again
        if (svc::execReported(kInsertMissing, {name, def}) < 0) return def;
        rs = mainDb().query(read, {name});
        return rs.rowCount() == 0 ? def : rs.text(0, 0);
    } catch (const DbError& e) {
        showOptionError(e);
        return def;
    }
}

bool setOption(const QString& name, const QString& value) {
    // one statement: a row another PC inserts meanwhile is updated, not inserted twice
    int changed = 0;
    try {
        changed =
            mainDb().exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, ?)"
                                         " ON CONFLICT (optname) DO UPDATE SET optvalue = excluded.optvalue"),
                          {name, value});
    } catch (const DbError& e) {
        showOptionError(e);
        return false;
    }
    if (changed > 0 && g_batch) {
        const QString key = nameKey(name);
        g_batch->values.insert(key, value);
        // A stored value replaces a default still waiting: after getOption queued "A" with 1,
        // setting "a" to 2 leaves nothing for write() to insert.
        g_batch->missing.removeIf([&](const QPair<QString, QString>& m) { return nameKey(m.first) == key; });
    }
    return changed > 0;
}

OptionDefaults::OptionDefaults() {
    // Only the instance that creates the batch becomes its owner; for another one m_owner stays
    // false, and its write() and destructor do nothing.
    if (g_batch || !mainDb().isOpen()) return;
    auto* batch = new DefaultsBatch;
    try {
        Recordset rs = mainDb().query(QStringLiteral("SELECT optname, optvalue FROM options"));
        for (int r = 0; r < rs.rowCount(); ++r) {
            const QString key = nameKey(rs.text(r, 0));
            if (!batch->values.contains(key)) batch->values.insert(key, rs.text(r, 1));
        }
    } catch (const DbError&) {
        delete batch;  // getOption reads and reports each option itself
        return;
    }
    g_batch = batch;
    m_owner = true;
}

OptionDefaults::~OptionDefaults() {
    if (!m_owner) return;
    write();
    delete g_batch;
    g_batch = nullptr;
}

bool OptionDefaults::write() {
    if (!m_owner || g_batch->missing.isEmpty()) return true;
    const auto missing = g_batch->missing;
    // Emptied before the attempt, so that the destructor does not repeat a failed write and its
    // error box. The defaults remain in values and go on answering getOption.
    g_batch->missing.clear();
    try {
        Transaction tr(mainDb());
        for (const auto& [name, def] : missing)
            if (svc::execReported(kInsertMissing, {name, def}) < 0) return false;  // shown; rolled back
        tr.commit();
    } catch (const DbError& e) {
        showOptionError(e);
        return false;
    }
    return true;
}
