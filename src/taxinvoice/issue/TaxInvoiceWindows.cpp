#include "taxinvoice/TaxInvoiceWindows.h"

#include <QPointer>
#include <QVariant>

#include "common/widgets/FormHelpers.h"
#include "controls/windows/WindowRegistry.h"
#include "taxinvoice/FrmPrn_tax.h"
#include "taxinvoice/FrmTax_buy.h"
#include "taxinvoice/FrmTax_immd.h"
#include "taxinvoice/FrmTax_immd_sel.h"
#include "taxinvoice/FrmTax_list.h"
#include "taxinvoice/FrmTool_BatchTax.h"

namespace {
const QString kTax = QStringLiteral("FrmPrn_tax");
}  // namespace

void registerTaxInvoiceWindows() {
    windowRegistry().registerWindow(kTax, [] { return new FrmPrn_tax; });
    windowRegistry().registerWindow(QStringLiteral("FrmTax_immd"), [] { return new FrmTax_immd; });
    registerTaxInvoiceOpener();
    windowRegistry().registerWindow(QStringLiteral("FrmTool_BatchTax"), [] { return new FrmTool_BatchTax; });
    registerBatchTaxOpener();
    windowRegistry().registerWindow(QStringLiteral("FrmTax_buy"), [] { return new FrmTax_buy; });
    registerBuyTaxOpener();
    windowRegistry().registerWindow(QStringLiteral("FrmTax_list"), [] { return new FrmTax_list; });
    windowRegistry().registerWindow(QStringLiteral("FrmTax_immd_sel"), [] { return new FrmTax_immd_sel; });
    registerDirectTaxOpener();
}

namespace {
template <typename W>
std::function<W*()> ownWindow() {
    return [] {
        auto* w = new W;
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    };
}
}  // namespace

void registerBuyTaxOpener(std::function<FrmTax_buy*()> make) {
    if (!make) make = ownWindow<FrmTax_buy>();
    windowRegistry().registerOpener(QStringLiteral("FrmTax_buy"), [make](const QVariantList& a) {
        FrmTax_buy* w = make();
        if (!w) return QVariant(false);
        w->openFor(a.value(1).toString(), a.value(2).toString(), a.value(3).toString(), a.value(4).toBool());
        formFocus(w);
        return QVariant(true);
    });
}

void registerDirectTaxOpener(std::function<FrmTax_immd*()> make) {
    if (!make) make = ownWindow<FrmTax_immd>();
    windowRegistry().registerOpener(QStringLiteral("FrmTax_immd"), [make](const QVariantList& a) {
        FrmTax_immd* w = make();
        if (!w) return QVariant(false);
        w->InitForm(a.value(0).toInt(), a.value(1).toString());
        formFocus(w);
        return QVariant(true);
    });
}

void registerBatchTaxOpener(std::function<QWidget*()> make) {
    if (!make)
        make = [] {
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
        return QVariant(true);
    });
}
