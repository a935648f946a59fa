// The contract form: its rules and captions.
#include <vector>

#include "print/engine/PrintEngine.h"
#include "print/engine/forms/FormDraw.h"
#include "print/statements/StatementContract.h"
#include "print/statements/StatementLoop.h"
#include "print/statements/StatementSettings.h"

namespace contract {
namespace {
using cmform::Align;
using cmform::Stroke;
using cmform::Text;
constexpr qint32 kRed = kFormRed;
// Built in code rather than as a constant table because rows and columns come from loops.
// Coordinates are centimetres from the margins, and the form is 18 wide.
std::vector<Stroke> strokeRows() {
    std::vector<Stroke> v = {
        {6.0, 1.1, 12.0, 1.1, 3},
        {6.0, 1.25, 12.0, 1.25, 9},
        {0, 2.9, 18, 2.9, 6},
        {8.1, 3.3, 18.0, 5.1, 3, true},
    };
    // These split the box from 8.1 to 18.0 into narrow caption cells and wide cells to sign in;
    // 8.1 to 9.0, for example, holds the upright 승 인.
    for (double x : {9.0, 10.8, 12.6, 13.5, 15.3, 16.2}) v.push_back({x, 3.3, x, 5.1, 3});
    v.insert(v.end(),
             {{0, 5.4, 18, 5.4, 6}, {0, 6.5, 5.5, 6.5, 6}, {0, 6.8, 18, 6.8, 6}, {0, 7.6, 18, 7.6, 6}});
    // Each pass draws the lower rule of row r. The twelfth, at 7.6 + 0.76 * 12 = 16.72, closes the
    // table and is therefore heavier.
    for (int r = 1; r <= 12; ++r) {
        const double y = kRowTop + kRowHeight * r;
        v.push_back({0, y, 18, y, r == 12 ? 6 : 3});
    }
    const double end = kRowTop + kRowHeight * 12;
    // The uprights start at 6.8, above the captions, so that caption row and items share the same
    // columns.
    for (double x : {1.0, 7.3, 9.0, 10.4, 12.6, 15.0}) v.push_back({x, 6.8, x, end, 3});
    // The amount row and the telephone row are boxes, while the delivery row between them has
    // none; the two uprights at 0 and 18 close its sides.
    v.insert(v.end(), {{0, 17.42, 18, 17.42, 6},
                       {0, 17.72, 18, 18.62, 6, true, false, kRed},
                       {0, 19.52, 18, 20.42, 3, true},
                       {0, 18.62, 0, 19.52, 3},
                       {18, 18.62, 18, 19.52, 3},
                       {2.0, 17.72, 2.0, 20.42, 3}});
    // Drawn in two pieces, leaving 18.62 to 19.52 open so that the delivery address can run across
    // the whole width.
    for (double x : {6.5, 8.0, 12.5, 14.2}) {
        v.push_back({x, 17.72, x, 18.62, 3});
        v.push_back({x, 19.52, x, 20.42, 3});
    }
    v.insert(v.end(), {{0, 20.72, 8.9, 23.92, 3, true}, {9.1, 20.72, 18, 23.92, 3, true}});
    return v;
}
// For a centred caption x is the middle of its column: 품    명 lies between 1.0 and 7.3, hence
// 4.15. Moving an upright in strokeRows means moving its caption here and the item text in
// detailLine.
constexpr Text kTextRows[] = {
    {9.0, 0.2, "계  약  서", 24, true, Align::Centre},
    {8.4, 3.4, "승", 10},
    {8.4, 4.6, "인", 10},
    {12.9, 3.4, "수", 10},
    {12.9, 3.8, "금", 10},
    {12.9, 4.2, "확", 10},
    {12.9, 4.6, "인", 10},
    {15.6, 3.4, "해", 10},
    {15.6, 4.0, "피", 10},
    {15.6, 4.6, "콜", 10},
    {3.7, 5.9, "님 귀중", 12, true},
    {0.5, 7.0, "NO.", 10, true, Align::Centre},
    {4.15, 7.0, "품    명", 10, true, Align::Centre},
    {8.15, 7.0, "색 상", 10, true, Align::Centre},
    {9.7, 7.0, "수 량", 10, true, Align::Centre},
    {11.5, 7.0, "소비자가", 10, true, Align::Centre},
    {13.8, 7.0, "계약금액", 10, true, Align::Centre},
    {16.45, 7.0, "비    고", 10, true, Align::Centre},
    {12.5, 17.02, "*설치후에는 반품이 불가능합니다.", 9, false, Align::Left, kRed},
    {1.0, 18.02, "계 약 금 액", 9, true, Align::Centre},
    {1.0, 18.92, "납 품 장 소", 9, true, Align::Centre},
    {1.0, 19.82, "전       화", 9, true, Align::Centre},
    {7.25, 18.02, "계 약 금", 9, true, Align::Centre},
    {7.25, 19.82, "휴 대 폰", 9, true, Align::Centre},
    {13.4, 18.02, "잔  금", 9, true, Align::Centre},
    {13.4, 19.82, "납  기", 9, true, Align::Centre},
    {0.4, 21.02, "계약자:", 9},
    {7.0, 21.02, "인", 9},
    {0.4, 22.22, "고객은 본 계약서를 확인 후 계약서 1통을 정히 영수함.", 9},
    {0.4, 23.32, "고객명:", 9},
    {5.8, 23.32, "서명 또는 인", 9},
    {9.5, 21.02, "*특기사항", 9},
};
const std::vector<Stroke>& strokes() {
    // Static, because kStrokes keeps a pointer into this vector; a local one would be gone by the
    // time the form is drawn.
    static const std::vector<Stroke> v = strokeRows();
    return v;
}
}  // namespace

// Pointer and count are taken once at start-up, so the vector must not change afterwards.
const cmform::Table<cmform::Stroke> kStrokes{strokes().data(), int(strokes().size())};
const cmform::Table<cmform::Text> kTexts{kTextRows, int(std::size(kTextRows))};
// The 0.2 drops the text below the row's upper rule: row 1 is at 7.8, row 12 at 16.16.
double rowY(int n) { return kRowTop + kRowHeight * (n - 1) + 0.2; }
}  // namespace contract

