/*
 * Turns a note's income into a cash-book row and fills the account and bank-book lists, leaving
 * the SQL to the cashbook functions.
 */
#include "money/NoteCashRow.h"

#include <QComboBox>

#include "money/CashBookLink.h"
#include "money/CashBookList.h"
#include "money/CashBookRecord.h"
#include "money/CashBookStore.h"

qint64 insertNoteCashRow(Connection& db, const NoteCashRow& r) {
    CashBookRecord c;
    c.ocode = r.ocode;
    c.sdate = r.sdate;
    c.ctype = r.ctype;
    c.subcode = r.subcode;
    c.acntname = r.acntname;
    c.detail = r.detail;
    c.income = r.income;
    // Money only comes in on this row, so income alone carries an amount.
    c.outlay = 0;
    c.transfer = 0;
    c.regucode = r.regucode;
    return cashbook::insertRow(db, c);
}

int deleteNoteCashRows(Connection& db, const QString& noteCode, const QString& account) {
    return cashbook::deleteNoteRows(db, noteCode, account);
}

void fillNoteAccountCombo(QComboBox* combo) { fillAccountCombo(combo, false); }

void fillNoteSubCodeCombo(Connection& db, QComboBox* combo, int office) {
    combo->clear();
    // Added before the query and outside the loop, so cash is offered even when the office has no
    // bank books.
    combo->addItem(QStringLiteral("현금"), 1);
    const CashSubCodes subs = loadCashSubCodes(db, office);
    for (const CashSubCodes::Item& it : subs.bankBooks) combo->addItem(it.text, it.code);
}
