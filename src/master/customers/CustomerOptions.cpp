#include "master/customers/CustomerOptions.h"

#include "common/AppState.h"

CustomerOptions CustomerOptions::current() {
    const AppState& s = appState();
    CustomerOptions o;
    o.office = s.loginOffice;
    o.useMultiIncentive = s.value(QStringLiteral("UseMultiIncentive"), false).toBool();
    o.useCustomerMerge = s.value(QStringLiteral("UseCustomerMerge"), false).toBool();
    o.printLedgerBankbook = s.value(QStringLiteral("PrintLedgerBankbook"), false).toBool();
    o.customLayoutNo = s.value(QStringLiteral("CustomLayoutNo"), 0).toInt();
    o.isAdmin = s.isAdmin();
    return o;
}
