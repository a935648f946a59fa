#pragma once
// A query's result, read whole into one buffer (the statements of Connection fill it).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Connection;
struct sqlite3_stmt;

// A fully fetched query result: the row count is known when it opens.
// Cells are kept in one buffer; values are made on access.
class Recordset {
public:
    Recordset() = default;
    bool isOpen() const { return m_open; }
    int rowCount() const { return m_rows; }
    int columnCount() const { return int(m_columns.size()); }
    const QStringList& columns() const { return m_columns; }
    // Index of a column by name (case-insensitive), -1 when absent.
    int columnIndex(const QString& name) const;

    bool isNull(int row, int col) const;
    QVariant value(int row, int col) const;
    QVariant value(int row, const QString& col) const;
    // Text of a cell; a null gives the empty text.
    QString text(int row, int col) const;
    QString text(int row, const QString& col) const;
    qint64 toInt(int row, int col) const;
    qint64 toInt(int row, const QString& col) const;
    double toDouble(int row, int col) const;
    double toDouble(int row, const QString& col) const;

    // Forward cursor over the rows, for loops written as "until EOF".
    bool eof() const { return m_pos >= m_rows; }
    void moveFirst() { m_pos = 0; }
    void moveNext() { ++m_pos; }
    int position() const { return m_pos; }
    QVariant field(const QString& col) const { return value(m_pos, col); }
    QVariant field(int col) const { return value(m_pos, col); }
    QString fieldText(const QString& col) const { return text(m_pos, col); }

    void close();

private:
    friend void Recordset_fillRows(Connection*, sqlite3_stmt*, Recordset&, const QString&);
    enum Type : unsigned char { Null, Int, Real, Text, Blob };
    struct Cell {
        Type type;
        unsigned int len;
        union {
            qint64 i;
            double d;
            quint64 offset;
        };
    };
    const Cell& cell(int row, int col) const;
    int requireColumn(const QString& name) const;
    void fill(sqlite3_stmt* st);

    bool m_open = false;
    int m_rows = 0;
    int m_pos = 0;
    QStringList m_columns;
    std::vector<Cell> m_cells;
    QByteArray m_data;
};

void Recordset_fillRows(Connection* c, sqlite3_stmt* st, Recordset& rs, const QString& sql);
