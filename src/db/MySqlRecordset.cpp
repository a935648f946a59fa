// The rows of a cMySQL answer: recordsets copied whole from the library's results.
#include "db/MySqlRecordset.h"

#include <mysql.h>

#include <climits>

#include "db/CMySQL.h"
#include "db/CMySQLBytes.h"

using cmysql::low32;

namespace {

const QString kRecordsetSource = QStringLiteral("MySqlRecordset");

}  // namespace

// --- MySqlRecordset

int MySqlRecordset::fieldIndex(const QString& name) const {
    // The first match wins when several names differ only in case.
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Turns the -1 of fieldIndex into an error, so callers can use the position without a check.
int MySqlRecordset::requireField(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw MySqlError(3265, kRecordsetSource,
                         QStringLiteral("Item cannot be found in the collection corresponding to the "
                                        "requested name or ordinal. (") +
                             name + QLatin1Char(')'));
    return i;
}

// The row is checked before the column: in an empty recordset every position raises 3021, even
// with a column that does not exist.
QString MySqlRecordset::value(int row, int col) const {
    if (row < 0 || row >= m_rows)
        throw MySqlError(3021, kRecordsetSource,
                         QStringLiteral("Either BOF or EOF is True, or the current "
                                        "record has been deleted."));
    if (col < 0 || col >= fieldCount())
        throw MySqlError(3265, kRecordsetSource,
                         QStringLiteral("Item cannot be found in the collection corresponding to the "
                                        "requested name or ordinal."));
    // Rows lie one after another: with 3 fields, row 2, column 1 is element 2 * 3 + 1 = 7.
    return m_values[size_t(row) * size_t(fieldCount()) + size_t(col)];
}

// The name is looked up first, so an unknown name raises 3265 even when the row is out of range
// too.
QString MySqlRecordset::value(int row, const QString& name) const { return value(row, requireField(name)); }

// At the end m_pos equals the row count, which the range check in value refuses with 3021.
QString MySqlRecordset::field(int col) const { return value(m_pos, col); }

QString MySqlRecordset::field(const QString& name) const { return value(m_pos, requireField(name)); }

// --- cMySQL: its results

void cMySQL::setResult(st_mysql_res* res) {
    // The object owns one library result at a time; the former one is freed here, so pointers into
    // it end with this call.
    if (m_result) mysql_free_result(m_result);
    m_result = res;
}

MySqlRecordsetPtr cMySQL::takeResult(st_mysql_res* res) {
    setResult(res);
    // The library result stays held after the copy, so num_rows, num_fields and eof go on
    // answering for it while the recordset lives on its own.
    return convert(res);
}

// Needs a non-null result whose rows are stored on the client, since it counts and seeks in them
// before reading.
MySqlRecordsetPtr cMySQL::convert(st_mysql_res* res) {
    auto rs = std::make_shared<MySqlRecordset>();
    const unsigned int cols = mysql_num_fields(res);
    MYSQL_FIELD* fields = mysql_fetch_fields(res);
    std::vector<bool> qualified(cols, false);
    std::vector<QString> tables(cols);
    for (unsigned int k = 0; k < cols; ++k) {
        const QString name = fromServer(fields[k].name, fields[k].name_length);
        tables[k] = fromServer(fields[k].table, fields[k].table_length);
        bool met = false;
        for (unsigned int j = 0; j < k; ++j) {
            // Looks for an earlier column still carrying this plain name. For id from table a and
            // id from table b, the first is renamed a.id when the second is met, and the second
            // becomes b.id.
            if (rs->m_names[int(j)] != name) continue;
            met = true;
            // The flag keeps a name from getting its table prefix twice.
            if (!qualified[j]) {
                rs->m_names[int(j)] = tables[j] + QLatin1Char('.') + rs->m_names[int(j)];
                qualified[j] = true;
            }
        }
        rs->m_names << (met ? tables[k] + QLatin1Char('.') + name : name);
        qualified[k] = met;
        // The declared length is unsigned and can pass the int range, as the 4294967295 of a
        // LONGTEXT does; it is cut to INT_MAX.
        rs->m_sizes.push_back(fields[k].length > INT_MAX ? INT_MAX : int(fields[k].length));
    }
    rs->m_values.reserve(size_t(mysql_num_rows(res)) * cols);
    // Back to the first row, so the copy is whole wherever the result's cursor stood.
    mysql_data_seek(res, 0);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        // The lengths belong to the row just fetched and must be asked for again after each fetch;
        // they let a value contain zero bytes.
        const unsigned long* lengths = mysql_fetch_lengths(res);
        for (unsigned int j = 0; j < cols; ++j)
            rs->m_values.push_back(fromServer(row[j], lengths ? lengths[j] : 0));
        ++rs->m_rows;
    }
    rs->m_pos = 0;
    return rs;
}

// Without a held result the counts are 0 and eof is false.
qint32 cMySQL::num_rows() { return m_result ? low32(mysql_num_rows(m_result)) : 0; }

int cMySQL::num_fields() { return m_result ? int(mysql_num_fields(m_result)) : 0; }

bool cMySQL::eof() { return m_result && mysql_eof(m_result); }
