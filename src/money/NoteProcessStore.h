#pragma once
// Maturity, discount and dishonour of received notes and their undo, one note per transaction.
// Every change names the state the note must be in, so a note another PC changed meanwhile is
// left alone (and counts as not done); the cash-book income row of a maturity or discount is
// written only when exactly that note changed, and remembered in billnote_cash so that the undo
// deletes exactly that row.
#include <QString>

#include "money/NoteFee.h"

class Connection;

enum class NoteResult { Done, Unchanged, Failed };

// The cash-book fields of the maturity and discount windows.
struct NoteCashChoice {
    bool on = false;  // "경비 자동입력"
    int ctype = 1;
    qint64 subcode = 1;
    QString account;
};

struct NoteDiscount {
    QString date;
    double rate = 0;   // percent a year
    QString rateText;  // as typed, for the fee text
    FeeRounding rounding = FeeRounding::HalfUp;
    QString bank;
};

class NoteProcessStore {
public:
    NoteProcessStore(Connection& db, int office, const QString& userCode)
        : m_db(db), m_office(office), m_user(userCode) {}

    // Held -> matured on its own maturity date; the cash row holds the face amount.
    NoteResult mature(const QString& code, const NoteCashChoice& cash);
    // Held -> discounted; the cash row holds the net proceeds.
    NoteResult discount(const QString& code, const NoteDiscount& d, const NoteCashChoice& cash);
    // Matured or discounted (fromState) -> held. With the cash fields on, the linked cash row is
    // deleted; a note without a link row (processed by an older program) loses the one row of its
    // number and the account, or every such row when there are several and deleteAllMatches.
    NoteResult undo(const QString& code, int fromState, const NoteCashChoice& cash, bool deleteAllMatches);
    // Held or handed over -> dishonoured.
    NoteResult dishonour(const QString& code, const QString& date);
    // Dishonoured -> handed over on the date of a payment settled by the note, else held.
    NoteResult undoDishonour(const QString& code);

    // The rows an undo would fall back on: -1 when the note has its link row, else the cash-book
    // rows of its number and the account. Throws DbError.
    qint64 unlinkedCashRows(const QString& code, const QString& account) const;

private:
    template <class F>
    NoteResult run(const QString& code, F&& work);
    void linkCashRow(const QString& code, qint64 cashCode);
    qint64 writeCashRow(const QString& code, const QString& date, double income, const NoteCashChoice& cash);

    Connection& m_db;
    int m_office;
    QString m_user;
};
