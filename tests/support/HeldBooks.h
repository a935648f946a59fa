#pragma once
// Another connection holding the books in a long write (BEGIN EXCLUSIVE, as another PC's closing,
// clearing or large import does), the program's own connection waiting at most waitMs for it;
// release() (or the end) commits it and gives the program's connection its usual 30 s back.
#include <sqlite3.h>

#include "db/Connection.h"
#include "db/MainDb.h"

class BooksHeldHere {
public:
    explicit BooksHeldHere(int waitMs) {
        m_other.open(mainDb().path());
        m_other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        m_other.exec(QStringLiteral("UPDATE options SET optvalue = optvalue WHERE optname = 'none'"));
        sqlite3_busy_timeout(mainDb().handle(), waitMs);
    }
    ~BooksHeldHere() { release(); }
    BooksHeldHere(const BooksHeldHere&) = delete;
    BooksHeldHere& operator=(const BooksHeldHere&) = delete;
    void release() {
        if (!m_held) return;
        m_held = false;
        m_other.exec(QStringLiteral("COMMIT"));
        sqlite3_busy_timeout(mainDb().handle(), 30000);
    }

private:
    Connection m_other;
    bool m_held = true;
};
