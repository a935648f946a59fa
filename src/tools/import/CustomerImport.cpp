/*
 * Reads customers from the rows of a sheet and, when asked to write, inserts them with their group
 * and balances. run() turns each row into a Row, logging what it finds on the way, and gives it to
 * writeRow, which calls writeCustomer back. With write false the same reading serves as a check
 * and stops short of the database inserts. The last group and the list of closed months are
 * remembered between rows, and each is dropped when a rollback or a new batch could make it stale.
 */
#include "tools/import/CustomerImport.h"

#include <QDate>

#include "common/CompanyName.h"
#include "common/KoreanText.h"
#include "common/Rounding.h"
#include "common/messages.h"
#include "db/Codes.h"
#include "services/MonthClosing.h"
#include "services/ServiceSql.h"
#include "tools/import/ImportFields.h"

namespace dataimport {

using namespace cust;

// Both sides are zeroed first, so one of them stays 0 in every case. Part 2 goes by the sign: 3000
// is put on the sale side, while zero or a negative amount goes to the buy side as it is.
void openingBalances(int part, double amount, double* buy, double* sale) {
    *buy = 0;
    *sale = 0;
    if (part == 0)
        *buy = amount;
    else if (part == 1 || (part == 2 && amount > 0))
        *sale = amount;
    else if (part == 2)
        *buy = amount;
}

struct CustomerImport::Row {
    QString name, alias, code2, ceo, regNo, tel, mobile, fax, addr1, addr2, zip, status, item, note, memo,
        group, email, code;
    int part = 1;
    double buy = 0, sale = 0;
};

CustomerImport::CustomerImport(Connection& db, const workbook::SheetCells& rows, CustomerSettings settings)
    : ImportPass(db, rows, settings), m_c(std::move(settings)) {}

// The remembered group may have been inserted by the work just undone, and its code would then
// point to no group. The reset pair, empty name and code 1, is what groupCode() gives for an empty
// name.
void CustomerImport::rowRolledBack() {
    m_lastGroupName.clear();
    m_lastGroupCode = 1;
}

void CustomerImport::run(bool write) {
    NoticeBatch notices(m_db);
    // One object can run first as a check and then for writing, so the counters and flags start
    // afresh each time.
    m_done = 0;
    m_written = 0;
    m_aborted = false;
    m_gapHinted = false;
    // the administrator's work, whichever window asks
    if (write && refusedToNonAdministrator()) return;
    rowRolledBack();
    if (write &&
        m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE ocode = ? OR custshare = 1"),
                    {m_s.office})
                .toLongLong() > 0 &&
        msgAsk(QStringLiteral(
            "이미 거래처가 입력되어 있습니다.\r\n\r\n동일한 거래처가 중복생성 될 수 있습니다.\r\n\r\n"
            "그래도, 가져오기 하시겠습니까?")) != MsgYes)
        return;
    const std::optional<LongWork> settings = longWork(write);
    if (progress) progress(0, m_s.progressTotal);
    for (int r = m_s.startRow; r <= m_s.endRow && !m_aborted; ++r) {
        Row x;
        logUnreadCells(r);
        // A row skipped here still counts as a step, or the progress bar would fall short of its
        // total.
        if (keyUncomputed(r, {Name, Code})) {
            step();
            continue;
        }
        // A maxBytes of 0 means no limit, as for the memo; otherwise the text is cut and the label
        // names the field in the process.
        auto take = [&](int field, int maxBytes, const char* label) {
            QString t = textField(r, field, fieldWord(DataType::Customers, field));
            if (maxBytes > 0) cutFieldLength(t, maxBytes, QString::fromUtf8(label), r);
            return t;
        };
        x.name = take(Name, 40, "상호");
        // The short name is derived only when no column is mapped to it; a mapped but empty cell
        // stays empty. It needs x.name, already cut, so the name is read first.
        x.alias = mapped(Alias) ? take(Alias, 40, "약칭명") : stripCompanyMarks(x.name);
        x.code2 = take(Code2, 20, "관리코드");
        x.ceo = take(Ceo, 20, "대표자");
        x.regNo = take(RegNo, 15, "사업자번호");
        x.tel = take(Tel, 20, "전화");
        x.mobile = take(Mobile, 20, "전화");
        x.fax = take(Fax, 20, "전화");
        x.addr1 = take(Address, 60, "주소1");
        x.addr2 = take(Address2, 40, "주소2");
        x.zip = take(Zip, 7, "우편번호");
        x.status = take(Status, 40, "업태");
        x.item = take(Item, 40, "종목");
        x.note = take(Note, 50, "비고");
        x.memo = take(Memo, 0, "");
        x.group = take(Group, 20, "그룹");
        if (mapped(Part)) {
            // Half values round to the even number and anything above 2 becomes 2: 1.5 gives 2,
            // and so does 7. If the cell gave no number, the default 1 stays.
            const double part = number(r, Part, fieldWord(DataType::Customers, Part));
            if (numberRead(r, Part)) x.part = int(std::min(roundHalfEven(part), 2.0));
        }
        x.email = take(Email, 40, "이메일");
        if (mapped(OpeningBalance))
            openingBalances(x.part, number(r, OpeningBalance, fieldWord(DataType::Customers, OpeningBalance)),
                            &x.buy, &x.sale);
        x.code = text(r, Code);
        // Unlike the other fields a long code is not cut, since the shortened one could belong to
        // another customer. The break ends the loop without setting m_aborted, so rows written
        // earlier are still committed below.
        if (lenB(x.code) > 6) {
            addLog(
                QStringLiteral("%1행의 코드 길이가 너무 길어 가져오기 작업이 중단됩니다.(최대 6자)").arg(r));
            break;
        }
        if (write && !unstorableRow(r))
            writeRow(r, [this, x] {
                Row y = x;  // the code it makes is made again if the row is written again
                return writeCustomer(y);
            });
        step();
    }
    if (!write) return;
    if (!m_aborted) commitBatch();
    addLog(QStringLiteral("%1건의 자료를 가져오기 하였습니다.").arg(m_written));
}

