/*
 * Turns a tab, its mode and a filter into an SQL statement with bound parameters, then reads it
 * back as key texts and sums. The customer, person and monthly statements select single lines that
 * readLineGroups sums after spec; the class, class-customer and group statements leave the summing
 * to GROUP BY. Either way the column order is a contract with forEachStatementLine, which reads by
 * position: st.keys key texts, then gatype unless lineKind is false, then the sums. A statement
 * whose SQL is empty gives no lines. forEachGroupedLine first asks customerProductLinesApply
 * whether another reader takes the request.
 */
#include "reports/sales/GroupedQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"
#include "reports/LineGroups.h"
#include "reports/sales/CustomerProductLines.h"

using namespace sales;

namespace {
// The order qnt, dc, tax, amount, total is the one in which the sums are read back, and kLineSums
// has to keep the same order. The leading comma lets the text follow the last key column directly.
const QLatin1String kGroupedSums(
    ", SUM(s.qnt) AS sumqnt, SUM(s.dc) AS sumdc, SUM(s.tax) AS sumtax, SUM(s.amount) AS sumamt,"
    " SUM(s.total) AS sumtot");
// Cuts a date text to its first seven characters, so 2024-03-15 becomes 2024-03. Statements use
// this one text as key and as sort term, which lets the term be found among the keys.
const QLatin1String kMonth("substr(s.dealdate, 1, 7)");
// the summed columns of a read of lines summed by readLineGroups
const QLatin1String kLineSums(", s.qnt, s.dc, s.tax, s.amount, s.total");

// The statement's lines, summed in the program by their keys and sorted by the order's terms.
void sumLines(GroupedStatement& st, const QString& keys, const QString& order, int sums) {
    st.summed = true;
    // keys must be the selected key columns in the order of the SELECT, with gatype included where
    // it is selected. The list may hold kMonth, whose inner commas do not separate keys.
    st.spec.keys = keyCount(keys);
    st.spec.sums = sums;
    // Sort terms are located within the key list, so a term has to be spelled there exactly as in
    // keys; a column that is not a key cannot be sorted by.
    st.spec.order = keyIndexes(keys, order);
}

}  // namespace

namespace {
QString sourceOf(const QString& table, const SalesFilter& f, const QString& extraTables, QVariantList& params,
                 const QString& join) {
    QString w = QStringLiteral(" FROM ") + table + QStringLiteral(" AS s") + join +
                QStringLiteral("product_m AS p") + join + QStringLiteral("customer AS c") + join +
                QStringLiteral("pclass AS pc");
    // The product_d join is an inner one on product and current office: a line whose product has
    // no row there for that office is left out of the sums. The plain branch has no such effect
    // and binds no value.
    if (productDetailJoined(f)) {
        // extraTables brings its own leading comma, and its link to the other tables is a
        // condition the caller adds. Both branches end inside a WHERE, so callers continue with
        // AND.
        w += join + QStringLiteral("product_d AS d") + extraTables +
             QStringLiteral(
                 " WHERE s.pcode = p.code AND s.ccode = c.code AND p.classcode = pc.code AND p.code = d.pcode"
                 " AND d.ocode = ?");
        params << f.currentOffice;
    } else {
        w += extraTables +
             QStringLiteral(" WHERE s.pcode = p.code AND s.ccode = c.code AND p.classcode = pc.code");
    }
    return w;
}
}  // namespace

// Joins with plain commas, which leaves the join order to the database. The statements that group
// in SQL use this form.
QString salesSource(const QString& table, const SalesFilter& f, const QString& extraTables,
                    QVariantList& params) {
    return sourceOf(table, f, extraTables, params, QStringLiteral(", "));
}

QString salesLineSource(const QString& table, const SalesFilter& f, const QString& extraTables,
                        QVariantList& params) {
    return sourceOf(table, f, extraTables, params, QStringLiteral(" CROSS JOIN "));
}

