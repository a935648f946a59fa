#pragma once
// One user (member of staff) as the user dialog edits it: a row of table local_user. The
// stored password never comes back into a record; newPassword is what was typed, "" for none.
#include <QString>

#include "common/AppState.h"

struct UserRecord {
    QString code;  // "00" the administrator
    QString loginid;
    QString name;
    QString newPassword;
    int ocode = 1;     // office
    int defScode = 1;  // default storehouse
    QString serial;    // resident registration number
    QString zipcode;
    QString addr1, addr2;
    QString telno, hpno;
    QString bigo;
    int pdause = 0;
    int hidden = 0;
};

inline bool isAdminCode(const QString& code) { return isAdministratorCode(code); }
// A resident registration number as others than the administrator see it: "800101-1******".
QString maskedSerial(const QString& serial);