// Remembers only the last name, so sorted rows cost least: A, A, B needs two lookups, A, B, A
// three. An empty name gives code 1 without a query, and a lookup that yields 0 counts as not
// found and inserts the group.
qint64 CustomerImport::groupCode(const QString& name) {
    if (name == m_lastGroupName) return m_lastGroupCode;
    qint64 code = 1;
    if (!name.isEmpty()) {
        code = m_db.scalar(QStringLiteral("SELECT code FROM custgroup WHERE name = ?"), {name}).toLongLong();
        if (code == 0) {
            m_db.exec(QStringLiteral("INSERT INTO custgroup (name) VALUES (?)"), {name});
            code = m_db.lastInsertId();
        }
    }
    m_lastGroupName = name;
    m_lastGroupCode = code;
    return code;
}

ImportPass::RowResult CustomerImport::writeCustomer(Row& r) {
    const qint64 group = groupCode(r.group);
    // The new code is stored in r, because the customer row and its cust_base rows below must
    // carry the same one.
    if (r.code.isEmpty())
        r.code = getNextNumericCode(m_db, QStringLiteral("customer"), QStringLiteral("code"), 6);
    // The comparison ignores the case of ASCII letters, so ab1 is a duplicate of AB1.
    if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code = ? COLLATE NOCASE"), {r.code})
            .toLongLong() > 0) {
        addLog(QStringLiteral("존재하는 거래처코드 입니다. 코드:") + r.code);
        return RowResult::Skipped;
    }
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // The values are bound by position and must follow the column list; r.note goes into bigo and
    // r.memo into note. Opening and current balances start with the same amounts. If no row was
    // inserted, the method returns before any cust_base row is made.
    if (m_db.exec(
            QStringLiteral("INSERT INTO customer (code, ocode, compname, compalias, code2, ceoname, compsn,"
                           " telno1, fax, hpno, charge, taxmode, zipcode, addr1, addr2, status, item,"
                           " regdate, lastmodify, opendate, closedate, part, cust_base_buy, cust_base_sale,"
                           " curn_baln_buy, curn_baln_sale, multypriceno, sale_dc, salestop, limitbaln,"
                           " loginid, loginpwd, bigo, gcode, note, email) VALUES (?, ?, ?, ?, ?, ?, ?,"
                           " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', ?, ?, ?, ?, ?, 0, 0, 0, 0, '', '',"
                           " ?, ?, ?, ?)"),
            {r.code,  m_s.office, r.name,   r.alias,        r.code2,         r.ceo,  r.regNo,
             r.tel,   r.fax,      r.mobile, m_c.chargeCode, m_c.vatType,     r.zip,  r.addr1,
             r.addr2, r.status,   r.item,   today,          svc::nowStamp(), r.part, r.buy,
             r.sale,  r.buy,      r.sale,   r.note,         group,           r.memo, r.email}) == 0)
        return RowResult::Refused;
    // the opening month and every month already closed
    if (m_monthsBatch != batchNumber()) {
        // Read once per batch, as a month may be closed between two batches. The opening month
        // 000000 is left out here because it is inserted separately below.
        m_months.clear();
        Recordset months = m_db.query(
            QStringLiteral("SELECT DISTINCT yyyymm FROM cust_base WHERE yyyymm <> '000000' ORDER BY yyyymm"));
        for (int i = 0; i < months.rowCount(); ++i) m_months << months.text(i, 0);
        m_monthsBatch = batchNumber();
    }
    const QString insert =
        QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES (?, ?, ?, ?)");
    m_db.exec(insert, {QStringLiteral("000000"), r.code, r.buy, r.sale});
    // The opening balance is carried into each closed month: with 202401 and 202402 closed, the
    // customer gets three cust_base rows.
    for (const QString& month : m_months) m_db.exec(insert, {month, r.code, r.buy, r.sale});
    return RowResult::Written;
}

}  // namespace dataimport
