/*
 * Extends the money test books with three cash accounts and lets a test plant notes and cash rows
 * directly by SQL, then read both back as text joined with bars. Because the rows do not pass
 * through the note store, a test can begin in whatever state it needs. The text form lets one
 * comparison cover all the selected columns, so an unwanted change in a neighbouring column shows
 * up too.
 */
#pragma once
// Received notes of the fixture's buyers, accounts of the cash book, and the rows the note
// processing leaves behind.
#include "MoneyFixture.h"

struct NoteProcessTest : MoneyTest {
    void SetUp() override {
        MoneyTest::SetUp();
        for (const char* name : {"어음입금", "잡수입", "할인입금"})
            mainDb().exec(QStringLiteral("INSERT INTO accounts (name, section) VALUES (?, 0)"),
                          {QString::fromUtf8(name)});
    }
    struct Note {
        QString code;
        double amount = 1000000;
        QString expiredate = QStringLiteral("2026-06-30");
        // 0 is the held state, from which maturity and discount start and to which their undo
        // returns.
        int outtype = 0;
        QString ccode = QStringLiteral("B00001");
        int part = 1;
        int ocode = 1;
        int hidden = 0;
    };
    // Inside this fixture the name hides the addNote(code, part, amount) that the plain MoneyTest
    // tests call. The out date, amount and remark are not set here, so a note planted as already
    // processed carries only its state, as in "3||0|".
    static void addNote(const Note& n) {
        mainDb().exec(
            QStringLiteral(
                "INSERT INTO billnote (code, ocode, part, type, bkname, amount, publisher, expiredate,"
                " issuedate, ccode, dealdate, bigo, hidden, outtype) VALUES"
                " (?, ?, ?, 1, '신한', ?, '발행인', ?, '2026-03-01', ?, '2026-03-02', '', ?, ?)"),
            {n.code, n.ocode, n.part, n.amount, n.expiredate, n.ccode, n.hidden, n.outtype});
    }
    static void addHeld(const QString& code, double amount,
                        const QString& expiredate = QStringLiteral("2026-06-30")) {
        Note n;
        n.code = code;
        n.amount = amount;
        n.expiredate = expiredate;
        addNote(n);
    }
    // A cash-book row written by hand (a user's own line, or one of an older program).
    static qint64 addCashRow(const QString& detail, const QString& account, double income) {
        mainDb().exec(
            QStringLiteral(
                "INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, detail, income, outlay,"
                " uname, cname, transfer, regucode) VALUES (1, '2026-06-30', 1, 1, ?, ?, ?, 0, '', '', 0, "
                "'00')"),
            {account, detail, income});
        return mainDb().lastInsertId();
    }
    // outtype|outdate|outamount|outbigo
    static QString noteState(const QString& code) {
        const Recordset rs = mainDb().query(
            QStringLiteral("SELECT outtype, outdate, outamount, outbigo FROM billnote WHERE code = ?"),
            {code});
        // A real state contains three bars, so this text cannot be mistaken for one.
        if (rs.rowCount() == 0) return QStringLiteral("(none)");
        return QStringLiteral("%1|%2|%3|%4").arg(rs.text(0, 0), rs.text(0, 1), rs.text(0, 2), rs.text(0, 3));
    }
    // ocode|sdate|ctype|subcode|acntname|detail|income|outlay|uname|cname|transfer|regucode per row, by code
    static QStringList cashRows() {
        // The fixed order lets a test address a row by its position, the hand-written line first
        // and the booked one after it.
        const Recordset rs = mainDb().query(QStringLiteral(
            "SELECT ocode, sdate, ctype, subcode, acntname, detail, income, outlay, uname, cname, transfer,"
            " regucode FROM cashbook ORDER BY code"));
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < rs.columnCount(); ++c) cells << rs.text(i, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};
