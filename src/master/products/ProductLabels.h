#pragma once
// Barcode labels of a product, printed on the label printer of the print options ("DM" kind; the
// current printer, a PDF file on a PC without printers, when none is chosen). Each label is a page
// of the label's size, on a printer as in a PDF file.
#include <QSizeF>
#include <QString>

#include "print/engine/setup/LabelSize.h"

// The label size in millimetres, settings "바코드라벨_가로" and "바코드라벨_세로" of section
// Config (60 x 40 when not set). refusal tells in Korean why a setting is not a size a label can
// have (not a number, or outside 10 to 300 mm), saying where to set it; size is then empty.
struct BarcodeLabelSize {
    QSizeF size;
    QString refusal;
};
BarcodeLabelSize barcodeLabelSize();

// Prints the label record of a barcode-print save (code, name, size, barcode, sale price, count,
// management code, joined by line feeds): count labels (at least one), each with the name and
// size (made smaller or wrapped to fit, never cut), the sale price and the barcode drawn as bars
// with its quiet zones and its text, each module whole dots of the label printer. When no label
// can be printed (a barcode the symbol cannot hold or the label cannot take so, saying the width
// it needs and where to set it; a wrong label size) the user is told why, naming the product, and
// nothing is printed.
// True when the labels were sent.
bool printBarcodeLabels(const QString& record);
