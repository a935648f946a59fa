#pragma once
// The rows the money reports show, built without a database or widget: data rows with their
// texts and numbers, a "[소 계]" row after each group, the "[합 계]" row last.
#include <QString>
#include <QVariant>
#include <vector>

#include "reports/money/MoneyListQuery.h"

enum class MoneyRowKind { Data, Subtotal, Total };

struct MoneyRow {
    MoneyRowKind kind = MoneyRowKind::Data;
    std::vector<QVariant> cells;  // by grid column, 0 unused; a double is a number cell
    QString text(int col) const {
        return col < int(cells.size()) ? cells[size_t(col)].toString() : QString();
    }
    double number(int col) const { return col < int(cells.size()) ? cells[size_t(col)].toDouble() : 0; }
};

struct GroupSpec {
    int colCount = 0;
    int keyCol = 1;
    int captionCol = 2;  // "[소 계]"
    std::vector<int> sumCols;
    bool keyInSubtotal = false;  // the group's key repeated in the subtotal row
    bool showOneLine = false;    // a group of one row gets its subtotal too
    bool totalWhenEmpty = true;  // the total row alone when there is no data row
};

// The data rows with a subtotal after each run of equal keys (none when all rows form one run,
// a run of one row only with showOneLine) and the total row of the data rows' sums.
std::vector<MoneyRow> groupRows(std::vector<MoneyRow> data, const GroupSpec& spec);

// Receipt and payment list columns.
namespace recvcol {
enum : int {
    Key1 = 1,
    Key2,
    Key3,
    UserType,
    Site,
    Charge,
    PayKind,
    PayInfo,
    Amount,
    Dc,
    UsePoint,
    Sum,
    Fee,
    SavePoint,
    Bigo,
    Regu,
    RowKey,
    PayCode,
    Count = PayCode
};
}
// The grid columns of the code, name and date for an order (2 = by date).
struct KeyCols {
    int code, name, date;
};
KeyCols receiptKeyCols(int order);
// The settlement information: the note number, for a note ", 만기:" and its due date.
QString receiptPayInfo(const ReceiptListRecord& r);
// The cells of one record.
MoneyRow receiptRow(const ReceiptListRecord& r, int order, const QString& siteName);
GroupSpec receiptGroupSpec(bool showOneLine);
inline const std::vector<int>& receiptSumCols() {
    static const std::vector<int> c{recvcol::Amount, recvcol::Dc, recvcol::Fee, recvcol::SavePoint,
                                    recvcol::UsePoint};
    return c;
}

// Cash book report columns.
namespace cashcol {
enum : int { Account = 1, Date, Kind, Detail, Income, Outlay, Count = Outlay };
}
QString cashKindText(const CashBookEntry& e, const CashSettlementNames& names);
std::vector<MoneyRow> buildCashBookRows(const std::vector<CashBookEntry>& entries,
                                        const CashSettlementNames& names, bool showOneLine);

// Note list columns (the payables lack the processing date and text).
namespace notecol {
enum : int { DealDate = 1, ExpireDate, IssueDate, Code, Amount, State };
inline int count(int side) { return side == 1 ? 13 : 11; }
}  // namespace notecol
QStringList receivableStateTexts();  // "전체", "보관" .. "부도"
QString noteStateText(const NoteListRecord& n, int side, const QString& today);
QString noteProcessText(const NoteListRecord& n);
std::vector<MoneyRow> buildNoteRows(const std::vector<NoteListRecord>& notes, int side, const QString& today);
