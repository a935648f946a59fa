/*
 * Builds the product list's SQL from a filter, counts products, and reads a single product again
 * after a save. The query text grows condition by condition while the bound values go into a list
 * beside it, so both must grow in the same order. changedProductRow turns a save notice into a
 * fresh row through ProductList::row. The class itself catches no database error;
 * changedProductRow does, and shows it.
 */
#include "master/products/ProductList.h"

#include <QStringList>

#include "common/AppState.h"
#include "common/RecordNotices.h"
#include "common/SqlSearch.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "master/products/ProductStore.h"
#include "services/ServiceSql.h"

Recordset ProductList::query(const ProductListFilter& f) {
    // These are inner joins: a product whose class is not in pclass, or that has no product_d row
    // for the office, does not appear.
    QString sql = QStringLiteral(
        "SELECT classcode, c.name AS cname, p.code, p.name AS pname, norm, p.hidden"
        ", p.unit, d.buyprice, d.saleprice, d.safeqnt, d.safeqntmax, d.loadplace, p.bigo, p.code2, p.color, "
        "p.bcode, p.bmanage"
        ", p.pic1, p.pic2, p.pic3, p.pic4, p.pic5, p.pic6, p.onlinehidden, p.taxmode, p.packqnt"
        " FROM product_m AS p, pclass AS c, product_d AS d"
        " WHERE p.classcode = c.code AND p.code = d.pcode");
    QVariantList params;
    if (f.showHidden) {
        sql += QStringLiteral(" AND p.code <> ?");
        params << kFreeTextProduct;
    } else {
        sql += QStringLiteral(" AND p.hidden = 0");
    }
    // At most one of these two filters applies. Type 3 without a year digit falls to the second
    // test and, not being type 8, gets neither.
    if (f.businessType == 3 && !f.yearDigit.isEmpty()) {
        appendAnd(sql, params, startsWithCondition(QStringLiteral("p.code2"), f.yearDigit));
    } else if (f.loginUserCode != QLatin1String("00") && f.businessType == 8 && f.office == 1) {
        sql += QStringLiteral(" AND d.salecharge = ?");
        params << f.loginUserCode;
    }
    if (!f.allClasses) {
        sql += QStringLiteral(" AND classcode = ?");
        params << f.classCode;
    }
    sql += QStringLiteral(" AND d.ocode = ?");
    params << f.office;
    if (!f.findText.isEmpty()) {
        // params is passed along to take the search values, so the condition has to join the SQL
        // here, after the office and before the patterns, to keep the placeholders in step.
        const QString cond = findConditionParams(f.findColumns, f.findText, f.findMode, params);
        if (!cond.isEmpty()) sql += QStringLiteral(" AND ") + cond;
    }
    appendAnd(sql, params, containsCondition(QStringLiteral("p.norm"), f.normPattern));
    appendAnd(sql, params, containsCondition(QStringLiteral("p.name"), f.namePattern));
    appendAnd(sql, params, containsCondition(QStringLiteral("p.bigo"), f.bigoPattern));
    sql += f.orderBy == 0 ? QStringLiteral(" ORDER BY p.code, p.name, norm")
                          : QStringLiteral(" ORDER BY p.name, norm, p.code");
    // The limit is an int written straight into the text, not a bound value; 0 or less means no
    // limit.
    if (f.rowLimit > 0) sql += QStringLiteral(" LIMIT ") + QString::number(f.rowLimit);
    return m_db.query(sql, params);
}

int ProductList::count(bool showHidden, const std::optional<QString>& classCode) {
    // Reads product_m alone, without the joins of query, so the count can be higher than the
    // number of rows listed.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code <> ?");
    QVariantList params{kFreeTextProduct};
    if (!showHidden) sql += QStringLiteral(" AND hidden = 0");
    // No value counts all classes, while a present but empty string counts just the products whose
    // classcode is empty.
    if (classCode) {
        sql += QStringLiteral(" AND classcode = ?");
        params << *classCode;
    }
    return m_db.scalar(sql, params).toInt();
}

std::optional<ProductRow> ProductList::row(const QString& code, int office, const ProgramOptions& options) {
    std::optional<ProductRecord> r = ProductStore(m_db, options).load(code, office);
    if (!r) return std::nullopt;
    ProductRow out{
        *r, m_db.scalar(QStringLiteral("SELECT name FROM pclass WHERE code = ?"), {r->classcode}).toString()};
    return out;
}

std::optional<ProductRow> changedProductRow(const RecordChange& change) {
    if (change.kind != RecordKind::Product || change.mode == ChangeMode::Removed) return std::nullopt;
    try {
        return ProductList(mainDb()).row(change.code, appState().loginOffice, appState().options);
    } catch (const DbError& e) {
        // After the message the caller gets the same empty result as for a notice with nothing to
        // refresh.
        svc::showStatementFailure(e);
        return std::nullopt;
    }
}
