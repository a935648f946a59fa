#pragma once
// Many rows written into one table with few statements: rows are kept until a batch is full and
// then inserted by one statement of many VALUES groups, in the order they were added.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "db/Connection.h"

class BatchInsert {
public:
    BatchInsert(Connection& db, const QString& table, const QStringList& columns);
    // Keeps one row (a value per column); a full batch is written. Throws DbError.
    void add(const QVariantList& row);
    // Writes the rows still kept. Throws DbError.
    void flush();

private:
    QString sql(int rows) const;
    void write(PreparedStatement& st, int rows);

    Connection& m_db;
    QString m_table;
    QStringList m_columns;
    PreparedStatement m_full;
    QVariantList m_kept;
    int m_rows = 0;
    int m_batch;
};
