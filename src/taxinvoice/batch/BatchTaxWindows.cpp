/*
 * Registers the batch issue window under its name twice: as a window to create, and as an opener
 * that brings an already open one to the front.
 */
#include "taxinvoice/batch/BatchTaxWindows.h"

#include <QPointer>
#include <QVariant>

#include "common/widgets/WindowPlace.h"
#include "controls/windows/WindowRegistry.h"
#include "taxinvoice/batch/FrmTool_BatchTax.h"

void registerBatchTaxWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmTool_BatchTax"), [] { return new FrmTool_BatchTax; });
    registerBatchTaxOpener();
}

void registerBatchTaxOpener(std::function<QWidget*()> make) {
    if (!make)
        make = [] {
            // The QPointer turns null when the window deletes itself on close, so the next call
            // builds a new window.
            static QPointer<FrmTool_BatchTax> open;
            if (!open) {
                open = new FrmTool_BatchTax;
                open->setAttribute(Qt::WA_DeleteOnClose);
            }
            return open.data();
        };
    windowRegistry().registerOpener(QStringLiteral("FrmTool_BatchTax"), [make](const QVariantList&) {
        QWidget* w = make();
        if (!w) return QVariant(false);
        formFocus(w);
        return QVariant(true);
    });
}
