#include "print/engine/forms/FormDraw.h"

#include "common/messages.h"
#include "print/engine/PrintEngine.h"

void addColumn(std::vector<FormText>& to, double x, std::initializer_list<double> ys, int size, bool bold,
               std::initializer_list<const char*> texts) {
    auto t = texts.begin();
    const std::vector<double> y(ys);
    for (size_t i = 0; i < y.size(); ++i) {
        const double step = i + 1 < y.size() ? y[i + 1] - y[i] : i > 0 ? y[i] - y[i - 1] : 0;
        to.push_back({x, y[i], size, bold, QString::fromUtf8(*t++), step});
    }
}

void addRow(std::vector<FormText>& to, std::initializer_list<double> xs, double y, int size, bool bold,
            std::initializer_list<const char*> texts) {
    auto t = texts.begin();
    for (double x : xs) to.push_back({x, y, size, bold, QString::fromUtf8(*t++)});
}

void drawFormStrokes(const std::vector<FormStroke>& strokes, double left, double top, qint32 colour) {
    for (const FormStroke& s : strokes)
        prnFormLine(left + s.x1, top + s.y1, left + s.x2, top + s.y2, s.width, colour, false, 0);
}

void drawFormTexts(const std::vector<FormText>& texts, double left, double top, qint32 colour) {
    for (const FormText& t : texts)
        prnFormText(left + t.x, top + t.y, t.text, colour, t.size, t.bold, t.height);
}

bool beginFormSheet(const char* procedure, int scaleMode) {
    PrnOutput* out = prnJob().prnOutput;
    if (!out) {
        showTrappedError(91, QStringLiteral("Object variable or With block variable not set"),
                         QString::fromLatin1(procedure), QStringLiteral("Module modPrintForm"));
        return false;
    }
    out->setScaleMode(scaleMode);
    out->setFontName(QStringLiteral("돋움체"));
    out->setFontTransparent(true);
    return true;
}

void endFormSheet() {
    if (PrnOutput* out = prnJob().prnOutput) {
        out->setForeColor(kFormBlack);
        out->setScaleMode(5);
    }
}
