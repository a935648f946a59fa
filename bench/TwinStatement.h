#pragma once
// A statement of a raw SQLite twin: prepared once with plain sqlite3, its values bound again at
// every start, its rows stepped and read as the twins read them.
#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <string>

namespace twinsql {

class Statement {
public:
    Statement(sqlite3* db, const QByteArray& sql, QVariantList params = {}) : m_params(std::move(params)) {
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_st, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Back to before the first row, the values bound: whole numbers as integers, the rest as text.
    void start() {
        sqlite3_reset(m_st);
        m_row = false;
        for (int i = 0; i < m_params.size(); ++i) {
            const QVariant& v = m_params[i];
            if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
                sqlite3_bind_int64(m_st, i + 1, v.toLongLong());
            } else {
                const QByteArray t = v.toString().toUtf8();
                sqlite3_bind_text(m_st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
    }
    // The next row; row() answers the same until the next step.
    bool step() { return m_row = sqlite3_step(m_st) == SQLITE_ROW; }
    bool row() const { return m_row; }

    QString text(int col) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_st, col)),
                                 sqlite3_column_bytes(m_st, col));
    }
    std::string bytes(int col) const {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(m_st, col)),
                           size_t(sqlite3_column_bytes(m_st, col)));
    }
    double real(int col) const { return sqlite3_column_double(m_st, col); }
    int integer(int col) const { return sqlite3_column_int(m_st, col); }
    bool isNull(int col) const { return sqlite3_column_type(m_st, col) == SQLITE_NULL; }

private:
    sqlite3_stmt* m_st = nullptr;
    QVariantList m_params;
    bool m_row = false;
};

}  // namespace twinsql
