/*
 * Keeps running balances, points and stock quantities, and creates the opening rows they start
 * from. Changes are added to the stored number inside the UPDATE itself, so a sum read earlier is
 * not written back over a change from another PC. Functions that answer bool turn a failed
 * statement into false, while svc::applyStock throws, so that a caller's transaction can end as a
 * whole.
 */
#include "services/RunningValues.h"

#include <QDate>
#include <QTime>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "services/ServiceSql.h"
#include "services/StockAlert.h"

using svc::inTransaction;

namespace {
// A statement that runs but matches no row still counts as success; only a negative number, the
// sign of a failed one, gives false.
bool execOne(const QString& sql, const QVariantList& params) { return svc::execReported(sql, params) >= 0; }
}  // namespace

bool addCustBalance(const QString& custCode, double amount, int side) {
    // A zero change would only touch lastmodify, so it is left out.
    if (amount == 0) return true;
    return execOne(
        side == 0
            ? QStringLiteral(
                  "UPDATE customer SET curn_baln_buy = curn_baln_buy + ?, lastmodify = ? WHERE code = ?")
            : QStringLiteral(
                  "UPDATE customer SET curn_baln_sale = curn_baln_sale + ?, lastmodify = ? WHERE code = ?"),
        {amount, svc::nowStamp(), custCode});
}

bool addCustPoint(const QString& custCode, double points) {
    if (points == 0) return true;
    return execOne(
        QStringLiteral("UPDATE customer SET curnpoint = curnpoint + ?, lastmodify = ? WHERE code = ?"),
        {points, svc::nowStamp(), custCode});
}

void svc::applyStock(const QString& prodCode, double qty, int storehouse, int office) {
    if (qty == 0 || prodCode == QLatin1String("000000")) return;
    Connection& db = mainDb();
    // In this set goods mode a product whose bmanage is 2 has no quantity posted here, and the
    // alert is skipped with it.
    if (appState().options.useSetGoods() && appState().options.setGoodsMode() == 1 &&
        db.scalar(QStringLiteral("SELECT bmanage FROM product_m WHERE code = ?"), {prodCode}).toInt() == 2)
        return;
    if (office == -1) office = appState().loginOffice;
    const QString now = svc::nowStamp();
    // A product that has a row gets the quantity added. When no row matches, the insert below
    // starts from qty itself, as a missing row stands for a stock of 0; if the office, storehouse
    // or product is unknown, its SELECT yields nothing and the call throws.
    if (svc::write(QStringLiteral("UPDATE invn_real SET qnt = qnt + ?, lastmodify = ? WHERE pcode = ? AND "
                                  "ocode = ? AND scode = ?"),
                   {qty, now, prodCode, office, storehouse}) == 0) {
        // A missing row is made, for an existing office, storehouse and product only.
        if (svc::write(
                QStringLiteral(
                    "INSERT INTO invn_real (ocode, scode, pcode, qnt, lastmodify)"
                    " SELECT o.code, s.code, p.code, ?, ? FROM office AS o, storehouse AS s, product_m AS p"
                    " WHERE o.code = ? AND s.code = ? AND p.code = ?"),
                {qty, now, office, storehouse, prodCode}) == 0)
            throw DbError(DbError::Kind::Constraint, 19,
                          QStringLiteral("재고를 기록할 사업장(%1), 창고(%2) 또는 상품(%3)이 없습니다.")
                              .arg(office)
                              .arg(storehouse)
                              .arg(prodCode));
    }
    if (appState().options.safetyStockAlert() != 0) alertStock(prodCode, office, storehouse, 0);
}

// For callers that want an answer and not an exception: a ReportedDbError ends quietly, another
// DbError is shown first, and both give false.
bool addStock(const QString& prodCode, double qty, int storehouse, int office) {
    try {
        svc::applyStock(prodCode, qty, storehouse, office);
        return true;
    } catch (const svc::ReportedDbError&) {
        return false;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return false;
    }
}

bool insertCustBase(const QString& custCode, double buyBalance, double saleBalance, const QString& month) {
    // An empty month means the current one by this PC's clock, for example "200905".
    const QString m = month.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyyMM")) : month;
    return execOne(
        QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES (?, ?, ?, ?)"),
        {m, custCode, buyBalance, saleBalance});
}

