#pragma once
// One stored slip line of table sale or buy, every column by name. The sales-only columns stay
// at their defaults for a purchase line.
#include <QString>
#include <optional>

class Connection;
class Recordset;

struct SlipLine {
    QString code;  // DocumentNumber: yymmdd + 4-character serial + user code
    int ocode = 1;
    QString ccode;
    int scode = 1;
    QString pcode;
    QString pname;
    QString pnorm;
    double qnt = 0;
    double weight = 0;
    double price = 0;
    double amount = 0;
    double tax = 0;
    double dc = 0;
    double total = 0;
    QString dealdate;
    QString charge;
    QString regucode;
    double boxqnt = 0;
    double piceqnt = 0;
    qint64 delcarcode = 0;
    double cartage = 0;
    qint64 tcode = 1;
    qint64 gcode = 0;
    int gatype = 0;  // LineKind: 0 ordinary, 1 provisional delivery, 2 provisional sale
    QString dealtime = QStringLiteral("0000");
    QString prnbigo;
    QString deallistno;
    QString taxlistno;
    int input_type = 0;
    // sale only
    double cost = 0;
    double bonus_amount = 0;
    int receipttype = 0;
    int delivertype = 0;
    QString message;
    QString dename;
    QString denick;
    QString dezip;
    QString deaddr1;
    QString deaddr2;
    QString detel;
    QString dehp;
};

// The table of a side: "sale" for 1, "buy" for 0.
QString slipTable(int side);
// The line of row r of a result that selected the table's columns (by name; missing ones keep
// their defaults).
SlipLine slipLineFromRow(const Recordset& rs, int r);
// The stored line by code; nothing when there is none. DbError goes on.
std::optional<SlipLine> loadSlipLine(Connection& db, int side, const QString& code);
