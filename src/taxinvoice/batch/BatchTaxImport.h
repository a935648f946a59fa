#pragma once
// The batch issue of directly entered tax invoices from the data rows of a spreadsheet: one
// invoice (head and one line) per row. A check pass reads and checks the rows; the writing pass
// writes each row as one transaction (its code and numbers drawn inside it, every value bound),
// so a row is written whole or not at all, and earlier rows stay written when a later one fails.
// GUI-free: the window takes the log lines, progress and imported rows through the callbacks.
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QString>
#include <array>
#include <functional>

#include "grid/Workbook.h"

class Connection;

namespace batchtax {

// The thirteen fields a sheet column can be mapped to.
enum Field {
    IssueDate,
    Remark,
    ClaimReceipt,
    Card,
    DealDate,
    ProductCode,
    Barcode,
    ItemName,
    Unit,
    Quantity,
    Supply,
    Customer,
    Vat,
    FieldCount
};
// The captions of the fields in the window ("발행일자:" ...).
QString fieldCaption(int field);
// The word of a field in the messages ("발행일자" ...).
QString fieldWord(int field);
// The field map from a header row: a field takes the first header that equals its caption
// without the colon, blanks removed on both sides; -1 where none does.
std::array<int, FieldCount> autoMap(const QStringList& headers);

enum class CustomerKey { RegistrationNo = 0, ShortName = 1, Code = 2 };
enum class ProductKey { Code = 0, Barcode = 1, Name = 2 };

struct Settings {
    int side = 1;  // 1 sales, 0 purchases
    int office = 1;
    QString userCode = QStringLiteral("00");
    std::array<int, FieldCount> columns;  // sheet column from 0 per field, -1 unmapped
    bool customerFromSheet = false;
    CustomerKey customerKey = CustomerKey::RegistrationNo;
    ProductKey productKey = ProductKey::Code;
    QString customerCode;  // the customer of every row when it does not come from the sheet
    int itemNameLimit = 40;
    int startRow = 1;  // data rows, from 1
    int endRow = 0;    // 0: the last data row
    Settings() { columns.fill(-1); }
};

// The message of the first required field that is not mapped, with that field (-1 for the
// customer box when customers do not come from the sheet); empty when the import may start.
struct MissingField {
    QString message;
    int field = -2;
    explicit operator bool() const { return !message.isEmpty(); }
};
MissingField firstMissingField(const Settings& s);

class Import {
public:
    // data: the sheet's data rows (the header row left out); row 1 is data.cells[0].
    Import(Connection& db, const workbook::SheetCells& data, Settings settings);

    std::function<void(const QString& line)> log;
    std::function<void(int done, int total)> progress;
    std::function<void(int row)> rowImported;         // data row from 1, after its commit
    std::function<void(const QString& line)> jobLog;  // one line per written invoice
    std::function<bool()> stopRequested;              // asked before each row

    // The check pass (write false) or the writing pass. False at the first row that stops it.
    bool run(bool write);
    int imported() const { return m_imported; }
    bool stopped() const { return m_stopped; }

private:
    struct Row;
    bool readRow(int row, Row& out);
    bool writeRow(int row, const Row& r);
    QString cell(int row, int field) const;
    // False, logged, when a field the row is read from is a formula without its computed value.
    bool computed(int row) const;
    QString cutToLength(const QString& text, int limit, const QString& word, int row);
    void say(const QString& line) const;

    Connection& m_db;
    const workbook::SheetCells& m_data;
    Settings m_s;
    QHash<QString, QString> m_itemByKey;
    int m_imported = 0;
    bool m_stopped = false;
};

// The folder of the job logs under the program's data folder ("DBS/엑셀가져오기_로그"), and the
// name of one job's log: side, "_", "yyMMdd_hhmmss_", the workbook's base name, ".log".
QString jobLogFolder();
QString jobLogName(int side, const QDateTime& start, const QString& workbookPath);

// The job log of one writing pass, UTF-8, opened for appending.
class JobLog {
public:
    ~JobLog() { close(); }
    // Closes an open one, makes the folder when missing and opens the file; false when it cannot.
    bool open(int side, const QDateTime& start, const QString& workbookPath);
    void write(const QString& line);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }

private:
    QFile m_file;
};

}  // namespace batchtax
