/*
 * Registers the entry window and its search as plain factories, and adds an opener that fills an
 * entry window through InitForm before giving it the focus.
 */
#include "taxinvoice/direct/DirectTaxWindows.h"

#include <QVariant>

#include "common/widgets/WindowPlace.h"
#include "controls/windows/WindowRegistry.h"
#include "taxinvoice/direct/FrmTax_immd.h"
#include "taxinvoice/direct/FrmTax_immd_sel.h"

void registerDirectTaxWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmTax_immd"), [] { return new FrmTax_immd; });
    windowRegistry().registerWindow(QStringLiteral("FrmTax_immd_sel"), [] { return new FrmTax_immd_sel; });
    registerDirectTaxOpener();
}

void registerDirectTaxOpener(std::function<FrmTax_immd*()> make) {
    if (!make)
        make = [] {
            auto* w = new FrmTax_immd;
            // Only windows from this default maker delete themselves on closing; a caller's own
            // make decides the lifetime of its windows.
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        };
    windowRegistry().registerOpener(QStringLiteral("FrmTax_immd"), [make](const QVariantList& a) {
        FrmTax_immd* w = make();
        if (!w) return QVariant(false);
        // Missing arguments read as 0 and an empty string, which opens the purchase side with a
        // new invoice.
        w->InitForm(a.value(0).toInt(), a.value(1).toString());
        formFocus(w);
        return QVariant(true);
    });
}
