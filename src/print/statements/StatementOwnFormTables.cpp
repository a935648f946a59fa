// The rules, captions and data places of the Kafo and Merustan forms.
#include "print/statements/StatementOwnForms.h"

namespace ownform {
namespace {
// The row count is deduced from the array, so rows can be added or dropped without a count to keep
// in step. The Table holds only a pointer to the rows; they must have static storage, as the
// arrays here do.
template <class T, int N>
constexpr Table<T> table(const T (&rows)[N]) {
    return {rows, N};
}

// The title band and the two party boxes (Kafo columns; the Merustan form moves them).
constexpr Rule kHeaderRuleRows[] = {
    {1, 71.7, 1, 116, 1},  {2, 3, 2, 116, 4},     {3, 6, 3, 59.5, 1},    {3, 62.5, 3, 116, 1},
    {4, 6, 4, 59.5, 1},    {4, 62.5, 4, 116, 1},  {5, 6, 5, 59.5, 1},    {5, 62.5, 5, 116, 1},
    {6, 6, 6, 59.5, 1},    {6, 62.5, 6, 116, 1},  {7, 3, 7, 116, 1},     {8.5, 3, 8.5, 116, 1},
    {2, 6, 7, 6, 1},       {2, 15.2, 7, 15.2, 1}, {2, 59.5, 7, 59.5, 1}, {2, 62.5, 7, 62.5, 1},
    {2, 36.4, 4, 36.4, 1}, {3, 41.4, 4, 41.4, 1}, {3, 92.9, 4, 92.9, 1}, {3, 97.9, 4, 97.9, 1},
    {5, 31.4, 7, 31.4, 1}, {5, 41.4, 7, 41.4, 1}, {5, 87.9, 7, 87.9, 1}, {5, 97.9, 7, 97.9, 1},
    {0, 71.7, 7, 71.7, 1}, {0, 83.7, 2, 83.7, 1},
};
// Each x is the cell's left rule plus 0.7 and each right is the cell's right rule; drawForm relies
// on that offset to find the rule that column() maps. A caption with another offset would match no
// header column and stay at its Kafo place on the Merustan form. The single syllables read
// downwards as the titles of the boxes, 공급자 at 3.7 and 공급받는자 at 60.2.
constexpr Caption kHeaderCaptionRows[] = {
    {0.7, "거래일자-No", 72.4, 83.7},
    {1.7, "담 당 자", 72.4, 83.7},
    {2.7, "등록번호", 6.7, 15.2},
    {2.7, "공", 60.2, 62.5},
    {2.7, "등록번호", 63.2, 71.7},
    {3.2, "공", 3.7, 6},
    {3.7, "상    호", 6.7, 15.2},
    {3.7, "대표", 37.1, 41.4},
    {3.7, "급", 60.2, 62.5},
    {3.7, "상    호", 63.2, 71.7},
    {3.7, "대표", 93.6, 97.9},
    {4.7, "주    소", 6.7, 15.2},
    {4.7, "급", 3.7, 6},
    {4.7, "받", 60.2, 62.5},
    {4.7, "주    소", 63.2, 71.7},
    {5.7, "업    태", 6.7, 15.2},
    {5.7, "종  목", 32.1, 41.4},
    {5.7, "는", 60.2, 62.5},
    {5.7, "업    태", 63.2, 71.7},
    {5.7, "종  목", 88.6, 97.9},
    {6.2, "자", 3.7, 6},
    {6.7, "전    화", 6.7, 15.2},
    {6.7, "팩  스", 32.1, 41.4},
    {6.7, "자", 60.2, 62.5},
    {6.7, "전    화", 63.2, 71.7},
    {6.7, "핸드폰", 88.6, 97.9},
};
// The supplier's data goes into the left box and the customer's into the right one. Each x is the
// cell's left rule plus kKafoInset, 16.4 being 15.2 + 1.2, because pageHeader takes that inset off
// again before it maps the rule.
constexpr HeaderField kHeaderFieldRows[] = {
    {true, "compsn", 2.7, 16.4},  {true, "email", 2.7, 37.6},     {true, "compname", 3.7, 16.4},
    {true, "ceoname", 3.7, 42.6}, {true, "addr", 4.7, 16.4},      {true, "status", 5.7, 16.4},
    {true, "item", 5.7, 42.6},    {true, "telno1", 6.7, 16.4},    {true, "fax", 6.7, 42.6},
    {false, "compsn", 2.7, 72.9}, {false, "compname", 3.7, 72.9}, {false, "ceoname", 3.7, 99.1},
    {false, "addr", 4.7, 72.9},   {false, "status", 5.7, 72.9},   {false, "item", 5.7, 99.1},
    {false, "telno1", 6.7, 72.9}, {false, "hpno", 6.7, 99.1},
};

// These columns are drawn as they stand, without column(). detailKafo repeats several of them as
// literals (60.4, 66.9, 74.7, 85.3, 93.7), so a moved rule must be moved there too. The rules at
// 30.1 leave out 3 to 19.2 and 59.5 to 68.5, which makes those two caption cells two lines high.
constexpr Rule kKafoRules[] = {
    {25.7, 3, 25.7, 116, 1},     {26.1, 3, 26.1, 116, 1},
    {27.1, 3, 27.1, 116, 1},     {28.1, 3, 28.1, 116, 1},
    {29.1, 3, 29.1, 116, 1},     {30.1, 19.2, 30.1, 59.5, 1},
    {30.1, 68.5, 30.1, 116, 1},  {7, 3, 25.7, 3, 1},
    {7, 6, 25.7, 6, 1},          {7, 49.1, 25.7, 49.1, 1},
    {7, 55.3, 25.7, 55.3, 1},    {7, 60.4, 25.7, 60.4, 1},
    {7, 66.9, 25.7, 66.9, 1},    {7, 74.7, 25.7, 74.7, 1},
    {7, 85.3, 25.7, 85.3, 1},    {7, 93.7, 25.7, 93.7, 1},
    {7, 104, 25.7, 104, 1},      {26.1, 9.2, 27.1, 9.2, 1},
    {26.1, 93.7, 27.1, 93.7, 1}, {26.1, 104, 27.1, 104, 1},
    {27.1, 19.2, 31.1, 19.2, 1}, {27.1, 35.4, 29.1, 35.4, 1},
    {27.1, 51.6, 29.1, 51.6, 1}, {27.1, 67.8, 29.1, 67.8, 1},
    {27.1, 84, 29.1, 84, 1},     {27.1, 100.2, 29.1, 100.2, 1},
    {29.1, 59.5, 31.1, 59.5, 1}, {29.1, 68.5, 31.1, 68.5, 1},
};
// The captions at 8 head the detail columns and those at 27.8 stand one line above their figures.
// 입금계좌 at 30.3 is halfway between the two account lines at 29.8 and 30.8, as its cell spans both.
constexpr Caption kKafoCaptions[] = {
    {8, "순번", 3.7, 6},
    {8, "품명 및 규격", 6.7, 49.1},
    {8, "구분", 49.8, 55.3},
    {8, "단위", 56, 60.4},
    {8, "수량", 61.1, 66.9},
    {8, "단가", 67.6, 74.7},
    {8, "공급가액", 75.4, 85.3},
    {8, "세액", 86, 93.7},
    {8, "합계", 94.4, 104},
    {8, "적재위치", 104.7, 116},
    {26.8, "참 조", 3, 10.5},
    {26.8, "인 수 자", 94.4, 104},
    {27.8, "전 미 수", 3.7, 19.2},
    {27.8, "과세매출", 19.9, 35.4},
    {27.8, "면세매출", 36.1, 51.6},
    {27.8, "당일합계", 52.3, 67.8},
    {27.8, "총 합 계", 68.5, 84},
    {27.8, "입 금 액", 84.7, 100.2},
    {27.8, "현 잔 액", 100.9, 116},
    {29.8, "안  내", 60.2, 68.5},
    {30.3, "입금계좌", 3.7, 19.2},
    {30.8, "(메세지)", 60.2, 68.5},
};
// With width 0 each x is a right edge, 0.7 inside the cell's right rule: 18.5 for the rule at
// 19.2. Only the last cell, against the frame at 116, uses 0.3.
constexpr FooterFigure kKafoFigures[] = {
    {Figure::DayReceipts, 28.8, 99.5, 0},   {Figure::CurBalance, 28.8, 115.7, 0},
    {Figure::PrevBalance, 28.8, 18.5, 0},   {Figure::Taxed, 28.8, 34.7, 0},
    {Figure::Free, 28.8, 50.9, 0},          {Figure::Total, 28.8, 67.1, 0},
    {Figure::PrevPlusTotal, 28.8, 83.3, 0},
};
// The rows point to setting keys, not texts; pageFooter looks the texts up when it prints and
// leaves out empty ones.
constexpr FooterText kKafoTexts[] = {
    {&stmtset::message1, 29.8, 69.2, 0},   {&stmtset::message2, 30.8, 69.2, 0},
    {&stmtset::accountNo, 29.8, 19.9, 10}, {&stmtset::accountNo2, 30.8, 19.9, 10},
    {&stmtset::reference, 26.8, 11.2, 10},
};

// The left half of the footer, 3 to 59.5, is cut into three equal cells of about 18.83 columns,
// with rules at about 21.83 and 40.67.
constexpr double kThird = 3 + 56.5 / 3, kTwoThirds = 3 + 113.0 / 3;
// The rule at kThird runs down to 31 but the one at kTwoThirds ends at 30, so the bottom line has
// a caption cell and one wide account cell. The rule at 29 is broken from 59.5 to 68.5 to keep the
// notice caption's cell two lines high.
constexpr Rule kMerustanRules[] = {
    {7, 3, 26.5, 3, 1},
    {7, 8, 26.5, 8, 1},
    {7, 55, 26.5, 55, 1},
    {7, 61.3, 26.5, 61.3, 1},
    {7, 67, 26.5, 67, 1},
    {7, 75, 26.5, 75, 1},
    {7, 86, 28, 86, 1},
    {7, 98, 28, 98, 1},
    {26.5, 3, 26.5, 116, 1},
    {28, 3, 28, 116, 1},
    {29, 3, 29, 59.5, 1},
    {29, 68.5, 29, 116, 1},
    {30, 3, 30, 116, 1},
    {26.5, kThird, 31, kThird, 1},
    {26.5, kTwoThirds, 30, kTwoThirds, 1},
    {26.5, 59.5, 30, 59.5, 1},
    {28, 68.5, 30, 68.5, 1},
};
constexpr Caption kMerustanCaptions[] = {
    {8, "순번", 3.7, 8},
    {8, "품명 및 규격", 8.7, 55},
    {8, "단위", 55.7, 61.3},
    {8, "수량", 62, 67},
    {8, "단가", 67.7, 75},
    {8, "공급가액", 75.7, 86},
    {8, "비고", 86.7, 98},
    {8, "적재위치", 98.7, 116},
    {27.5, "금 일 입 금", 3.7, kThird},
    {27.5, "총 미 수 금", kTwoThirds + 0.7, 59.5},
    {27.5, "인수자", 86.7, 98},
    {28.7, "전  미  수", 3.7, kThird},
    {28.7, "매  출  액", kThird + 0.7, kTwoThirds},
    {28.7, "총  합  계", kTwoThirds + 0.7, 59.5},
    {28.7, "안  내", 60.2, 68.5},
    {29.7, "(메세지)", 60.2, 68.5},
    {30.7, "입금계좌번호", 3.7, kThird},
};
// With a width given, x is the left edge of the field, not its right edge as in the Kafo rows.
// This form has no cells for the taxed and tax-free sums.
constexpr FooterFigure kMerustanFigures[] = {
    {Figure::DayReceipts, 27.5, kThird + 0.7, 19},
    {Figure::CurBalance, 27.5, 60.2, 28},
    {Figure::PrevBalance, 29.7, 3.7, 19},
    {Figure::Total, 29.7, kThird + 0.7, 19},
    {Figure::PrevPlusTotal, 29.7, kTwoThirds + 0.7, 19},
};
constexpr FooterText kMerustanTexts[] = {
    {&stmtset::message1, 28.7, 69.2, 0},
    {&stmtset::message2, 29.7, 69.2, 0},
    {&stmtset::accountNo, 30.7, kThird + 0.7, 10},
};
}  // namespace

// A const at namespace scope is local to its file unless it was declared extern before; the
// declarations in the header are what make these tables visible to the drawing code.
const Table<Rule> kHeaderRules = table(kHeaderRuleRows);
const Table<Caption> kHeaderCaptions = table(kHeaderCaptionRows);
const Table<HeaderField> kHeaderFields = table(kHeaderFieldRows);

// The values follow the member order of Form. The two tops must stay kCopyStep apart (35.9 - 0.8 =
// 35.1), and endLine must stay the first top plus the 8.2 used by detailLine (0.8 + 8.2 = 9.0);
// otherwise the end mark leaves the grid of the detail lines.
const Form kKafo{28,
                 {0.8, 35.9},
                 31.1,
                 65.7,
                 kKafoInset,
                 {15.2, 31.4, 36.4, 41.4, 71.7, 83.7, 87.9, 92.9, 97.9},
                 table(kKafoRules),
                 table(kKafoCaptions),
                 table(kKafoFigures),
                 table(kKafoTexts),
                 9.0};
const Form kMerustan{31,
                     {1.1, 36.2},
                     31.0,
                     65.5,
                     0.7,
                     {15, 31.25, 36.25, 41.25, 71.5, 83.5, 87.75, 92.75, 97.75},
                     table(kMerustanRules),
                     table(kMerustanCaptions),
                     table(kMerustanFigures),
                     table(kMerustanTexts),
                     9.3};
}  // namespace ownform
