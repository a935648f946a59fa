#include "db/Recordset.h"

#include <sqlite3.h>

#include "db/Connection.h"

const Recordset::Cell& Recordset::cell(int row, int col) const {
    static const Cell nullCell{Null, 0, {0}};
    if (row < 0 || row >= m_rows || col < 0 || col >= m_columns.size()) return nullCell;
    return m_cells[size_t(row) * size_t(m_columns.size()) + size_t(col)];
}

int Recordset::columnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int Recordset::requireColumn(const QString& name) const {
    const int i = columnIndex(name);
    if (i < 0)
        throw DbError(DbError::Kind::MissingObject, SQLITE_ERROR,
                      QStringLiteral("no such column in result: ") + name);
    return i;
}

bool Recordset::isNull(int row, int col) const { return cell(row, col).type == Null; }

QVariant Recordset::value(int row, int col) const {
    const Cell& c = cell(row, col);
    switch (c.type) {
        case Int:
            return QVariant(c.i);
        case Real:
            return QVariant(c.d);
        case Text:
            return QVariant(QString::fromUtf8(m_data.constData() + c.offset, c.len));
        case Blob:
            return QVariant(QByteArray(m_data.constData() + c.offset, c.len));
        default:
            return QVariant();
    }
}

QVariant Recordset::value(int row, const QString& col) const { return value(row, requireColumn(col)); }

QString Recordset::text(int row, int col) const {
    const Cell& c = cell(row, col);
    switch (c.type) {
        case Int:
            return QString::number(c.i);
        case Real:
            return sqlNumber(c.d);
        case Text:
        case Blob:
            return QString::fromUtf8(m_data.constData() + c.offset, c.len);
        default:
            return QString();
    }
}

QString Recordset::text(int row, const QString& col) const { return text(row, requireColumn(col)); }

qint64 Recordset::toInt(int row, int col) const {
    const Cell& c = cell(row, col);
    switch (c.type) {
        case Int:
            return c.i;
        case Real:
            return qint64(c.d);
        case Text:
            return QByteArray(m_data.constData() + c.offset, c.len).trimmed().toLongLong();
        default:
            return 0;
    }
}

qint64 Recordset::toInt(int row, const QString& col) const { return toInt(row, requireColumn(col)); }

double Recordset::toDouble(int row, int col) const {
    const Cell& c = cell(row, col);
    switch (c.type) {
        case Int:
            return double(c.i);
        case Real:
            return c.d;
        case Text:
            return QByteArray(m_data.constData() + c.offset, c.len).trimmed().toDouble();
        default:
            return 0;
    }
}

double Recordset::toDouble(int row, const QString& col) const { return toDouble(row, requireColumn(col)); }

void Recordset::close() { *this = Recordset(); }

void Recordset::fill(sqlite3_stmt* st) {
    const int n = sqlite3_column_count(st);
    m_columns.clear();
    for (int i = 0; i < n; ++i) m_columns << QString::fromUtf8(sqlite3_column_name(st, i));
    m_open = true;
    m_rows = 0;
    m_pos = 0;
}

// The rows of a statement, read in one pass.
void Recordset_fillRows(Connection* c, sqlite3_stmt* st, Recordset& rs, const QString& sql) {
    using Cell = Recordset::Cell;
    // the names after the first step: a statement re-prepared for a changed table has
    // its new columns only then
    int rc = sqlite3_step(st);
    rs.fill(st);
    const int n = int(rs.m_columns.size());
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        for (int i = 0; i < n; ++i) {
            Cell cell;
            cell.len = 0;
            switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER:
                    cell.type = Recordset::Int;
                    cell.i = sqlite3_column_int64(st, i);
                    break;
                case SQLITE_FLOAT:
                    cell.type = Recordset::Real;
                    cell.d = sqlite3_column_double(st, i);
                    break;
                case SQLITE_NULL:
                    cell.type = Recordset::Null;
                    cell.i = 0;
                    break;
                case SQLITE_BLOB: {
                    cell.type = Recordset::Blob;
                    const void* b = sqlite3_column_blob(st, i);
                    cell.len = unsigned(sqlite3_column_bytes(st, i));
                    cell.offset = quint64(rs.m_data.size());
                    rs.m_data.append(static_cast<const char*>(b), qsizetype(cell.len));
                    break;
                }
                default: {
                    cell.type = Recordset::Text;
                    const unsigned char* t = sqlite3_column_text(st, i);
                    cell.len = unsigned(sqlite3_column_bytes(st, i));
                    cell.offset = quint64(rs.m_data.size());
                    rs.m_data.append(reinterpret_cast<const char*>(t), qsizetype(cell.len));
                    break;
                }
            }
            rs.m_cells.push_back(cell);
        }
        ++rs.m_rows;
    }
    if (rc != SQLITE_DONE) {
        rs = Recordset();
        c->raise(rc, sql);
    }
}
