#pragma once
// Making sales tax invoices from the ticked rows of the unissued list, and deleting invoices.
// Each invoice is one write transaction (BEGIN IMMEDIATE): its code and numbers are drawn, its
// head and lines written and the slip lines its rows stand for marked, or nothing of it stays.
// A committed invoice is announced as a saved tax invoice record.
#include <QString>
#include <QStringList>
#include <vector>

#include "taxinvoice/TaxIssueRow.h"
#include "taxinvoice/TaxNumbering.h"
#include "taxinvoice/VatRecalc.h"

class Connection;

struct TaxMakeContext {
    int way = 1;  // 1 print, 2 issue without printing, 3 the maker's service, 4 the relay (3 lines)
    tax::Grouping grouping = tax::Grouping::PerCustomer;
    int office = 1;       // 세금계산서_처리사업장: the issuing office
    QString issueDate;    // "YYYY-MM-DD"
    bool receipt = true;  // 영수 (else 청구)
    bool card = false;    // 신용카드분
    VatRecalcKind vatKind = VatRecalcKind::AsOnSlip;
    int vatRounding = 0;
    bool autoNumbers = true;
    TaxNumbers typed;  // the number boxes, taken by the first invoice without automatic numbers
    QString periodTo;  // the later invoices of manual numbering count in this year
    QString userCode = QStringLiteral("00");
    bool announce = true;
};

struct TaxMakeOutcome {
    QStringList codes;  // invoices made, in order (the flow takes them back on failure)
    bool ok = true;
    QString why;      // why the making stopped
    TaxNumbers next;  // the numbers of the last invoice made
};

struct TaxDeleteOutcome {
    bool deleted = false;
    bool failed = false;     // a statement failed: the invoice stands
    int office = 0;          // the issuing office
    QStringList freedLines;  // slip line codes that lost the invoice's mark
};

class TaxInvoiceStore {
public:
    explicit TaxInvoiceStore(Connection& db) : m_db(db) {}

    // Makes the invoices of the ticked selectable rows in order and writes their code, issue
    // date and numbers into the rows. Stops at the first invoice that cannot be written whole.
    TaxMakeOutcome make(std::vector<TaxIssueRow>& rows, const TaxMakeContext& ctx);
    // Deletes the invoice with its lines and frees the slip lines it covered; nothing changes
    // when it is gone already. Throws nothing.
    TaxDeleteOutcome remove(const QString& code, bool announce = true);

private:
    Connection& m_db;
};

// "계산서 번호 부여중 오류가 발생했습니다."
QString taxNumberingFailedText();
// "발행내역 삭제중 오류가 발생했습니다."
QString taxDeleteFailedText();