bool initCustBase(const QString& custCode, double buyBalance, double saleBalance) {
    return inTransaction([&](Connection& db) {
        const QString insert =
            QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES (?, ?, ?, ?)");
        svc::write(insert, {QStringLiteral("000000"), custCode, buyBalance, saleBalance});
        // The new customer needs a row in each base month that already exists for other customers.
        // With bases 200906 and 200907 present, three rows get the same balances: 000000, 200906
        // and 200907.
        Recordset months =
            db.query(QStringLiteral("SELECT yyyymm FROM cust_base WHERE yyyymm <> '000000'"
                                    " GROUP BY yyyymm ORDER BY yyyymm"));
        for (int i = 0; i < months.rowCount(); ++i)
            svc::write(insert, {months.text(i, 0), custCode, buyBalance, saleBalance});
    });
}

bool insertInvnBase(const QString& prodCode, int office, int storehouse, const QString& month,
                    const QString& inDate, double price, double qty) {
    return execOne(QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {month, office, storehouse, prodCode, price, inDate, qty});
}

bool insertInvnReal(const QString& prodCode, int office, int storehouse, double qty) {
    return execOne(
        QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt, lastmodify) VALUES (?, ?, ?, ?, ?)"),
        {office, storehouse, prodCode, qty, svc::nowStamp()});
}

void insertProductStockRows(Connection& db, const QString& prodCode, double price, int office,
                            double openingQty) {
    // Reads the places for this one product; a caller adding many can read them once and use the
    // overload that takes them.
    insertProductStockRows(db, prodCode, price, office, openingQty, stockPlaces(db));
}

std::vector<StockPlace> stockPlaces(Connection& db) {
    std::vector<StockPlace> out;
    // Without a join condition each office is paired with each storehouse: 2 offices and 3
    // storehouses give 6 places.
    const Recordset rs = db.query(
        QStringLiteral("SELECT o.code, s.code FROM office AS o, storehouse AS s ORDER BY o.code, s.code"));
    for (int i = 0; i < rs.rowCount(); ++i) out.push_back({rs.value(i, 0).toInt(), rs.value(i, 1).toInt()});
    return out;
}

void insertProductStockRows(Connection& db, const QString& prodCode, double price, int office,
                            double openingQty, const std::vector<StockPlace>& places) {
    const QString now = svc::nowStamp();
    // Each place gets a row even when its stock is 0, and the opening quantity goes only to
    // storehouse 1 of the given office. With 6 places and 50 pieces, one row holds 50 and five
    // hold 0.
    for (const StockPlace& p : places)
        svc::write(db,
                   QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt)"
                                  " VALUES ('000000', ?, ?, ?, ?, '0000-00-00', ?)"),
                   {p.office, p.storehouse, prodCode, price,
                    p.office == office && p.storehouse == 1 ? openingQty : 0.0});
    // The same rule fills the current stock, so that it starts equal to the opening base.
    for (const StockPlace& p : places)
        svc::write(db,
                   QStringLiteral(
                       "INSERT INTO invn_real (ocode, scode, pcode, qnt, lastmodify) VALUES (?, ?, ?, ?, ?)"),
                   {p.office, p.storehouse, prodCode,
                    p.office == office && p.storehouse == 1 ? openingQty : 0.0, now});
}

bool initProductStock(const QString& prodCode, double price, double openingQty,
                      const std::function<void(int, int)>& progress) {
    int pairs = 0;
    const bool ok = inTransaction([&](Connection& db) {
        pairs =
            int(db.scalar(QStringLiteral("SELECT COUNT(*) FROM office AS o, storehouse AS s")).toLongLong());
        if (progress) progress(0, pairs);
        insertProductStockRows(db, prodCode, price, appState().loginOffice, openingQty);
    });
    // This call comes after a failure as well, so progress does not tell the outcome; ok does.
    if (progress) progress(pairs, pairs);
    return ok;
}

bool writeUserLog(const QString& text) {
    const QString user = appState().loginUserCode;
    // Having nothing to log counts as success: no user logged in, the administrator, or the log
    // switched off. false is left for a failed insert.
    if (user.isEmpty() || appState().isAdmin() || !appState().options.keepUserLog()) return true;
    return execOne(QStringLiteral("INSERT INTO userlog (ucode, logdate, logtime, bigo) VALUES (?, ?, ?, ?)"),
                   {user, QDate::currentDate().toString(Qt::ISODate),
                    QTime::currentTime().toString(QStringLiteral("HH:mm")), text});
}
