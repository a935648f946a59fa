#pragma once
// One business place (office) as the office dialog edits it: a row of table office.
#include <QString>

struct OfficeRecord {
    int code = 0;
    QString compname;
    QString ceoname;
    QString compsn;     // business or resident registration number
    QString subcompsn;  // number of the subsidiary place
    QString status;
    QString item;
    QString telno1, telno2;
    QString fax;
    QString hpno;
    QString zipcode;
    QString addr1, addr2;
    QString bigo;
    QString email;
    int gcode = 1;  // officegroup.code
    QString etaxcharge, etaxhp, etaxemail;
};

// The shown contact: the first phone, else the second, else the mobile.
inline QString officeContact(const OfficeRecord& r) {
    return !r.telno1.isEmpty() ? r.telno1 : !r.telno2.isEmpty() ? r.telno2 : r.hpno;
}
inline QString officeAddress(const OfficeRecord& r) { return r.addr1 + QLatin1Char(' ') + r.addr2; }
