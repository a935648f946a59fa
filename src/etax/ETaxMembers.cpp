#include "etax/ETaxMembers.h"

#include "etax/ETaxDB.h"

QString memberAddress(const ETaxMemberCompany& c) { return (c.addr1 + QLatin1Char(' ') + c.addr2).trimmed(); }

int insertMember(ETaxDB& db, const QString& regNo, const ETaxMemberCompany& c, const QString& pwd) {
    if (!db.passwordMayTravel()) return 0;
    return db.execute(
        QStringLiteral("INSERT INTO bill_zorim (companyNum, companyName, chiefName, companyAddr, "
                       "opt_1, opt_2, limitdate, leftpoint, pwd, joindate, lastbilldate, "
                       "send_mail, companytel) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, CURDATE(), ?, ?, ?)"),
        {regNo, c.name, c.chief, memberAddress(c), c.status, c.item, QString(), 10, pwd, QString(), c.email,
         c.tel});
}

int changeMemberPassword(ETaxDB& db, const QString& regNo, const QString& newPwd) {
    if (!db.passwordMayTravel()) return 0;
    return db.execute(QStringLiteral("UPDATE bill_zorim SET pwd = ? WHERE companyNum = ?"), {newPwd, regNo});
}

int updateMemberCompany(ETaxDB& db, const QString& regNo, const ETaxMemberCompany& c) {
    return db.execute(
        QStringLiteral("UPDATE bill_zorim SET companyName = ?, chiefName = ?, companyAddr = ?, "
                       "opt_1 = ?, opt_2 = ?, send_mail = ?, companytel = ? WHERE companyNum = ?"),
        {c.name, c.chief, memberAddress(c), c.status, c.item, c.email, c.tel, regNo});
}
