/*
 * Answers small questions about one record, each with a bound SELECT on the main database. Reads
 * of one text column go through scalarText, which turns a missing row into an empty text; reads of
 * several columns test the row count themselves. Nothing is cached, so each call that passes its
 * argument checks queries again. Functions without a try block pass a DbError on to the caller.
 */
#include "services/Lookups.h"

#include "common/AppState.h"
#include "db/MainDb.h"
#include "services/ServiceSql.h"

namespace {
const QString kLookupsModule = QStringLiteral("modMain_SQL");

// A missing row and a NULL column both give an empty text, so callers cannot tell the two apart.
QString scalarText(const QString& sql, const QVariantList& params) {
    const QVariant v = mainDb().scalar(sql, params);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// "Bolt" with "M8" gives "Bolt(M8)"; an empty norm adds no brackets.
QString withNorm(const QString& name, const QString& norm) {
    return norm.isEmpty() ? name : name + QLatin1Char('(') + norm + QLatin1Char(')');
}
}  // namespace

QString getLUserName(const QString& userCode) {
    return scalarText(QStringLiteral("SELECT name FROM local_user WHERE code = ?"), {userCode});
}

QString getCustName(const QString& custCode, bool useAlias) {
    return scalarText(useAlias ? QStringLiteral("SELECT compalias FROM customer WHERE code = ?")
                               : QStringLiteral("SELECT compname FROM customer WHERE code = ?"),
                      {custCode});
}

QString getStorehouseName(int storehouseCode) {
    return scalarText(QStringLiteral("SELECT name FROM storehouse WHERE code = ?"), {storehouseCode});
}

QString getCarNo(const QString& carCode) {
    bool ok = false;
    const qint64 code = svc::parseCode(carCode, &ok);
    // Text that does not parse ends here, before any query, and looks to the caller like a code
    // without a row.
    if (!ok) return QString();
    return scalarText(QStringLiteral("SELECT carno FROM delcar WHERE code = ?"), {code});
}

QString getSiteName(const QString& siteCode) {
    bool ok = false;
    const qint64 code = svc::parseCode(siteCode, &ok);
    if (!ok) return QString();
    return scalarText(QStringLiteral("SELECT constname FROM constrt WHERE code = ?"), {code});
}

QString getName_Prod(const QString& prodCode, bool withSpec) {
    try {
        Recordset rs =
            mainDb().query(QStringLiteral("SELECT name, norm FROM product_m WHERE code = ?"), {prodCode});
        if (rs.rowCount() == 0) return QString();
        return withSpec ? withNorm(rs.text(0, 0), rs.text(0, 1)) : rs.text(0, 0);
    } catch (const DbError& e) {
        svc::showModuleError(e, QStringLiteral("GetName_Prod"), kLookupsModule);
        return QString();
    }
}

QString getPCodeByName(const QString& name, const QString& norm) {
    try {
        const QString code = scalarText(
            QStringLiteral("SELECT code FROM product_m WHERE name = ? AND norm = ?"), {name, norm});
        // "000000" means that the query ran and found nothing, while an empty text means that it
        // failed. A row whose norm is NULL does not match, since SQL equality is not true for
        // NULL.
        return code.isEmpty() ? QStringLiteral("000000") : code;
    } catch (const DbError& e) {
        svc::showModuleError(e, QStringLiteral("GetPCodeByName"), kLookupsModule);
        return QString();
    }
}

void getPnameInSale(int side, const QString& lineCode, QString& lineText) {
    if (side != 0 && side != 1) return;
    const QString sql = side == 1 ? QStringLiteral("SELECT pname, pnorm FROM sale WHERE code = ?")
                                  : QStringLiteral("SELECT pname, pnorm FROM buy WHERE code = ?");
    try {
        Recordset rs = mainDb().query(sql, {lineCode});
        // A line without a row clears lineText, but a failing query leaves the caller's old text
        // in place.
        lineText = rs.rowCount() == 0 ? QString() : withNorm(rs.text(0, 0), rs.text(0, 1));
    } catch (const DbError& e) {
        svc::showModuleError(e, QStringLiteral("GetPnameInSale"), kLookupsModule);
    }
}

double getCustPoint(const QString& custCode) {
    const QVariant v =
        mainDb().scalar(QStringLiteral("SELECT curnpoint FROM customer WHERE code = ?"), {custCode});
    // No row or a NULL value converts to 0.
    return v.toDouble();
}

double getCustBalance(const QString& custCode, int kind) {
    Recordset rs = mainDb().query(
        QStringLiteral("SELECT curn_baln_sale, curn_baln_buy FROM customer WHERE code = ?"), {custCode});
    if (rs.rowCount() == 0) return 0;
    const double sale = rs.toDouble(0, 0), buy = rs.toDouble(0, 1);
    // With 500 in sales and 200 in purchases, kind 1 gives 500, kind 0 gives 200 and another kind
    // gives 300.
    return kind == 1 ? sale : kind == 0 ? buy : sale - buy;
}

double getProdPrices(const QString& prodCode, int kind, double& salePrice, double& basePrice, int office) {
    if (office == -1) office = appState().loginOffice;
    Recordset rs = mainDb().query(
        QStringLiteral("SELECT buyprice, saleprice, baseprice FROM product_d WHERE pcode = ? AND ocode = ?"),
        {prodCode, office});
    if (rs.rowCount() == 0) return 0;
    if (kind == 1) return rs.toDouble(0, 1);
    // Kind 2 fills the out values and then falls through to the purchase price: a row with buy 70,
    // sale 100 and base 90 sets 100 and 90 and returns 70. Kind 1 has already returned, so it
    // leaves them untouched.
    if (kind == 2) {
        salePrice = rs.toDouble(0, 1);
        basePrice = rs.toDouble(0, 2);
    }
    return rs.toDouble(0, 0);
}

// A side other than 1 reads payment. There is no try block, so a DbError reaches the caller.
int getRecvPayCode(const QString& dealDate, const QString& custCode, int side) {
    const QString sql =
        side == 1
            ? QStringLiteral(
                  "SELECT code FROM receive WHERE dealdate = ? AND ccode = ? AND ocode = ? AND type = 7")
            : QStringLiteral(
                  "SELECT code FROM payment WHERE dealdate = ? AND ccode = ? AND ocode = ? AND type = 7");
    return int(svc::textValue(mainDb().scalar(sql, {dealDate, custCode, appState().loginOffice})));
}

QString getProdCharge(const QString& prodCode, int office, QString& userName) {
    try {
        // The inner join needs a local_user row for the charge code; without one the product
        // counts as having nobody in charge, and both the code and the name come back empty. On a
        // failing query userName keeps its old value.
        Recordset rs = mainDb().query(QStringLiteral("SELECT d.salecharge, u.name FROM product_d AS d"
                                                     " INNER JOIN local_user AS u ON u.code = d.salecharge"
                                                     " WHERE d.pcode = ? AND d.ocode = ?"),
                                      {prodCode, office});
        if (rs.rowCount() == 0) {
            userName.clear();
            return QString();
        }
        userName = rs.text(0, 1);
        return rs.text(0, 0);
    } catch (const DbError& e) {
        svc::showModuleError(e, QStringLiteral("GetProdCharge"), kLookupsModule);
        return QString();
    }
}
