#include "print/engine/forms/FormDealListA4All.h"

#include "print/engine/PrintEngine.h"
#include "print/engine/forms/FormDraw.h"

namespace {
constexpr double kRight = 18.5, kFrameBottom = 25.5, kFooterRule = 24.6;

std::vector<FormStroke> partyStrokes(int variant) {
    std::vector<FormStroke> s = {
        {0, 0, 6.3, 0.9, 2},                // date box
        {6.5, 0, 12.0, 0.8, 1},             // title box
        {0, 0.9, kRight, kFrameBottom, 3},  // outer frame
        {0.6, 0.9, 0.6, 4.3, 1},            // supplier's caption column
        {1.3, 0, 1.3, 4.3, 1},              // supplier's label column, date label
        {4.0, 3.45, 4.0, 4.3, 1},           // supplier's item label cell
        {4.5, 3.45, 4.5, 4.3, 1},           //
        {5.9, 1.8, 5.9, 2.6, 1},            // supplier's name label cell
        {6.4, 1.8, 6.4, 2.6, 1},            //
        {8.5, 0.9, 8.5, 4.3, 1},            // between the boxes
        {9.0, 0.9, 9.0, 4.3, 1},            // recipient's caption column
        {9.7, 0.9, 9.7, 4.3, 1},            // recipient's label column
        {12.8, 3.45, 12.8, 4.3, 1},         // recipient's item label cell
        {13.3, 3.45, 13.3, 4.3, 1},         //
        {14.3, 1.8, 14.3, 2.6, 1},          // recipient's name label cell
        {14.8, 1.8, 14.8, 2.6, 1},          //
    };
    for (double y : {1.8, 2.6, 3.45}) s.push_back({0.6, y, 8.5, y, 1});
    for (double y : {1.8, 2.6, 3.45}) s.push_back({9.0, y, kRight, y, 1});
    if (variant == 2)
        for (double x : {10.5, 14.0, 14.8}) s.push_back({x, 0.9, x, 1.8, 1});
    return s;
}

std::vector<FormText> partyTexts(int variant) {
    std::vector<FormText> t = {{0.25, 0.3, 11, false, QStringLiteral("일자")},
                               {7.0, 0.1, 18, true, QStringLiteral("거 래 명 세 표")}};
    addColumn(t, 0.15, {1.4, 2.4, 3.4}, 10, false, {"공", "급", "자"});
    addColumn(t, 0.65, {1.0, 1.4, 2.05, 2.9, 3.7}, 9, false, {"등록", "번호", "상호", "주소", "업태"});
    addColumn(t, 6.0, {1.85, 2.25}, 9, false, {"성", "명"});
    addColumn(t, 4.1, {3.55, 3.95}, 9, false, {"종", "목"});
    addColumn(t, 8.6, {1.4, 1.9, 2.4, 2.9, 3.4}, 10, false, {"공", "급", "받", "는", "자"});
    addColumn(t, 9.05, {2.9}, 9, false, {"주소"});
    if (variant != 2) {
        addColumn(t, 9.05, {1.0, 1.4, 2.05, 3.7}, 9, false, {"등록", "번호", "상호", "업태"});
        addColumn(t, 14.4, {1.85, 2.25}, 9, false, {"성", "명"});
        addColumn(t, 12.87, {3.55, 3.95}, 9, false, {"종", "목"});
    } else {
        addColumn(t, 9.05, {1.4, 2.05, 3.55, 3.95}, 9, false, {"  호", "고인", "전화", "번호"});
        addColumn(t, 9.75, {1.0, 1.4}, 9, false, {"입실", "일시"});
        addColumn(t, 14.1, {1.0, 1.4}, 9, false, {"퇴실", "일시"});
        addColumn(t, 14.4, {1.85, 2.25}, 9, false, {"상", "주"});
        addColumn(t, 12.87, {3.55, 3.95}, 9, false, {"H", "P"});
    }
    return t;
}

std::vector<FormText> headings(int variant, bool barcode) {
    std::vector<FormText> t;
    auto add = [&t](double x, const char* text) {
        t.push_back({x, 4.6, 11, false, QString::fromUtf8(text)});
    };
    if (variant == 3) {
        add(1.4, "품명"), add(3.9, "돗수"), add(5.5, "CYL"), add(6.9, "Axis");
    } else if (variant == 4) {
        add(0.2, "No          품  목  /  규  격");
    } else {
        add(0.9, barcode ? "바코드No      품  목  /  규  격" : "일자      품  목  /  규  격");
    }
    add(8.1, variant == 3 ? "규격" : "단위");
    add(9.5, "수  량");
    if (variant == 4) {
        add(11.5, "단 가"), add(13.0, "공급가액"), add(15.1, "세 액"), add(16.9, "합 계");
    } else {
        add(11.6, "단  가"), add(14.2, "금  액");
        if (variant == 5)
            add(16.4, "소비자가");
        else
            add(16.7, "세  액");
    }
    return t;
}

std::vector<FormStroke> columnRules(int variant, double tableBottom) {
    std::vector<double> xs = {8.0, 9.0, 11.2};
    if (variant == 4)
        xs.insert(xs.end(), {12.8, 14.8, 16.4});
    else
        xs.insert(xs.end(), {13.3, 16.0});
    std::vector<FormStroke> s;
    s.reserve(xs.size());
    for (double x : xs) s.push_back({x, 4.3, x, tableBottom, 1});
    return s;
}

std::vector<FormStroke> footerStrokes(double tableBottom) {
    std::vector<FormStroke> s = {{1.2, tableBottom, 1.2, kFrameBottom, 1}};
    for (double x : {4.3, 4.8, 7.6, 8.1, 11.1, 12.1, 14.7, 15.75})
        s.push_back({x, kFooterRule, x, kFrameBottom, 1});
    s.push_back({0, tableBottom, kRight, tableBottom, 1});
    s.push_back({0, kFooterRule, kRight, kFooterRule, 1});
    return s;
}

std::vector<FormText> footerTexts(int variant) {
    std::vector<FormText> t;
    if (variant == 1)
        addColumn(t, 0.45, {15.2, 15.9}, 10, false, {"비", "고"});
    else
        addColumn(t, 0.45, {23.2, 23.9}, 10, false, {"비", "고"});
    addColumn(t, 0.25, {24.7, 25.1}, 10, false, {"공급", "가액"});
    addColumn(t, 4.4, {24.7, 25.1}, 10, false, {"세", "액"});
    addColumn(t, 7.7, {24.7, 25.1}, 10, false, {"합", "계"});
    t.push_back({11.15, 24.9, 8, false, variant == 2 ? QStringLiteral("할인액") : QStringLiteral("미수금")});
    t.push_back({14.75, 24.9, 9, false, QStringLiteral("인수자")});
    return t;
}
}  // namespace

