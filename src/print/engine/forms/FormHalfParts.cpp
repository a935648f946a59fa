#include "print/engine/forms/FormHalfParts.h"

namespace {
constexpr double kPartyTop = 0.34375, kPartyBottom = 1.65625;
}  // namespace

std::vector<FormStroke> halfTopStrokes(double frameBottom, double labelEdge, double captionEdgeBottom) {
    std::vector<FormStroke> s = {
        {0, kPartyTop, kHalfWidth, frameBottom, 5},         // frame
        {2.5625, -0.1025, 4.875, 0.28125, 5},               // title box
        {0, 0, 2.5, kPartyTop, 5},                          // date box
        {5.25, 0, kHalfWidth, kPartyTop, 5},                // box at the top right
        {labelEdge, 0, labelEdge, kPartyTop, 3},            // its label
        {0.1875, kPartyTop, 0.1875, kPartyBottom, 3},       // supplier's caption column
        {0.4375, 0, 0.4375, kPartyBottom, 3},               // date label, supplier's label column
        {1.5625, 1.34375, 1.5625, kPartyBottom, 3},         // supplier's item label cell
        {1.75, 1.34375, 1.75, kPartyBottom, 3},             //
        {2.3125, 0.6875, 2.3125, 1, 3},                     // supplier's name label cell
        {2.5, 0.6875, 2.5, 1, 3},                           //
        {3.375, kPartyTop, 3.375, kPartyBottom, 3},         // end of the supplier's box
        {3.5625, kPartyTop, 3.5625, captionEdgeBottom, 3},  // recipient's caption column
        {3.8125, kPartyTop, 3.8125, kPartyBottom, 3},       // recipient's label column
        {5.0625, 1.34375, 5.0625, kPartyBottom, 3},         // recipient's item label cell
        {5.25, 1.34375, 5.25, kPartyBottom, 3},             //
        {5.6875, 0.6875, 5.6875, 1, 3},                     // recipient's name label cell
        {5.875, 0.6875, 5.875, 1, 3},                       //
    };
    for (double y : {0.6875, 1.0, 1.34375}) s.push_back({0.1875, y, 3.375, y, 3});  // supplier's rows
    s.push_back({0, kPartyBottom, kHalfWidth, kPartyBottom, 5});                    // under the party boxes
    for (double y : {0.6875, 1.0, 1.34375}) s.push_back({3.5625, y, kHalfWidth, y, 3});  // recipient's rows
    s.push_back({0, 2.0625, kHalfWidth, 2.0625, 5});  // under the heading row
    return s;
}

std::vector<FormText> halfPartyTexts() {
    std::vector<FormText> t;
    const std::initializer_list<double> labelYs = {0.40625, 0.5625, 0.79375, 1.10625, 1.45};
    const std::initializer_list<const char*> labels = {"등록", "번호", "상호", "주소", "업태"};
    addColumn(t, 0.03125, {0.5625, 0.9375, 1.3125}, 10, true, {"공", "급", "자"});
    addColumn(t, 0.1975, labelYs, 8, false, labels);
    addColumn(t, 2.34375, {0.73125, 0.8625}, 8, false, {"성", "명"});
    addColumn(t, 1.59375, {1.3875, 1.51875}, 8, false, {"종", "목"});
    addColumn(t, 3.40625, {0.5625, 0.7375, 0.9375, 1.11875, 1.3125}, 10, true,
              {"공", "급", "받", "는", "자"});
    addColumn(t, 3.5725, labelYs, 8, false, labels);
    addColumn(t, 5.71875, {0.73125, 0.8625}, 8, false, {"성", "명"});
    addColumn(t, 5.09375, {1.3875, 1.51875}, 8, false, {"종", "목"});
    return t;
}

void addHalfHeadings(std::vector<FormText>& to) {
    addRow(to, {1, 3.1625, 3.78125, 4.625, 5.5625, 6.5625}, 1.78125, 10, true,
           {"품  목  (규  격)", "단 위", "수 량", "단 가", "금 액", "세 액"});
}
