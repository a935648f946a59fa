#pragma once
// "전자발행(신) F8": the invoices of the ticked rows sent as standard electronic tax invoices in
// one issue request through the outside relay: the checks of at most 50 rows and of each
// recipient, one EBillRecord per invoice of at most 3 lines, the issue codes kept locally.
#include "etax/ETaxRelay.h"
#include "taxinvoice/sending/ETaxSending.h"

// The record of one invoice (its lines are the rows given, at most 3).
EBillRecord makeEBillRecord(const QString& pubCode, const ETaxParty& supplier, const ETaxParty& customer,
                            const std::vector<TaxIssueRow>& rows, const std::vector<size_t>& invoice,
                            const std::vector<ETaxLine>& lines, bool receipt, const ETaxRunSettings& s);

class RelaySending {
public:
    RelaySending(Connection& db, ETaxRelay& relay, std::vector<TaxIssueRow>& rows, ETaxRunSettings settings,
                 ETaxQuestions& q);

    bool ETax2_ST2_Validate();
    bool ETax2_ST2_Validate_Cust(const QString& code, const QString& name);
    // An invoice of more than 3 lines (from the issued list) is refused.
    bool ETax2_ST2_ValidateEx();
    bool ETax2_ST1_Main();
    bool ETax2_ST3_Send(size_t& row);

    bool sent() const { return m_sent; }
    bool supplierCopy() const { return m_supplierCopy; }

private:
    bool validate();
    bool main();
    bool send(size_t& row);

    Connection& m_db;
    ETaxRelay& m_relay;
    std::vector<TaxIssueRow>& m_rows;
    ETaxRunSettings m_s;
    ETaxQuestions& m_q;
    ETaxParty m_supplier;
    QSet<QString> m_passedCustomers;
    bool m_sent = false;
    bool m_supplierCopy = false;
};

// The number of invoices of the ticked rows (different invoice codes).
int tickedInvoiceCount(const std::vector<TaxIssueRow>& rows);
