#include "print/engine/forms/FormDealListA4Half.h"

#include "print/engine/PrintEngine.h"
#include "print/engine/forms/FormHalfParts.h"

namespace {
constexpr double kTableBottom = 4.57, kA4HalfFrameBottom = 4.875;

std::vector<FormStroke> strokes(bool withRemarks) {
    std::vector<FormStroke> s =
        halfTopStrokes(kA4HalfFrameBottom, 5.75, withRemarks ? 1.65625 : kTableBottom);
    for (int i = 1; i <= 14; ++i) {
        const double y = 2.08 + 0.166 * i;  // the end of each line slot: one item line a row
        s.push_back({0, y, kHalfWidth, y, 3});
    }
    s.push_back({0, kTableBottom, kHalfWidth, kTableBottom, 3});
    const std::vector<double> columns = withRemarks
                                            ? std::vector<double>{2.75, 3.1875, 3.625, 4.375, 5.3125, 6.125}
                                            : std::vector<double>{3.125, 3.5625, 4.375, 5.25, 6.25};
    for (double x : columns) s.push_back({x, 1.65625, x, kTableBottom, 3});
    for (double x : {0.4375, 1.75, 1.9375, 3.125, 3.3125, 4.5, 4.875, 5.875, 6.25})
        s.push_back({x, kTableBottom, x, kA4HalfFrameBottom, 3});  // totals row cells
    return s;
}

std::vector<FormText> texts(bool supplierCopy, bool withRemarks) {
    const PrnJob& job = prnJob();
    const QString title =
        job.statementTitle.isEmpty() ? QStringLiteral("거 래 명 세 표") : job.statementTitle;
    std::vector<FormText> t = {{2.75, -0.05, 20, true, title}};
    if (supplierCopy)
        t.push_back({6.125, -0.15625, 10, true,
                     job.supplierCopyCaption.isEmpty() ? QStringLiteral("(공급자 보관용)")
                                                       : job.supplierCopyCaption});
    else
        t.push_back({5.75, -0.15625, 10, true,
                     job.recipientCopyCaption.isEmpty() ? QStringLiteral("(공급받는자 보관용)")
                                                        : job.recipientCopyCaption});
    t.push_back({0.09375, 0.09375, 10, true, QStringLiteral("일자")});
    t.push_back({5.28125, 0.09375, 10, true, QStringLiteral("인수자")});
    const std::vector<FormText> party = halfPartyTexts();
    t.insert(t.end(), party.begin(), party.end());
    if (withRemarks)
        addRow(t, {0.8, 2.78125, 3.21875, 3.84375, 4.6875, 5.5625, 6.5}, 1.78125, 10, true,
               {"품  목  (규  격)", "단 위", "수 량", "단 가", "금 액", "세 액", "비 고"});
    else
        addHalfHeadings(t);
    addColumn(t, 0.0625, {4.60125, 4.72625}, 10, true, {"공급", "가액"});
    addColumn(t, 1.78125, {4.60125, 4.72625}, 10, true, {"세", "액"});
    addColumn(t, 3.15625, {4.60125, 4.72625}, 10, true, {"합", "계"});
    t.push_back({4.5, 4.71375, 8, false, QStringLiteral("전미수")});
    t.push_back({5.875, 4.71375, 8, false, QStringLiteral("미수금")});
    return t;
}
}  // namespace

void printFormDealListA4HalfSub(double left, double top, int colour, bool supplierCopy, bool withRemarks) {
    drawFormStrokes(strokes(withRemarks), left, top, colour);
    drawFormTexts(texts(supplierCopy, withRemarks), left, top, colour);
}

void printFormDealListA4Half(double left12, double top6, bool withRemarks, int copies) {
    if (!beginFormSheet("Print_Form_DealList_A4Half", 5)) return;
    const double l = left12 / 12 + 0.5, t = top6 / 6 + 0.40875;
    if (copies == 0) {
        printFormDealListA4HalfSub(l, t, kFormRed, true, withRemarks);
        prnFormLine(l, t + 5.3125, l + kHalfWidth, t + 5.3125, 3, kFormBlack, false, 0);
        printFormDealListA4HalfSub(l, t + 5.84, kFormBlue, false, withRemarks);
    } else if (copies == 1) {
        printFormDealListA4HalfSub(l, t, kFormRed, true, withRemarks);
    } else if (copies == 2) {
        printFormDealListA4HalfSub(l, t, kFormBlue, false, withRemarks);
    }
    endFormSheet();
}
