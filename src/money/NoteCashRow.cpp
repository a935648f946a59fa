#include "money/NoteCashRow.h"

#include <QComboBox>

#include "db/Connection.h"
#include "db/LoggedStatement.h"

qint64 insertNoteCashRow(Connection& db, const NoteCashRow& r) {
    execLogged(db,
               QStringLiteral("INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, detail, income, outlay,"
                              " uname, cname, transfer, regucode) VALUES (?, ?, ?, ?, ?, ?, ?, 0, '', '', 0, ?)"),
               {r.ocode, r.sdate, r.ctype, r.subcode, r.acntname, r.detail, r.income, r.regucode});
    return db.lastInsertId();
}

void fillNoteAccountCombo(Connection& db, QComboBox* combo) {
    combo->clear();
    const Recordset rs = db.query(QStringLiteral("SELECT name FROM accounts ORDER BY name"));
    for (int i = 0; i < rs.rowCount(); ++i) combo->addItem(rs.text(i, 0));
}
