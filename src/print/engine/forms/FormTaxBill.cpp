#include "print/engine/forms/FormTaxBill.h"

#include <algorithm>

#include "print/engine/PrintEngine.h"
#include "print/engine/forms/FormDraw.h"

namespace {
constexpr double kBillWidth = 6.8125;
constexpr double kCopyGap = 5.813, kCutLine = 5.5;

std::vector<FormStroke> strokes(bool exempt) {
    const double amountEnd = exempt ? 3.347 : 5.0;
    std::vector<FormStroke> s = {
        {0, 0, kBillWidth, 4.81, 5},          // frame
        {0.188, 0.5, 3.3125, 1.1875, 5},      // supplier's registration number and name rows
        {3.5, 0.5, kBillWidth, 0.855, 5},     // recipient's registration number row
        {0, 1.8125, amountEnd, 2.5, 5},       // amount area
        {5.7505, 0, 5.7505, 0.5, 3},          // number box
        {6.2815, 0, 6.2815, 0.25, 3},         // volume and issue cells
        {5.7505, 0.25, kBillWidth, 0.25, 3},  // book number row / serial number row
        {0, 0.5, kBillWidth, 1.8125, 3},      // party area
        {0.188, 0.5, 0.188, 1.8125, 3},       // supplier's caption column
        {0.875, 0.5, 0.875, 1.8125, 3},       // supplier's label column
        {3.3125, 0.5, 3.3125, 1.8125, 3},     // end of the supplier's box
        {3.5, 0.5, 3.5, 1.8125, 3},           // recipient's caption column
        {4.1875, 0.5, 4.1875, 1.8125, 3},     // recipient's label column
        {1.9375, 1.5, 1.9375, 1.8125, 3},     // supplier's item label cell
        {2.125, 1.5, 2.125, 1.8125, 3},       //
        {2.3125, 0.855, 2.3125, 1.1875, 3},   // supplier's name label cell
        {2.5, 0.855, 2.5, 1.1875, 3},         //
        {5.3125, 1.5, 5.3125, 1.8125, 3},     // recipient's item label cell
        {5.5, 1.5, 5.5, 1.8125, 3},           //
        {5.6875, 0.855, 5.6875, 1.1875, 3},   // recipient's name label cell
        {5.875, 0.855, 5.875, 1.1875, 3},     //
        {0.188, 0.855, 3.3125, 1.5, 3},       // supplier's rows at 0.855 and 1.5
        {3.5, 1.1875, kBillWidth, 1.5, 3},    // recipient's rows at 1.1875 and 1.5
        {0, 2, kBillWidth, 2.5, 3},           // amount headings and value row
        {0, 2.1875, amountEnd, 2.1875, 3},    // digit headings and values
        {0.4, 2, 0.74, 2.5, 3},               // year, month and day columns
        {1.04, 1.8125, 1.04, 2.5, 3},         // issue date / blank count
        {1.5, 2, 1.5, 2.5, 3},                // blank count / supply amount digits
    };
    for (int i = 1; i <= (exempt ? 10 : 20); ++i) {
        const double x = 1.51 + i * 0.167;
        s.push_back({x, i == 11 ? 1.8125 : 2, x, 2.5, 3});  // digit columns
    }
    for (int i = 0; i <= 4; i += 2) s.push_back({0, 2.67 + i * 0.33, kBillWidth, 2.67 + (i + 1) * 0.33, 3});
    const std::vector<FormStroke> rest = {
        {0.4375, 2.5, 2.5, 4.32, 3},      // item column edges
        {2.875, 2.5, 3.5, 4.32, 3},       //
        {4.5, 2.5, 5.625, 4.32, 3},       //
        {1.0625, 4.32, 2.0625, 4.81, 3},  // payment column edges
        {3.125, 4.32, 4.1875, 4.81, 3},   //
        {5.25, 4.32, 5.25, 4.81, 3},      // payment columns / closing cell
        {0, 4.5, 5.25, 4.5, 3},           // payment headings / values
    };
    s.insert(s.end(), rest.begin(), rest.end());
    return s;
}

std::vector<FormText> texts(bool supplierCopy, bool exempt) {
    std::vector<FormText> t;
    auto add = [&t](double x, double y, int size, const char* text, double height = 0) {
        t.push_back({x, y, size, true, QString::fromUtf8(text), height});
    };
    add(1.5, 0.125, 18, exempt ? "계    산    서(      )" : "세 금 계 산 서(      )");
    add(3.39, 0.125, 10, supplierCopy ? "공  급  자" : "공급받는자", 0.125);
    add(3.385, 0.25, 10, "보  관  용", 0.25);
    add(5.14, 0.0625, 10, "책 번 호");
    add(5.14, 0.3, 10, "일련번호");
    add(6.1, 0.0625, 10, "권");
    add(6.62, 0.0625, 10, "호");
    add(0.1, 0.35, 9, "(별지 제11호 서식)");
    addColumn(t, 0.03, {0.7, 1.1, 1.5}, 10, true, {"공", "급", "자"});
    addColumn(t, 0.24, {0.6, 0.87, 1.02, 1.23, 1.35, 1.58}, 10, true,
              {"등록번호", "상    호", "(법인명)", "사 업 장", "주    소", "업    태"});
    addColumn(t, 2.35, {0.87, 1.02}, 10, true, {"성", "명"});
    add(3.08, 0.97, 8, "(인)");
    addColumn(t, 1.97, {1.52, 1.66}, 10, true, {"종", "목"});
    addColumn(t, 3.34, {0.7, 0.9, 1.1, 1.3, 1.5}, 10, true, {"공", "급", "받", "는", "자"});
    addColumn(t, 3.55, {0.6, 0.87, 1.02, 1.23, 1.35, 1.58}, 10, true,
              {"등록번호", "상    호", "(법인명)", "사 업 장", "주    소", "업    태"});
    // the address label ends on the row's rule
    for (FormText& f : t)
        if (f.text == QStringLiteral("주    소")) f.height = std::min(f.height, 1.5 - f.y);
    addColumn(t, 5.72, {0.87, 1.02}, 10, true, {"성", "명"});
    add(6.58, 0.97, 8, "(인)");
    addColumn(t, 5.34, {1.52, 1.66}, 10, true, {"종", "목"});
    add(0.25, 1.84, 10, "작    성");
    add(1.66, 1.84, 10, "공  급  가  액");
    add(3.8, 1.84, 10, exempt ? "        비" : "세      액");
    add(5.5, 1.84, 10, exempt ? "      고" : "비      고");
    addRow(t, {0.125, 0.5, 0.84}, 2.03, 10, true, {"년", "월", "일"});
    add(1.06, 2.03, 10, "공란수");
    const QString digits = exempt ? QStringLiteral("백십억천백십만천백십일")
                                  : QStringLiteral("백십억천백십만천백십일십억천백십만천백십일");
    for (int i = 1; i <= digits.size(); ++i)
        t.push_back({1.52 + (i - 1) * 0.167, 2.03, 10, true, digits.mid(i - 1, 1)});
    add(0.08, 2.52, 10, "월일");
    add(0.86, 2.52, 10, "품  목  / 규  격");
    add(2.54, 2.52, 10, "단위");
    add(2.96, 2.52, 10, "수  량");
    add(3.7, 2.52, 10, "단    가");
    add(4.67, 2.52, 10, "공 급 가 액");
    add(5.92, 2.52, 10, exempt ? "비    고" : "세    액");
    add(0.11, 4.345, 10, "합 계 금 액");
    add(1.28, 4.345, 10, "현    금");
    add(2.31, 4.345, 10, "수    표");
    add(3.37, 4.345, 10, "어    음");
    add(4.35, 4.345, 10, "외상미수금");
    add(5.3, 4.48, 10, "이 금액을        함.");
    return t;
}
}  // namespace

void printFormTaxBillSub(double left, double top, int colour, bool supplierCopy, bool exempt) {
    drawFormStrokes(strokes(exempt), left, top, colour);
    drawFormTexts(texts(supplierCopy, exempt), left, top, colour);
}

void printFormTaxBill(double left12, double top6, bool exempt, int copies) {
    if (!beginFormSheet("Print_Form_TaxBill", 5)) return;
    const double l = left12 / 12 + 0.625, t = top6 / 6 + 0.1875;
    if (copies == 0 || copies == 1) printFormTaxBillSub(l, t, kFormRed, true, exempt);
    if (copies == 0) prnFormLine(l, t + kCutLine, l + kBillWidth, t + kCutLine, 1, kFormBlack, false, 1);
    if (copies == 0 || copies == 2) printFormTaxBillSub(l, t + kCopyGap, kFormBlue, false, exempt);
    endFormSheet();
}
