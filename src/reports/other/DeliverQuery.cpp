/*
 * Builds and runs the SQL behind the delivery list and writes the waybill mark back.
 * deliverStatement takes its FROM and WHERE from fromClause, which calls buildDeliverCondition,
 * and picks columns and grouping by the sum type. readDeliverLines then reads the result by
 * position, so a column list and its reading order must change together. Sum type 1 differs: its
 * lines come ungrouped and are summed by readLineGroups as dayCustomerSpec describes.
 */
#include "reports/other/DeliverQuery.h"

#include "db/Connection.h"
#include "db/RowStream.h"
#include "db/RowTexts.h"
#include "reports/LineGroups.h"

namespace {
// The count and the five sums stand in the order in which the sums lambda of readDeliverLines
// takes them.
const char* kSums = ", COUNT(*), SUM(s.qnt), SUM(s.dc), SUM(s.tax), SUM(s.amount), SUM(s.total)";

// The columns of "거래처검색:" in their order of test.
QStringList searchColumns(DeliverSearch field) {
    switch (field) {
        case DeliverSearch::Recipient:
            return {QStringLiteral("s.dename"), QStringLiteral("s.denick")};
        case DeliverSearch::Phone:
            return {QStringLiteral("s.detel"), QStringLiteral("s.dehp")};
        case DeliverSearch::Address:
            return {QStringLiteral("s.deaddr1"), QStringLiteral("s.deaddr2")};
        case DeliverSearch::Message:
            return {QStringLiteral("s.message")};
        case DeliverSearch::Memo:
            return {QStringLiteral("s.prnbigo")};
        case DeliverSearch::All:
            break;
    }
    // All leaves the switch and gets the eight columns of the other five fields together.
    return {QStringLiteral("s.dename"),  QStringLiteral("s.denick"),  QStringLiteral("s.detel"),
            QStringLiteral("s.dehp"),    QStringLiteral("s.deaddr1"), QStringLiteral("s.deaddr2"),
            QStringLiteral("s.message"), QStringLiteral("s.prnbigo")};
}

// "col LIKE ?" over the columns, any of them matching; the typed text keeps its wildcards.
void addContains(SqlCondition& c, const QStringList& columns, const QString& text) {
    // The pattern is bound once per column, so values and question marks stay equal in number:
    // "ab" over s.detel and s.dehp gives "(s.detel LIKE ? OR s.dehp LIKE ?)" with "%ab%" bound
    // twice.
    const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
    QStringList parts;
    for (const QString& col : columns) {
        parts << col + QStringLiteral(" LIKE ?");
        c.params << pattern;
    }
    c.sql += QStringLiteral(" AND ");
    // AND binds tighter than OR, so without the brackets a line matching just the last column
    // would pass whatever the other filters say.
    c.sql += parts.size() == 1 ? parts.first()
                               : QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The customer always; the product and its class when the sum type shows the product or a filter
// reads them; the customer's person when the sum type shows it.
QString fromClause(const DeliverFilter& f, QVariantList& params) {
    const SalesFilter& l = f.lines;
    const bool product = f.sumType != 1 || !l.classPath.isEmpty() || l.productTax == 1 || l.productTax == 2;
    // the sums per day and customer read their lines in the period's order, summed in the program
    QString w = f.sumType == 1
                    ? QStringLiteral(" FROM sale AS s CROSS JOIN customer AS c ON s.ccode = c.code")
                    : QStringLiteral(" FROM sale AS s INNER JOIN customer AS c ON s.ccode = c.code");
    // LEFT JOIN keeps sales lines whose product code has no row in product_m; their product
    // columns come back NULL.
    if (product)
        w += QStringLiteral(
            " LEFT JOIN product_m AS p ON s.pcode = p.code LEFT JOIN pclass AS pc ON p.classcode = pc.code");
    // Sum type 2 selects nothing from u, while the other three show the person's name and need
    // this join.
    if (f.sumType != 2) w += QStringLiteral(" LEFT JOIN local_user AS u ON c.charge = u.code");
    if (productDetailJoined(f.lines)) {
        w += QStringLiteral(" INNER JOIN product_d AS d ON d.pcode = s.pcode AND d.ocode = ?");
        // This question mark stands in the joins, ahead of those in the WHERE, so its value must
        // be added before cond.params.
        params << f.lines.currentOffice;
    }
    const SqlCondition cond = buildDeliverCondition(f);
    // The constant lets each piece of the condition begin with AND, and the statement stays valid
    // when no filter adds one.
    w += QStringLiteral(" WHERE 1 = 1") + cond.sql;
    params += cond.params;
    return w;
}

// The sums per day and customer: their keys, in the order of the line kind last but one.
const char* const kDayCustomerKeys =
    "SELECT s.dealdate, s.ccode, c.compsn, c.compalias, c.compname, s.gatype, c.addr1, c.addr2, c.telno1,"
    " c.hpno, u.name";

// Tells readLineGroups how the sum type 1 columns are laid out: eleven keys at 0 to 10, six sums
// at 11 to 16, then three texts of the line with the least code. A column added to that SELECT has
// to be counted here as well.
LineGroupSpec dayCustomerSpec() {
    LineGroupSpec spec;
    // Cuts the seven characters of "SELECT ", so that the list starts with s.dealdate and holds
    // nothing but column names.
    const QString keys = QString::fromLatin1(kDayCustomerKeys).mid(7);
    spec.keys = keyCount(keys);
    spec.sums = 6;  // lines, quantity, discount, VAT, supply, total
    spec.order = keyIndexes(keys, QStringLiteral("s.dealdate, c.compalias, c.compname, s.ccode, s.gatype"));
    spec.least = 3;  // the first line's code, name and specification
    return spec;
}

// Name A with specification B gives A(B); an empty specification gives A without brackets.
QString withNorm(const QString& name, const QString& norm) {
    return norm.isEmpty() ? name : name + QLatin1Char('(') + norm + QLatin1Char(')');
}
}  // namespace

SqlCondition buildDeliverCondition(const DeliverFilter& f) {
    // the analysis pieces without the office ones, which differ here
    SalesFilter shared = f.lines;
    // These are cleared in a copy, so the caller's filter stays as it was. The office rules below
    // read f.lines and not shared, where the office is already 0.
    shared.office = 0;
    shared.group = -1;
    shared.ownLinesOnly = false;
    shared.findWord.clear();
    SqlCondition c = buildSalesCondition(shared);
    const int office = f.lines.office;
    // Office 0 adds neither condition here. Office 3 with no customer chosen asks for lines of
    // office 3 whose customer belongs to office 3 or is shared; with a customer chosen, the first
    // part alone remains.
    if (office != 0) {
        c.sql += QStringLiteral(" AND s.ocode = ?");
        c.params << office;
        // a chosen customer or a selection replaces the office's customers
        if (f.lines.customer.isEmpty() && f.lines.customers.isEmpty()) {
            c.sql += QStringLiteral(" AND (c.ocode = ? OR c.custshare = 1)");
            c.params << office;
        }
    }
    // The search and the memo filter further down are separate conditions: with the search field
    // on Memo both read s.prnbigo, and a line has to match both texts.
    if (!f.searchText.isEmpty()) addContains(c, searchColumns(f.searchField), f.searchText);
    // A kind outside 0 to 4 matches neither branch and, like 0, filters nothing.
    if (f.deliveryKind >= 1 && f.deliveryKind <= 3) {
        c.sql += QStringLiteral(" AND s.delivertype = ?");
        c.params << f.deliveryKind;
    } else if (f.deliveryKind == 4) {
        // no kind counts as unspecified
        c.sql += QStringLiteral(" AND IFNULL(s.delivertype, 0) IN (0, 4)");
    }
    // A line without a mark holds NULL, for which a plain "= 0" is not true; IFNULL counts it as
    // not issued. The opposite choice below asks for exactly 1, so NULL needs no care there.
    if (f.issued == 1) c.sql += QStringLiteral(" AND IFNULL(s.print_ox, 0) = 0");
    if (f.issued == 2) c.sql += QStringLiteral(" AND s.print_ox = 1");
    if (f.zeroOnly) c.sql += QStringLiteral(" AND s.total = 0");
    if (!f.memo.isEmpty()) addContains(c, {QStringLiteral("s.prnbigo")}, f.memo);
    return c;
}

// The sums group by the keys alone: a customer's columns follow from its code (its person from
// the customer), a product's from its code, so they are read as they stand in any line of a group.
SqlCondition deliverStatement(const DeliverFilter& f) {
    QVariantList params;
    const QString w = fromClause(f, params);
    QString sql;
    switch (f.sumType) {
        case 0: {
            // The date comes first whatever the sort, because the subtotals follow runs of one
            // day. Sort 1 orders a day by time, so customers A, B, A make three runs and three
            // subtotals, where sort 0 brings A's lines together. s.code closes the order, so lines
            // with equal keys keep a fixed sequence.
            const char* tail = f.sort == 0   ? ", c.compalias, c.compname, s.ccode"
                               : f.sort == 1 ? ", s.dealtime"
                                             : "";
            sql = QStringLiteral(
                      "SELECT s.code, s.dealdate, s.ccode, c.compsn, c.compname, c.compalias, s.dename,"
                      " s.denick, s.dezip, s.deaddr1, s.deaddr2, s.detel, s.dehp, s.scode, p.code, p.code2,"
                      " p.bcode, s.pname, s.pnorm, p.unit, p.packqnt, s.qnt, s.price, s.amount, s.tax, s.dc,"
                      " s.total, s.prnbigo, s.receipttype, s.delivertype, s.message, s.dealtime, s.gatype,"
                      " s.print_ox, u.code, u.name, u.addr1, u.addr2, u.telno, u.hpno, u.zipcode") +
                  w + QStringLiteral(" ORDER BY s.dealdate") + QLatin1String(tail) +
                  QStringLiteral(", s.code");
            break;
        }
        // The constant 1 is the line count before summing: three lines in a group add up to 3.
        // There is no ORDER BY, as the order of the groups comes from dayCustomerSpec.
        case 1:
            // the lines one by one, summed by readLineGroups (kDayCustomer); the customer's
            // columns and person follow from its code; the product of each group's first line
            // comes with the line of the least code
            sql = QLatin1String(kDayCustomerKeys) +
                  QStringLiteral(", 1, s.qnt, s.dc, s.tax, s.amount, s.total, s.code, s.pname, s.pnorm") + w;
            break;
        // The name and specification written on the line are keys beside the product code, so one
        // product sold under two names on a day gives two rows.
        case 2:
            sql = QStringLiteral(
                      "SELECT s.dealdate, s.pname, s.pnorm, p.code, p.code2, p.bcode, p.packqnt, p.unit,"
                      " s.gatype") +
                  QLatin1String(kSums) + w +
                  QStringLiteral(
                      " GROUP BY s.dealdate, s.pname, s.pnorm, p.code, s.gatype"
                      " ORDER BY s.dealdate, s.pname, s.pnorm, s.gatype");
            break;
        // Two differences from sum type 2 matter to the reader: the unit stands before the pack
        // quantity, and the customer's contact columns follow the sums.
        case 3:
            sql = QStringLiteral(
                      "SELECT s.dealdate, s.ccode, c.compsn, c.compalias, c.compname, s.pname, s.pnorm,"
                      " p.code, p.code2, p.bcode, p.unit, p.packqnt, s.gatype") +
                  QLatin1String(kSums) + QStringLiteral(", c.addr1, c.addr2, c.telno1, c.hpno, u.name") + w +
                  QStringLiteral(
                      " GROUP BY s.dealdate, s.ccode, p.code, s.pname, s.pnorm, s.gatype"
                      " ORDER BY s.dealdate, c.compalias, c.compname, s.ccode, s.pname, s.pnorm, s.gatype");
            break;
        default:
            // An unknown sum type leaves sql empty, which readDeliverLines takes as nothing to
            // read.
            break;
    }
    return {sql, params};
}

std::vector<DeliverLine> readDeliverLines(Connection& db, const DeliverFilter& f, size_t room) {
    std::vector<DeliverLine> out;
    const SqlCondition st = deliverStatement(f);
    if (st.sql.isEmpty()) return out;
    out.reserve(room);
    Transaction tr(db);
    if (f.sumType == 1) {
        const LineGroups groups = readLineGroups(db, st.sql, st.params, dayCustomerSpec());
        // The groups are held in memory by now, so the transaction ends before the lines are built
        // from them.
        tr.commit();
        out.reserve(size_t(groups.size()));
        for (int g : groups.order()) {
            DeliverLine l;
            l.dealdate = groups.text(g, 0);
            l.ccode = groups.text(g, 1);
            l.compsn = groups.text(g, 2);
            l.compalias = groups.text(g, 3);
            l.compname = groups.text(g, 4);
            l.gatype = int(groups.number(g, 5));
            l.caddr1 = groups.text(g, 6);
            l.caddr2 = groups.text(g, 7);
            l.ctel = groups.text(g, 8);
            l.chp = groups.text(g, 9);
            l.uname = groups.text(g, 10);
            // Sums are numbered apart from the keys: sum 0 is the constant 1, column 11 of the
            // SELECT, and sum 5 is the total.
            l.count = int(groups.sum(g, 0));
            l.qnt = groups.sum(g, 1);
            l.dc = groups.sum(g, 2);
            l.tax = groups.sum(g, 3);
            l.amount = groups.sum(g, 4);
            l.total = groups.sum(g, 5);
            // Text 0 of the least line is its code, which decides the line; 1 and 2 are the name
            // and specification that came with it.
            l.pname = groups.leastText(g, 1);
            l.pnorm = groups.leastText(g, 2);
            l.firstName = withNorm(l.pname, l.pnorm);
            out.push_back(std::move(l));
        }
        return out;
    }
    // the texts of customers, products, persons and days made once, shared by their lines
    RepeatedText days;
    KnownTexts known;
    forEachRow(db, st.sql, st.params, [&](const RowView& r) {
        DeliverLine l;
        // Each helper below reads column i and moves on, so the order of the calls is the column
        // order of the SELECT. A call left out or moved shifts what follows into the wrong fields
        // without any error. Keep one call per statement, so that their order stays certain.
        int i = 0;
        auto text = [&] { return r.text(i++); };
        auto shared = [&] { return known(r.utf8(i++)); };
        auto day = [&] { return days(r.utf8(i++)); };
        auto num = [&] { return r.toDouble(i++); };
        auto whole = [&] { return int(r.toInt(i++)); };
        auto sums = [&] {
            l.count = whole();
            l.qnt = num();
            l.dc = num();
            l.tax = num();
            l.amount = num();
            l.total = num();
        };
        auto customerContact = [&] {
            l.caddr1 = text();
            l.caddr2 = text();
            l.ctel = text();
            l.chp = text();
            l.uname = text();
        };
        // Sum type 2 selects the pack quantity before the unit and sum type 3 the other way round;
        // packFirst says which applies.
        auto product = [&](bool packFirst) {
            l.pcode = text();
            l.code2 = text();
            l.bcode = text();
            if (packFirst) {
                l.packqnt = num();
                l.unit = text();
            } else {
                l.unit = text();
                l.packqnt = num();
            }
        };
        switch (f.sumType) {
            case 0:
                l.code = text();
                l.dealdate = day();
                l.ccode = shared();
                l.compsn = shared();
                l.compname = shared();
                l.compalias = shared();
                l.dename = text();
                l.denick = text();
                l.dezip = text();
                l.deaddr1 = text();
                l.deaddr2 = text();
                l.detel = text();
                l.dehp = text();
                l.scode = whole();
                l.pcode = shared();
                l.code2 = shared();
                l.bcode = shared();
                l.pname = shared();
                l.pnorm = shared();
                l.unit = shared();
                l.packqnt = num();
                l.qnt = num();
                l.price = num();
                l.amount = num();
                l.tax = num();
                l.dc = num();
                l.total = num();
                l.prnbigo = text();
                l.receipttype = whole();
                l.delivertype = whole();
                l.message = shared();
                l.dealtime = shared();
                l.gatype = whole();
                l.printOx = whole();
                // u.code is read just to see whether the LEFT JOIN found a person; the step of i
                // passes over it to u.name. detailRow fills the person's address and phone cells
                // by this flag.
                l.hasPerson = !r.isNull(i++);
                l.uname = shared();
                l.uaddr1 = shared();
                l.uaddr2 = shared();
                l.utel = shared();
                l.uhp = shared();
                l.uzip = shared();
                break;
            case 2:
                l.dealdate = text();
                l.pname = text();
                l.pnorm = text();
                product(true);
                l.gatype = whole();
                sums();
                break;
            // Sum type 3 alone arrives here: type 1 has returned above, and an unknown one stopped
            // at the empty statement.
            default:
                l.dealdate = text();
                l.ccode = text();
                l.compsn = text();
                l.compalias = text();
                l.compname = text();
                l.pname = text();
                l.pnorm = text();
                product(false);
                l.gatype = whole();
                sums();
                customerContact();
                break;
        }
        out.push_back(std::move(l));
    });
    tr.commit();
    return out;
}

// The codes are values of s.code, which detailRow puts into RowKey and courierSheet gathers in
// lineCodes. One prepared statement is bound anew for each code; an empty list changes nothing and
// answers 0.
int markWaybillsIssued(Connection& db, const QStringList& lineCodes) {
    int changed = 0;
    Transaction tr(db);
    PreparedStatement st = db.prepare(QStringLiteral("UPDATE sale SET print_ox = 1 WHERE code = ?"));
    for (const QString& code : lineCodes) {
        st.bind(1, code);
        changed += st.exec();
    }
    tr.commit();
    return changed;
}
