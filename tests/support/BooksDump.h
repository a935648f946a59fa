#pragma once
// The books of a connection as text (every table's rows with their values' types, and the
// schema), the difference of two such dumps, and a copy of the books to put back.
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "db/Connection.h"

// Every table of the connection's database, its rows in rowid order with their values' types,
// and the schema: two equal dumps are the same books.
inline QString databaseDump(sqlite3* db) {
    QString out;
    auto run = [&](const QString& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            out += QStringLiteral("!prepare %1: %2\n").arg(sql, QString::fromUtf8(sqlite3_errmsg(db)));
            return;
        }
        int rc = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
        if (rc != SQLITE_DONE)
            out += QStringLiteral("!step %1: %2\n").arg(sql, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_finalize(st);
    };
    QStringList tables;
    run(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"),
        [&](sqlite3_stmt* st) {
            const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            out += type + QLatin1Char(' ') + name + QLatin1Char(' ') +
                   QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))) +
                   QLatin1Char('\n');
            if (type == QLatin1String("table")) tables << name;
        });
    for (const QString& t : tables) {
        out += QStringLiteral("== %1\n").arg(t);
        QString quoted = t;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        run(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(quoted), [&](sqlite3_stmt* st) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                out += QString::number(sqlite3_column_type(st, c)) + QLatin1Char(':') +
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) +
                       QLatin1Char('|');
            }
            out += QLatin1Char('\n');
        });
    }
    return out;
}

inline QString databaseDump(Connection& db) { return databaseDump(db.handle()); }

// A copy of the connection's books in memory, put back over them on restore() (SQLite's online
// backup both ways), so that each injected failure is judged on the same books.
class BooksSnapshot {
public:
    explicit BooksSnapshot(Connection& db) : m_db(db.handle()) {
        sqlite3_open(":memory:", &m_copy);
        copy(m_db, m_copy);
        m_dump = databaseDump(m_db);
    }
    ~BooksSnapshot() { sqlite3_close(m_copy); }
    BooksSnapshot(const BooksSnapshot&) = delete;
    BooksSnapshot& operator=(const BooksSnapshot&) = delete;
    const QString& dump() const { return m_dump; }
    // Puts the copy back when the books differ from it.
    void restore() { restore(databaseDump(m_db)); }
    // The same with the books' dump taken since their last change (a check's own).
    void restore(const QString& current) {
        if (current != m_dump) copy(m_copy, m_db);
    }

private:
    static void copy(sqlite3* from, sqlite3* to) {
        sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
        if (!b) return;
        sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
    }
    sqlite3* m_db;
    sqlite3* m_copy = nullptr;
    QString m_dump;
};

// The lines of two dumps that differ ("-" only in a, "+" only in b), for a failure's message.
inline std::string dumpDifference(const QString& a, const QString& b) {
    const QStringList la = a.split(QLatin1Char('\n')), lb = b.split(QLatin1Char('\n'));
    std::string out;
    for (const QString& l : la)
        if (!lb.contains(l)) out += "- " + l.left(300).toStdString() + "\n";
    for (const QString& l : lb)
        if (!la.contains(l)) out += "+ " + l.left(300).toStdString() + "\n";
    return out;
}
