#pragma once
// Barcodes of a product as the window handles them: the EAN-13 check digit on Enter and the
// label record. The automatic number is drawn by the store's save.
#include <QString>

// Enter in the barcode field with "체크DGT" ticked: 12 characters get their check digit, 13 stay,
// any other length is explained in a box. True when the text is ready.
bool checkDigitOnEnter(QString& text);

// The label record after a barcode-print save: code, name, size, barcode, sale price,
// the label count "1" and the management code, joined by line feeds.
QString buildBarcodeLabel(const QString& code, const QString& name, const QString& norm,
                          const QString& barcode, const QString& salePrice, const QString& code2);
