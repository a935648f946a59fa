// The positions of the half-page statements, as lines and columns of the grid (copy 0).
#include "print/statements/StatementA4Half.h"

namespace a4half {
// Lines are those of the upper copy; party adds the step for the lower one. The line given for an
// address holds for the one-line case, while the two split lines are fixed in party.
const PartyItem kParty[12] = {
    {"compsn", true, 5, 27, 14, true, 0},          {"compsn", false, 5, 77.5, 14, true, 0},
    {"compname", true, 6.8, 15, 10, false, 24},    {"ceoname", true, 6.8, 46, 10, false, 10},
    {"compname", false, 6.8, 65.5, 10, false, 25}, {"ceoname", false, 6.8, 96.5, 10, false, 18},
    {"addr", true, 9.1, 15, 10, false, 40},        {"addr", false, 9.1, 65.5, 10, false, 47},
    {"status", true, 11, 15, 10, false, 14},       {"item", true, 11, 34.3, 10, false, 22},
    {"status", false, 11, 65.5, 10, false, 16},    {"item", false, 11, 87, 10, false, 26},
};

// code, name, name bytes, spec base, spec bytes, spec, unit, qty, price, amount, tax, remark
const LineColumns kGeneral{0, 9, 0, 53, 0, 0, 55, {62, 10}, {74, 11}, {87, 13}, {103, 12}, 103};
// The 규격 base of 48 belongs with the 47 in pageHeader's rule. The third quantity value is the
// form's rule at 55.3.
const LineColumns kRemark{0, 9, 0, 48, 0, 0, 49, {54, 7, 55.3}, {62, 10}, {73, 13}, {87, 11}, 99.5};
// The 규격 column is fixed at 58 here, so its base stays 0. The tax is empty because detailCoded
// adds it to the amount.
const LineColumns kBarcode{9, 28, 27, 0, 10, 58, 0, {69.5, 5}, {78.5, 11}, {91, 13}, {}, 106.5};
// The remark column of 0 is not used, as detailCoded fills a remark for kind 23 alone.
const LineColumns kMolvane{7, 19, 27, 0, 10, 43, 0, {77, 5}, {87, 11}, {102, 13}, {}, 0};

const BookColumns kBook{9, {59, 6}, {67, 10}, {78, 3}, {83, 10}, {100, 15}};

namespace {
// A fourth number is the form's rule inside the field; where it is left out it is 0 and the figure
// may begin at the cell's column.
const FooterCell kHalfCells[] = {{Value::Supply, 14, 15},
                                 {Value::Vat, 37, 14},
                                 {Value::Total, 56, 15, 57.2},
                                 {Value::Prev, 76.5, 15, 80.5},
                                 {Value::Cur, 97, 15, 101.2}};
const FooterCell kBCells[] = {
    {Value::Qty, 60, 10, 61}, {Value::Supply, 85, 13, 86.2}, {Value::Vat, 101, 12, 101.2}};
const FooterCell kBookCells[] = {
    {Value::Total, 15, 15}, {Value::Prev, 43, 15}, {Value::Receipts, 69, 15}, {Value::Cur, 97, 15}};
const FooterCell kBarcodeCells[] = {{Value::Total, 10, 15},
                                    {Value::Prev, 32.5, 15},
                                    {Value::PrevPlusTotal, 54, 15},
                                    {Value::Receipts, 76, 15},
                                    {Value::Cur, 97, 15}};
const FooterCell kMolvaneCells[] = {
    {Value::Prev, 10, 15}, {Value::Total, 32.5, 15}, {Value::PrevPlusTotal, 54, 15}};
}  // namespace

// The last number must match the length of the cell array: totalsRow loops up to it, so a larger
// one would read past the end and a smaller one would drop cells. With the step of 34.9 the lower
// row lands on 65.4.
const FooterRow kFooterHalf{30.5, kTotalsCopyStep, kHalfCells, 5};
const FooterRow kFooterB{25, kCopyStep, kBCells, 3};
const FooterRow kFooterBook{30.5, kCopyStep, kBookCells, 4};
const FooterRow kFooterBarcode{30.5, kCopyStep, kBarcodeCells, 5};
// The step is 0 because pageFooter prints this row for copy 0 alone.
const FooterRow kFooterMolvane{30.5, 0, kMolvaneCells, 3};

// dc, quantity total, receipts, end mark
const EndColumns kEndHalf{87, 62, 88, 20};
const EndColumns kEndHalfRemark{73, 51, 74, 20};
// The zeros for dc and receipts are placeholders; endShort prints neither for kind 22.
const EndColumns kEndBook{0, 55, 0, 20};
const EndColumns kEndBarcode{91, 69.5, 0, 28};
}  // namespace a4half
