#pragma once
// What the continuous-form statements print, as rows of data: header texts, detail columns and
// footer figures at their places, and the routines that print a table of them. The forms carry
// their own lines and captions, so these statements print values only.
#include <QString>
#include <span>

#include "print/statements/StatementBands.h"
#include "print/statements/StatementLoop.h"

namespace dotform {

// A header text: a record's column, or one of the statement's texts.
enum class Hdr {
    Account,
    AccountComma,
    AccountMark,
    Number,
    DateKorean,
    DateSpaced,
    DateDots,
    RecvTel,
    SendTel,
    PageMark,
    Site,
    Supplier,
    Recipient
};
enum class HdrWhen { Always, IssueDate, Supplier, Kind5 };
struct HeaderText {
    double y, x;
    int size;
    bool bold;
    Hdr what;
    const char* column;  // Supplier and Recipient; "address" is addr1 + " " + addr2
    HdrWhen when;
};

// A detail column: the line record's value fitted to its field.
enum class Val {
    Lead,
    LeadCode18,
    CodeName,
    LeadSpec,
    LeadDateSpec,
    Spec,
    QtyText,
    Qty,
    Unit,
    Price,
    PerBox,
    Box,
    BoxSlash,
    Piece,
    LineTotal,
    PriceTimesQty,
    Amount,
    Tax,
    AmountTax,
    DcRate,
    Remark
};
// Plain: as it stands; Number: right-aligned in width bytes, a wider figure whole with the field's
// right edge kept; RightText: right-aligned, a longer text cut; Cut: cut to width bytes (a split
// double-byte character becomes a blank); Left: left-aligned, filled to width bytes.
enum class Fit { Plain, Number, RightText, Cut, Left };
enum class When { Always, Price, Amount, Box, Piece, Remark, UnitOn, UnitOff, Dc };
struct DetailCol {
    double x;
    Val what;
    Fit fit;
    int width;
    bool zeroShown;
    When when;
};

// A footer figure.
enum class Sum {
    Amount,
    Tax,
    Dc,
    Total,
    TotalPlusDc,
    Prev,
    Cur,
    Recv,
    PageAmount,
    PageTax,
    PageNet,
    RunAmount,
    RunTax,
    RunTotal
};
enum class SumWhen { Always, NotZero, Balance, Receipts, ReceiptsNotZero, TotalNotZero };
struct FooterFigure {
    double y, x;
    Sum what;
    int width;
    bool zeroShown;
    SumWhen when;
    const char* suffix;
    int size;
};

// "YYYY-MM-DD" in the forms' date styles.
QString dateText(Hdr style, const QString& isoDate);
// The statement's number text: the date as eight digits and a hyphen, then the serial.
QString numberText(const StatementHeaderTexts& t);
// The page within the statement and the statement's pages: "1/3쪽".
QString pageMark(const StatementPrintState& s);
// The discount rate of a line in whole per cent, truncated; "" when amount + VAT is 0.
QString discountRate(double dc, double amount, double tax);
// A number as plain decimal text, without separators.
QString plainNumber(double v);
// The line record's value of the column ("" when it prints nothing).
QString detailValue(const StatementPrintState& s, const DetailCol& c);

void printHeaderTexts(const StatementPrintState& s, const StatementHeaderTexts& t,
                      std::span<const HeaderText> rows);
void printDetailColumns(const StatementPrintState& s, double y, int size, std::span<const DetailCol> cols);
// sign: the money sign goes before every figure.
void printFooterFigures(const StatementPrintState& s, double curBaln, double prevBaln,
                        std::span<const FooterFigure> rows, bool sign);
// The end marker on the next line when the page has room; false when full.
bool printEndMarker(StatementPrintState& s, const QString& marker, double x, double (*lineY)(int));

}  // namespace dotform
