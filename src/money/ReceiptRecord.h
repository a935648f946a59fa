#pragma once
// One receipt (table receive, sales side 1) or payment (table payment, purchase side 0).
#include <QString>

// Settlement kinds of a receipt or payment (column type).
enum PayKind {
    PayCash = 1,
    PayNote = 2,
    PayCheque = 3,
    PayHouseCheque = 4,
    PayCard = 5,
    PayBank = 6,
    PayOffset = 7
};

inline bool isNoteKind(int type) { return type >= PayNote && type <= PayHouseCheque; }

struct ReceiptRecord {
    int side = 1;  // 1 receive, 0 payment
    qint64 code = 0;
    int ocode = 1;
    QString dealdate;
    QString ccode;
    QString custName;  // as shown in the window; the remark of a handed-over note
    double amount = 0;
    double dc = 0;
    int type = PayCash;
    QString expiredate = QStringLiteral("0000-00-00");
    double fee = 0;
    QString subcode;  // the note number for kinds 2 to 4
    QString submemo;
    QString charge;
    QString bigo;
    QString regucode;
    QString deallistno;
    qint64 gcode = 0;
    double savepoint = 0;
    double usepoint = 0;
    QString dealtime = QStringLiteral("0000");
    QString userstype;

    // What the row takes off the customer's running balance of its side.
    double total() const { return amount + dc + usepoint; }
    // How much the customer's points go down.
    double netPoints() const { return usepoint - savepoint; }
};

inline QString moneyTable(int side) {
    return side == 0 ? QStringLiteral("payment") : QStringLiteral("receive");
}
// "입금" or "출금"
inline QString sideWord(int side) { return side == 0 ? QStringLiteral("출금") : QStringLiteral("입금"); }
