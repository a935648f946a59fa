#pragma once
// The grid of the invoices sent through the maker's service: its 13 columns, the one fill of a
// row, and the list with its total row and a subtotal per issue date.
#include <vector>

#include "etax/SentInvoices.h"

class ProgramOptions;
class SpreadGrid;

namespace sentlist {
enum class Col {
    IssueDate = 1,  // 발행일자, merged always
    CompanyName,    // 회사명, merged inside column 1's merges
    CompanyNum,     // 사업자번호, merged inside column 2's merges
    Items,          // 거래내용
    Qty,            // 수량
    Sheets,         // 매수
    Offer,          // 공급가액
    Vat,            // 부가세
    Total,          // 합계금액
    State,          // 상태
    Kind,           // 구분
    Admission,      // 실승인값 (hidden)
    RowKey,         // ROWKEY, the remote record's number (hidden)
};
inline constexpr int kCols = 13;
inline constexpr int col(Col c) { return int(c); }
}  // namespace sentlist

void setupSentInvoiceGrid(SpreadGrid& g, const ProgramOptions& o);
void fillSentInvoiceRow(SpreadGrid& g, int row, const SentInvoice& s);
// The records, then, when there are any, the total row "[합 계]" and a subtotal "[소 계]"
// after each issue date. The sums are values: they stay when a row is deleted later.
void fillSentInvoiceList(SpreadGrid& g, const std::vector<SentInvoice>& list);
