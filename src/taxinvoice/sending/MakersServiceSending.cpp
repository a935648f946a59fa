/*
 * Sends tax invoices by writing each as one row of the remote table bill_publish.
 * ETax_ST2_Validate loads the supplier and checks the ticked rows; ETax_ST1_Main then checks the
 * line limit, asks the user, has the supplier signed in and calls ETax_ST3_Send once per invoice.
 * These three wrap plain methods that may throw, report a DbError and return false. For each
 * invoice the remote row comes first, then the local mark, then the remaining points; the first
 * failure ends the run while earlier invoices stay sent.
 */
#include "taxinvoice/sending/MakersServiceSending.h"

#include "common/KoreanText.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "etax/ETaxDB.h"

namespace {
QString mailWord() { return QStringLiteral("메일발행"); }

void trapped(const DbError& e, const char* procedure) {
    showTrappedError(e, QLatin1String(procedure), QStringLiteral("Form FrmPrn_tax"));
}

QString issuePart(const QString& date, int from, int n) {
    // A date shorter than YYYY-MM-DD gives an empty year, month and day instead of parts cut at
    // the wrong places.
    return date.size() >= 10 ? date.mid(from, n) : QString();
}
}  // namespace

// Builds the row as name and value pairs, in the order billPublishInsert writes the columns. Book,
// issue and serial are emptied, not left out, when their print setting is off, so the column list
// is the same for every invoice.
BillPublishFields billPublishFields(const ETaxParty& supplier, const ETaxParty& customer,
                                    const TaxIssueRow& first, const std::vector<ETaxLine>& lines,
                                    bool receipt, const ETaxRunSettings& s) {
    double supply = 0, tax = 0;
    for (const ETaxLine& l : lines) {
        supply += l.supply;
        tax += l.tax;
    }
    // blankNum below is 11 less the length of this text: "150000" gives 5. A minus sign counts as
    // a character too.
    const QString supplyText = plainNumber(supply);
    const QString date = first.issueDate;
    BillPublishFields f{
        {QStringLiteral("from_companynum"), supplier.compsn},
        {QStringLiteral("volume"), s.printBookNo ? first.book : QString()},
        {QStringLiteral("pageName"), s.printBookNo ? first.issue : QString()},
        {QStringLiteral("serialNum"), s.printSerial ? first.serial : QString()},
        {QStringLiteral("companyNum"), customer.compsn},
        {QStringLiteral("companyName"), customer.compname},
        {QStringLiteral("chiefName"), customer.ceoname},
        {QStringLiteral("companyAddr"), customer.address()},
        {QStringLiteral("opt_1"), customer.status},
        {QStringLiteral("opt_2"), customer.item},
        {QStringLiteral("year"), issuePart(date, 0, 4)},
        {QStringLiteral("month"), issuePart(date, 5, 2)},
        {QStringLiteral("day"), issuePart(date, 8, 2)},
        {QStringLiteral("blankNum"), QString::number(11 - supplyText.size())},
        {QStringLiteral("offerPrice"), supplyText},
        {QStringLiteral("billPrice"), plainNumber(tax)},
    };
    // Three groups are always written; an invoice with one line sends the names ending in _2 and
    // _3 with empty values. A fourth line would be in the totals but in no group, so callers must
    // pass three at most.
    for (size_t k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        QString month, day, item, standard, cnt, price, offer, bill;
        if (k < lines.size()) {
            const ETaxLine& l = lines[k];
            // YYYY-MM-DD gives month and day, YYYY-MM the month alone; a length of 7 or less
            // leaves the day empty.
            if (l.dealDate.size() == 10)
                month = l.dealDate.mid(5, 2);
            else if (l.dealDate.size() == 7)
                month = l.dealDate.right(2);
            if (l.dealDate.size() > 7) day = l.dealDate.right(2);
            item = l.item;
            if (lenB(l.item) > 20) {
                QString inner;
                // A name over 20 is split, and its parenthesised part moves to standard_; a part
                // over 10 is left out, not cut. Shorter names keep their parentheses and leave
                // standard_ empty.
                item = splitParenthesized(l.item, QStringLiteral("("), QStringLiteral(")"), inner);
                standard = lenB(inner) > 10 ? QString() : inner;
            }
            cnt = plainNumber(l.qnt);
            price = plainNumber(l.price);
            offer = plainNumber(l.supply);
            bill = plainNumber(l.tax);
        }
        for (const auto& [name, value] : {std::pair{QStringLiteral("month_"), month},
                                          {QStringLiteral("day_"), day},
                                          {QStringLiteral("item_"), item},
                                          {QStringLiteral("standard_"), standard},
                                          {QStringLiteral("cnt_"), cnt},
                                          {QStringLiteral("unitPrice_"), price},
                                          {QStringLiteral("offerPrice_"), offer},
                                          {QStringLiteral("billPrice_"), bill}})
            f.emplace_back(name + n, value);
    }
    f.emplace_back(QStringLiteral("totalPrice"), plainNumber(supply + tax));
    f.emplace_back(QStringLiteral("irecved"), receipt ? QStringLiteral("1") : QStringLiteral("0"));
    f.emplace_back(QStringLiteral("receive_mail"), customer.email);
    return f;
}

