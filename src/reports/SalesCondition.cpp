/*
 * Turns the filter into SQL text and a list of values in step with its question marks. Settings at
 * their neutral value add nothing, while the slip type and the date range are in every condition.
 * The text starts with AND, so it has to follow a WHERE that already holds a condition.
 * productDetailJoined tells the caller whether alias d must be in the query.
 */
#include "reports/SalesCondition.h"

#include "db/SearchCondition.h"

namespace {
struct Builder {
    SqlCondition c;
    void add(const char* sql) { c.sql += QLatin1String(sql); }
    // Text and value go in together because values are matched to question marks by position
    // alone.
    void add(const char* sql, const QVariant& v) {
        add(sql);
        c.params << v;
    }
};

const char* personColumn(int index) {
    switch (index) {
        case 1:
            return " AND s.charge = ?";
        case 2:
            return " AND s.regucode = ?";
        default:
            return " AND c.charge = ?";
    }
}
}  // namespace

bool chargeRuleApplies(const SalesFilter& f) {
    return f.userCode != QLatin1String("00") && f.businessType == 8 && f.currentOffice == 1;
}

// May answer true where d is not used, as for a chosen product with a load place, since the place
// is then not tested. It is never false when the condition names d.
bool productDetailJoined(const SalesFilter& f) { return !f.loadPlace.isEmpty() || chargeRuleApplies(f); }

SqlCondition buildSalesCondition(const SalesFilter& f) {
    Builder b;
    b.add(" AND s.tcode = 1");
    b.add(" AND s.dealdate BETWEEN ?", f.from);
    b.add(" AND ?", f.to);
    if (f.taxInvoice == 1) b.add(" AND s.taxlistno = ''");
    if (f.taxInvoice == 2) b.add(" AND s.taxlistno <> ''");
    if (f.statement == 1) b.add(" AND s.deallistno = ''");
    if (f.statement == 2) b.add(" AND s.deallistno <> ''");
    if (f.office != 0) b.add(" AND s.ocode = ?", f.office);
    if (!f.customer.isEmpty()) {
        b.add(" AND s.ccode = ?", f.customer);
        if (f.site != 0) b.add(" AND s.gcode = ?", f.site);
    } else if (f.customers.size() == 1) {
        b.add(" AND s.ccode = ?", f.customers.first());
    } else if (!f.customers.isEmpty()) {
        b.add(" AND s.ccode IN (");
        for (int i = 0; i < f.customers.size(); ++i) {
            b.add(i == 0 ? "?" : ", ?");
            b.c.params << f.customers[i];
        }
        b.add(")");
    }
    if (f.group >= 0) b.add(" AND c.gcode = ?", f.group);
    // The office is bound a second time: the earlier test picks its slips, this one its own
    // customers and the shared ones.
    if (f.office != 0) b.add(" AND (c.ocode = ? OR c.custshare = 1)", f.office);
    if (f.storehouse != 0) b.add(" AND s.scode = ?", f.storehouse);
    if (!f.person.isEmpty()) b.add(personColumn(f.personColumn), f.person);
    if (f.ownLinesOnly && (f.userCode != QLatin1String("00") || !f.adminExempt))
        b.add(" AND s.regucode = ?", f.userCode);
    // a chosen product keeps the charge rule, so nobody sees another person's products
    if (!f.product.isEmpty()) {
        b.add(" AND s.pcode = ?", f.product);
        if (chargeRuleApplies(f)) b.add(" AND d.salecharge = ?", f.userCode);
    } else {
        if (!f.productPattern.isEmpty()) b.add(" AND s.pname LIKE ?", f.productPattern);
        if (chargeRuleApplies(f)) b.add(" AND d.salecharge = ?", f.userCode);
        if (!f.loadPlace.isEmpty()) b.add(" AND UPPER(d.loadplace) = ?", f.loadPlace.toUpper());
        if (!f.classPath.isEmpty()) b.add(" AND pc.fullpath LIKE ?", f.classPath + QLatin1Char('%'));
        // Setting 1 looks for taxmode 0 and setting 2 for taxmode 1; other settings add no test.
        if (f.productTax == 1 || f.productTax == 2) b.add(" AND p.taxmode = ?", f.productTax - 1);
    }
    if (f.returns == 1) b.add(" AND s.qnt >= 0");
    if (f.returns == 2) b.add(" AND s.qnt < 0");
    if (!f.findWord.isEmpty() && !f.findField.isEmpty())
        b.c.sql += QStringLiteral(" AND ") + buildFindCondition(f.findField, f.findWord, f.findMode);
    return b.c;
}
