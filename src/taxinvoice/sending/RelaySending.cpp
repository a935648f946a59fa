#include "taxinvoice/sending/RelaySending.h"

#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"

namespace {
QString filedWord() { return QStringLiteral("전자신고"); }

QString noDashes(const QString& s) { return QString(s).remove(QLatin1Char('-')).trimmed(); }

void relayTrapped(const DbError& e, const char* procedure) {
    showTrappedError(e, QLatin1String(procedure), QStringLiteral("Form FrmPrn_tax"));
}
}  // namespace

int tickedInvoiceCount(const std::vector<TaxIssueRow>& rows) {
    QSet<QString> codes;
    for (const TaxIssueRow& r : rows)
        if (r.ticked && r.selectable()) codes.insert(r.invoiceCode);
    return int(codes.size());
}

EBillRecord makeEBillRecord(const QString& pubCode, const ETaxParty& supplier, const ETaxParty& customer,
                            const std::vector<TaxIssueRow>& rows, const std::vector<size_t>& invoice,
                            const std::vector<ETaxLine>& lines, bool receipt, const ETaxRunSettings& s) {
    EBillRecord b;
    b.pubCode = pubCode;
    b.issueDate = noDashes(rows[invoice.front()].issueDate);
    for (const ETaxLine& l : lines) {
        b.supplyTotal += l.supply;
        b.taxTotal += l.tax;
    }
    b.grandTotal = b.supplyTotal + b.taxTotal;
    b.typeCode = makeEBillTypeCode(!s.zeroRate && b.taxTotal == 0, s.zeroRate);
    b.purposeCode = makePurposeCode(!receipt);
    b.sms = s.sms;
    b.remark = rows[invoice.back()].remark;
    b.supplierRegNo = noDashes(supplier.compsn);
    b.supplierName = supplier.compname;
    b.supplierCeo = supplier.ceoname;
    b.supplierType = supplier.status;
    b.supplierItem = supplier.item;
    b.supplierAddr = supplier.address();
    b.supplierCharge = supplier.etaxcharge;
    b.supplierPhone = supplier.etaxhp;
    b.supplierEmail = supplier.etaxemail;
    b.supplierSubRegNo = supplier.subcompsn.trimmed();
    b.recipientRegNo = noDashes(customer.compsn);
    b.recipientName = customer.compname;
    b.recipientCeo = customer.ceoname;
    b.recipientType = customer.status;
    b.recipientItem = customer.item;
    b.recipientAddr = customer.address();
    b.recipientSubRegNo = s.subOffice.trimmed();
    b.recipientCharge = customer.etaxcharge;
    b.recipientPhone = customer.etaxhp;
    b.recipientEmail = customer.etaxemail;
    for (size_t k = 0; k < lines.size() && k < size_t(EBillRecord::kMaxLines); ++k) {
        const ETaxLine& l = lines[k];
        b.lineDate[k] = l.dealDate.size() == 10 ? noDashes(l.dealDate) : b.issueDate;
        b.lineName[k] = l.item;
        b.lineQnt[k] = l.qnt.value_or(0);
        b.linePrice[k] = l.price.value_or(0);
        b.lineSupply[k] = l.supply;
        b.lineTax[k] = l.tax;
    }
    return b;
}

RelaySending::RelaySending(Connection& db, ETaxRelay& relay, std::vector<TaxIssueRow>& rows,
                           ETaxRunSettings settings, ETaxQuestions& q)
    : m_db(db), m_relay(relay), m_rows(rows), m_s(std::move(settings)), m_q(q) {}

bool RelaySending::ETax2_ST2_Validate() {
    try {
        return validate();
    } catch (const DbError& e) {
        relayTrapped(e, "ETax2_ST2_Validate");
        return false;
    }
}

bool RelaySending::validate() {
    m_passedCustomers.clear();
    int ticked = 0;
    for (const TaxIssueRow& r : m_rows) ticked += r.ticked && r.selectable() ? 1 : 0;
    if (ticked > 50) {
        m_q.info(QStringLiteral("다중발행은 최대 50건까지만 지원됩니다."));
        return false;
    }
    m_supplier = readOffice(m_db, m_s.office);
    if (!supplierRegNoValid(m_supplier, m_q)) return false;
    for (const TaxIssueRow& r : m_rows)
        if (r.ticked && r.selectable() && !ETax2_ST2_Validate_Cust(r.custCode, r.custName)) return false;
    return true;
}