// Names and values are filled in one pass, so the n-th name belongs to the n-th value. The
// statement goes out as finished text without bound values, so each value passes through
// ETaxDB::quoted except irecved, which billPublishFields sets to 1 or 0.
QString billPublishInsert(const BillPublishFields& f) {
    QStringList names, values;
    for (const auto& [name, value] : f) {
        names << name;
        values << (name == QLatin1String("irecved") ? value : ETaxDB::quoted(value));
    }
    return QStringLiteral("INSERT INTO bill_publish (") + names.join(QLatin1Char(',')) +
           QStringLiteral(") VALUES (") + values.join(QLatin1Char(',')) + QLatin1Char(')');
}

MakersServiceSending::MakersServiceSending(Connection& db, ETaxDB& remote, std::vector<TaxIssueRow>& rows,
                                           ETaxRunSettings settings, ETaxQuestions& q)
    : m_db(db), m_remote(remote), m_rows(rows), m_s(std::move(settings)), m_q(q) {}

bool MakersServiceSending::ETax_ST2_Validate() {
    try {
        return validate();
    } catch (const DbError& e) {
        trapped(e, "ETax_ST2_Validate");
        return false;
    }
}

bool MakersServiceSending::validate() {
    m_passedCustomers.clear();
    m_supplier = readOffice(m_db, m_s.office);
    if (!supplierRegNoValid(m_supplier, m_q)) return false;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const TaxIssueRow& r = m_rows[i];
        if (!r.ticked || !r.selectable()) continue;
        const QString row = QString::number(i + 1);
        QString inner;
        // Measured without the parenthesised part, which billPublishFields moves to its own field:
        // a name of 18 followed by "(0.5mm)" is 25 in all and passes.
        if (lenB(r.item) > 20 &&
            lenB(splitParenthesized(r.item, QStringLiteral("("), QStringLiteral(")"), inner)) > 20) {
            m_q.info(row + QStringLiteral("번째줄의 상품명이 너무 길니다. 최대 한글10자까지 가능합니다."),
                     failedSendingTitle());
            return false;
        }
        // Measured on the text, so a point or minus sign counts: 999999 and 1234.5 pass, 1234.56
        // has 7 characters and is refused. An empty quantity passes.
        if (plainNumber(r.qnt).size() > 6) {
            m_q.info(row + QStringLiteral("번째줄의 수량이 너무 큽니다. 최대 6자리(999,999)까지 가능합니다."),
                     failedSendingTitle());
            return false;
        }
        if (!ETax_ST2_Validate_Cust(r.custCode, r.custName)) return false;
        if (r.vat == 0) {
            m_q.info(text2({QStringLiteral("면세 계산서는 전자세금계산서를 발행할 수 없습니다."),
                            QStringLiteral("해당건:") + row + QStringLiteral("번째 줄")}),
                     failedSendingTitle());
            return false;
        }
    }
    return true;
}

