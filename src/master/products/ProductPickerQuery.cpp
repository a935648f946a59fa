/*
 * Composes the picker's product list as one SQL statement while the constructor runs, after which
 * the object merely hands out or runs the result. Text and bound values grow side by side in m_sql
 * and m_params, and since the marks are positional, each value must be added in the order its mark
 * appears. The stock join and the search condition are added by helpers that the constructor calls
 * at their place in the clause order. The filter carries the window's choices, the options the
 * shared settings.
 */
#include "master/products/ProductPickerQuery.h"

#include <QRegularExpression>

#include "common/AppState.h"

namespace {

// "name" or "table.name": the only column texts put into the statement.
bool isColumnName(const QString& s) {
    // A column name cannot be bound as a parameter, so its text is checked instead: "name" and
    // "p.name" match, "p.name, p.code" and "1name" do not.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return re.match(s).hasMatch();
}

QString containsPattern(const QString& text) {
    return QLatin1Char('%') + likeLiteral(text) + QLatin1Char('%');
}
}  // namespace

ProductPickerOptions ProductPickerOptions::current() {
    const AppState& s = appState();
    ProductPickerOptions o;
    o.office = s.loginOffice;
    o.shareOfficeStock = s.options.shareOfficeStock() != 0;
    o.useSetGoods = s.options.useSetGoods();
    o.searchTradedProducts = s.options.searchTradedProducts();
    o.businessType = s.options.businessType();
    o.loginUserCode = s.loginUserCode;
    return o;
}

QList<StorehouseColumn> ProductPickerQuery::readStorehouses(Connection& db) {
    QList<StorehouseColumn> out;
    // The query gives name first and code second, the reverse of the member order in
    // StorehouseColumn, hence field 1 before field 0.
    const Recordset rs = db.query(QStringLiteral("SELECT name, code FROM storehouse ORDER BY code"));
    for (int r = 0; r < rs.rowCount(); ++r) out.push_back({int(rs.toInt(r, 1)), rs.text(r, 0)});
    return out;
}

// Code 3 gives "addfld3". The select list and the stock join both take the name from here, so the
// two stay in step.
QString ProductPickerQuery::stockField(int storehouseCode) {
    return QStringLiteral("addfld") + QString::number(storehouseCode);
}

bool ProductPickerQuery::tradedFilterApplies(const ProductPickerFilter& f, const ProductPickerOptions& o) {
    return f.traded && o.searchTradedProducts && !f.customer.isEmpty() && (f.side == 0 || f.side == 1);
}

ProductPickerQuery::ProductPickerQuery(const ProductPickerFilter& f, const ProductPickerOptions& o) {
    add(QStringLiteral(
        "SELECT c.name AS cname, p.code, p.name AS pname, p.norm, d.buyprice, d.saleprice, d.baseprice,"
        " substr(p.bigo, 1, 200) AS bigo, p.ccode, p.bmanage, p.taxmode, p.bcode, p.unit, p.packqnt, p.code2,"
        " p.pic1, p.pic2, p.pic3, p.pic4, p.pic5, p.pic6, p.color, d.loadplace"));
    // These three cases must mirror addStock: the alias i exists only when that helper adds its
    // join. Without a join a constant 0 stands in, so the result has a curqnt field in each case.
    const bool perStorehouse = f.stockPerStorehouse;
    if (perStorehouse) {
        add(QStringLiteral(", i.curqnt"));
        for (const StorehouseColumn& s : f.storehouses) add(QStringLiteral(", i.") + stockField(s.code));
    } else if (f.storehouse > 0) {
        add(QStringLiteral(", i.curqnt"));
    } else {
        add(QStringLiteral(", 0 AS curqnt"));
    }
    // An inner join: a product without a product_d row for this office, or without a class, does
    // not appear. The office is the first bound value, as the select list has no marks.
    add(QStringLiteral(" FROM product_m AS p JOIN pclass AS c ON c.code = p.classcode"
                       " JOIN product_d AS d ON d.pcode = p.code AND d.ocode = ?"),
        o.office);
    addStock(f, o);
    add(QStringLiteral(" WHERE COALESCE(p.hidden, 0) = 0"));

    // The condition tests membership instead of joining the lines, so a product sold ten times to
    // the customer is still listed once.
    if (tradedFilterApplies(f, o)) {
        add(f.side == 1 ? QStringLiteral(" AND p.code IN (SELECT s.pcode FROM sale AS s WHERE s.ccode = ?)")
                        : QStringLiteral(" AND p.code IN (SELECT s.pcode FROM buy AS s WHERE s.ccode = ?)"),
            f.customer);
    }
    // The condition is added in two pieces because add() binds one value at a time; the second
    // piece closes the bracket that the first opens.
    if (f.assignedProductsOnly) {
        add(QStringLiteral(" AND EXISTS (SELECT 1 FROM custprodmatch AS cp WHERE cp.pcode = p.code"
                           " AND cp.ccode = ?"),
            f.customer);
        add(QStringLiteral(" AND cp.btype = ?)"), f.side);
    }
    if (f.assignedClassesOnly) {
        add(QStringLiteral(" AND EXISTS (SELECT 1 FROM custpclassmatch AS cp2 WHERE cp2.pccode = c.code"
                           " AND cp2.ccode = ?"),
            f.customer);
        add(QStringLiteral(" AND cp2.btype = ?)"), f.side);
    }

    // The year condition and the staff condition exclude each other by business type. Type 8
    // limits the list to products whose salecharge is the login user, except for user "00" or an
    // office other than 1.
    if (o.businessType == 3) {
        if (!f.yearDigit.isEmpty())
            add(QStringLiteral(" AND p.code2 LIKE ?") + likeEscapeClause(), likeLiteral(f.yearDigit) + '%');
    } else if (o.businessType == 8 && o.loginUserCode != QLatin1String("00") && o.office == 1) {
        add(QStringLiteral(" AND d.salecharge = ?"), o.loginUserCode);
    }
    // Outside set mode, kind 2 is left out. COALESCE keeps products with a NULL bmanage, which a
    // plain <> 2 would drop. In set mode both sorts are listed unless setOnly narrows them to
    // sets.
    if (o.useSetGoods) {
        if (!f.setMode)
            add(QStringLiteral(" AND COALESCE(p.bmanage, 0) <> 2"));
        else if (f.setOnly)
            add(QStringLiteral(" AND p.bmanage = 2"));
    }
    if (!f.classCode.isEmpty() && !f.allClasses) add(QStringLiteral(" AND p.classcode = ?"), f.classCode);
    if (f.mainSupplierOnly) add(QStringLiteral(" AND p.ccode = ?"), f.customer);
    addSearch(f);
    if (!f.spec.isEmpty())
        add(QStringLiteral(" AND p.norm LIKE ?") + likeEscapeClause(), containsPattern(f.spec));
    if (!f.name.isEmpty())
        add(QStringLiteral(" AND p.name LIKE ?") + likeEscapeClause(), containsPattern(f.name));
    if (!f.memo.isEmpty())
        add(QStringLiteral(" AND p.bigo LIKE ?") + likeEscapeClause(), containsPattern(f.memo));
    if (!f.loadPlace.isEmpty())
        add(QStringLiteral(" AND d.loadplace LIKE ?") + likeEscapeClause(), containsPattern(f.loadPlace));

    // Both orders compare the same three columns, so rows alike in the first one still come in a
    // steady order, which matters when a row limit cuts the list.
    add(f.orderByCode ? QStringLiteral(" ORDER BY p.code, p.name, p.norm")
                      : QStringLiteral(" ORDER BY p.name, p.norm, p.code"));
    if (f.rowLimit > 0) add(QStringLiteral(" LIMIT ?"), f.rowLimit);
}

