/*
 * Maps receipt, cash book and note records to rows whose cells are indexed by grid column. Cash
 * book entries are passed through groupRows here, and receiptGroupSpec supplies the matching
 * settings for receipts. groupRows compares only neighbouring keys, so its input must arrive
 * sorted by the key column. Notes are not grouped and get a total alone. Amounts are stored as
 * doubles and the other cells as text, and that type decides how the grid writer treats them.
 */
#include "reports/money/MoneyListRows.h"

#include <QLocale>
#include <QStringList>

#include "common/CodeLists.h"

namespace {
const QString kSubtotal = QStringLiteral("[소 계]");
const QString kTotal = QStringLiteral("[합 계]");

// One cell more than there are columns, as cell 0 is unused: 18 columns need 19 cells for index 18
// to be valid.
MoneyRow emptyRow(MoneyRowKind kind, int count) {
    MoneyRow r;
    r.kind = kind;
    r.cells.resize(size_t(count + 1));
    return r;
}
}  // namespace

// Keys A, A, B with amounts 10, 20, 5 give A, A, a subtotal of 30, B and a total of 35; B gets its
// own subtotal of 5 only with showOneLine. The total adds up data rows, not subtotals, so no
// amount counts twice.
std::vector<MoneyRow> groupRows(std::vector<MoneyRow> data, const GroupSpec& s) {
    std::vector<MoneyRow> out;
    // When totalWhenEmpty is set, empty data passes on: the loops do nothing and a total row of
    // zeros results.
    if (data.empty() && !s.totalWhenEmpty) return out;
    out.reserve(data.size() + data.size() / 2 + 1);
    const size_t n = data.size();
    std::vector<double> group(s.sumCols.size(), 0.0), total(s.sumCols.size(), 0.0);
    // one run alone gets no subtotal
    bool oneRun = true;
    // This has to run before the main loop, which moves the rows out of data.
    for (size_t i = 1; i < n && oneRun; ++i)
        if (data[i].text(s.keyCol) != data[0].text(s.keyCol)) oneRun = false;
    size_t runStart = 0;
    for (size_t i = 0; i < n; ++i) {
        for (size_t k = 0; k < s.sumCols.size(); ++k) {
            const double v = data[i].number(s.sumCols[k]);
            group[k] += v;
            total[k] += v;
        }
        // The key is copied before the row is moved away, since the comparison and the subtotal
        // still need it. data[i + 1] has not been moved yet at that point.
        const QString key = data[i].text(s.keyCol);
        out.push_back(std::move(data[i]));
        const bool runEnds = i + 1 == n || data[i + 1].text(s.keyCol) != key;
        if (!runEnds) continue;
        const size_t length = i + 1 - runStart;
        if (!oneRun && (length > 1 || s.showOneLine)) {
            MoneyRow sub = emptyRow(MoneyRowKind::Subtotal, s.colCount);
            if (s.keyInSubtotal) sub.cells[size_t(s.keyCol)] = key;
            sub.cells[size_t(s.captionCol)] = kSubtotal;
            for (size_t k = 0; k < s.sumCols.size(); ++k) sub.cells[size_t(s.sumCols[k])] = group[k];
            out.push_back(std::move(sub));
        }
        // Cleared after every run, even one that got no subtotal; otherwise its sums would carry
        // over into the next group.
        std::fill(group.begin(), group.end(), 0.0);
        runStart = i + 1;
    }
    MoneyRow t = emptyRow(MoneyRowKind::Total, s.colCount);
    t.cells[1] = kTotal;
    for (size_t k = 0; k < s.sumCols.size(); ++k) t.cells[size_t(s.sumCols[k])] = total[k];
    out.push_back(std::move(t));
    return out;
}

// Column 1 is the grouping key: the date for order 2, the customer code otherwise. Orders 0 and 1
// share one layout and differ only in the sorting.
KeyCols receiptKeyCols(int order) { return order == 2 ? KeyCols{2, 3, 1} : KeyCols{1, 2, 3}; }

QString receiptPayInfo(const ReceiptListRecord& r) {
    return r.type == 2 ? r.submemo + QStringLiteral(", 만기:") + r.expiredate : r.submemo;
}

MoneyRow receiptRow(const ReceiptListRecord& r, int order, const QString& siteName) {
    using namespace recvcol;
    MoneyRow row = emptyRow(MoneyRowKind::Data, recvcol::Count);
    auto& c = row.cells;
    const KeyCols k = receiptKeyCols(order);
    c[size_t(k.code)] = r.ccode;
    c[size_t(k.name)] = r.compalias;
    c[size_t(k.date)] = r.dealdate;
    c[UserType] = r.userstype;
    c[Site] = siteName;
    c[Charge] = r.uname;
    c[PayCode] = QString::number(r.type);
    c[PayKind] = payKindText(r.type);
    c[Amount] = r.amount;
    c[Dc] = r.dc;
    c[Fee] = r.fee;
    c[SavePoint] = r.savepoint;
    c[UsePoint] = r.usepoint;
    // Fee and savepoint stay out of the sum: amount 1000, dc 50 and usepoint 20 give 1070 whatever
    // the fee is.
    c[Sum] = r.amount + r.dc + r.usepoint;
    c[PayInfo] = receiptPayInfo(r);
    c[Regu] = r.regucode;
    c[Bigo] = r.bigo;
    // Carries the record's code, the value readReceiptRecord needs to read this record again.
    c[RowKey] = QString::number(r.code);
    return row;
}

