// The quarter-page form: the cutting cross and one quarter's rules and captions.
#include "print/engine/PrintEngine.h"
#include "print/statements/StatementQuarter.h"
#include "print/statements/StatementSettings.h"

namespace quarter {
namespace {
using cmform::Align;
using cmform::Stroke;
using cmform::Text;
constexpr Stroke kCrossRows[] = {
    {0, 14.4, 20.1, 14.4, 5, false, true},
    {10.05, 0, 10.05, 28.8, 5, false, true},
};
// Measured from the quarter's own corner; the origin is added when drawing. The frame of the
// right-bottom quarter thus ends at 9.85 + 10.25 = 20.1 and 14.0 + 14.8 = 28.8, where the cross
// ends as well.
constexpr Stroke kQuarterRows[] = {
    {0, 0, 9.85, 14.0, 5, true},          // frame
    {7.3, 0.7, 9.6, 1.4, 5, true},        // copy box
    {0.1, 3.35, 3.0, 3.35, 5},            // customer underline
    {4.8, 1.7, 9.6, 3.7, 5, true, true},  // supplier box
    {6.8, 1.7, 6.8, 3.7, 5, false, true},
    {4.8, 2.2, 9.6, 2.2, 5, false, true},
    {4.8, 2.7, 9.6, 2.7, 5, false, true},
    {4.8, 3.2, 9.6, 3.2, 5, false, true},
    {3.1, 4.4, 6.9, 4.4, 5, false, true},  // 총금, 전일잔금, 최종입금일
    {3.1, 4.95, 6.9, 4.95, 5, false, true},
    {3.1, 5.5, 6.9, 5.5, 5, false, true},
    {0.2, 5.9, 9.6, 12.0, 5, true},  // item table
    {0.2, 6.6, 9.6, 6.6, 5},
    {0.2, 11.4, 9.6, 11.4, 5},
    {1.8, 5.9, 1.8, 12.0, 5},
    {4.1, 5.9, 4.1, 12.0, 5},
    {5.4, 5.9, 5.4, 12.0, 5},
    {7.1, 5.9, 7.1, 12.0, 5},
    {7.0, 13.3, 9.6, 13.3, 5},  // checker's signature
};
// The centred captions of the item table stand midway between its rules, so moving a rule means
// moving its caption: the rules at 1.8 and 4.1 put "품명" at 2.95.
constexpr Text kTextRows[] = {
    {2.7, 0.6, "거래 명세서", 20, true},
    {7.45, 0.95, "공급자 받는자보관용", 6},
    {0.3, 1.85, "일련 No", 10},
    {3.4, 2.9, "귀하", 11},
    {4.85, 1.8, "상       호", 10},
    {4.85, 2.8, "주       소", 10},
    {4.85, 3.3, "전 화 번 호", 10},
    {0.2, 4.0, "총          금", 10},
    {0.2, 4.55, "전  일  잔  금", 10},
    {0.2, 5.1, "최 종 입 금 일", 10},
    {1.0, 6.1, "일자", 11, true, Align::Centre},
    {2.95, 6.1, "품명", 11, true, Align::Centre},
    {4.75, 6.1, "수량", 11, true, Align::Centre},
    {6.25, 6.1, "단가", 11, true, Align::Centre},
    {8.35, 6.1, "금액", 11, true, Align::Centre},
    {1.0, 11.5, "소계", 11, true, Align::Centre},
    {6.9, 12.8, "확인자", 11, false, Align::Right},
    {0.2, 13.4, "★착오있을시 당일 정정요망★", 10, true},
};
// N is deduced from the array, so a row can be added without keeping a count anywhere.
template <class T, int N>
constexpr cmform::Table<T> table(const T (&rows)[N]) {
    return {rows, N};
}
// The firm's own texts: x, y, size.
struct FirmText {
    // Only the key is kept here; the text is looked up when a sheet is drawn, so a changed setting
    // shows on the next sheet.
    const StatementSettingKey* key;
    double x, y;
    int size;
};
constexpr FirmText kFirm[] = {
    {&stmtset::quarterFirm, 6.85, 1.8, 10},  {&stmtset::quarterAddress, 6.85, 2.8, 8},
    {&stmtset::quarterPhone, 6.85, 3.3, 10}, {&stmtset::quarterAccount, 0.2, 12.2, 11},
    {&stmtset::quarterBank, 0.2, 12.8, 11},
};
}  // namespace

const cmform::Table<cmform::Stroke> kCross = table(kCrossRows);
const cmform::Table<cmform::Stroke> kQuarterStrokes = table(kQuarterRows);
const cmform::Table<cmform::Text> kQuarterTexts = table(kTextRows);
}  // namespace quarter

// Draws the cross once, then rules, captions and firm texts for all four quarters, including those
// that no statement will fill.
void QuarterBands::Prn_Form_Tirel() {
    using namespace quarter;
    const cmform::CentimetreScope cm;
    const double x0 = cm.marginLeft(), y0 = cm.marginTop();
    cmform::drawStrokes(kCross, x0, y0);
    // Read and trimmed once per sheet, ahead of the loop, since the four quarters show the same
    // texts.
    QString firm[std::size(kFirm)];
    for (size_t i = 0; i < std::size(kFirm); ++i) firm[i] = statementSettingText(*kFirm[i].key).trimmed();
    for (const auto& o : kOrigin) {
        const double x = x0 + o[0], y = y0 + o[1];
        cmform::drawStrokes(kQuarterStrokes, x, y);
        cmform::drawTexts(kQuarterTexts, x, y);
        for (size_t i = 0; i < std::size(kFirm); ++i)
            cmform::drawText(kFirm[i].x, kFirm[i].y, firm[i], kFirm[i].size, false, cmform::Align::Left, 0, x,
                             y);
    }
    prnSetFontEx(QString(), 0, 0);
}