void ContractBands::Prn_Form_Bovrak(const StatementPrintState& s) {
    using namespace contract;
    using cmform::Align;
    // Has to live until the last text, since everything below is given in centimetres. It also
    // supplies the margins used as origin.
    const cmform::CentimetreScope cm;
    const double x0 = cm.marginLeft(), y0 = cm.marginTop();
    // Drawn before rules and captions so that they stay readable on top of it. It covers 6.4 to
    // 7.9 across, around the 인 at 7.0 where the contractor signs.
    if (!s.seal.isNull() && s.set.printSeal == 1)
        printPictureAbs(s.seal, kSealX, kSealY, kSealSize, kSealSize);  // the job is in centimetres
    cmform::drawStrokes(kStrokes, x0, y0);
    cmform::drawTexts(kTexts, x0, y0);
    cmform::drawText(0, 2.4, statementSettingText(stmtset::contractSlogan).trimmed(), 12, true, Align::Left,
                     kFormRed, x0, y0);
    // All twelve numbers are printed, whether or not the page fills its rows.
    for (int r = 1; r <= 12; ++r)
        cmform::drawText(0.5, rowY(r), QString::number(r), 10, true, Align::Centre, 0, x0, y0);
    const QVariantMap& sup = s.supplier;
    auto text = [&](const char* c) { return sup.value(QString::fromLatin1(c)).toString(); };
    cmform::drawText(0.6, 3.1, text("compname"), 12, true, Align::Left, 0, x0, y0);
    cmform::drawText(0.6, 3.7, text("addr1"), 9, false, Align::Left, 0, x0, y0);
    cmform::drawText(0.6, 4.1, text("addr2"), 9, false, Align::Left, 0, x0, y0);
    cmform::drawText(0.6, 4.5, QStringLiteral("TEL: ") + text("telno1"), 9, true, Align::Left, 0, x0, y0);
    cmform::drawText(0.6, 4.9, QStringLiteral("FAX: ") + text("fax"), 9, true, Align::Left, 0, x0, y0);
    // The supplier's name a second time, on the signature line after 계약자:.
    cmform::drawText(4.0, 20.92, text("compname"), 12, true, Align::Centre, 0, x0, y0);
    cmform::drawText(9.0, 24.32,
                     QStringLiteral("송금계좌번호 :  ") + statementSettingText(stmtset::accountNo), 10, true,
                     Align::Centre, 0, x0, y0);
    // Puts face and colour settings back, so that the fields drawn after the form do not inherit
    // them.
    prnSetFontEx(QString(), 0, 0);
}
