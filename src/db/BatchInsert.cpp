#include "db/BatchInsert.h"

#include <algorithm>

namespace {
// SQLite's default limit of bound values is 32766; a batch stays well below it.
constexpr int kMaxValues = 900;
constexpr int kMaxRows = 100;
}  // namespace

BatchInsert::BatchInsert(Connection& db, const QString& table, const QStringList& columns)
    : m_db(db),
      m_table(table),
      m_columns(columns),
      m_batch(std::max(1, std::min(kMaxRows, kMaxValues / int(std::max<qsizetype>(1, columns.size()))))) {
    m_kept.reserve(qsizetype(m_batch) * columns.size());
}

QString BatchInsert::sql(int rows) const {
    const QString group =
        QStringLiteral("(?") + QStringLiteral(", ?").repeated(m_columns.size() - 1) + QLatin1Char(')');
    QString out =
        QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, m_columns.join(QStringLiteral(", ")));
    for (int i = 0; i < rows; ++i) {
        if (i) out += QStringLiteral(", ");
        out += group;
    }
    return out;
}

void BatchInsert::write(PreparedStatement& st, int rows) {
    const int n = rows * int(m_columns.size());
    for (int i = 0; i < n; ++i) st.bind(i + 1, m_kept.at(i));
    st.exec();
    m_kept.clear();
    m_rows = 0;
}

void BatchInsert::add(const QVariantList& row) {
    if (row.size() != m_columns.size())
        throw DbError(DbError::Kind::Other, 25, QStringLiteral("column count does not match"), m_table);
    m_kept.append(row);
    if (++m_rows < m_batch) return;
    if (!m_full.isValid()) m_full = m_db.prepare(sql(m_batch));
    write(m_full, m_rows);
}

void BatchInsert::flush() {
    if (m_rows == 0) return;
    PreparedStatement tail = m_db.prepare(sql(m_rows));
    write(tail, m_rows);
}
