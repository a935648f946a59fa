#pragma once
// What the MySQL client answers: its error, and the rows of a result copied whole into a
// recordset that no connection backs (one text field a column).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <vector>

// A failing library call: the library's error number, "cMysql::" + operation, the message.
class MySqlError : public std::exception {
public:
    MySqlError(int number, QString source, QString description);
    int number() const { return m_number; }
    const QString& source() const { return m_source; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_source;
    QString m_description;
    QByteArray m_what;
};

// A result held in memory: fields by position and name (case-insensitive), text
// values, a record count and a cursor that stands on the first record (at its end when empty).
class MySqlRecordset {
public:
    int recordCount() const { return m_rows; }
    int fieldCount() const { return int(m_names.size()); }
    const QStringList& fieldNames() const { return m_names; }
    QString fieldName(int col) const { return m_names.at(col); }
    // The column length the server declared for the field.
    int definedSize(int col) const { return m_sizes.at(size_t(col)); }
    // Position of a field by name, -1 when there is none.
    int fieldIndex(const QString& name) const;

    QString value(int row, int col) const;
    QString value(int row, const QString& name) const;

    bool eof() const { return m_pos >= m_rows; }
    bool bof() const { return m_rows == 0 || m_pos < 0; }
    void moveFirst() { m_pos = 0; }
    void moveNext() {
        if (m_pos < m_rows) ++m_pos;
    }
    void moveLast() { m_pos = m_rows > 0 ? m_rows - 1 : 0; }
    int position() const { return m_pos; }
    // Values of the current record; reading at the end raises an error.
    QString field(int col) const;
    QString field(const QString& name) const;

private:
    friend class cMySQL;
    int requireField(const QString& name) const;
    QStringList m_names;
    std::vector<int> m_sizes;
    std::vector<QString> m_values;  // row-major
    int m_rows = 0;
    int m_pos = 0;
};
// No recordset is the null pointer.
using MySqlRecordsetPtr = std::shared_ptr<MySqlRecordset>;
