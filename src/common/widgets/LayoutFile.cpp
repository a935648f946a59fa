#include "common/widgets/LayoutFile.h"

#include <QMdiSubWindow>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include "common/Twips.h"

namespace {
std::function<void(QWidget*, const QString&)>& gridLoader() {
    static std::function<void(QWidget*, const QString&)> f;
    return f;
}

QWidget* frameOf(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub;
    return form;
}
}  // namespace

void loadFormIni(QWidget* form, bool positionOnly, const QString& suffix) {
    if (!form) return;
    const QString path = layoutFilePath(form->objectName(), suffix);
    const auto pos = readFormPosition(path);
    if (!pos) return;
    QWidget* frame = frameOf(form);
    QPoint at = frame->pos();
    if (pos->left && *pos->left > 0) at.setX(twipsToPixelsX(*pos->left));
    if (pos->top && *pos->top > 0) at.setY(twipsToPixelsY(*pos->top));
    frame->move(at);
    if (!positionOnly) {
        QSize size = frame->size();
        if (pos->width) size.setWidth(twipsToPixelsX(*pos->width));
        if (pos->height) size.setHeight(twipsToPixelsY(*pos->height));
        frame->resize(size);
        if (pos->windowState) {
            const Qt::WindowStates st = *pos->windowState == 2   ? Qt::WindowMaximized
                                        : *pos->windowState == 1 ? Qt::WindowMinimized
                                                                 : Qt::WindowNoState;
            if (st != (frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
                frame->setWindowState(st);
        }
    }
    if (gridLoader()) gridLoader()(form, path);
}

void saveFormIni(QWidget* form, const QString& suffix) {
    if (!form) return;
    QWidget* frame = frameOf(form);
    if (!form->isVisible() || frame->isMinimized()) return;
    const int state = frame->isMaximized() ? 2 : 0;
    std::optional<QRectF> r;
    if (state == 0)
        r = QRectF(pixelsToTwips(frame->x()), pixelsToTwips(frame->y()), pixelsToTwips(frame->width()),
                   pixelsToTwips(frame->height()));
    writeFormPosition(layoutFilePath(form->objectName(), suffix), state, r);
}

void setLayoutGridLoader(std::function<void(QWidget* form, const QString& path)> loader) {
    gridLoader() = std::move(loader);
}
