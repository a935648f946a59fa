#include "master/products/ProductLabels.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnBarcode.h"
#include "print/engine/PrnResolution.h"
#include "print/engine/PrnSurfaces.h"
#include "print/engine/setup/PrnKinds.h"

namespace {
const QString kLabelFont = QStringLiteral("굴림");
constexpr double kEdge = 1;           // mm of the label's edge left free of the quiet zones
constexpr double kMaxModule = 0.5;    // mm, beyond which the symbol only grows wider
constexpr double kMaxBarHeight = 15;  // mm
constexpr double kMinBarHeight = 4;   // mm
constexpr int kMinDots = 2;           // a module of one dot is lost in the printer's spread
// mm, the narrowest module scanners read: two dots of a 300-dpi printer
constexpr double kMinModule = kMinDots * 25.4 / 300;
constexpr int kDefaultDpi = 203;  // a label printer that reports no resolution, and a PDF file
constexpr int kNameSizes[] = {9, 8, 7, 6, 5};

struct LabelText {
    QString text;
    double x = 0, y = 0;
    int size = 9;
    bool bold = false;
};

struct LabelLayout {
    std::vector<LabelText> texts;
    double barsLeft = 0, barsTop = 0, module = 0, barsHeight = 0;
    QString refusal;
};

// The fewest dots of a module at the resolution.
int fewestDots(int dpi) { return std::max(kMinDots, int(std::ceil(kMinModule * dpi / 25.4 - 1e-9))); }

void setLabelFont(int size, bool bold) {
    prnSetFontEx(kLabelFont, size, 0);
    prnSetFont(size, bold ? 1 : 0);
}

double lineHeight() { return prnTextHeight(QStringLiteral("가")); }

// text in lines no wider than width in the current font, broken at blanks, and inside a word
// only where the word alone is wider than a line; every character is kept.
QStringList wrapText(const QString& text, double width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (prnTextWidth(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        line.clear();
        for (const QChar c : word) {
            if (!line.isEmpty() && prnTextWidth(line + c) > width) {
                lines << line;
                line.clear();
            }
            line += c;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// The largest size whose wrapping takes at most two lines; else the smallest size, in as many
// lines as the text needs.
std::pair<int, QStringList> fitName(const QString& text, double width) {
    QStringList lines;
    for (const int size : kNameSizes) {
        setLabelFont(size, true);
        lines = wrapText(text, width);
        if (lines.size() <= 2) return {size, lines};
    }
    return {kNameSizes[std::size(kNameSizes) - 1], lines};
}

// The module width: the label's width shared by the symbol and its quiet zones, in whole dots of
// the printer, so that every bar and space is as wide as its modules; 0 when fewer dots than a
// module needs are left.
double moduleWidth(double labelWidth, int modules, int dpi) {
    const double dot = 25.4 / dpi;
    const double dots = std::floor(std::min(kMaxModule, (labelWidth - 2 * kEdge) / modules) / dot + 1e-9);
    return dots >= fewestDots(dpi) ? dots * dot : 0;
}

QString sizeText(double mm) { return QString::number(mm, 'g', 6) + QStringLiteral("mm"); }

QString tooNarrowText(const BarcodeBars& bars, double labelWidth, int dpi) {
    const double least = bars.totalModules() * fewestDots(dpi) * 25.4 / dpi + 2 * kEdge;
    return QStringLiteral("바코드 『") + bars.text + QStringLiteral("』의 막대를 라벨 프린터(") +
           QString::number(dpi) + QStringLiteral("dpi)의 점으로 고르게 찍을 수 있는 굵기로는 라벨 가로 ") +
           sizeText(labelWidth) + QStringLiteral("에 들어가지 않습니다. 라벨 가로가 ") +
           sizeText(std::ceil(least - 1e-9)) + QStringLiteral(" 이상이어야 합니다. ") + kLabelSizePlace;
}

LabelLayout layoutLabel(const QStringList& f, const BarcodeBars& bars, QSizeF size, int dpi) {
    LabelLayout l;
    const double margin = std::min(2.0, std::min(size.width(), size.height()) * 0.05);
    const double boxW = size.width() - 2 * margin;
    double y = margin;
    const QString name = f.value(1).trimmed(), norm = f.value(2).trimmed();
    const auto [nameSize, nameLines] = fitName(norm.isEmpty() ? name : name + QLatin1Char(' ') + norm, boxW);
    setLabelFont(nameSize, true);
    for (const QString& line : nameLines) {
        l.texts.push_back({line, margin, y, nameSize, true});
        y += lineHeight();
    }
    // the price as typed ("1,800" or "1800"), with thousands separators
    bool number = false;
    const double price = QString(f.value(4)).remove(QLatin1Char(',')).trimmed().toDouble(&number);
    if (number) {
        const QString text = QStringLiteral("판매가 ") +
                             formatAmount(price, appState().options.amountDecimals(), true, true) +
                             QStringLiteral("원");
        int s = 8;
        for (setLabelFont(s, false); s > 5 && prnTextWidth(text) > boxW; setLabelFont(--s, false)) {
        }
        l.texts.push_back({text, margin, y, s, false});
        y += lineHeight();
    }
    y += 0.5;
    l.module = moduleWidth(size.width(), bars.totalModules(), dpi);
    if (l.module <= 0) {
        l.refusal = tooNarrowText(bars, size.width(), dpi);
        return l;
    }
    int s = 7;
    for (setLabelFont(s, false); s > 5 && prnTextWidth(bars.text) > boxW; setLabelFont(--s, false)) {
    }
    const double textH = lineHeight();
    l.barsHeight = std::min(kMaxBarHeight, size.height() - margin - textH - y);
    if (l.barsHeight < kMinBarHeight) {
        l.refusal = QStringLiteral("라벨 세로 ") + sizeText(size.height()) +
                    QStringLiteral("에 상품명과 바코드가 함께 들어가지 않습니다. ") + kLabelSizePlace;
        return l;
    }
    l.barsTop = y;
    // on the printer's dots, so that each bar covers whole dots
    const double dot = 25.4 / dpi;
    l.barsLeft =
        std::round(((size.width() - bars.totalModules() * l.module) / 2 + bars.quietLeft * l.module) / dot) *
        dot;
    const double middle = l.barsLeft + bars.modules * l.module / 2;
    l.texts.push_back({bars.text, middle - prnTextWidth(bars.text) / 2, y + l.barsHeight, s, false});
    return l;
}

void drawLabel(const LabelLayout& l, const BarcodeBars& bars) {
    for (const LabelText& t : l.texts) printTextAbs(t.x, t.y, t.text, 0, t.size, t.bold, kLabelFont);
    for (const BarcodeBar& b : bars.bars) {
        const double x = l.barsLeft + b.x * l.module;
        printLineAbs(x, l.barsTop, x + b.width * l.module, l.barsTop + l.barsHeight, 1, 0, false, 0, true);
    }
}

// The side of a setting in millimetres; refusal when it is not one a label can have.
double sideSetting(const QString& key, double def, QString& refusal) {
    const QString text = getSetting(QStringLiteral("Config"), key).trimmed();
    if (text.isEmpty()) return def;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v) && v >= kLabelSideMin && v <= kLabelSideMax) return v;
    if (refusal.isEmpty())
        refusal = QStringLiteral("바코드 라벨 크기(") + key + QStringLiteral(") 『") + text +
                  QStringLiteral("』는 라벨 크기로 쓸 수 없습니다. ") + QString::number(kLabelSideMin) +
                  QStringLiteral("mm에서 ") + QString::number(kLabelSideMax) +
                  QStringLiteral("mm 사이로 지정하세요. ") + kLabelSizePlace;
    return 0;
}

// The resolution of the label printer a job goes to.
int labelPrinterDpi() {
    const int dpi = prnPrinterDpi(prnJobDevice(prnKindPrinter(PrnKindDM)));
    return dpi > 0 ? dpi : kDefaultDpi;
}

bool refuse(const QStringList& f, const QString& why) {
    msgWarn(QStringLiteral("『") + f.value(1).trimmed() + QStringLiteral("』(") + f.value(0).trimmed() +
            QStringLiteral(") 상품의 바코드 라벨을 인쇄할 수 없습니다.\r\n") + why);
    return false;
}
}  // namespace

BarcodeLabelSize barcodeLabelSize() {
    BarcodeLabelSize s;
    const double w = sideSetting(kLabelWidthKey, kLabelWidthDefault, s.refusal);
    const double h = sideSetting(kLabelHeightKey, kLabelHeightDefault, s.refusal);
    if (s.refusal.isEmpty()) s.size = QSizeF(w, h);
    return s;
}

bool printBarcodeLabels(const QString& record) {
    const QStringList f = record.split(QLatin1Char('\n'));
    const BarcodeLabelSize size = barcodeLabelSize();
    if (!size.refusal.isEmpty()) return refuse(f, size.refusal);
    const BarcodeBars bars = barcodeBars(f.value(3).trimmed());
    if (!bars.ok()) return refuse(f, bars.refusal);
    const int dpi = labelPrinterDpi();
    {
        // measured before anything is printed, so that a label that cannot be printed prints nothing
        RecordingOutput measure(true);
        prnInit(&measure, QString(), 0, 0, 1, kScaleMillimetres);
        const QString why = layoutLabel(f, bars, size.size, dpi).refusal;
        prnEnd();
        if (!why.isEmpty()) return refuse(f, why);
    }
    const int count = std::max(1, f.value(5).trimmed().toInt());
    prnSetJobPage(PrnPageSize::exact(size.size / 25.4));
    prnInitForKind(PrnKindDM, nullptr, 1, kScaleMillimetres);
    const LabelLayout layout = layoutLabel(f, bars, size.size, dpi);
    for (int i = 0; i < count; ++i) {
        if (i > 0) prnNewPage();
        drawLabel(layout, bars);
    }
    const bool sent = prnEndDoc();
    prnEnd();
    return sent;
}
