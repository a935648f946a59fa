/*
 * Turns a code into bars measured in modules, so that a caller can scale them to any size.
 * barcodeBars picks the symbology, turns down empty or unprintable codes, lets libzint encode the
 * rest and rescales its rectangles. Each failure returns early with a text in refusal, so callers
 * check ok() before using the bars.
 */
#include "print/engine/PrnBarcode.h"

#include <zint.h>

#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <optional>

#include "common/CharacterNames.h"
#include "common/Checks.h"

namespace {
constexpr int kCode128Quiet = 10;
constexpr int kEanQuietLeft = 11, kEanQuietRight = 7;

// The first character a scanner cannot type back (a surrogate pair as its one character, a lone
// surrogate as itself), none when there is none.
std::optional<char32_t> firstUnprintable(const QString& code) {
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c.unicode() >= 0x20 && c.unicode() <= 0x7e) continue;
        if (c.isHighSurrogate() && i + 1 < code.size() && code.at(i + 1).isLowSurrogate())
            return QChar::surrogateToUcs4(c, code.at(i + 1));
        return c.unicode();
    }
    return std::nullopt;
}

}  // namespace

BarcodeSymbology barcodeSymbologyFor(const QString& code) {
    static const QRegularExpression digits13(QStringLiteral("^[0-9]{13}$"));
    // The check digit is computed anew from the first 12 digits: 1234567890128 is EAN-13, while
    // 1234567890125 fails the comparison and becomes Code 128.
    if (digits13.match(code).hasMatch() && appendEanCheckDigit(code.left(12)) == code)
        return BarcodeSymbology::Ean13;
    return BarcodeSymbology::Code128;
}

BarcodeBars barcodeBars(const QString& code) {
    BarcodeBars out;
    out.text = code;
    if (code.isEmpty()) {
        out.refusal = QStringLiteral("바코드가 없습니다.");
        return out;
    }
    out.symbology = barcodeSymbologyFor(code);
    const bool ean = out.symbology == BarcodeSymbology::Ean13;
    if (const std::optional<char32_t> c = firstUnprintable(code)) {
        out.refusal = QStringLiteral("바코드에 인쇄할 수 없는 문자가 있습니다: ") + characterName(*c) +
                      QStringLiteral(". 바코드에는 영문, 숫자와 기호만 쓸 수 있습니다.");
        return out;
    }
    // The deleter frees the zint symbol on every return below, so the bars have to be copied out
    // before then.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s) {
        out.refusal = QStringLiteral("바코드를 만들 수 없습니다.");
        return out;
    }
    s->symbology = ean ? BARCODE_EANX : BARCODE_CODE128;
    s->input_mode = DATA_MODE;
    s->show_hrt = 0;
    s->output_options |= BARCODE_NO_QUIET_ZONES;  // the label keeps the quiet zones itself
    // Nothing is lost in Latin-1, because the check above lets only characters 0x20 to 0x7e
    // through.
    const QByteArray data = code.toLatin1();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        s.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()), 0);
    // Codes below ZINT_ERROR are warnings and still give a symbol. The width is checked because it
    // is a divisor below.
    if (rc >= ZINT_ERROR || !s->vector || !s->vector->rectangles || s->width <= 0) {
        out.refusal = rc == ZINT_ERROR_TOO_LONG
                          ? QStringLiteral("바코드가 Code 128로 나타낼 수 있는 길이보다 깁니다.")
                          : QStringLiteral("바코드를 만들 수 없습니다: ") + QString::fromLatin1(s->errtxt);
        return out;
    }
    double left = s->vector->rectangles->x, right = left;
    for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next) {
        left = std::min(left, double(r->x));
        right = std::max(right, double(r->x + r->width));
    }
    out.modules = s->width;
    // The size of one module in zint's vector units: a span of 190 over 95 modules gives 2, so a
    // rectangle 4 units from the left and 2 wide becomes a bar at 2 with width 1.
    const double unit = (right - left) / s->width;
    for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
        out.bars.push_back({(r->x - left) / unit, r->width / unit});
    // Bars are handed out from left to right, whatever the order of zint's linked list.
    std::sort(out.bars.begin(), out.bars.end(),
              [](const BarcodeBar& a, const BarcodeBar& b) { return a.x < b.x; });
    out.quietLeft = ean ? kEanQuietLeft : kCode128Quiet;
    out.quietRight = ean ? kEanQuietRight : kCode128Quiet;
    return out;
}
