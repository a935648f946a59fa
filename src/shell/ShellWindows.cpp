/*
 * Makes the windows of the subsystems known by calling their registration functions, and adds for
 * some windows a step that starts them with arguments. Such a step is tied to its window by the
 * window's name. It receives a plain QWidget and a list of variants, and casts and unpacks them
 * for the form's own start method. A missing argument reads as an empty variant and so becomes 0,
 * an empty text or a null pointer.
 */
#include "shell/ShellWindows.h"

#include <QWidget>

#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "estimates/EstimateWindows.h"
#include "etax/ownservice/OwnServiceWindows.h"
#include "etax/relay/FrmTrusBill_Manage.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "master/products/ProductWindows.h"
#include "messaging/ScheduleWindows.h"
#include "messaging/SmsWindows.h"
#include "messaging/mail/MailWindows.h"
#include "money/MoneyWindows.h"
#include "print/statements/StatementWindows.h"
#include "reports/ledger/FrmRPT_baln.h"
#include "reports/ledger/FrmRPT_ledger.h"
#include "reports/ledger/LedgerWindows.h"
#include "reports/money/FrmRPT_recv_cust.h"
#include "reports/money/MoneyReportWindows.h"
#include "reports/other/FrmRPT_Deliver.h"
#include "reports/other/FrmRPT_spec_price.h"
#include "reports/other/OtherReportWindows.h"
#include "reports/stock/StockReportWindows.h"
#include "settings/SettingsWindows.h"
#include "shell/AboutWindows.h"
#include "shell/MenuWindows.h"
#include "taxinvoice/batch/BatchTaxWindows.h"
#include "taxinvoice/detail/TaxDetailWindows.h"
#include "taxinvoice/direct/DirectTaxWindows.h"
#include "taxinvoice/direct/FrmTax_immd.h"
#include "taxinvoice/issue/TaxInvoiceWindows.h"
#include "taxinvoice/purchase/PurchaseTaxWindows.h"
#include "tools/ToolWindows.h"
#include "tools/network/NetworkWindows.h"

// The slip window and the personal menu are not registered in this body: registerSlipOpeners() and
// registerPersonalMenu() do that, as both need the main window itself.
void registerShellWindows() {
    registerAboutWindows();
    registerSettingsWindows();
    registerProductWindows();
    registerCustomerWindows();
    registerOfficeWindows();
    registerMoneyWindows();
    registerEstimateWindows();
    registerStatementWindows();
    registerTaxInvoiceWindows();
    registerDirectTaxWindows();
    registerBatchTaxWindows();
    registerPurchaseTaxWindows();
    registerTaxDetailWindows();
    registerOwnServiceWindows();
    registerRelayWindows();
    // the direct invoice entry: side, invoice code
    registerMenuWindowInit(QStringLiteral("FrmTax_immd"), [](QWidget* w, const QVariantList& args) {
        // A window of another class makes the cast null and is left alone. The arguments 1 and
        // "A12" lead to InitForm(1, "A12"), an empty list to InitForm(0, "").
        if (auto* form = qobject_cast<FrmTax_immd*>(w))
            form->InitForm(args.value(0).toInt(), args.value(1).toString());
    });
    registerStockReportWindows();
    registerLedgerWindows();
    // the customer ledger: side
    registerMenuWindowInit(QStringLiteral("FrmRPT_ledger"), [](QWidget* w, const QVariantList& args) {
        // Just the first argument is read; further ones in the list have no effect.
        if (auto* ledger = qobject_cast<FrmRPT_ledger*>(w)) ledger->InitForm(args.value(0).toInt());
    });
    // receivables and payables: side
    registerMenuWindowInit(QStringLiteral("FrmRPT_baln"), [](QWidget* w, const QVariantList& args) {
        if (auto* list = qobject_cast<FrmRPT_baln*>(w)) list->InitForm(args.value(0).toInt());
    });
    registerMoneyReportWindows();
    // the receipt and payment list: side
    registerMenuWindowInit(QStringLiteral("FrmRPT_recv_cust"), [](QWidget* w, const QVariantList& args) {
        if (auto* list = qobject_cast<FrmRPT_recv_cust*>(w)) list->InitForm(args.value(0).toInt());
    });
    registerOtherReportWindows();
    // the delivery report: side
    registerMenuWindowInit(QStringLiteral("FrmRPT_Deliver"), [](QWidget* w, const QVariantList& args) {
        if (auto* report = qobject_cast<FrmRPT_Deliver*>(w)) report->InitForm(args.value(0).toInt());
    });
    // the special price and discount list: side, mode
    registerMenuWindowInit(QStringLiteral("FrmRPT_spec_price"), [](QWidget* w, const QVariantList& args) {
        // The side comes first and the mode second. The receipt entries below take the two the
        // other way round, and since both are plain numbers a mix-up would still compile.
        if (auto* list = qobject_cast<FrmRPT_spec_price*>(w))
            list->InitForm(args.value(0).toInt(), args.value(1).toInt());
    });
    registerScheduleWindows();
    registerSmsWindows();
    registerMailWindows();
    // the receipt and payment entries: mode, side, customer
    registerMenuWindowInit(QStringLiteral("FrmSlip_recv"), [](QWidget* w, const QVariantList& args) {
        // The window is passed on uncast, as a QWidget, with the mode ahead of the side and the
        // customer as text.
        initReceiptWindow(w, args.value(0).toInt(), args.value(1).toInt(), args.value(2).toString());
    });
    // the first start edits office 1: mode, opener, code
    registerMenuWindowInit(QStringLiteral("FrmOffice_save"), [](QWidget* w, const QVariantList& args) {
        // The cast asks for the base AddRecordForm, so the step does not depend on the concrete
        // form class. The opener travels in the variant as a QObject pointer and is cast back to a
        // widget here; a missing opener, or an object that is no widget, arrives as null.
        if (auto* form = dynamic_cast<AddRecordForm*>(w))
            form->SetFormMode(args.value(0).toInt(), qobject_cast<QWidget*>(args.value(1).value<QObject*>()),
                              args.value(2).toString());
    });
    registerToolWindows();
    registerNetworkWindows();
}