bool RelaySending::ETax2_ST2_Validate_Cust(const QString& code, const QString& name) {
    // only a recipient that passed is not checked again in this run
    if (m_passedCustomers.contains(code)) return true;
    const Recordset rs = m_db.query(
        QStringLiteral("SELECT ceoname, compsn, etaxemail, etaxhp, etaxcharge FROM customer WHERE code = ?"),
        {code});
    if (rs.rowCount() == 0) {
        m_q.info(QStringLiteral("코드로 거래처 검색실패!"));
        return false;
    }
    if (!recipientValid(rs.text(0, 1), name,
                        {{rs.text(0, 2), "공급받는자의 이메일이 입력되지 않아"},
                         {rs.text(0, 0), "공급받는자의 대표자명이 입력되지 않아"},
                         {rs.text(0, 4), "공급받는자의 담당자명이 입력되지 않아"}},
                        m_q))
        return false;
    m_passedCustomers.insert(code);
    return true;
}

bool RelaySending::ETax2_ST2_ValidateEx() {
    const int row = rowOverThreeLines(m_rows);
    if (row == 0) return true;
    m_q.info(threeLinesText(row), failedSendingTitle());
    return false;
}

bool RelaySending::ETax2_ST1_Main() {
    try {
        return main();
    } catch (const DbError& e) {
        relayTrapped(e, "ETax2_ST1_Main");
        return false;
    }
}

bool RelaySending::main() {
    if (!m_supplier.found) m_supplier = readOffice(m_db, m_s.office);
    if (!ETax2_ST2_ValidateEx()) return false;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].ticked || !m_rows[i].selectable()) continue;
        if (!m_relay.ensureTrusBillLogin(1)) return false;
        if (!ETax2_ST3_Send(i)) return false;
    }
    m_supplierCopy =
        m_q.ask(QStringLiteral("※ 공급자 보관용 종이 세금계산서를 출력하시겠습니까?"), QString(), false);
    if (m_q.ask(text2({QStringLiteral("거래처 e메일로 전자세금계산서가 전송되었습니다."),
                       QStringLiteral(
                           "전자계산서 진행상태는 [매출관리]-[18.전자세금계산서관리]에서 조회 가능합니다."),
                       QStringLiteral("지금 바로 조회 하시겠습니까?")}),
                QString(), false))
        m_q.showRelayManage();
    m_sent = true;
    return true;
}

bool RelaySending::ETax2_ST3_Send(size_t& row) {
    try {
        return send(row);
    } catch (const DbError& e) {
        relayTrapped(e, "ETax2_ST3_Send");
        return false;
    }
}

bool RelaySending::send(size_t& row) {
    struct Invoice {
        QString code;
        std::vector<size_t> rows;
    };
    std::vector<Invoice> invoices;
    std::vector<EBillRecord> bills;
    size_t i = row;
    while (i < m_rows.size()) {
        if (!m_rows[i].ticked || !m_rows[i].selectable()) {
            ++i;
            continue;
        }
        Invoice inv{m_rows[i].invoiceCode, {}};
        for (; i < m_rows.size() && inv.rows.size() < 3; ++i) {
            if (!m_rows[i].ticked || !m_rows[i].selectable()) continue;
            if (m_rows[i].invoiceCode != inv.code) break;
            inv.rows.push_back(i);
        }
        const TaxIssueRow& head = m_rows[inv.rows.front()];
        const ETaxParty customer = readCustomer(m_db, head.custCode);
        if (!customer.found) {
            m_q.info(text2({QStringLiteral("공급받는자 정보를 구할수 없습니다."), head.custName}));
            return false;
        }
        const bool receipt = invoiceReceipt(m_db, m_s, inv.code);
        const QString pubCode =
            m_relay.makePubCode(noDashes(m_supplier.compsn), QStringLiteral("99"), QStringLiteral("00"));
        bills.push_back(makeEBillRecord(pubCode, m_supplier, customer, m_rows, inv.rows,
                                        invoiceLines(m_db, m_rows, inv.rows, m_s.issuedView), receipt, m_s));
        invoices.push_back(std::move(inv));
    }
    row = m_rows.size();
    if (bills.empty()) return true;
    if (!m_relay.publishEBills(bills)) {
        m_q.warn(processingErrorText());
        return false;
    }
    // the relay has issued them: the rows keep their codes even when the local mark fails
    for (size_t k = 0; k < invoices.size(); ++k)
        for (size_t r : invoices[k].rows) {
            m_rows[r].state = filedWord();
            m_rows[r].etaxNo2 = bills[k].pubCode;
        }
    try {
        Transaction t(m_db);
        for (size_t k = 0; k < invoices.size(); ++k)
            m_db.exec(QStringLiteral("UPDATE taxlist_m SET etaxpubcode = ? WHERE code = ?"),
                      {bills[k].pubCode, invoices[k].code});
        t.commit();
    } catch (const DbError& e) {
        relayTrapped(e, "ETax2_ST3_Send");
    }
    return true;
}
