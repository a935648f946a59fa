#include "master/products/ProductLabels.h"

#include <QStringList>
#include <algorithm>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnBarcode.h"
#include "print/engine/setup/PrnKinds.h"

namespace {
constexpr double kMargin = 2;  // mm around the label's contents

double sizeSetting(const char* key, double def) {
    bool ok = false;
    const double v = getSetting(QStringLiteral("Config"), QString::fromUtf8(key)).trimmed().toDouble(&ok);
    return ok && v > 0 ? v : def;
}

void drawLabel(const QStringList& f, const QImage& symbol, QSizeF size) {
    const QString name = f.value(1).trimmed(), norm = f.value(2).trimmed();
    printTextAbs(kMargin, kMargin, norm.isEmpty() ? name : name + QLatin1Char(' ') + norm, 0, 9, true);
    // the price as typed ("1,800" or "1800"), with thousands separators
    bool number = false;
    const double price = QString(f.value(4)).remove(QLatin1Char(',')).trimmed().toDouble(&number);
    if (number)
        printTextAbs(kMargin, kMargin + 5,
                     QStringLiteral("판매가 ") +
                         formatAmount(price, appState().options.amountDecimals(), true, true) +
                         QStringLiteral("원"),
                     0, 9);
    // the symbol fills the rest, its proportions kept
    const double top = kMargin + 11, boxW = size.width() - 2 * kMargin, boxH = size.height() - top - kMargin;
    if (boxW <= 0 || boxH <= 0) return;
    const double ratio = double(symbol.height()) / symbol.width();
    const double w = std::min(boxW, boxH / ratio), h = w * ratio;
    printPictureAbs(symbol, kMargin + (boxW - w) / 2, top, w, h);
}
}  // namespace

QSizeF barcodeLabelSize() { return {sizeSetting("바코드라벨_가로", 60), sizeSetting("바코드라벨_세로", 40)}; }

bool printBarcodeLabels(const QString& record) {
    const QStringList f = record.split(QLatin1Char('\n'));
    const QImage symbol = barcodeSymbol(f.value(3).trimmed());
    if (symbol.isNull()) return false;
    const int count = std::max(1, f.value(5).trimmed().toInt());
    const QSizeF size = barcodeLabelSize();
    prnSetJobPage(PrnPageSize::printerPaper(size / 25.4));
    prnInitForKind(PrnKindDM, nullptr, 1, kScaleMillimetres);
    for (int i = 0; i < count; ++i) {
        if (i > 0) prnNewPage();
        drawLabel(f, symbol, size);
    }
    const bool sent = prnEndDoc();
    prnEnd();
    return sent;
}
