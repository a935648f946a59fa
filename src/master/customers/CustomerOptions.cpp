/*
 * Copies the office, the admin right and some program options from the global state into a plain
 * value, which later changes of that state don't reach.
 */
#include "master/customers/CustomerOptions.h"

#include "common/AppState.h"

CustomerOptions CustomerOptions::current() {
    const AppState& s = appState();
    const ProgramOptions& po = s.options;
    CustomerOptions o;
    o.office = s.loginOffice;
    o.useMultiIncentive = po.useMultiIncentive();
    o.useCustomerMerge = po.useCustomerMerge();
    o.printLedgerBankbook = po.printLedgerBankbook();
    o.customLayoutNo = po.customLayoutNo();
    o.isAdmin = s.isAdmin();
    return o;
}
