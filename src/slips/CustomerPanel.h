#pragma once
// What the slip window shows of its customer: the panel fields, the VAT kind, the main person
// in charge, the price level and discount rate; the memo mark, the customer's latest
// storehouse, the office link of an office transfer, and the change of the main person.
#include <QString>
#include <array>

class Connection;

struct CustomerPanel {  // NOLINT(bugprone-reserved-identifier): the array member's implicit copy
    bool found = false;
    QString name;
    std::array<QString, 9> field;  // captions of the panel fields 0 .. 8 (3 unused)
    int vatKind = 0;               // taxmode
    int tradeStop = 0;             // salestop: 1 stopped, 2 credit limit released
    double creditLimit = 0;
    QString charge;      // main person in charge (user code)
    int priceLevel = 0;  // multypriceno
    QString priceLevelName;
    double discountRate = 0;  // sale_dc
};

CustomerPanel loadCustomerPanel(Connection& db, const QString& code);
// "기본단가" for 0, the options row "다중단가명_" + three digits, else the number + "번단가".
QString priceLevelName(Connection& db, int level);
bool customerHasMemo(Connection& db, const QString& code);
// The storehouse of the customer's latest line (largest code, slip type 1) on the side; 0 when none.
int latestStorehouse(Connection& db, int side, const QString& customer);
// Sets the customer's main person in charge; the rows changed.
int setMainCharge(Connection& db, const QString& customer, const QString& userCode);

// The office that a customer stands for, and the customer that stands for this office there.
struct OfficeLink {
    int office = 0;  // 0: not linked, or the reverse link is missing
    bool reverseMissing = false;
    QString linkCustCode, linkCustName;
};
OfficeLink officeLink(Connection& db, int currentOffice, const QString& customer);
