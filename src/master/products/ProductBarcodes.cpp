/*
 * Completes a typed barcode and builds the label text; neither function touches the database.
 */
#include "master/products/ProductBarcodes.h"

#include "common/Checks.h"
#include "common/messages.h"

bool checkDigitOnEnter(QString& text) {
    if (text.size() == 12) {
        text = appendEanCheckDigit(text);
        return true;
    }
    // Only the length is looked at: an existing thirteenth character is kept without being
    // recomputed.
    if (text.size() == 13) return true;
    msgInfo(
        QStringLiteral("체크digit는 바코드 12자리 입력시 자동으로\r\n\r\n"
                       "마지막자리(13번째)에 체크digit값을 입력해 주는 기능입니다.\r\n\r\n"
                       "(계산방식: 10 digit 알고리즘)"));
    return false;
}

QString buildBarcodeLabel(const QString& code, const QString& name, const QString& norm,
                          const QString& barcode, const QString& salePrice, const QString& code2) {
    // Empty fields still keep their line, so code2 is on the seventh.
    return QStringList{code, name, norm, barcode, salePrice, QStringLiteral("1"), code2}.join(
        QLatin1Char('\n'));
}
