#pragma once
// The A4 half-page statements (kinds 0, 1, 10, 15, 16, 22, 23, 30): the supplier's copy on the
// upper half and the recipient's copy 35.1 lines lower. One band set for the family; its
// positions are the tables of StatementA4HalfTables.cpp, in lines and columns of the grid.
#include <QString>

#include "print/statements/StatementBands.h"
#include "print/statements/StatementLoop.h"
#include "print/statements/StatementPrintHelpers.h"

namespace a4half {
inline constexpr double kCopyStep = 35.1;        // lines from the upper to the lower copy
inline constexpr double kTotalsCopyStep = 34.9;  // the totals row of kinds 0, 1, 15 and 16

// One party field of the header.
struct PartyItem {
    const char* column;  // of the office or customer record; "addr" = addr1 + addr2
    bool supplier;
    double line, col;
    int size;
    bool bold;
    int fit;  // 0 one line, else two-line fit of fit bytes (address: the one-line limit)
};
extern const PartyItem kParty[12];

// The number columns of a detail routine (column, width in bytes).
struct Field {
    double col = 0;
    int width = 0;
    double rule = 0;  // the drawn form's rule inside the field's bytes (0 none)
    // Where the figure may begin: clear of that rule.
    double from() const { return rule > 0 ? rule + 0.5 : col; }
};
struct LineColumns {
    double code, name;
    int nameBytes;    // 0 = not cut
    double specBase;  // the 규격 column: specBase - the 규격 width (kinds 0, 1, 10, 15, 16)
    int specBytes;    // kinds 23 and 30: cut to these bytes at spec
    double spec, unit;
    Field qty, price, amount, tax;
    double remark;
};
extern const LineColumns kGeneral, kRemark, kBarcode, kMolvane;
// Kind 22: quantity, list price, rate, price, total.
struct BookColumns {
    double name;
    Field qty, listPrice, rate, price, total;
};
extern const BookColumns kBook;

// One value of a totals row.
enum class Value { Supply, Vat, Total, Prev, Cur, PrevPlusTotal, Receipts, Qty };
struct FooterCell {
    Value value;
    double col;
    int width;
    double rule = 0;  // the drawn form's rule inside the field's bytes (0 none)
};
struct FooterRow {
    double line, copyStep;
    const FooterCell* cells;
    int count;
};
extern const FooterRow kFooterHalf, kFooterB, kFooterBook, kFooterBarcode, kFooterMolvane;

// The extra lines of a statement end: columns of "dc:", the quantity total and the receipts,
// the end mark's column.
struct EndColumns {
    double dc;
    double qty;
    double receipts;
    double endMark;
};
extern const EndColumns kEndHalf, kEndHalfRemark, kEndBook, kEndBarcode;
}  // namespace a4half

class A4HalfBands : public StatementBandSet {
public:
    explicit A4HalfBands(int kind);
    void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) override;
    void detailLine(StatementPrintState& s, const StatementRow& row) override;
    void pageFooter(StatementPrintState& s, double curBaln, double prevBaln) override;
    void statementEnd(StatementPrintState& s, const StatementRow& row) override;
    void pageClosing(StatementPrintState& s) override;

private:
    int copies(const StatementPrintState& s) const { return s.set.bothHalves == 1 ? 2 : 1; }
    double lineY(int n, int k) const;
    double endY(const StatementPrintState& s, int k) const;
    bool vatShown(const StatementPrintState& s) const;

    void party(const StatementPrintState& s, double d) const;
    void detailGeneral(StatementPrintState& s, const StatementRow& row);
    void detailRemark(StatementPrintState& s, const StatementRow& row);
    void detailBook(StatementPrintState& s, const StatementRow& row);
    void detailCoded(StatementPrintState& s, const StatementRow& row, const a4half::LineColumns& c);
    void noticeBoard(double line, bool caption) const;
    void totalsRow(const StatementPrintState& s, const a4half::FooterRow& r, int k, double cur, double prev,
                   bool plain) const;
    void endGeneral(StatementPrintState& s, const StatementRow& row, bool remarks);
    void endShort(StatementPrintState& s, const StatementRow& row, const a4half::EndColumns& c, bool dc);

    int m_kind;
    bool m_personInCharge = true;
    int m_nameSize = 10;
    bool m_remarkBesideSpec = false;
    bool m_firstTradeMark = true;
    QString m_notice;
    PageRemarkSlot m_slot;
};
