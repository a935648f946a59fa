#include "shell/SlipOpeners.h"

#include <QDate>
#include <QPushButton>

#include "common/widgets/WindowPlace.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "estimates/FrmSlip_esti.h"
#include "print/statements/FrmPrn_sale.h"
#include "print/statements/StatementWindows.h"
#include "reports/ledger/FrmRPT_ledger.h"
#include "reports/ledger/LedgerWindows.h"
#include "services/Authority.h"
#include "shell/FrmMain.h"
#include "shell/MenuWindows.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipWindows.h"
#include "taxinvoice/batch/BatchTaxWindows.h"
#include "taxinvoice/direct/DirectTaxWindows.h"
#include "taxinvoice/direct/FrmTax_immd.h"
#include "taxinvoice/issue/FrmPrn_tax.h"
#include "taxinvoice/issue/TaxInvoiceWindows.h"
#include "taxinvoice/purchase/FrmTax_buy.h"
#include "taxinvoice/purchase/PurchaseTaxWindows.h"

namespace {
const QString kSlip = QStringLiteral("FrmSlip_sale");
const QString kEstimate = QStringLiteral("FrmSlip_esti");

bool slipRights(int side) {
    return side == 0 ? passAuthority(QStringLiteral("FrmSlip_sale_B"), QStringLiteral("매입전표"))
                     : passAuthority(QStringLiteral("FrmSlip_sale_S"), QStringLiteral("매출전표"));
}

bool isDateText(const QString& t) {
    return QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).isValid() ||
           QDate::fromString(t + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd")).isValid();
}
}  // namespace

void registerSlipOpeners(FrmMain& main) {
    registerSlipWindows();
    registerMenuWindowInit(kSlip, [](QWidget* w, const QVariantList& a) {
        if (auto* slip = qobject_cast<FrmSlip_sale*>(w))
            slip->InitForm(a.value(0).toInt(), a.value(1).toString(), a.value(2).toString(),
                           a.value(3).toString(), a.value(4).toString());
    });
    FrmMain* m = &main;
    // the slip window's statement link opens a fresh statement window in the main window
    registerStatementOpener(
        [m] { return qobject_cast<FrmPrn_sale*>(m->reopenWindow(QStringLiteral("FrmPrn_sale"))); });
    // and its tax invoice link a fresh issuing window
    registerTaxInvoiceOpener(
        [m] { return qobject_cast<FrmPrn_tax*>(m->reopenWindow(QStringLiteral("FrmPrn_tax"))); });
    // and on the purchase side a fresh purchase invoice window; the detail list the same and a
    // fresh direct entry
    registerBuyTaxOpener(
        [m] { return qobject_cast<FrmTax_buy*>(m->reopenWindow(QStringLiteral("FrmTax_buy"))); });
    registerDirectTaxOpener(
        [m] { return qobject_cast<FrmTax_immd*>(m->reopenWindow(QStringLiteral("FrmTax_immd"))); });
    // the issuing window's batch issue: the open one or a new one in the main window
    registerBatchTaxOpener([m] { return m->showWindow(QStringLiteral("FrmTool_BatchTax")); });
    // and its ledger links a fresh ledger
    registerLedgerOpener([m] {
        auto* w = qobject_cast<FrmRPT_ledger*>(m->reopenWindow(QStringLiteral("FrmRPT_ledger")));
        if (w) formFocus(w);
        return w;
    });
    windowRegistry().registerOpener(QStringLiteral("OpenSlip"), [m](const QVariantList& a) {
        const QString code = a.value(0).toString();
        const int side = a.value(1).toInt();
        const QString date = a.value(2).toString();
        if (code.trimmed().isEmpty() || !isDateText(date) || !slipRights(side)) return QVariant(false);
        auto* slip = qobject_cast<FrmSlip_sale*>(m->reopenWindow(kSlip));
        if (!slip) return QVariant(false);
        slip->InitForm(side, code, a.value(3).toString(), date, a.value(4).toString());
        formFocus(slip);
        return QVariant(true);
    });
    // the estimate search list and the copy show an estimate: the window is opened first as
    // its menu entry opens it
    windowRegistry().registerOpener(QStringLiteral("OpenEstimate"), [m](const QVariantList& a) {
        if (!m->loadedWindow(kEstimate)) m->runCommand(QStringLiteral("mnuEstimate"));
        auto* w = qobject_cast<FrmSlip_esti*>(m->loadedWindow(kEstimate));
        if (!w) return QVariant(false);
        w->DispData(a.value(0).toString());
        formFocus(w);
        return QVariant(true);
    });
    // the estimate window's search: one list, brought forward when open
    windowRegistry().registerOpener(QStringLiteral("OpenEstimateList"), [m](const QVariantList&) {
        QWidget* w = m->showWindow(QStringLiteral("FrmEsti_sel"));
        if (!w) return QVariant(false);
        formFocus(w);
        return QVariant(true);
    });
    windowRegistry().registerOpener(QStringLiteral("OpenSlipMonth"), [m](const QVariantList& a) {
        auto* slip = qobject_cast<FrmSlip_sale*>(m->reopenWindow(kSlip));
        if (!slip) return QVariant(false);
        slip->InitForm(a.value(0).toInt(), QString(), QString(), QString(), QString());
        slip->btnDate->setText(a.value(3).toString().left(7));
        slip->fbCust->setText(a.value(1).toString());
        slip->fbCust->setCode(a.value(2).toString());
        slip->fbCustAfterFind();
        formFocus(slip);
        return QVariant(true);
    });
}

void unregisterSlipOpeners() {
    windowRegistry().unregister(QStringLiteral("OpenSlip"));
    windowRegistry().unregister(QStringLiteral("OpenSlipMonth"));
    windowRegistry().unregister(QStringLiteral("OpenEstimate"));
    windowRegistry().unregister(QStringLiteral("OpenEstimateList"));
}
