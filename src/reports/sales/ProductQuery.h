#pragma once
// The by-product tab's statement: the lines summed per product (alone, or per customer, day,
// month or unit price), always also per line kind, with the quantity limit on each sum.
#include <QString>
#include <vector>

#include "reports/LineGroups.h"
#include "reports/SalesCondition.h"

class Connection;

namespace product {
// summary kinds
enum Kind : int { Products = 0, PerCustomer = 1, PerDay = 2, PerMonth = 3, PerPrice = 4 };
}  // namespace product

struct ProductOptions {
    int kind = product::Products;
    int sort = 0;  // 0 by product name, 1 by product code
    bool limitQty = false;
    int qtyOp = 0;  // 0 "<", 1 "<=", 2 ">", 3 ">="
    double qty = 0;
};

struct ProductLine {
    QString pcode, code2, bcode, pname, pnorm, unit, pic1;
    QString ccode, compalias, sdate;
    double price = 0, packqnt = 0;
    int gatype = 0;
    double qnt = 0, dc = 0, tax = 0, amount = 0, total = 0;
};

struct ProductStatement {
    QString sql;  // empty for a kind outside the list; the lines, summed by readLineGroups
    QVariantList params;
    LineGroupSpec spec;
};

ProductStatement productStatement(const QString& table, const SalesFilter& f, const ProductOptions& o);
// Runs it in one read; throws DbError.
std::vector<ProductLine> readProductLines(Connection& db, const QString& table, const SalesFilter& f,
                                          const ProductOptions& o);
