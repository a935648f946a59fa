#pragma once
// A query whose rows are handed to a callback one at a time and not kept: for sums over many
// rows. SQLite types stay inside db/.
#include <QByteArrayView>
#include <QString>
#include <QVariantList>
#include <functional>

class Connection;
struct sqlite3_stmt;

// The current row of a streamed query; valid only inside the callback.
class RowView {
public:
    // One cell read in one call: null, a number (integer or real) or a text (or blob) as UTF-8.
    struct Cell {
        enum Kind : char { Null, Number, Text };
        Kind kind = Null;
        double number = 0;
        QByteArrayView utf8;
    };
    Cell cell(int col) const;
    bool isNull(int col) const;
    // A text (or blob) cell, as opposed to a number or null.
    bool isText(int col) const;
    qint64 toInt(int col) const;
    double toDouble(int col) const;
    // The UTF-8 bytes of a cell as text (empty for a null).
    QByteArrayView utf8(int col) const;
    QString text(int col) const;

private:
    friend void forEachRow(Connection&, const QString&, const QVariantList&,
                           const std::function<void(const RowView&)>&);
    explicit RowView(sqlite3_stmt* st) : m_st(st) {}
    sqlite3_stmt* m_st;
};

// Runs the query with its bound parameters and calls fn for each row; the statement of a text is
// prepared once and kept in the connection's cache. Throws DbError.
void forEachRow(Connection& db, const QString& sql, const QVariantList& params,
                const std::function<void(const RowView&)>& fn);
