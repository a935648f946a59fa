#include "print/engine/PrnBarcode.h"

#include <zint.h>

#include <QRegularExpression>
#include <memory>

#include "common/Checks.h"

BarcodeSymbology barcodeSymbologyFor(const QString& code) {
    static const QRegularExpression digits13(QStringLiteral("^[0-9]{13}$"));
    if (digits13.match(code).hasMatch() && appendEanCheckDigit(code.left(12)) == code)
        return BarcodeSymbology::Ean13;
    return BarcodeSymbology::Code128;
}

QImage barcodeSymbol(const QString& code, int scale) {
    if (code.isEmpty()) return {};
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s) return {};
    const bool ean = barcodeSymbologyFor(code) == BarcodeSymbology::Ean13;
    s->symbology = ean ? BARCODE_EANX : BARCODE_CODE128;
    s->input_mode = UNICODE_MODE;
    s->show_hrt = 1;
    s->scale = float(scale) / 2;  // the raster draws two pixels to the narrowest bar at scale 1
    const QByteArray data = code.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer(
        s.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()), 0);
    if (rc >= ZINT_ERROR || !s->bitmap || s->bitmap_width <= 0 || s->bitmap_height <= 0) return {};
    const QImage view(s->bitmap, s->bitmap_width, s->bitmap_height, s->bitmap_width * 3,
                      QImage::Format_RGB888);
    return view.copy();
}
