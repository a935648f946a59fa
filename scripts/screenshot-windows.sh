#!/bin/bash
# Takes the pictures of a group of windows under Xvfb: the screenshot tests of one test program,
# writing PNG files into the folder.
# Usage: scripts/screenshot-windows.sh slips|statements|taxinvoice|directtax|taxrecords|estimates|stock|ledger|money|other|analyses|clearing|repair|backup|etaxmember|etaxrelay|import|messaging|mail
#   [folder]   (default build/)
#   slips       the sales and purchase slip windows (slip-sale.png, slip-buy.png), and at the
#               opening size with every link (slip-design-size.png, slip-design-size-buy.png)
#   estimates   the estimate window with a stored estimate of three lines (estimate.png), the
#               estimate search list (estimate-search.png), the preview of the printed estimate
#               (estimate-preview.png) and the print options (estimate-options.png)
#   statements  the statement issuing window with ticked rows, its dialogs and the preview of a
#               kind-1, a kind-3, a kind-9, a kind-28 and a kind-26 statement (statement-*.png)
#   taxinvoice  the tax invoice issuing window with ticked rows, its options and a preview (tax-invoice-*.png)
#   directtax   the direct invoice window of both sides (direct-tax-sale.png, direct-tax-buy.png)
#               and the batch issue window with a sheet loaded (batch-tax.png)
#   taxrecords  the purchase invoice window, the tax invoice detail list and the direct invoice
#               search (tax-purchase.png, tax-detail-list.png, tax-direct-search.png)
#   stock       the daily stock report, the stock adjustment list, the in-and-out ledger and the
#               shipped-products, safety-stock and fast stock lists (stock-*.png)
#   ledger      the customer ledger of both sides, the receivables and payables lists and the
#               archived-slip ledger (ledger-*.png)
#   money       the receipt list, the cash book report and both note lists (money-*.png)
#   other       the delivery report, the dormant-customer, last-price and special price lists (other-*.png)
#   analyses    the analysis window of both sides, by date (analysis-sale.png, analysis-buy.png),
#               its by-product tab (analysis-product.png) and its grouped tabs
#               (analysis-by-customer.png ... analysis-by-class-customer.png)
#   clearing    the clear-all window (tool-clearall.png), the old-slip clearing after a run
#               (tool-clearpart.png)
#   repair      the check-and-repair window after a run (tool-repair.png)
#   backup      the exit prompt and the backup program's window (tool-msgbackup.png, backup-program.png)
#   etaxmember  the e-tax join, password, password change and seal windows and the list of
#               invoices sent through the maker's service (etax-*.png)
#   etaxrelay   the relay service's login window and its invoice list with an answer loaded
#               (relay-login.png, relay-list.png)
#   import      the import window with a product sheet loaded and mapped, and its customer fields
#               (import-products.png, import-customers.png)
#   messaging   the SMS target window with ticked rows (sms-targets.png) and the personal menu
#               over the main window (personal-menu.png)
#   mail        the e-mail login and sending windows (mail-login.png, mail-send.png; needs the
#               SMTP test server, started here) and the network set-up (network-setup.png)
set -euo pipefail
source "$(dirname "$0")/env.sh"
case "${1:-}" in
  slips) dir=slips; target=test_slips; filter='SlipScreenshot.*:SlipLayoutTest.*' ;;
  statements) dir=print/statements; target=test_print_statements; filter='StatementScreenshot.*' ;;
  taxinvoice) dir=taxinvoice; target=test_taxinvoice; filter='TaxScreenshot.*:TaxDirectModeTest.Screenshot' ;;
  directtax) dir=taxinvoice; target=test_taxinvoice; filter='DirectTaxScreenshot.*' ;;
  taxrecords) dir=taxinvoice; target=test_taxinvoice; filter='TaxRecordsScreenshot.*' ;;
  estimates) dir=estimates; target=test_estimates; filter='EstimateScreenshot.*' ;;
  stock) dir=reports/stock; target=test_reports_stock; filter='*StockScreenshot*' ;;
  ledger) dir=reports/ledger; target=test_reports_ledger; filter='*LedgerScreenshot*' ;;
  money) dir=reports/money; target=test_reports_money; filter='*MoneyScreenshot*' ;;
  other) dir=reports/other; target=test_reports_other; filter='*OtherScreenshot*' ;;
  analyses) dir=reports/sales; target=test_reports_sales; filter='*SalesScreenshot*' ;;
  clearing) dir=tools/clearing; target=test_tools_clearing; filter='ClearAllScreenshot.*:ClearPartScreenshot.*' ;;
  repair) dir=tools/repair; target=test_tools_repair; filter='RepairScreenshot.*' ;;
  backup) dir=tools/backup; target=test_tools_backup; filter='ExitDialogScreenshot.*:BackupWindowScreenshot.*' ;;
  etaxmember) dir=etax/ownservice; target=test_etax_ownservice; filter='OwnServiceScreenshot.*' ;;
  etaxrelay) dir=etax/relay; target=test_etax_relay; filter='RelayScreenshot.*' ;;
  import) dir=tools/import; target=test_tools_import; filter='ImportScreenshot.*' ;;
  messaging) dir=messaging; target=test_messaging; filter='SmsScreenshot.*'
    dir2=shell; target2=test_shell; filter2='PersonalMenuScreenshot.*' ;;
  mail) dir=messaging/mail; target=test_messaging_mail; filter='MailScreenshot.*'
    dir2=tools/network; target2=test_tools_network; filter2='NTSetupScreenshot.*'
    source "$ROOT/scripts/smtp-test-server.sh" ;;
  *) echo "usage: $0 slips|statements|taxinvoice|directtax|taxrecords|estimates|stock|ledger|money|other|analyses|clearing|repair|backup|etaxmember|etaxrelay|import|messaging|mail [folder]" >&2; exit 2 ;;
esac
out="$(realpath -m "${2:-$ROOT/build}")"
mkdir -p "$out"
shoot() {
  cmake --build "$ROOT/build/test" -j2 --target "$2"
  ZORIM_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 1280x800x24" \
    "$ROOT/build/test/tests/$1/$2" --gtest_filter="$3"
}
shoot "$dir" "$target" "$filter"
# a group may take a second test program
if [ -n "${target2:-}" ]; then shoot "$dir2" "$target2" "$filter2"; fi
echo "saved into $out"
