#pragma once
// "전자발행(구)": the invoices of the ticked rows sent one by one to the maker's e-tax service,
// which mails each to the customer: the checks before and after making, the supplier's sign-in,
// one bill_publish row per invoice, the local etax mark and the member's points.
#include <utility>

#include "taxinvoice/sending/ETaxSending.h"

class ETaxDB;

// The bill_publish row of one invoice: column names and values in the statement's order
// (irecved is the one bare number).
using BillPublishFields = std::vector<std::pair<QString, QString>>;
BillPublishFields billPublishFields(const ETaxParty& supplier, const ETaxParty& customer,
                                    const TaxIssueRow& first, const std::vector<ETaxLine>& lines,
                                    bool receipt, const ETaxRunSettings& s);
QString billPublishInsert(const BillPublishFields& f);

class MakersServiceSending {
public:
    MakersServiceSending(Connection& db, ETaxDB& remote, std::vector<TaxIssueRow>& rows,
                         ETaxRunSettings settings, ETaxQuestions& q);

    // The checks before making: supplier number, then per ticked row name, quantity, recipient
    // and exempt line.
    bool ETax_ST2_Validate();
    bool ETax_ST2_Validate_Cust(const QString& code, const QString& name);
    // The 3-line limit after making.
    bool ETax_ST2_ValidateEx();
    // The whole sending; false when it stopped (invoices sent before stay sent).
    bool ETax_ST1_Main();
    bool ETax_ST3_Send(size_t first);

    bool sent() const { return m_sent; }
    bool supplierCopy() const { return m_supplierCopy; }

private:
    bool validate();
    bool main();
    bool send(size_t first);
    // The first ticked data row after index from (-1: from the top) whose invoice differs.
    std::optional<size_t> nextInvoice(std::optional<size_t> from) const;
    QString leftPointText();

    Connection& m_db;
    ETaxDB& m_remote;
    std::vector<TaxIssueRow>& m_rows;
    ETaxRunSettings m_s;
    ETaxQuestions& m_q;
    ETaxParty m_supplier;
    QSet<QString> m_passedCustomers;  // recipients that passed their checks in this run
    bool m_sent = false;
    bool m_supplierCopy = false;
};