// A row without a customer code has nothing to look up and passes here; send() reads the customer
// again and stops when there is none.
bool MakersServiceSending::ETax_ST2_Validate_Cust(const QString& code, const QString& name) {
    // a recipient is looked up once per run, and only a passed one is not looked up again
    if (code.isEmpty() || m_passedCustomers.contains(code)) return true;
    const Recordset rs =
        m_db.query(QStringLiteral("SELECT compsn, email FROM customer WHERE code = ?"), {code});
    if (rs.rowCount() == 0) {
        m_q.info(QStringLiteral("코드로 거래처 검색실패!"));
        return false;
    }
    if (!recipientValid(rs.text(0, 0), name, {{rs.text(0, 1), "공급받는자의 이메일이 입력되지 않아"}}, m_q))
        return false;
    // A malformed number the user accepted counts as passed too, so that question comes once per
    // customer, not once per row.
    m_passedCustomers.insert(code);
    return true;
}

bool MakersServiceSending::ETax_ST2_ValidateEx() {
    const int row = rowOverThreeLines(m_rows);
    if (row == 0) return true;
    m_q.info(threeLinesText(row), failedSendingTitle());
    return false;
}

// Finds the first ticked row after from whose invoice code differs from its code; without from it
// starts at the top. The rows of one invoice must stand together: with codes A, A, B it visits row
// 0, then row 2.
std::optional<size_t> MakersServiceSending::nextInvoice(std::optional<size_t> from) const {
    const QString code = from ? m_rows[*from].invoiceCode : QString();
    for (size_t i = from ? *from + 1 : 0; i < m_rows.size(); ++i)
        if (m_rows[i].ticked && m_rows[i].selectable() && (!from || m_rows[i].invoiceCode != code)) return i;
    return std::nullopt;
}

QString MakersServiceSending::leftPointText() {
    return m_remote.getSQLResult_ETAX(QStringLiteral("SELECT leftpoint FROM bill_zorim WHERE companyNum = ") +
                                      ETaxDB::quoted(m_supplier.compsn));
}

bool MakersServiceSending::ETax_ST1_Main() {
    try {
        return main();
    } catch (const DbError& e) {
        trapped(e, "ETax_ST1_Main");
        return false;
    }
}

bool MakersServiceSending::main() {
    if (!m_supplier.found) m_supplier = readOffice(m_db, m_s.office);
    if (!ETax_ST2_ValidateEx()) return false;
    if (!m_q.ask(QStringLiteral("계산서를 거래처 e메일로 전송하시겠습니까?"),
                 QStringLiteral("전자계산서 전송 여부확인"), true))
        return false;
    const QString sn = m_supplier.compsn;
    if (!m_remote.isPassMember(sn)) {
        m_q.signIn(m_remote.isJoinedMember(sn), sn, m_supplier.compname);
        // Asked again because signIn returns nothing: only the remote side can tell whether the
        // user completed the window.
        if (!m_remote.isPassMember(sn)) return false;
    }
    std::optional<size_t> current;
    while (const std::optional<size_t> next = nextInvoice(current)) {
        // Ends the run at the first failure, so m_sent and the closing question are reached only
        // when no sending failed.
        if (!ETax_ST3_Send(*next)) return false;
        current = next;
    }
    m_supplierCopy =
        m_q.ask(text2({QStringLiteral("전자세금계산서가 거래처 e메일로 전송되었습니다."),
                       QStringLiteral("메일 도착까지 통상 10~20분 소요됩니다."),
                       QStringLiteral("남은 충전건수: ") + leftPointText() + QStringLiteral("건"),
                       QStringLiteral("남은 충전건수가 [0]이 되면 재충전 하시기 바랍니다.")}) +
                    QStringLiteral("\r\n\r\n\r\n※ 공급자 보관용 종이 세금계산서를 출력하시겠습니까?"),
                QString(), false);
    m_sent = true;
    return true;
}

