#pragma once
// The cash-book side of note processing: the income row a matured or discounted note writes, and
// the account names offered for it. Until the cash-book store is merged in, a minimal insert of
// its own writes the row.
#include <QString>

class Connection;
class QComboBox;

struct NoteCashRow {
    int ocode = 1;
    QString sdate;
    int ctype = 1;  // 1 cash, 2 bank book
    qint64 subcode = 1;
    QString acntname;
    QString detail;  // the note number
    double income = 0;
    QString regucode;
};

// Inserts the row (outlay 0, no user or place, no transfer) and gives its code. Throws DbError.
qint64 insertNoteCashRow(Connection& db, const NoteCashRow& row);
// The names of every account ordered by name, no empty item. Throws DbError.
void fillNoteAccountCombo(Connection& db, QComboBox* combo);
