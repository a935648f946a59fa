#pragma once
// Small pieces every statement layout prints with: number fields that never drop digits, the
// page remark slot, the date text and the money texts.
#include <QString>
#include <QStringList>

struct StatementPrintState;
struct StatementRow;

// Prints text right-aligned in width bytes at line y, column x. A text wider than its field
// prints whole with the field's right edge kept (it reaches further left), so no digit is lost.
void prnNumberField(double y, double x, const QString& text, int width, int size = 0, bool bold = false);
// The same in parentheses: "(" + text + ")" right-aligned in width bytes, as wide as the plain field.
void prnParenField(double y, double x, const QString& text, int width, int size = 0);
// label followed by the number field: label + text right-aligned in width bytes, the whole
// label + text with the right edge kept when the text is wider.
void prnLabelledField(double y, double x, const QString& label, const QString& text, int width, int size = 0);
// A text right-aligned in width bytes; a wider text is whole (the print routines keep its right edge).
QString numberFieldText(const QString& text, int width);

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
