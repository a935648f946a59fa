#pragma once
// The receipt-roll statements (kinds 9 and 13): text only on 8 cm roll paper, no page break, one
// or two rows per line, bold by the setting on the printer only. The header and footer rows are
// data; the band routines walk them.
#include <QString>

#include "print/statements/StatementBands.h"
#include "print/statements/StatementLoop.h"

namespace receipt {
// One header row: a fixed text, a record field after its label, or a special row.
struct HeaderRow {
    enum What { Title, Label, Supplier, Recipient, RecipientTo, Date, DateSerial, Rule };
    double line;
    double col;
    What what;
    const char* label;
    const char* column;  // the record's column
    int size;
    enum Style { Bold, BySetting, Plain } style;
};
extern const HeaderRow kHeaderA[13];
extern const HeaderRow kHeaderB[9];
inline const QString kRule = QString(42, QLatin1Char('-'));
// Byte widths of a one-row line: lead, quantity, price, amount.
inline constexpr int kLeadBytes = 14, kQtyBytes = 5, kPriceBytes = 10, kAmountBytes = 10;
// The line of the first detail row (the kind's header height) and the width of the footer figures.
inline constexpr int kTopA = 15, kTopB = 10, kFooterBytesA = 11, kFooterBytesB = 31;
// "YYYY-MM-DD" as "yyyy.mm.dd".
QString dotDate(const QString& isoDate);
}  // namespace receipt

class ReceiptBands : public StatementBandSet {
public:
    explicit ReceiptBands(int kind);
    void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) override;
    void detailLine(StatementPrintState& s, const StatementRow& row) override;
    void pageFooter(StatementPrintState& s, double curBaln, double prevBaln) override;
    void pageClosing(StatementPrintState& s) override { m_linesUsed = s.pageLine; }

private:
    bool kindA() const { return m_kind == 9; }
    // Quantity, price and amount of the line from column col on line y, each with its right edge
    // at the end of its field.
    void moneyPart(const StatementPrintState& s, double y, double col, bool bold);
    void footerA(const StatementPrintState& s, double cur, double prev);
    void footerB(const StatementPrintState& s, double cur, double prev);
    // The rule, the issue time and (kind 9) the account after the totals.
    void footerEnd(const StatementPrintState& s, double y, bool bold);

    int m_kind;
    int m_linesUsed = 0;
};
