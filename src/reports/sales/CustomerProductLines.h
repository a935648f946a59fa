#pragma once
// The per-customer tab's per-product mode read without joining each line: the lines are summed
// by their own keys, and the customer's names, the product's unit and its class are looked up
// once per group from the small master tables read once. A group whose customer, product or
// class is missing is left out, as the joined statement leaves its lines out.
#include "reports/sales/GroupedQuery.h"

// Whether the filter and options can be read this way: the filter names no customer, product,
// class or product-location column.
bool customerProductLinesApply(const SalesFilter& f, const GroupedOptions& o);
// The lines' statement: their keys then the summed columns.
QString customerProductLinesSql(const QString& table, const SalesFilter& f, QVariantList& params);
// Gives each group in the joined statement's order to `take`. Throws DbError.
void forEachCustomerProductLine(Connection& db, const QString& table, const SalesFilter& f,
                                const GroupedOptions& o, const std::function<void(const GroupedLine&)>& take);
