#pragma once
// Barcodes of a product: the automatic number, the EAN-13 check digit and the label record.
#include <QString>

// Length of automatic barcodes: option "바코드자동생성길이" (default 6) while barcodes are in use,
// never below 6.
int autoBarcodeLength(bool useBarcode);
// The largest numeric first barcode of exactly that length plus one, zero-padded ("000001" first).
QString nextAutoBarcode(int length);

struct BarcodeInput {
    QString typed;
    bool fieldEnabled = true;
    bool autoNumber = false;  // "자동" of the barcode
    bool checkDigit = false;  // "체크DGT", ticked and enabled
    int autoLength = 6;
};
// The barcode the save stores: an automatic number for an empty field, the check digit added
// to a 12-character barcode, else the text as typed.
QString barcodeForSave(const BarcodeInput& in);

// Enter in the barcode field with "체크DGT" ticked: 12 characters get their check digit, 13 stay,
// any other length is explained in a box. True when the text is ready.
bool checkDigitOnEnter(QString& text);

// The label record after a barcode-print save: code, name, specification, barcode, sale price,
// the label count "1" and the management code, joined by line feeds.
QString buildBarcodeLabel(const QString& code, const QString& name, const QString& norm,
                          const QString& barcode, const QString& salePrice, const QString& code2);
