#pragma once
// The windows the slip window opens for its customer and day, reached through the window
// registry by name. A command is offered only while its window is registered; an opener gets
// its arguments in the order given here (owner is the slip window as QObject*).
#include <QString>

#include "controls/windows/PickerProtocol.h"

namespace sliplink {
// opener: owner, side, customer code, date "YYYY-MM-DD", anchor widget, vertical shift in twips
// -> true when a row was saved
inline const QString Receipt = QStringLiteral("FrmSlip_recv");
// window: a PriceHistoryForm, shown modally in view mode
inline const QString PriceHistory = wn::PriceHistory;
// opener: owner, side, date, customer code, customer name, statement number (12 characters or "")
inline const QString Statement = QStringLiteral("FrmPrn_sale");
// opener: owner, date, customer code, customer name, invoice number, opener name "frmslip_sale"
inline const QString TaxInvoice = QStringLiteral("FrmPrn_tax");
// opener: owner, date, customer code, customer name
inline const QString BuyTaxInvoice = QStringLiteral("FrmTax_buy");
// opener: owner, side, date ("" = the ledger's own period), customer code, customer name
inline const QString Ledger = QStringLiteral("FrmRPT_ledger");
// opener: owner, side, customer code, customer name, mode (1 deals, 2 returns only, 3 returns
// left out); then optionally the period from and to (queried except in mode 3), product code and name
inline const QString Analysis = QStringLiteral("FrmRPT_sales");
// opener: telephone numbers, name, kind (0 SMS), message -> true when the sender started
inline const QString Sms = QStringLiteral("TransSMS");
}  // namespace sliplink
