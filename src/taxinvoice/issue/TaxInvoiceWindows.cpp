#include "taxinvoice/issue/TaxInvoiceWindows.h"

#include <QVariant>

#include "common/widgets/WindowPlace.h"
#include "controls/windows/WindowRegistry.h"
#include "taxinvoice/issue/FrmPrn_tax.h"

namespace {
const QString kTax = QStringLiteral("FrmPrn_tax");
}  // namespace

void registerTaxInvoiceWindows() {
    windowRegistry().registerWindow(kTax, [] { return new FrmPrn_tax; });
    registerTaxInvoiceOpener();
}

void registerTaxInvoiceOpener(std::function<FrmPrn_tax*()> make) {
    if (!make)
        make = [] {
            auto* w = new FrmPrn_tax;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            return w;
        };
    windowRegistry().registerOpener(kTax, [make](const QVariantList& a) {
        FrmPrn_tax* w = make();
        if (!w) return QVariant(false);
        // the direct entry's print: direct mode, its office and the VAT filter (1 과세, 2 면세)
        if (a.size() > 6) w->openDirect(a.value(7).toInt(), a.value(8).toInt());
        w->openFor(a.value(1).toString(), a.value(2).toString(), a.value(3).toString(), a.value(4).toString(),
                   a.value(5).toString());
        // shown (not modally): it acts on what it was given at its first activation
        formFocus(w);
        return QVariant(true);
    });
}
