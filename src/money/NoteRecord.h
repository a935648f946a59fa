#pragma once
// A promissory note or cheque (table billnote), keyed by its number.
#include <QString>

// billnote.part
enum BillSide { BillPayable = 0, BillReceivable = 1 };
// billnote.outtype
enum BillState { BillHeld = 0, BillMatured = 1, BillHandedOver = 2, BillDiscounted = 3, BillDishonoured = 4 };

struct NoteRecord {
    QString code;
    int ocode = 1;
    int part = BillPayable;
    int type = 1;  // 1 어음, 2 당좌, 3 가계
    QString bkname;
    double amount = 0;
    QString publisher;
    QString expiredate;
    QString issuedate;
    QString ccode;
    QString dealdate;
    QString bigo;
    QString backsign;
    int outtype = BillHeld;
    QString outdate;
    double outamount = 0;
    QString outbigo;
};

// The note kind that settles a receipt or payment of that kind (2 -> 1, 3 -> 2, 4 -> 3).
inline int noteKindOfPayKind(int payKind) { return payKind - 1; }