GroupSpec receiptGroupSpec(bool showOneLine) {
    GroupSpec s;
    s.colCount = recvcol::Count;
    s.keyCol = 1;
    s.captionCol = 2;
    // This copies the shared static list, so adding Sum to it leaves receiptSumCols unchanged.
    s.sumCols = receiptSumCols();
    s.sumCols.push_back(recvcol::Sum);
    s.showOneLine = showOneLine;
    s.totalWhenEmpty = false;
    return s;
}

QString cashKindText(const CashBookEntry& e, const CashSettlementNames& names) {
    if (e.ctype == 1) return QStringLiteral("현금");
    // For kinds other than 2 and 3 this refers to the cards, but the next line returns before it
    // is searched.
    const auto& list = e.ctype == 2 ? names.bankBooks : names.cards;
    if (e.ctype != 2 && e.ctype != 3) return QString();
    const auto it = list.find(e.subcode);
    return it == list.end() ? QString() : it->second;
}

std::vector<MoneyRow> buildCashBookRows(const std::vector<CashBookEntry>& entries,
                                        const CashSettlementNames& names, bool showOneLine) {
    using namespace cashcol;
    std::vector<MoneyRow> data;
    data.reserve(entries.size());
    for (const CashBookEntry& e : entries) {
        MoneyRow r = emptyRow(MoneyRowKind::Data, cashcol::Count);
        r.cells[Account] = e.acntname;
        r.cells[Date] = e.sdate;
        r.cells[Kind] = cashKindText(e, names);
        r.cells[Detail] = e.detail;
        // zero amounts stay empty cells
        if (e.income != 0) r.cells[Income] = e.income;
        if (e.outlay != 0) r.cells[Outlay] = e.outlay;
        data.push_back(std::move(r));
    }
    GroupSpec s;
    s.colCount = cashcol::Count;
    s.keyCol = Account;
    s.captionCol = Date;
    s.sumCols = {Income, Outlay};
    s.keyInSubtotal = true;
    s.showOneLine = showOneLine;
    return groupRows(std::move(data), s);
}

QStringList receivableStateTexts() {
    return {QStringLiteral("전체"), QStringLiteral("보관"), QStringLiteral("만기"),
            QStringLiteral("지불"), QStringLiteral("할인"), QStringLiteral("부도")};
}

QString noteStateText(const NoteListRecord& n, int side, const QString& today) {
    if (side == 1) {
        const QStringList texts = receivableStateTexts();
        // Entry 0 is the filter's text for all, so outtype 0 takes texts[1]. Values outside the
        // list give an empty text.
        return n.outtype >= 0 && n.outtype + 1 < texts.size() ? texts[n.outtype + 1] : QString();
    }
    // A text comparison, which follows the calendar as long as both dates are "yyyy-MM-dd". It
    // comes before outtype, so a past due date wins even over outtype 2; a note due today is not
    // yet past.
    if (n.expiredate < today) return QStringLiteral("만기");
    return n.outtype == 2 ? QStringLiteral("지급") : QStringLiteral("대기");
}

QString noteProcessText(const NoteListRecord& n) {
    switch (n.outtype) {
        case 2:
        case 4:
            return n.outbigo;
        case 3:
            // Rounded to a whole number with thousands separators: 1234567.4 becomes "1,234,567원,
            // " followed by outbigo.
            return QLocale(QLocale::English).toString(qRound64(n.outamount)) + QStringLiteral("원, ") +
                   n.outbigo;
        default:
            return QString();
    }
}

std::vector<MoneyRow> buildNoteRows(const std::vector<NoteListRecord>& notes, int side,
                                    const QString& today) {
    using namespace notecol;
    const int count = notecol::count(side);
    std::vector<MoneyRow> out;
    out.reserve(notes.size() + 1);
    for (const NoteListRecord& n : notes) {
        MoneyRow r = emptyRow(MoneyRowKind::Data, count);
        auto& c = r.cells;
        c[DealDate] = n.dealdate;
        c[ExpireDate] = n.expiredate;
        c[IssueDate] = n.issuedate;
        c[Code] = n.code;
        c[notecol::Amount] = n.amount;
        c[State] = noteStateText(n, side, today);
        // Receivables use columns 7 and 8 for the processing, which moves the five shared columns
        // to 9 to 13; payables have them at 7 to 11. Both ends must agree with notecol::count.
        const int first = side == 1 ? 9 : 7;
        if (side == 1) {
            c[7] = n.outdate;
            c[8] = noteProcessText(n);
        }
        c[size_t(first)] = n.compalias;
        c[size_t(first + 1)] = n.bkname;
        c[size_t(first + 2)] = n.publisher;
        c[size_t(first + 3)] = n.backsign;
        c[size_t(first + 4)] = n.bigo;
        out.push_back(std::move(r));
    }
    // Added even when there are no notes, with a sum of 0.
    MoneyRow t = emptyRow(MoneyRowKind::Total, count);
    double sum = 0;
    for (const NoteListRecord& n : notes) sum += n.amount;
    t.cells[DealDate] = kTotal;
    t.cells[notecol::Amount] = sum;
    out.push_back(std::move(t));
    return out;
}
