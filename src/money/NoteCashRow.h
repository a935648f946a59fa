#pragma once
// The cash-book side of note processing: the income row a matured or discounted note writes, and
// the lists its fields offer.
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

// Inserts the row (outlay 0, no user or place, no transfer) inside the caller's transaction and
// gives its code. Throws DbError.
qint64 insertNoteCashRow(Connection& db, const NoteCashRow& row);
// Deletes the rows of the note's number under the account; how many went. Throws DbError.
int deleteNoteCashRows(Connection& db, const QString& noteCode, const QString& account);
// Every account name, no empty item.
void fillNoteAccountCombo(QComboBox* combo);
// "현금" (item data 1), then the office's visible bank books (their codes). Throws DbError.
void fillNoteSubCodeCombo(Connection& db, QComboBox* combo, int office);
