#pragma once
// The grouped tabs' statements (per customer, per person, the monthly pivot, per sub-class, per
// sub-class and customer, per customer group) and their one read into key texts and sums.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "reports/LineGroups.h"
#include "reports/SalesCondition.h"

class Connection;

namespace sales {
enum Tab : int { ByCustomer = 2, ByPerson = 3, Monthly = 4, ByClass = 5, ByClassCustomer = 6, ByGroup = 7 };
}

struct GroupedOptions {
    int tab = sales::ByCustomer;
    int mode = 0;          // the tab's summary mode (pivot rows on the monthly tab)
    int sort = 0;          // the tab's sort choice
    int personColumn = 0;  // 0 the customer's person, else the line's
    bool hideStopped = false;
    bool incentive = false;  // the incentive sum, read on the sales side only
    bool addVat = true;      // monthly: amount with VAT
    bool quantity = false;   // monthly: quantities instead of amounts
    bool summary = false;    // by sub-class: one row per class
};

struct GroupedLine {
    std::array<QString, 12> key;  // the key texts in the statement's order
    std::array<bool, 12> keyNull{};
    int gatype = 0;
    double qnt = 0, dc = 0, tax = 0, amount = 0, total = 0, bonus = 0;
};

struct GroupedStatement {
    QString sql;  // empty for a mode the tab does not have
    QVariantList params;
    int keys = 0;
    bool lineKind = true;  // the key texts are followed by gatype
    bool bonus = false;
    bool summed = false;  // the lines one by one, summed by readLineGroups after spec
    LineGroupSpec spec;
};

// " FROM table" with the plain or the product-location join set, extra tables in the list.
QString salesSource(const QString& table, const SalesFilter& f, const QString& extraTables,
                    QVariantList& params);
// The same for a read of the lines one by one: the lines first, by their period (CROSS JOIN
// keeps that order whatever the planner's statistics say), each joined to its product and
// customer by their keys.
QString salesLineSource(const QString& table, const SalesFilter& f, const QString& extraTables,
                        QVariantList& params);

// Tab ByGroup reads only its own subset of the filter.
GroupedStatement groupedStatement(const QString& table, const SalesFilter& f, const GroupedOptions& o);
// Runs it in one read, giving each line in the statement's order to `take`; throws DbError.
void forEachGroupedLine(Connection& db, const QString& table, const SalesFilter& f, const GroupedOptions& o,
                        const std::function<void(const GroupedLine&)>& take);
// The statement's lines, joined as it says.
void forEachStatementLine(Connection& db, const GroupedStatement& st,
                          const std::function<void(const GroupedLine&)>& take);
// The same, its lines kept.
std::vector<GroupedLine> readGroupedLines(Connection& db, const QString& table, const SalesFilter& f,
                                          const GroupedOptions& o);
