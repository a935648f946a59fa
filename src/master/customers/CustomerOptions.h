#pragma once
// What the customer store and windows take of the login and the program options.
#include <QString>

struct CustomerOptions {
    int office = 1;                  // the user's office
    bool useMultiIncentive = false;  // incentive levels: bonuscode is written
    bool useCustomerMerge = false;   // customers may be shared between offices
    bool printLedgerBankbook = false;
    int customLayoutNo = 0;
    bool isAdmin = false;
    // From appState(): the login and the loaded options.
    static CustomerOptions current();
};