// The stock rows are summed per product inside the joined part, so the list needs no grouping and
// a product without a stock row in the storehouse (and office) is left out.
void ProductPickerQuery::addStock(const ProductPickerFilter& f, const ProductPickerOptions& o) {
    // The marks inside the sums come before the office mark. With storehouses 1 and 2 in office 5
    // this helper binds 1, 2, 5. curqnt totals the office's stock in all storehouses, including
    // ones that have no column of their own.
    if (f.stockPerStorehouse) {
        add(QStringLiteral(" JOIN (SELECT pcode, SUM(qnt) AS curqnt"));
        for (const StorehouseColumn& s : f.storehouses)
            add(QStringLiteral(", SUM(IIF(scode = ?, qnt, 0)) AS ") + stockField(s.code), s.code);
        add(QStringLiteral(" FROM invn_real WHERE ocode = ? GROUP BY pcode) AS i ON i.pcode = p.code"),
            o.office);
    } else if (f.storehouse > 0) {
        add(QStringLiteral(" JOIN (SELECT pcode, SUM(qnt) AS curqnt FROM invn_real WHERE scode = ?"),
            f.storehouse);
        // When offices share stock, this condition is left off and the sum takes in the
        // storehouse's rows of every office.
        if (!o.shareOfficeStock) add(QStringLiteral(" AND ocode = ?"), o.office);
        add(QStringLiteral(" GROUP BY pcode) AS i ON i.pcode = p.code"));
    }
}

void ProductPickerQuery::addSearch(const ProductPickerFilter& f) {
    if (f.searchWord.isEmpty() || f.searchFields.isEmpty()) return;
    QStringList parts;
    for (const PickerSearchField& field : f.searchFields) {
        // One search field may name several columns. "p.name,p.norm" with "s*" and the word "ab"
        // becomes (p.name LIKE ? OR p.norm LIKE ?) with "ab%" bound twice.
        for (const QString& column : field.column.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString col = column.trimmed();
            // Skipped before anything is bound, so the number of marks and values stays equal.
            if (!isColumnName(col)) continue;
            if (field.op == QLatin1String("=")) {
                parts << col + QStringLiteral(" = ?");
                m_params << f.searchWord;
                continue;
            }
            const QString lit = likeLiteral(f.searchWord);
            // Any operator other than "=", "s*" and "*s" falls through to the contains match.
            const QString pattern = field.op == QLatin1String("s*") ? lit + QLatin1Char('%')
                                    : field.op == QLatin1String("*s")
                                        ? QLatin1Char('%') + lit
                                        : QLatin1Char('%') + lit + QLatin1Char('%');
            parts << col + QStringLiteral(" LIKE ?") + likeEscapeClause();
            m_params << pattern;
        }
    }
    // The brackets hold the ORs together against the surrounding ANDs. If no column passed the
    // check, nothing is added, since an empty pair of brackets would break the statement.
    if (!parts.isEmpty())
        add(QStringLiteral(" AND (") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
}
