#pragma once
// What a grid's cell painter draws for a cell: its texts caught on a paint device that records
// each text drawn, where and in which font, and the characters of them that lie inside the cell
// (what the user reads there).
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <climits>

#include "grid/SpreadGrid.h"

class TextCatchingEngine : public QPaintEngine {
public:
    struct Item {
        QPointF at;
        QString text;
        QFont font;
    };
    QList<Item> items;
    TextCatchingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        items.push_back({p, ti.text(), ti.font()});
    }
    Type type() const override { return QPaintEngine::User; }
};

class TextCatchingDevice : public QPaintDevice {
public:
    mutable TextCatchingEngine engine;
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            case PdmHeight:
                return 8000;
            case PdmWidthMM:
            case PdmHeightMM:
                return 2117;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(m);
        }
    }
};

struct PaintedCell {
    QString text;       // the characters drawn inside the cell
    double points = 0;  // the smallest type they were drawn in
};

// Cell (col, row) of g as g's own cell painter draws it at its place in the grid, once the grid
// has painted itself (and laid out its columns for painting).
inline PaintedCell paintedCell(SpreadGrid& g, int col, int row) {
    g.viewport()->repaint();
    const QModelIndex index = g.model()->index(row - 1, col - 1);
    QStyleOptionViewItem opt;
    opt.rect = g.visualRect(index);
    if (opt.rect.isEmpty())
        opt.rect = QRect(0, 0, g.columnWidth(col - 1) - (g.showGrid() ? 1 : 0), g.rowHeight(row - 1));
    opt.font = g.font();
    opt.palette = g.palette();
    opt.widget = &g;
    opt.state = QStyle::State_Enabled;
    TextCatchingDevice device;
    {
        QPainter p(&device);
        g.itemDelegateForIndex(index)->paint(&p, opt, index);
    }
    PaintedCell out;
    for (const TextCatchingEngine::Item& it : device.engine.items) {
        const QFontMetricsF fm(it.font, &device);
        for (int i = 0; i < it.text.size(); ++i) {
            const qreal from = it.at.x() + fm.horizontalAdvance(it.text.left(i));
            const qreal to = it.at.x() + fm.horizontalAdvance(it.text.left(i + 1));
            if (from >= opt.rect.left() - 0.5 && to <= opt.rect.right() + 1.5) out.text += it.text.at(i);
        }
        if (out.points == 0 || it.font.pointSizeF() < out.points) out.points = it.font.pointSizeF();
    }
    return out;
}

// True where shown is the whole of full, or the overflow mark only ("#" repeated).
inline bool shownWholeOrMarked(const QString& full, const QString& shown) {
    if (shown == full) return true;
    return !shown.isEmpty() && shown.count(QLatin1Char('#')) == shown.size();
}
