#include "db/RowStream.h"

#include <sqlite3.h>

#include "db/Connection.h"

namespace {

void bind(Connection& db, sqlite3_stmt* st, int i, const QVariant& v, const QString& sql) {
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, i);
    } else {
        switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(st, i, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(st, i, v.toDouble());
                break;
            default: {
                const QByteArray u = v.toString().toUtf8();
                rc = sqlite3_bind_text64(st, i, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
                break;
            }
        }
    }
    if (rc != SQLITE_OK) db.raise(rc, sql);
}

}  // namespace

bool RowView::isNull(int col) const { return sqlite3_column_type(m_st, col) == SQLITE_NULL; }
bool RowView::isText(int col) const {
    const int t = sqlite3_column_type(m_st, col);
    return t == SQLITE_TEXT || t == SQLITE_BLOB;
}
qint64 RowView::toInt(int col) const { return sqlite3_column_int64(m_st, col); }
double RowView::toDouble(int col) const { return sqlite3_column_double(m_st, col); }

QByteArrayView RowView::utf8(int col) const {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_st, col));
    return t ? QByteArrayView(t, sqlite3_column_bytes(m_st, col)) : QByteArrayView();
}

QString RowView::text(int col) const { return QString::fromUtf8(utf8(col)); }

RowView::Cell RowView::cell(int col) const {
    // one locked call for the value; reading it is not locked again
    sqlite3_value* v = sqlite3_column_value(m_st, col);
    Cell c;
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            c.kind = Cell::Number;
            c.number = sqlite3_value_double(v);
            break;
        default: {
            c.kind = Cell::Text;
            const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
            c.utf8 = t ? QByteArrayView(t, sqlite3_value_bytes(v)) : QByteArrayView("", 0);
            break;
        }
    }
    return c;
}

void forEachRow(Connection& db, const QString& sql, const QVariantList& params,
                const std::function<void(const RowView&)>& fn) {
    // prepared once a text and kept in the connection's cache
    const StatementLease lease(db, sql);
    sqlite3_stmt* st = lease.get();
    for (int i = 0; i < params.size(); ++i) bind(db, st, i + 1, params.at(i), sql);
    const RowView row(st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) fn(row);
    if (rc != SQLITE_DONE) db.raise(rc, sql);
}
