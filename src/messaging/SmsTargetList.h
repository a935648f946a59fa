#pragma once
// The customers the SMS target window lists: chosen by side, office, group, person in charge
// and one of five filters, with the numbers of the chosen kinds.
#include <QString>
#include <QVariantList>
#include <vector>

class Connection;

struct SmsTargetFilter {
    enum Kind { All = 0, Balance = 1, Anniversary = 2, NoDealsAfter = 3, DealsIn = 4 };
    int side = 1;  // 1 sales customers and lines, 0 suppliers and purchase lines
    bool mobile = true, landline = false, fax = false;  // number kinds gathered
    int office = 1;                                     // the user's office; shared customers too
    int group = 0;                                      // 0: any group
    QString charge;                                     // user in charge, "" any
    Kind kind = All;
    QString customer;       // All: one customer's code, "" every customer
    double minBalance = 0;  // Balance: at least this current balance
    QString from, to;       // Anniversary, DealsIn: "YYYY-MM-DD", both included
    QString noDealsAfter;   // NoDealsAfter: the last line on or before this day
};

struct SmsTargetRow {
    QString name;     // compname
    QString numbers;  // the numbers of the chosen kinds, joined by ","
    QString mobile;   // the mobile number
    QString note;     // balance, anniversary or last deal day by filter
};

// hpno when it begins "01", else telno1 when it does, else "".
QString smsMobileNumber(const QString& hpno, const QString& telno1);
// The numbers of the chosen kinds: mobile, landline telno1 and fax (neither beginning "01").
QString smsSearchNumbers(const SmsTargetFilter& f, const QString& hpno, const QString& telno1,
                         const QString& fax);
// True when the anniversary period wraps the year end.
bool anniversaryWraps(const QString& from, const QString& to);

// The statement and its bound values.
struct SmsTargetQuery {
    QString sql;
    QVariantList params;
};
SmsTargetQuery smsTargetQuery(const SmsTargetFilter& f);
// The rows in name order; a failed query throws DbError.
std::vector<SmsTargetRow> loadSmsTargets(Connection& db, const SmsTargetFilter& f);
