#pragma once
// Many rows written into one table with few statements: rows are kept until a batch is full and
// then inserted by one statement of many VALUES groups, in the order they were added. Values are
// given typed, column by column, and bound without conversions.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "db/Connection.h"

class BatchInsert {
public:
    BatchInsert(Connection& db, const QString& table, const QStringList& columns);
    ~BatchInsert();
    BatchInsert(const BatchInsert&) = delete;
    BatchInsert& operator=(const BatchInsert&) = delete;

    BatchInsert& text(const QString& v);
    BatchInsert& integer(qint64 v);
    BatchInsert& real(double v);
    // Ends a row (a value per column); a full batch is written. Throws DbError.
    void endRow();
    // Writes the rows still kept. Throws DbError.
    void flush();

private:
    struct Value {
        enum Type : unsigned char { Text, Int, Real } type;
        union {
            qint64 i;
            double d;
        };
        int offset = 0, len = 0;
    };
    QString sql(int rows) const;
    sqlite3_stmt* prepare(const QString& sql) const;
    void write(sqlite3_stmt* st, const QString& sql);

    Connection& m_db;
    QString m_table;
    QStringList m_columns;
    std::vector<Value> m_kept;
    QByteArray m_texts;
    int m_rows = 0;
    int m_batch;
    QString m_fullSql;
    sqlite3_stmt* m_full = nullptr;
};
