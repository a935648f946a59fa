#pragma once
// The estimate search list: the estimates with lines of one office and period, optionally of
// one customer, in code order; and the names of the persons in charge of their sites. Every
// value bound.
#include <QHash>
#include <QString>
#include <vector>

class Connection;

struct EstimateFilter {
    int office = 1;
    QString fromDate, toDate;  // "YYYY-MM-DD", both in the period
    QString customerCode;      // empty: every customer
};

struct EstimateListRow {
    QString estimateDate, customerCode, customerName;
    double amount = 0;
    int lineCount = 0;
    QString title, deliveryDate, code;
    int state = 0;
    qint64 siteCode = 0;
};

class EstimateList {
public:
    explicit EstimateList(Connection& db) : m_db(db) {}
    // Throws DbError.
    std::vector<EstimateListRow> query(const EstimateFilter& f);
    // The user names in charge of the sites of the filter's estimates, by site code.
    QHash<qint64, QString> siteCharges(const EstimateFilter& f);

private:
    Connection& m_db;
};

// The state as the list shows it: "" open, "매출", "주문", "" for any other value.
QString estimateStateText(int state);