void printFormDealListA4All(double left12, double top6, bool barcode, int variant, bool lineRows) {
    if (variant < 1 || variant > 5) variant = 0;
    if (variant == 3 || variant == 4) barcode = false;
    if (!beginFormSheet("Print_Form_DealList_A4All", 7)) return;
    const double mL = left12 / 12, mT = top6 / 6;
    const double x0 = mL * 2.54 + 0.8, y0 = mT * 2.54 + 2.2;
    const double tableBottom = variant == 1 ? 15.18 : 23.15;

    drawFormStrokes(partyStrokes(variant), x0, y0, kFormBlue);
    drawFormTexts(partyTexts(variant), x0, y0, kFormBlue);
    prnFormLine(x0, y0 + 4.3, x0 + kRight, y0 + 4.3, 2, kFormBlue);
    drawFormTexts(headings(variant, barcode), x0, y0, kFormBlue);
    if (variant == 3)
        for (double x : {3.5, 5.0, 6.5})
            prnFormLine(x0 + x, y0 + 4.3, x0 + x, y0 + tableBottom, 1, kFormBlue);
    prnFormLine(x0, y0 + 5.35, x0 + kRight, y0 + 5.35, 2, kFormBlue);

    // the row rules on the line grid, in inches: above every second grid line from line 20, or
    // above every grid line from line 19 for rows of one line
    prnSetScaleMode(5);
    const int last = variant == 1 ? 38 : 58;  // the last rule's line for rows of two lines
    const int step = lineRows ? 1 : 2;
    for (int line = 18 + step; line <= last + 2 - step; line += step) {
        const double y = mT + line / 6.0 - 0.02;
        prnFormLine(mL + 0.31, y, mL + 7.59, y, 1, kFormBlue);
    }
    prnSetScaleMode(7);

    drawFormStrokes(columnRules(variant, tableBottom), x0, y0, kFormBlue);
    drawFormStrokes(footerStrokes(tableBottom), x0, y0, kFormBlue);
    drawFormTexts(footerTexts(variant), x0, y0, kFormBlue);
    endFormSheet();
}
