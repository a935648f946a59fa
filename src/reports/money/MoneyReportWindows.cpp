/*
 * Registers the money report windows by name, along with an opener that creates a receipt list,
 * sets its filter from an argument list and runs it at once.
 */
#include "reports/money/MoneyReportWindows.h"

#include <QVariant>

#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "reports/money/FrmRPT_billnote.h"
#include "reports/money/FrmRPT_cashbook.h"
#include "reports/money/FrmRPT_recv_cust.h"

namespace {
const QString kReceiptList = QStringLiteral("FrmRPT_recv_cust");
}

void registerMoneyReportWindows() {
    WindowRegistry& r = windowRegistry();
    r.registerWindow(kReceiptList, [] { return new FrmRPT_recv_cust; });
    r.registerWindow(QStringLiteral("FrmRPT_cashbook"), [] { return new FrmRPT_cashbook; });
    r.registerWindow(QStringLiteral("FrmRPT_billnote"), [] { return new FrmRPT_billnote; });
    r.registerWindow(QStringLiteral("FrmRPT_billnote_pay"), [] { return new FrmRPT_billnote_pay; });
    registerReceiptListOpener();
}

void registerReceiptListOpener(std::function<FrmRPT_recv_cust*()> make) {
    // The default window deletes itself on closing; with a maker passed in, lifetime and showing
    // are left to that maker.
    if (!make)
        make = [] {
            auto* w = new FrmRPT_recv_cust;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            return w;
        };
    // The arguments are side, start date, end date, customer code and customer text. value(i) past
    // the end gives an invalid variant, so a missing side becomes 0, the payments.
    windowRegistry().registerOpener(kReceiptList, [make](const QVariantList& a) {
        FrmRPT_recv_cust* w = make();
        // A maker may return null; the opener then reports false and touches nothing.
        if (!w) return QVariant(false);
        w->InitForm(a.value(0).toInt());
        w->hmDate->setText1(a.value(1).toString());
        w->hmDate->setText2(a.value(2).toString());
        w->fbCust->setText(a.value(4).toString());
        w->fbCust->setCode(a.value(3).toString());
        w->Refresh_Sheet();
        return QVariant(true);
    });
}