namespace {
// The same expression serves as key, sort term, link to local_user and filter, so that the person
// shown is also the person filtered by.
QString personOf(const GroupedOptions& o) {
    return o.personColumn == 0 ? QStringLiteral("c.charge") : QStringLiteral("s.charge");
}

// The common condition after the joins.
QString common(const SalesFilter& f, QVariantList& params) {
    // The text is appended straight after existing WHERE terms, so it has to continue them. Its
    // values go to the same list as those of the source.
    const SqlCondition c = buildSalesCondition(f);
    params += c.params;
    return c.sql;
}

// Key positions matter to the sheet rows: alias 0, name 1, customer code 2, and from 3 on the
// product's four texts or the date or month. A mode outside 0 to 3 returns the statement with
// empty SQL.
GroupedStatement byCustomer(const QString& table, const SalesFilter& f, const GroupedOptions& o) {
    GroupedStatement st;
    QString keys = QStringLiteral("c.compalias, c.compname, s.ccode");
    QString extra;
    switch (o.mode) {
        case 0:
            break;
        case 1:
            keys += QStringLiteral(", s.pcode, s.pname, s.pnorm, p.unit");
            extra = QStringLiteral(", s.pname, s.pnorm, s.pcode");
            break;
        case 2:
            keys += QStringLiteral(", s.dealdate");
            extra = QStringLiteral(", s.dealdate");
            break;
        case 3:
            keys += QStringLiteral(", ") + kMonth;
            extra = QStringLiteral(", ") + kMonth;
            break;
        default:
            return st;
    }
    // Counts the key texts without gatype. Mode 1 gives 3 + 4 = 7, so gatype is column 7 and the
    // sums start at column 8; modes 2 and 3 give 4.
    st.keys = 3 + (o.mode == 1 ? 4 : o.mode >= 2 ? 1 : 0);
    // The customer leads in both sorts, which keeps one customer's rows together for the
    // subtotals. Mode 2 with sort 1, for example, orders by s.ccode, s.gatype, s.dealdate.
    const QString order = (o.sort == 1 ? QStringLiteral("s.ccode, s.gatype")
                                       : QStringLiteral("c.compalias, c.compname, s.ccode, s.gatype")) +
                          extra;
    st.sql = QStringLiteral("SELECT ") + keys + QStringLiteral(", s.gatype") + kLineSums +
             salesLineSource(table, f, QString(), st.params) + common(f, st.params);
    // gatype joins the grouping keys here although st.keys leaves it out, so different kinds of
    // line are not added together.
    sumLines(st, keys + QStringLiteral(", s.gatype"), order, 5);
    return st;
}

// Name and code of the person take keys 0 and 1, and the mode's own keys start at 2. The inner
// join to local_user drops lines whose person code has no match there.
GroupedStatement byPerson(const QString& table, const SalesFilter& f, const GroupedOptions& o) {
    GroupedStatement st;
    const QString p = personOf(o);
    QString keys = QStringLiteral("u.name, ") + p;
    QString tail;
    switch (o.mode) {
        case 0:
            break;
        case 1:
            keys += QStringLiteral(", c.compalias, c.compname, s.ccode");
            tail = QStringLiteral(", c.compalias, c.compname, s.ccode");
            break;
        case 2:
            keys += QStringLiteral(", s.pcode, s.pname, s.pnorm, p.unit");
            tail = QStringLiteral(", s.pname, s.pnorm, s.pcode");
            break;
        case 3:
            keys += QStringLiteral(", s.dealdate");
            tail = QStringLiteral(", s.dealdate");
            break;
        case 4:
            keys += QStringLiteral(", ") + kMonth;
            tail = QStringLiteral(", ") + kMonth;
            break;
        // Customer keys sit at 2 to 4 and product keys at 5 to 8. The sort tail ends with the
        // customer, so the products within it are not part of the order.
        case 5:
            keys += QStringLiteral(", c.compalias, c.compname, s.ccode, s.pcode, s.pname, s.pnorm, p.unit");
            tail = QStringLiteral(", c.compalias, c.compname, s.ccode");
            break;
        default:
            return st;
    }
    // Indexed by mode; the switch has already returned for modes outside 0 to 5. The numbers must
    // match the keys added above: mode 5 gives 2 + 7 = 9, with gatype as column 9.
    static const int extraKeys[] = {0, 3, 4, 1, 1, 7};
    st.keys = 2 + extraKeys[o.mode];
    // only sales lines carry an incentive amount
    st.bonus = o.incentive && table == QLatin1String("sale");
    QString w = salesLineSource(table, f, QStringLiteral(", local_user AS u"), st.params) +
                QStringLiteral(" AND ") + p + QStringLiteral(" = u.code") + common(f, st.params);
    // Stopped customers are hidden only while the filter names no customer; one that was asked for
    // is still shown.
    if (o.hideStopped && f.customer.isEmpty() && f.customers.isEmpty())
        w += QStringLiteral(" AND c.salestop = 0");
    // The bonus column comes last, after the five usual sums, so their positions do not depend on
    // whether it is read.
    st.sql = QStringLiteral("SELECT ") + keys + QStringLiteral(", s.gatype") + kLineSums +
             (st.bonus ? QStringLiteral(", s.bonus_amount") : QString()) + w;
    sumLines(st, keys + QStringLiteral(", s.gatype"),
             QStringLiteral("u.name, ") + p + QStringLiteral(", s.gatype") + tail, st.bonus ? 6 : 5);
    return st;
}

// Each mode yields four keys, three describing the row and then the month, followed by a single
// measure that is returned in total. Modes with fewer descriptive keys fill the gap with constant
// columns.
GroupedStatement monthly(const QString& table, const SalesFilter& f, const GroupedOptions& o) {
    GroupedStatement st;
    const QString p = personOf(o);
    QString keys, group, byName, byCode;
    switch (o.mode) {
        case 0:
            keys = QStringLiteral("'' AS a, '' AS b, '' AS c");
            break;
        case 1:
            keys = p + QStringLiteral(", u.name, '' AS c");
            group = QStringLiteral("u.name, ") + p + QStringLiteral(", ");
            byCode = p + QStringLiteral(", ");
            break;
        case 2:
            keys = QStringLiteral("s.ccode, c.compalias, '' AS c");
            group = QStringLiteral("c.compalias, s.ccode, ");
            byCode = QStringLiteral("s.ccode, ");
            break;
        case 3:
            keys = QStringLiteral("s.pcode, s.pname, s.pnorm");
            group = QStringLiteral("s.pcode, s.pname, s.pnorm, ");
            byName = QStringLiteral("s.pname, s.pnorm, s.pcode, ");
            byCode = group;
            break;
        default:
            return st;
    }
    // Modes 1 and 2 already begin group with the name. Mode 3 begins it with the code and
    // therefore sets byName itself. In mode 0 both stay empty and the month alone sorts.
    if (byName.isEmpty()) byName = group;
    st.keys = 4;
    st.lineKind = false;
    // quantity takes precedence over addVat. Without VAT the tax is taken off the total of each
    // line before summing: 1100 with tax 100 counts as 1000.
    const QString m = o.quantity ? QStringLiteral("s.qnt")
                      : o.addVat ? QStringLiteral("s.total")
                                 : QStringLiteral("s.total-s.tax");
    // gatype is not selected, so the remaining kinds merge into one sum per row and month; kind 2
    // is kept out by the last condition.
    st.sql = QStringLiteral("SELECT ") + keys + QStringLiteral(", ") + kMonth + QStringLiteral(", ") + m +
             salesLineSource(table, f, QStringLiteral(", local_user AS u"), st.params) +
             QStringLiteral(" AND ") + p + QStringLiteral(" = u.code") + common(f, st.params) +
             QStringLiteral(" AND s.gatype <> 2");
    // byCode and byName end with a comma when filled, which is why kMonth can follow either of
    // them directly.
    sumLines(st, keys + QStringLiteral(", ") + kMonth, (o.sort == 1 ? byCode : byName) + kMonth, 1);
    return st;
}

GroupedStatement byClass(const QString& table, const SalesFilter& f, const GroupedOptions& o) {
    GroupedStatement st;
    // One fragment with a leading comma extends the SELECT, GROUP BY and ORDER BY alike, so the
    // three cannot drift apart; in a summary it is empty and the keys drop from 8 to 2.
    const QString prod =
        o.summary ? QString() : QStringLiteral(", p.code, p.code2, p.bcode, p.name, p.norm, p.unit");
    const QString sort = o.sort == 0 ? QStringLiteral(" ORDER BY pc.fullpath, s.gatype")
                                     : QStringLiteral(" ORDER BY pc.name, pc.code, s.gatype");
    st.keys = o.summary ? 2 : 8;
    // pc.fullpath is grouped but not selected: sort 0 orders by it, and the reader's column
    // positions stay untouched.
    st.sql = QStringLiteral("SELECT pc.code AS pccode, pc.name AS pcname") + prod +
             QStringLiteral(", s.gatype") + kGroupedSums + salesSource(table, f, QString(), st.params) +
             common(f, st.params) + QStringLiteral(" GROUP BY pc.code, pc.name") + prod +
             QStringLiteral(", s.gatype, pc.fullpath") + sort + prod;
    return st;
}

// Ten keys: class code and name, six product texts, then customer code and alias. Rows are sorted
// by class, gatype and product before the customer, which puts the customers of a product next to
// each other.
GroupedStatement byClassCustomer(const QString& table, const SalesFilter& f, const GroupedOptions& o) {
    GroupedStatement st;
    const QString keys = QStringLiteral(
        "pc.code AS pccode, pc.name AS pcname, p.code, p.code2, p.bcode, p.name, p.norm, p.unit, s.ccode,"
        " c.compalias");
    const QString sort = o.sort == 0 ? QStringLiteral(" ORDER BY pc.fullpath, s.gatype")
                                     : QStringLiteral(" ORDER BY pc.name, pc.code, s.gatype");
    st.keys = 10;
    st.sql = QStringLiteral("SELECT ") + keys + QStringLiteral(", s.gatype") + kGroupedSums +
             salesSource(table, f, QString(), st.params) + common(f, st.params) +
             QStringLiteral(
                 " GROUP BY pc.code, pc.name, p.code, p.code2, p.bcode, p.name, p.norm, p.unit, s.gatype,"
                 " pc.fullpath, s.ccode, c.compalias") +
             sort + QStringLiteral(", p.code, p.code2, p.bcode, c.compalias");
    return st;
}

// Its own condition from the period, office, product, class, person, own lines and group.
GroupedStatement byGroup(const QString& table, const SalesFilter& f, const GroupedOptions& o) {
    GroupedStatement st;
    st.keys = 2;
    // The common sales condition is not used here, and lines are limited to tcode 1. An inner join
    // through c.gcode leaves out customers without a matching group.
    QString w = QStringLiteral(" FROM ") + table +
                QStringLiteral(
                    " AS s, custgroup AS g, customer AS c, product_m AS p, pclass AS pc"
                    " WHERE s.ccode = c.code AND c.gcode = g.code AND s.pcode = p.code AND p.classcode = "
                    "pc.code AND s.tcode = 1 AND s.dealdate BETWEEN ? AND ?");
    // Period first, as its placeholders come first. Each block below adds its text and its value
    // together, which keeps the list in step with the question marks.
    st.params << f.from << f.to;
    if (f.office != 0) {
        w += QStringLiteral(" AND s.ocode = ?");
        st.params << f.office;
    }
    // An exact product replaces both the name pattern and the class path; these two can apply
    // together.
    if (!f.product.isEmpty()) {
        w += QStringLiteral(" AND s.pcode = ?");
        st.params << f.product;
    } else {
        if (!f.productPattern.isEmpty()) {
            w += QStringLiteral(" AND s.pname LIKE ?");
            st.params << f.productPattern;
        }
        if (!f.classPath.isEmpty()) {
            // A prefix match: the path itself and each path that begins with it are taken.
            w += QStringLiteral(" AND pc.fullpath LIKE ?");
            st.params << f.classPath + QLatin1Char('%');
        }
    }
    if (!f.person.isEmpty()) {
        w += QStringLiteral(" AND ") + personOf(o) + QStringLiteral(" = ?");
        st.params << f.person;
    }
    // User 00 escapes the limit only when adminExempt is set; other users are limited whenever
    // ownLinesOnly is on.
    if (f.ownLinesOnly && (f.userCode != QLatin1String("00") || !f.adminExempt)) {
        w += QStringLiteral(" AND s.regucode = ?");
        st.params << f.userCode;
    }
    // A negative group means no restriction, whereas 0 is compared like any other group code.
    if (f.group >= 0) {
        w += QStringLiteral(" AND c.gcode = ?");
        st.params << f.group;
    }
    st.sql = QStringLiteral("SELECT g.code, g.name, s.gatype") + kGroupedSums + w +
             QStringLiteral(" GROUP BY g.code, g.name, s.gatype") +
             (o.sort == 0 ? QStringLiteral(" ORDER BY g.name, g.code, s.gatype")
                          : QStringLiteral(" ORDER BY g.code, s.gatype"));
    return st;
}
}  // namespace

