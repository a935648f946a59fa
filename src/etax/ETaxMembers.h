#pragma once
// The member row of the e-tax service (bill_zorim): the join's INSERT, the password change and
// the company data that follows the office window. Every value escaped and quoted.
#include <QString>

class ETaxDB;

// The office's data as the member row keeps it.
struct ETaxMemberCompany {
    QString name;   // compname
    QString chief;  // ceoname
    QString addr1, addr2;
    QString status;  // 업태
    QString item;    // 종목
    QString email;
    QString tel;  // telno1
};

// addr1, a blank and addr2, trimmed.
QString memberAddress(const ETaxMemberCompany& c);

// The new member row with 10 free invoices; rows written (0 on failure or when the password
// may not travel).
int insertMember(ETaxDB& db, const QString& regNo, const ETaxMemberCompany& c, const QString& pwd);
// The member's new password; rows changed.
int changeMemberPassword(ETaxDB& db, const QString& regNo, const QString& newPwd);
// The member's company data from the office; rows changed.
int updateMemberCompany(ETaxDB& db, const QString& regNo, const ETaxMemberCompany& c);
