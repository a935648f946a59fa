#include "master/customers/DmLabels.h"

#include <algorithm>

#include "common/KoreanText.h"
#include "common/Val.h"
#include "print/engine/PrintEngine.h"

namespace {
constexpr qint32 kBlue = 0xFF0000;  // red + 256 green + 65536 blue
constexpr qint32 kBlack = 0;
}  // namespace

QPointF dmLabelOrigin(int p, double topMm, double leftMm) {
    const int row = p / kDmLabelsAcross, col = p % kDmLabelsAcross;
    return {col * kDmPitchX + leftMm + 3, row * kDmPitchY + topMm};
}

QString dmSpreadZip(const QString& zip) {
    constexpr int places = 7;
    const QString padded = zip.size() < places ? QString(places - zip.size(), QLatin1Char(' ')) + zip : zip;
    // characters beyond the seven places stay together in the first one
    const qsizetype extra = padded.size() - places;
    QString out = padded.left(extra + 1);
    for (qsizetype i = extra + 1; i < padded.size(); ++i) out += QLatin1Char(' ') + padded.at(i);
    return out;
}

double dmLeadingNumber(const QString& text) { return val(text); }

bool printDmLabels(const QList<DmAddressee>& rows, const DmPrintSettings& s, const QString& printerName) {
    if (rows.isEmpty()) return false;
    prnInit(nullptr, printerName, 0, 0, 1, kScaleMillimetres);
    prnSetFontEx(QStringLiteral("굴림체"), 0, -1);
    int p = std::clamp(s.startPos, 1, kDmLabelsPerSheet) - 1;
    for (const DmAddressee& a : rows) {
        const QPointF o = dmLabelOrigin(p, s.topMm, s.leftMm);
        const double x = o.x(), y = o.y();
        printTextAbs(x + 3, y + 5, a.addr1, kBlue, 12);
        printTextAbs(x + 3, y + 10, a.addr2, kBlue, 12);
        printTextAbs(x + 3, y + 19, lPad(a.name, kDmNameBytes), kBlack, 16);
        printTextAbs(x + 83, y + 20, QStringLiteral("귀하"), kBlack, 14);
        if (s.printTel) printTextAbs(x + 3, y + 26, QStringLiteral("Tel.") + a.tel, kBlack, 12);
        printTextAbs(x + 60, y + 26, dmSpreadZip(a.zip), kBlack, 14);
        if (++p == kDmLabelsPerSheet) {
            // the next addressee starts the next sheet
            if (&a != &rows.back()) prnNewPage();
            p = 0;
        }
    }
    prnEndDoc();
    prnEnd();
    return true;
}
