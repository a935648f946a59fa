#pragma once
// The receipt and payment list of one office and period, optionally of one customer; every
// value bound.
#include <QList>
#include <QString>

#include "money/ReceiptRecord.h"

class Connection;

struct ReceiptFilter {
    int side = 1;
    int office = 1;
    QString fromDate;
    QString toDate;
    QString ccode;            // empty: every customer
    bool offsetOnly = false;  // set-off payments only; otherwise every kind but set-off
};

struct ReceiptListRow {
    ReceiptRecord row;
    QString compname;
};

class ReceiptList {
public:
    explicit ReceiptList(Connection& db) : m_db(db) {}
    // By day, customer name and code. Throws DbError.
    QList<ReceiptListRow> query(const ReceiptFilter& f);

private:
    Connection& m_db;
};
