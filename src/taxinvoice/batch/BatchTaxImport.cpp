/*
 * Imports directly entered invoices from a sheet, one invoice with a single line per sheet row.
 * The settings map fields to columns; firstMissingField tells whether the mapping suffices, and
 * run() then takes the rows in order through readRow and, when writing, writeRow. Each row has its
 * own transaction, and the first bad row ends the run while the rows before it stay imported. A
 * run without writing only reads the rows, so problems found while writing, such as an unknown
 * customer, do not show up in it. The callbacks for log, progress and stopping may be left unset.
 */
#include "taxinvoice/batch/BatchTaxImport.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "common/AppState.h"
#include "common/CharacterNames.h"
#include "common/Dates.h"
#include "common/KoreanText.h"
#include "common/RecordNotices.h"
#include "common/Val.h"
#include "db/Connection.h"
#include "taxinvoice/TaxNumbering.h"

namespace batchtax {

namespace {

// Indexed by field number, so the order must follow the field enum. The closing colon belongs to
// the caption and is cut off by fieldWord.
const char* const kCaptions[FieldCount] = {
    "발행일자:", "비고:", "청구/영수:", "일반/카드:", "거래일자:", "상품코드:", "바코드:",
    "품목명:",   "단위:", "수량:",      "공급가액:",  "거래처:",   "부가세:"};

// Lets a header such as "품 목 명" match the field word "품목명".
QString noBlanks(QString t) { return t.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')); }

// Amounts beyond this are no amounts of an invoice line.
constexpr double kMaxAmount = 1e15;

}  // namespace

QString fieldCaption(int field) {
    return field >= 0 && field < FieldCount ? QString::fromUtf8(kCaptions[field]) : QString();
}

QString fieldWord(int field) { return fieldCaption(field).chopped(1); }

// A field without a matching header stays at -1, which means unmapped everywhere here. If two
// headers match, the leftmost column is taken.
std::array<int, FieldCount> autoMap(const QStringList& headers) {
    std::array<int, FieldCount> out;
    out.fill(-1);
    for (int f = 0; f < FieldCount; ++f) {
        const QString want = noBlanks(fieldWord(f));
        for (int c = 0; c < headers.size(); ++c)
            if (noBlanks(headers[c]) == want) {
                out[size_t(f)] = c;
                break;
            }
    }
    return out;
}

// Reports one problem at a time, in a fixed order; a default result means the mapping is complete.
// Field -1 goes with the fixed customer, which has no column to point to.
MissingField firstMissingField(const Settings& s) {
    const QString tail = QStringLiteral("는 필수입니다. 필드를 지정하세요.");
    auto unmapped = [&](int f) { return s.columns[size_t(f)] < 0; };
    if (!s.customerFromSheet && s.customerCode.isEmpty()) return {QStringLiteral("거래처") + tail, -1};
    if (s.customerFromSheet && unmapped(Customer)) return {fieldWord(Customer) + tail, Customer};
    if (unmapped(IssueDate)) return {fieldWord(IssueDate) + tail, IssueDate};
    const QString check = QStringLiteral("\r\n또는 [상품 인식방법]을 확인하세요.");
    // Only the column of the chosen product key is required; the other two product columns may
    // stay unmapped.
    if (s.productKey == ProductKey::Code && unmapped(ProductCode))
        return {fieldWord(ProductCode) + tail + check, ProductCode};
    if (s.productKey == ProductKey::Barcode && unmapped(Barcode))
        return {fieldWord(Barcode) + tail + check, Barcode};
    if (s.productKey == ProductKey::Name && unmapped(ItemName)) return {fieldWord(ItemName) + tail, ItemName};
    for (int f : {Quantity, Supply, Vat})
        if (unmapped(f)) return {fieldWord(f) + tail, f};
    return {};
}

// The defaults apply to unmapped columns: receipt 0 is a claim and card 0 an ordinary invoice.
struct Import::Row {
    QString issueDate, remark, dealDate, item, unit, customer;
    int receipt = 0, card = 0;
    double quantity = 0, supply = 0, vat = 0;
};

Import::Import(Connection& db, const workbook::SheetCells& data, Settings settings)
    : m_db(db), m_data(data), m_s(std::move(settings)) {}

void Import::say(const QString& line) const {
    if (log) log(line);
}

// Rows are counted from 1 as in the sheet, but the data from 0, so row 5 is read at index 4. An
// unmapped field gives an empty text.
QString Import::cell(int row, int field) const {
    const int col = m_s.columns[size_t(field)];
    // the text the sheet shows: a code 00123 under a "00000" format stays 00123
    return col < 0 ? QString() : m_data.shownText(row - 1, col).trimmed();
}

// Refuses a row when a cell it needs holds a formula without a stored result, which would
// otherwise be read as if it were blank. Columns the import does not use are passed over, so a
// formula there does not block the row.
bool Import::computed(int row) const {
    const int product = m_s.productKey == ProductKey::Code      ? ProductCode
                        : m_s.productKey == ProductKey::Barcode ? Barcode
                                                                : ItemName;
    for (int f = 0; f < FieldCount; ++f) {
        const int col = m_s.columns[size_t(f)];
        if (col < 0 || (f == Customer && !m_s.customerFromSheet)) continue;
        const bool productField = f == ProductCode || f == Barcode || f == ItemName;
        // With the barcode as key, for example, the code and name columns are not checked.
        if (productField && f != product) continue;
        const workbook::Uncomputed* u = m_data.uncomputedAt(row - 1, col);
        if (!u) continue;
        // a free text may be the empty text a formula gives; a date, key or number may not
        const bool freeText = f == Remark || f == ClaimReceipt || f == Card || f == Unit;
        if (freeText && *u == workbook::Uncomputed::EmptyText) continue;
        say(QStringLiteral("Row:%1 %2 수식의 계산된 값이 저장되어 있지 않습니다.(%3) 엑셀 등에서 파일을 열어"
                           " 저장한 후 다시 가져오세요.")
                .arg(row)
                .arg(fieldWord(f), workbook::cellName(row, col)));
        return false;
    }
    return true;
}

// An overlong text is logged and shortened, not refused. Length and cut both use the byte-based
// helpers, so the limit means the same in both.
QString Import::cutToLength(const QString& text, int limit, const QString& word, int row) {
    if (lenB(text) <= limit) return text;
    say(QStringLiteral("Row:%1 %2 길이가 너무 깁니다.(최대 %3자) 길이만큼 자동으로 짤립니다. -> %4")
            .arg(row)
            .arg(word)
            .arg(limit)
            .arg(text));
    return leftB(text, limit, true).trimmed();
}

// Starts from an empty row, so nothing carries over from the row before. Each false return has
// logged its reason.
bool Import::readRow(int row, Row& r) {
    r = Row();
    if (!computed(row)) return false;
    // Dates are normalised to "yyyy-MM-dd" because the invoice code slices them by position and
    // the numbering matches them by prefix.
    auto date = [&](int field, QString* out) {
        const QString t = cell(row, field);
        const auto d = parseDateText(t, DateForms::Any);
        if (!d) {
            say(QStringLiteral("Row:%1 일자형식이 잘못되었습니다.(%2)").arg(row).arg(t));
            return false;
        }
        *out = d->toString(QStringLiteral("yyyy-MM-dd"));
        return true;
    };
    if (!date(IssueDate, &r.issueDate)) return false;
    if (m_s.columns[Remark] >= 0) r.remark = cutToLength(cell(row, Remark), 100, fieldWord(Remark), row);
    // In a mapped column only the exact word "청구" makes a claim, so a blank cell counts as a
    // receipt, whereas an unmapped column leaves the claim default.
    if (m_s.columns[ClaimReceipt] >= 0) r.receipt = cell(row, ClaimReceipt) == QStringLiteral("청구") ? 0 : 1;
    if (m_s.columns[Card] >= 0) r.card = cell(row, Card) == QStringLiteral("카드") ? 1 : 0;
    // An unmapped deal date takes the issue date.
    if (m_s.columns[DealDate] < 0)
        r.dealDate = r.issueDate;
    else if (!date(DealDate, &r.dealDate))
        return false;
    // With a code or barcode as key the name comes from the map that run() fills at the start of
    // the pass, and the sheet's name column is ignored.
    if (m_s.productKey == ProductKey::Name)
        r.item = cell(row, ItemName);
    else
        r.item = m_itemByKey.value(cell(row, m_s.productKey == ProductKey::Code ? ProductCode : Barcode));
    // The column holds 50 bytes whatever the option says.
    r.item = cutToLength(r.item, std::min(m_s.itemNameLimit, 50), fieldWord(ItemName), row);
    if (m_s.columns[Unit] >= 0) r.unit = cutToLength(cell(row, Unit), 10, fieldWord(Unit), row);
    for (auto [field, out] : {std::pair{Quantity, &r.quantity}, {Supply, &r.supply}, {Vat, &r.vat}}) {
        if (m_s.columns[size_t(field)] < 0) continue;
        const int col = m_s.columns[size_t(field)];
        // Taken from text() and not from the shown text that cell() returns, so that the display
        // format does not decide the amount.
        const QString t = m_data.text(row - 1, col).trimmed();
        const workbook::UnreadCell* unread = m_data.unreadAt(row - 1, col);
        double v = 0;
        // A cell marked as unread is refused with its own reason before its text is parsed.
        if (unread || !cellNumber(t, v)) {
            say(QStringLiteral("Row:%1 %2 값이 숫자가 아닙니다.(%3)")
                    .arg(row)
                    .arg(fieldWord(field), unread ? unread->why : visibleText(t)));
            return false;
        }
        // The limit applies to the absolute value, so negative amounts such as -5000 pass.
        if (std::fabs(v) > kMaxAmount) {
            say(QStringLiteral("Row:%1 %2 값이 너무 큽니다.(%3)").arg(row).arg(fieldWord(field)).arg(t));
            return false;
        }
        *out = v;
    }
    return true;
}

// Every failing return leaves before the commit, so neither a head without its line nor a lone
// line is stored.
bool Import::writeRow(int row, const Row& r) {
    try {
        Transaction t(m_db);
        QString customer = m_s.customerCode;
        if (m_s.customerFromSheet) {
            // Picked by the number of customerKey, so the order must follow that enum. The column
            // name comes from this fixed list; the cell text is bound.
            static const char* const keyColumn[] = {"compsn", "compalias", "code"};
            // The customer must be of the import's side or of part 2, and belong to the office or
            // be shared. If several match, the lowest rowid is taken.
            customer =
                m_db.scalar(QStringLiteral("SELECT code FROM customer WHERE %1 = ? AND (part = ? OR part = 2)"
                                           " AND (ocode = ? OR custshare = 1) ORDER BY rowid LIMIT 1")
                                .arg(QLatin1String(keyColumn[int(m_s.customerKey)])),
                            {cell(row, Customer), m_s.side, m_s.office})
                    .toString();
            if (customer.isEmpty()) {
                say(QStringLiteral("Row:%1 해당 거래처가 등록되어 있지 않습니다.(약칭명 비교)").arg(row));
                return false;
            }
        }
        const QString code = newTaxInvoiceCode(m_db, r.issueDate, m_s.userCode);
        if (code.isEmpty()) {
            say(QStringLiteral("Row:%1 전표저장중 오류발생").arg(row));
            return false;
        }
        // The numbers of the issue day, not of the year.
        const TaxNumbers n = nextTaxNumbersOf(m_db, m_s.office, r.issueDate, m_s.side);
        // The values follow the column list of the insert below. The 1 after the side is immd,
        // entered directly, and the tax type is 1 as soon as the VAT is not zero.
        const QVariantList head{
            code,     n.serial,    n.book, n.issue,  m_s.office, m_s.side, 1,      r.vat != 0 ? 1 : 0,
            customer, r.issueDate, 0,      r.remark, r.receipt,  0,        r.card, QString()};
        // The price is stored as 0 because the sheet fields include none.
        const QVariantList line{code, 1, r.dealDate, r.item, r.unit, r.quantity, 0.0, r.supply, r.vat};
        const int heads = m_db.exec(
            QStringLiteral(
                "INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd, taxtype, ccode,"
                " issuedate, blank, bigo, recved, etax, iscard, etaxpubcode)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            head);
        // The line is tried only after exactly one head was inserted; otherwise the count is 0 and
        // the shared failure exit below is taken.
        const int lines = heads == 1
                              ? m_db.exec(QStringLiteral("INSERT INTO taxlist_d (code, seq, dealdate, pname,"
                                                         " unit, qnt, price, amount, tax)"
                                                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                          line)
                              : 0;
        if (lines != 1) {
            say(QStringLiteral("Row:%1 전표저장중 오류발생").arg(row));
            return false;
        }
        t.saved(RecordKind::TaxInvoice, code, ChangeMode::Added);
        t.commit();
        // Written after the commit, so the job log names only invoices that were stored.
        if (jobLog) {
            auto join = [](const QVariantList& v) {
                QStringList parts;
                for (const QVariant& x : v) parts << x.toString();
                return parts.join(QLatin1Char(','));
            };
            jobLog(QStringLiteral("taxlist_m(%1);taxlist_d(%2)").arg(join(head), join(line)));
        }
        return true;
    } catch (const DbError& e) {
        say(QStringLiteral("Row:%1 전표저장중 오류발생 (%2)").arg(row).arg(e.message()));
        return false;
    }
}

// Resets counter, stop flag and name map, so one object can serve a checking pass and then a
// writing pass. False means a bad row or a stop, and m_stopped tells which.
bool Import::run(bool write) {
    NoticeBatch notices(m_db);
    m_imported = 0;
    m_stopped = false;
    m_itemByKey.clear();
    if (m_s.productKey != ProductKey::Name) {
        // Read once per pass; the first product of a code or barcode wins.
        const bool byCode = m_s.productKey == ProductKey::Code;
        const Recordset rs =
            m_db.query(QStringLiteral("SELECT code, bcode, name, norm FROM product_m ORDER BY rowid"));
        for (int i = 0; i < rs.rowCount(); ++i) {
            const QString key = rs.text(i, byCode ? 0 : 1).trimmed();
            // Blank keys are left out, so products without a barcode do not compete for one entry.
            if (key.isEmpty() || m_itemByKey.contains(key)) continue;
            const QString norm = rs.text(i, 3).trimmed();
            // Name "Bolt" with norm "M8" becomes "Bolt(M8)"; without a norm the name stands alone.
            m_itemByKey.insert(key,
                               rs.text(i, 2).trimmed() +
                                   (norm.isEmpty() ? QString() : QLatin1Char('(') + norm + QLatin1Char(')')));
        }
    }
    // Progress is measured against all used rows, not the chosen range: rows 5 to 10 of a 100-row
    // sheet end at 6 of 100.
    const int total = m_data.usedRows();
    // An end row of 0 or less means up to the last used row.
    const int end = m_s.endRow > 0 ? m_s.endRow : total;
    int done = 0;
    if (progress) progress(0, total);
    for (int row = std::max(1, m_s.startRow); row <= end; ++row) {
        // Asked only between rows, so a stop does not interrupt an invoice that is being written.
        if (stopRequested && stopRequested()) {
            m_stopped = true;
            say(QStringLiteral("작업중단!"));
            return false;
        }
        Row r;
        if (!readRow(row, r)) return false;
        if (write) {
            if (!writeRow(row, r)) return false;
            ++m_imported;
            if (rowImported) rowImported(row);
        }
        if (progress) progress(++done, total);
    }
    if (write) say(QStringLiteral("%1건의 자료를 가져오기 하였습니다.").arg(m_imported));
    return true;
}

QString jobLogFolder() {
    return QDir(appState().programFolder).filePath(QStringLiteral("DBS/엑셀가져오기_로그"));
}

// Side 1 started on 2024-03-15 at 09:05:07 with orders.xlsx gives "1_240315_090507_orders.log".
QString jobLogName(int side, const QDateTime& start, const QString& workbookPath) {
    return QStringLiteral("%1_%2%3.log")
        .arg(side)
        .arg(start.toString(QStringLiteral("yyMMdd_hhmmss_")))
        .arg(QFileInfo(workbookPath).completeBaseName());
}

// Closes an earlier log first and creates missing folders. An existing file of the same name is
// extended, not overwritten. False means that the folder or the file could not be opened.
bool JobLog::open(int side, const QDateTime& start, const QString& workbookPath) {
    close();
    const QString folder = jobLogFolder();
    if (!QDir().mkpath(folder)) return false;
    m_file.setFileName(QDir(folder).filePath(jobLogName(side, start, workbookPath)));
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

// Does nothing when no log is open, so the import can go on without one. Flushing after each line
// keeps finished entries out of the buffer if the program ends abruptly.
void JobLog::write(const QString& line) {
    if (!m_file.isOpen()) return;
    m_file.write((line + QLatin1Char('\n')).toUtf8());
    m_file.flush();
}

void JobLog::close() {
    if (m_file.isOpen()) m_file.close();
}

}  // namespace batchtax
