#pragma once
// Small pieces every statement layout prints with: the page remark slot, the date text and the
// money texts (the number fields are the engine's).
#include <QString>
#include <QStringList>

#include "print/engine/PrnFields.h"

struct StatementPrintState;
struct StatementRow;

// The remarks of one page for a slot that holds one text: joined by " / ", cut to the slot.
class PageRemarkSlot {
public:
    void clear() { m_remarks.clear(); }
    void add(const QString& remark);
    bool isEmpty() const { return m_remarks.isEmpty(); }
    // The remarks joined by " / ", cut to width bytes (0 = not cut).
    QString text(int width = 0) const;
    // For a box of lines: the joined text's lines (CR LF kept), each cut to width bytes, at most
    // maxLines of them, joined by CR LF.
    QString boxText(int width, int maxLines) const;

private:
    QStringList m_remarks;
};

// "YYYY-MM-DD" as "yyyy년 mm월 dd일".
QString statementDateText(const QString& isoDate);
// The sign followed by the amount with separators; "" for 0 unless showZero.
QString statementMoneyText(const QString& sign, double value, int decimals, bool showZero);

// The price-change mark of the line record's price against the customer's previous deal of the
// row's product ("첫거래", "(+)..." or "(-)..."; "" when none).
QString statementPriceMark(const StatementPrintState& s, const StatementRow& row, bool firstTradeMark);
// The next extra line of a statement end: when the page is full, a page break first if the line
// may break, else false (no room); then the page's line count grows by one.
bool takeStatementEndLine(StatementPrintState& s, const StatementRow& row, bool mayBreak);
