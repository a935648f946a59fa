/*
 * Puts creators for the ledger, balance and archived-slip windows into the window registry, plus
 * an opener that turns a positional argument list into a filled ledger. The opener gets its window
 * from a replaceable factory, sets side, period and customer, and then queries if a customer code
 * was given.
 */
#include "reports/ledger/LedgerWindows.h"

#include <QVariant>

#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "reports/ledger/FrmRPT_baln.h"
#include "reports/ledger/FrmRPT_ledger.h"
#include "reports/ledger/FrmRPT_ledgerDel.h"

namespace {
const QString kLedger = QStringLiteral("FrmRPT_ledger");
}

void registerLedgerWindows() {
    windowRegistry().registerWindow(kLedger, [] { return new FrmRPT_ledger; });
    windowRegistry().registerWindow(QStringLiteral("FrmRPT_baln"), [] { return new FrmRPT_baln; });
    // no menu entry: the clearing of old slips opens it
    windowRegistry().registerWindow(QStringLiteral("FrmRPT_ledgerDel"), [] { return new FrmRPT_ledgerDel; });
    registerLedgerOpener();
}

void registerLedgerOpener(std::function<FrmRPT_ledger*()> make) {
    if (!make)
        make = [] {
            auto* w = new FrmRPT_ledger;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            return w;
        };
    windowRegistry().registerOpener(kLedger, [make](const QVariantList& a) {
        FrmRPT_ledger* w = make();
        if (!w) return QVariant(false);
        // QVariantList::value gives an invalid variant past the end, so a short list reads as 0 or
        // empty text. Without a sixth argument, the period runs from the date to that same date.
        w->InitForm(a.value(1).toInt());
        const QString date = a.value(2).toString();
        if (!date.isEmpty()) {
            w->hmDate->setText1(date);
            w->hmDate->setText2(a.value(5).toString().isEmpty() ? date : a.value(5).toString());
        }
        const QString code = a.value(3).toString();
        w->fbCust->setText(a.value(4).toString());
        w->fbCust->setCode(code);
        if (!code.isEmpty()) w->Refresh_Sheet();
        return QVariant(true);
    });
}
