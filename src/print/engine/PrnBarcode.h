#pragma once
// Barcode symbols for printed labels, drawn by libzint.
#include <QImage>
#include <QString>

enum class BarcodeSymbology { Ean13, Code128 };

// EAN-13 for 13 digits whose check digit holds, Code 128 for any other text.
BarcodeSymbology barcodeSymbologyFor(const QString& code);

// The symbol of code with its text under the bars, black on white, scale pixels to the narrowest
// bar; a null image for an empty code or one the symbology cannot take.
QImage barcodeSymbol(const QString& code, int scale = 4);
