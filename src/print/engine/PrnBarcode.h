#pragma once
// Barcode symbols for printed labels, encoded by libzint and kept as bars (its vector output), so
// that the print engine draws them as filled rectangles at any resolution.
#include <QString>
#include <vector>

enum class BarcodeSymbology { Ean13, Code128 };

// EAN-13 for 13 digits whose check digit holds, Code 128 for any other text.
BarcodeSymbology barcodeSymbologyFor(const QString& code);

// One bar: its left edge and width, in modules from the first bar.
struct BarcodeBar {
    double x = 0, width = 0;
};

// The bars of a symbol, the white it needs either side (Code 128: 10 modules; EAN-13: 11 left and
// 7 right) and the text printed under it. refusal says in Korean why the code cannot be drawn.
struct BarcodeBars {
    BarcodeSymbology symbology = BarcodeSymbology::Code128;
    std::vector<BarcodeBar> bars;
    int modules = 0;  // from the first bar's left edge to the last bar's right edge
    int quietLeft = 0, quietRight = 0;
    QString text;
    QString refusal;
    bool ok() const { return refusal.isEmpty() && !bars.empty(); }
    int totalModules() const { return quietLeft + modules + quietRight; }
};

// The symbol of code. Code 128 takes the printable ASCII characters only (letters, digits,
// blanks and signs), since a scanner types what it reads.
BarcodeBars barcodeBars(const QString& code);
