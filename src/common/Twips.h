#pragma once
// Twips (1/1440 inch) and pixels: 15 twips per pixel at 96 dpi. Stored sizes keep twips.
#include <QPoint>
#include <QRect>
#include <cmath>

constexpr int kTwipsPerPixel = 15;

inline int twipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips)) / kTwipsPerPixel; }
inline int twipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips)) / kTwipsPerPixel; }
inline double pixelsToTwips(int pixels) { return static_cast<double>(pixels) * kTwipsPerPixel; }