bool MakersServiceSending::ETax_ST3_Send(size_t first) {
    try {
        return send(first);
    } catch (const DbError& e) {
        trapped(e, "ETax_ST3_Send");
        return false;
    }
}

bool MakersServiceSending::send(size_t first) {
    // Read anew for each invoice, as each one sent takes a point off. A text that is no number
    // converts to 0 and stops the sending.
    if (leftPointText().toDouble() <= 0) {
        const QString tel = m_s.helpDeskTel.trimmed();
        m_q.info(text2({QStringLiteral("발행가능 상태가 아닙니다.") +
                            (tel.isEmpty() ? QString() : QStringLiteral("(") + tel + QStringLiteral(")")),
                        QStringLiteral("남은건수: [0]")}));
        return false;
    }
    const QString code = m_rows[first].invoiceCode;
    std::vector<size_t> rows;
    // Skips unticked rows inside the invoice and ends at the next code. The limit of three matches
    // the groups in billPublishFields and the check in ETax_ST2_ValidateEx.
    for (size_t i = first; i < m_rows.size() && rows.size() < 3; ++i) {
        if (!m_rows[i].ticked || !m_rows[i].selectable()) continue;
        if (m_rows[i].invoiceCode != code) break;
        rows.push_back(i);
    }
    const TaxIssueRow& head = m_rows[first];
    const ETaxParty customer = readCustomer(m_db, head.custCode);
    if (!customer.found) {
        m_q.info(text2({QStringLiteral("공급받는자 정보를 구할수 없습니다."), head.custName}));
        return false;
    }
    const bool receipt = invoiceReceipt(m_db, m_s, code);
    const std::vector<ETaxLine> lines = invoiceLines(m_db, m_rows, rows, m_s.issuedView);
    const BillPublishFields fields = billPublishFields(m_supplier, customer, head, lines, receipt, m_s);
    const QString& date = head.issueDate;
    const QString sameDay = m_remote.getSQLResult_ETAX(
        QStringLiteral("SELECT COUNT(*) AS cnt FROM bill_publish WHERE companyNum = ") +
        ETaxDB::quoted(customer.compsn) + QStringLiteral(" AND year = ") + ETaxDB::quoted(date.left(4)) +
        QStringLiteral(" AND month = ") + ETaxDB::quoted(date.mid(5, 2)) + QStringLiteral(" AND day = ") +
        ETaxDB::quoted(date.mid(8, 2)) + QStringLiteral(" AND from_companynum = ") +
        ETaxDB::quoted(m_supplier.compsn));
    const qint64 n = sameDay.toLongLong();
    if (n > 0 && !m_q.ask(text2({QStringLiteral("같은날 같은 거래처로 ") + QString::number(n) +
                                     QStringLiteral("건의 전자계산서를 발행한적이 있습니다."),
                                 QStringLiteral("그래도, 전자계산서를 발행하시겠습니까?")}),
                          QString(), false))
        return false;
    // The remote insert comes before the local changes: when it fails, neither the grid nor
    // taxlist_m shows the invoice as sent.
    if (m_remote.sqlExecute_ETAX(billPublishInsert(fields)) <= 0) {
        m_q.warn(processingErrorText());
        return false;
    }
    // Taken before the next statement runs through m_remote; this id ties the remote row to the
    // grid rows and to taxlist_m.etax.
    const qint64 id = m_remote.sqlInsertID_ETAX();
    // the remote row stands: the grid shows it even when the local mark fails below
    for (size_t i : rows) {
        m_rows[i].state = mailWord();
        m_rows[i].etaxNo1 = QString::number(id);
    }
    m_db.exec(QStringLiteral("UPDATE taxlist_m SET etax = ? WHERE code = ?"), {id, code});
    // One point per invoice, however many lines it has. The server subtracts from its own current
    // value, not from the number read at the start.
    m_remote.sqlExecute_ETAX(
        QStringLiteral(
            "UPDATE bill_zorim SET lastbilldate = CURDATE(),leftpoint = leftpoint - 1 WHERE companyNum = ") +
        ETaxDB::quoted(m_supplier.compsn));
    return true;
}
