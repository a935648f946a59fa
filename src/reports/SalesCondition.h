#pragma once
// The common condition of every analysis tab: a run of " AND ..." over the aliases s (the slip
// table), c (customer), p (product_m), pc (pclass) and, when productDetailJoined says so,
// d (product_d of the current office), with its values bound in order.
#include <QString>
#include <QVariantList>

#include "common/SqlSearch.h"
#include "reports/SalesFilter.h"

// Only products whose person in charge at office 1 is the user (business type 8, not the
// administrator).
bool chargeRuleApplies(const SalesFilter& f);
// The condition may hold conditions on d.
bool productDetailJoined(const SalesFilter& f);
SqlCondition buildSalesCondition(const SalesFilter& f);
