/*
 * Enters the purchase invoice window in the window registry twice: as a plain window, and as an
 * opener that fills a new window from its link arguments.
 */
#include "taxinvoice/purchase/PurchaseTaxWindows.h"

#include <QVariant>

#include "common/widgets/WindowPlace.h"
#include "controls/windows/WindowRegistry.h"
#include "taxinvoice/purchase/FrmTax_buy.h"

void registerPurchaseTaxWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmTax_buy"), [] { return new FrmTax_buy; });
    registerBuyTaxOpener();
}

void registerBuyTaxOpener(std::function<FrmTax_buy*()> make) {
    if (!make)
        make = [] {
            auto* w = new FrmTax_buy;
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        };
    // Argument 0, the owner, is not read. QVariantList::value() gives an invalid QVariant past the
    // end, so missing arguments count as empty texts and false.
    windowRegistry().registerOpener(QStringLiteral("FrmTax_buy"), [make](const QVariantList& a) {
        FrmTax_buy* w = make();
        if (!w) return QVariant(false);
        w->openFor(a.value(1).toString(), a.value(2).toString(), a.value(3).toString(), a.value(4).toBool());
        formFocus(w);
        return QVariant(true);
    });
}