// An unknown tab gives a default statement, which reads as no lines rather than as an error.
GroupedStatement groupedStatement(const QString& table, const SalesFilter& f, const GroupedOptions& o) {
    switch (o.tab) {
        case ByCustomer:
            return byCustomer(table, f, o);
        case ByPerson:
            return byPerson(table, f, o);
        case Monthly:
            return monthly(table, f, o);
        case ByClass:
            return byClass(table, f, o);
        case ByClassCustomer:
            return byClassCustomer(table, f, o);
        case ByGroup:
            return byGroup(table, f, o);
        default:
            return {};
    }
}

void forEachGroupedLine(Connection& db, const QString& table, const SalesFilter& f, const GroupedOptions& o,
                        const std::function<void(const GroupedLine&)>& take) {
    // The choice is made here, so a caller passing groupedStatement's result straight to
    // forEachStatementLine goes without it.
    if (customerProductLinesApply(f, o)) return forEachCustomerProductLine(db, table, f, o, take);
    forEachStatementLine(db, groupedStatement(table, f, o), take);
}

void forEachStatementLine(Connection& db, const GroupedStatement& st,
                          const std::function<void(const GroupedLine&)>& take) {
    if (st.sql.isEmpty()) return;
    Transaction tr(db);
    // One object is refilled for each line and passed by reference, so take must copy what it
    // wants to keep. Fields the statement does not supply, such as bonus or a monthly line's
    // gatype, keep their zero.
    GroupedLine l;
    if (st.summed) {
        const LineGroups groups = readLineGroups(db, st.sql, st.params, st.spec);
        // The groups are complete in memory by now, so the transaction ends before take runs. On
        // the streaming path below, take is called while it is still open.
        tr.commit();
        for (int g : groups.order()) {
            for (int i = 0; i < st.keys; ++i) {
                l.key[size_t(i)] = groups.text(g, i);
                l.keyNull[size_t(i)] = groups.isNull(g, i);
            }
            if (!st.lineKind) {
                l.total = groups.sum(g, 0);
            } else {
                // gatype was the last grouping key, so its index equals st.keys; sums are numbered
                // separately from 0.
                l.gatype = int(groups.number(g, st.keys));
                l.qnt = groups.sum(g, 0);
                l.dc = groups.sum(g, 1);
                l.tax = groups.sum(g, 2);
                l.amount = groups.sum(g, 3);
                l.total = groups.sum(g, 4);
                if (st.bonus) l.bonus = groups.sum(g, 5);
            }
            take(l);
        }
        return;
    }
    forEachRow(db, st.sql, st.params, [&](const RowView& r) {
        for (int i = 0; i < st.keys; ++i) {
            l.key[size_t(i)] = r.text(i);
            l.keyNull[size_t(i)] = r.isNull(i);
        }
        int at = st.keys;
        if (!st.lineKind) {
            l.total = r.toDouble(at);
        } else {
            // Stepping past gatype leaves at on the first sum. With the 8 keys of a class
            // statement, gatype is column 8, qnt 9 and total 13.
            l.gatype = int(r.toInt(at++));
            l.qnt = r.toDouble(at);
            l.dc = r.toDouble(at + 1);
            l.tax = r.toDouble(at + 2);
            l.amount = r.toDouble(at + 3);
            l.total = r.toDouble(at + 4);
            if (st.bonus) l.bonus = r.toDouble(at + 5);
        }
        take(l);
    });
    tr.commit();
}

std::vector<GroupedLine> readGroupedLines(Connection& db, const QString& table, const SalesFilter& f,
                                          const GroupedOptions& o) {
    std::vector<GroupedLine> out;
    // push_back copies the line, which is needed because the reader reuses it.
    forEachGroupedLine(db, table, f, o, [&out](const GroupedLine& l) { out.push_back(l); });
    return out;
}
