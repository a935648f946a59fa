/*
 * Changes connection settings in the constructor and restores them in the destructor, so the
 * object's scope is the length of the work and the connection must outlive it.
 */
#include "db/LongWork.h"

LongWork::LongWork(Connection& db, qint64 cacheKib, bool memoryJournals) : m_db(db) {
    // The sign matters: SQLite takes negative sizes as KiB and positive ones as pages, and the
    // value goes back as read.
    m_cacheBefore = db.scalar(QStringLiteral("PRAGMA cache_size")).toLongLong();
    db.execScript(QStringLiteral("PRAGMA cache_size = -%1").arg(cacheKib));
    if (memoryJournals) {
        m_tempStoreBefore = db.scalar(QStringLiteral("PRAGMA temp_store")).toLongLong();
        db.execScript(QStringLiteral("PRAGMA temp_store = MEMORY"));
    }
}

LongWork::~LongWork() {
    try {
        m_db.execScript(QStringLiteral("PRAGMA cache_size = %1").arg(m_cacheBefore));
        if (m_tempStoreBefore >= 0)
            m_db.execScript(QStringLiteral("PRAGMA temp_store = %1").arg(m_tempStoreBefore));
    } catch (const DbError&) {
        // the connection keeps the long work's settings; nothing is lost
    }
}
