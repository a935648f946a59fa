#pragma once
// Barcode labels of a product, printed on the label printer of the print options ("DM" kind; the
// current printer, a PDF file on a PC without printers, when none is chosen).
#include <QSizeF>
#include <QString>

// The label size in millimetres, settings "바코드라벨_가로" and "바코드라벨_세로" of section
// Config; 60 x 40 when missing or not a positive number.
QSizeF barcodeLabelSize();

// Prints the label record of a barcode-print save (code, name, size, barcode, sale price, count,
// management code, joined by line feeds): count labels (at least one), each with the name and
// size, the sale price and the barcode as a symbol. False when there is no barcode to draw.
bool printBarcodeLabels(const QString& record);
