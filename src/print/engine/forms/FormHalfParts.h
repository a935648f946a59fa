#pragma once
// The parts that the two half-page statement forms share, in inches from a copy's origin: the
// top strip, the frame and the party boxes down to the heading rule, their labels and the heading
// row of the detail table.
#include "print/engine/forms/FormDraw.h"

// The width of a half-page copy.
constexpr double kHalfWidth = 7.25;

// frameBottom: bottom of the frame; labelEdge: the right edge of the label of the box at the top
// right; captionEdgeBottom: how far the recipient's caption column edge runs down.
std::vector<FormStroke> halfTopStrokes(double frameBottom, double labelEdge, double captionEdgeBottom);
// The captions "공급자" and "공급받는자" of the party boxes with their labels.
std::vector<FormText> halfPartyTexts();
// The six column headings of the detail table without the remarks column.
void addHalfHeadings(std::vector<FormText>& to);
