#pragma once
// One customer as the customer window edits it: a row of table customer without the order
// password (never read into a window) and the points kept by other windows.
#include <QString>

// customer.part
enum class CustomerSide { Supplier = 0, Buyer = 1, Both = 2 };

struct CustomerRecord {
    QString code;
    QString code2;  // management code
    int ocode = 1;  // office
    int custshare = 0;
    int part = 0;  // CustomerSide
    QString compname;
    QString compalias;
    QString ceoname;
    QString compsn;  // business or resident registration number
    QString status;
    QString item;
    QString telno1, telno2, telno3, telno4;
    QString fax;
    QString hpno;
    QString email;
    QString zipcode;
    QString addr1, addr2;
    QString bigo;
    QString note;
    QString charge;   // local_user.code, "" for none
    int gcode = 1;    // custgroup.code
    int taxmode = 1;  // VatKind
    int multypriceno = 0;
    int bonuscode = 1;
    double saleDc = 0;
    double limitbaln = 0;
    int salestop = 0;  // 0 normal, 1 trading stopped, 2 credit limit lifted
    int prnmisu = 0;
    int billpriceedit = 0;
    int whatcode = 1;
    double endsalerate = 0;
    int maketype = 0;
    int bankcode = 0;
    int billday = 0;
    int hidden = 0;
    QString opendate;   // "YYYY-MM-DD", "" for none
    QString closedate;  // "YYYY-MM-DD", "" for none
    QString regdate;
    QString lastmodify;
    QString loginid;  // order ID, shown but not typed
    QString etaxcharge, etaxhp, etaxemail;
    double custBaseBuy = 0, custBaseSale = 0;  // opening balances
    double curnBalnBuy = 0, curnBalnSale = 0;  // running balances
};

// How the code of a new customer is given.
enum class CustomerCodeRule {
    Typed,      // as typed
    Automatic,  // the next six-digit number
    Completed,  // the typed prefix followed by the next numeric tail
};

// What the save compares with: the record as it was loaded (or cleared for a new entry).
struct CustomerSaveContext {
    int mode = 1;  // 1 new, 2 edit
    CustomerCodeRule codeRule = CustomerCodeRule::Typed;
    double loadedBaseBuy = 0, loadedBaseSale = 0;
    int loadedPart = 0;
    QString loadedLoginId;
};
