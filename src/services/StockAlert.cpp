/*
 * Compares a product's available stock with a needed quantity and with its safety range, and shows
 * at most one of two boxes. alertStock reads the stock on hand, adds open purchase orders and
 * takes off open customer orders where the options ask for it, then tests for shortage first and
 * for the range second. A failed order read is shown and counts as 0, so the check goes on with
 * the rest.
 */
#include "services/StockAlert.h"

#include "common/AppState.h"
#include "common/CrLf.h"
#include "common/NumberFormat.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "services/Lookups.h"
#include "services/ServiceSql.h"

namespace {
// Open quantity of the top-level order lines of one side.
double openOrders(const QString& prodCode, int side) {
    // A line counts when it has no parent or is its own parent, so lines under another line are
    // not added as well. An order of 10 with 4 delivered leaves 6, and TOTAL gives 0 instead of
    // NULL when there are no lines.
    QString sql = QStringLiteral(
        "SELECT TOTAL(d.ordqnt - d.delqnt) FROM ordbook_d AS d"
        " INNER JOIN ordbook_m AS m ON m.ordno = d.ordno"
        " WHERE d.pcode = ? AND m.part = ? AND d.deltype = 0"
        " AND (d.parentseq = 0 OR d.parentseq = d.seq)");
    QVariantList params{prodCode, side};
    if (appState().options.shareOfficeStock() == 0) {
        sql += QStringLiteral(" AND m.ocode = ?");
        params << appState().loginOffice;
    }
    try {
        return mainDb().scalar(sql, params).toDouble();
    } catch (const DbError& e) {
        svc::showModuleError(e, QStringLiteral("AlertStock"), QStringLiteral("modMain_SQL_Trans"));
        return 0;
    }
}
}  // namespace

bool alertStock(const QString& prodCode, int office, int storehouse, double neededQty) {
    // Inner joins: a product with no stock row in the office and storehouse gives no row.
    QString sql = QStringLiteral(
        "SELECT m.bmanage, d.safeqnt, d.safeqntmax, TOTAL(r.qnt) FROM product_m AS m"
        " INNER JOIN product_d AS d ON d.pcode = m.code AND d.ocode = ?"
        " INNER JOIN invn_real AS r ON r.pcode = m.code");
    // Parameters are appended in the order of the ? marks: the join's office, the optional
    // filters, then the product.
    QVariantList params{office};
    if (appState().options.shareOfficeStock() == 0) {
        sql += QStringLiteral(" AND r.ocode = ?");
        params << office;
    }
    // A storehouse of 0 or less sums the stock of all storehouses.
    if (storehouse > 0) {
        sql += QStringLiteral(" AND r.scode = ?");
        params << storehouse;
    }
    // The grouping matters for a product without a match: it gives no row, where a bare TOTAL
    // would give one row with 0.
    sql += QStringLiteral(" WHERE m.code = ? GROUP BY d.safeqnt, d.safeqntmax, m.bmanage");
    params << prodCode;
    Recordset rs;
    if (openRecordset(rs, sql, params) <= 0) return false;
    if (rs.toInt(0, 0) != 1) return false;
    const double safeMin = rs.toDouble(0, 1), safeMax = rs.toDouble(0, 2), current = rs.toDouble(0, 3);

    const bool withOrders =
        appState().options.orderQtyInStock(0) == 1 || appState().options.orderQtyInStock(1) == 1;
    const double purchaseOrders = appState().options.orderQtyInStock(0) == 1 ? openOrders(prodCode, 0) : 0;
    const double customerOrders = appState().options.orderQtyInStock(1) == 1 ? openOrders(prodCode, 1) : 0;
    // With both options on, 10 on hand, 5 on purchase order and 8 on customer order leave 7
    // available.
    const double available = current + purchaseOrders - customerOrders;

    QString block = QStringLiteral("현재 재고량: ") + svc::plainNumber(current) + kCrLf;
    if (withOrders) {
        block += QStringLiteral("발주량: ") + svc::plainNumber(purchaseOrders) + kCrLf +
                 QStringLiteral("수주량: ") + svc::plainNumber(customerOrders) + kCrLf + kCrLf +
                 QStringLiteral("가용 재고량: ") + svc::plainNumber(available) + kCrLf;
    }
    block += kCrLf;

    const int alert = appState().options.safetyStockAlert();
    // An alert value of 2 or more turns this box on, while the lowest bit turns on the range check
    // below, so 3 means both. Returning here keeps the second box from following the first.
    if (available < neededQty && alert >= 2) {
        msgInfo(QStringLiteral("『") + getName_Prod(prodCode, true) +
                QStringLiteral("』의 재고가 없습니다!") + kCrLf + kCrLf + block +
                QStringLiteral("※이 메시지를 숨기고 싶을 경우 [환경설정]의 [전표]탭 부분에 있는") + kCrLf +
                QStringLiteral("[재고가 없을 경우 알림]의 체크를 해제하세요."));
        return true;
    }
    if ((alert & 1) == 0 || appState().options.stockShortageCheck()) return false;
    double diff = 0;
    // A limit of 0 or less is not checked. For a range of 10 to 50, 7 available gives -3 and 60
    // gives 10, while 10 and 50 themselves give no box.
    if (safeMin > 0 && available < safeMin)
        diff = available - safeMin;
    else if (safeMax > 0 && available > safeMax)
        diff = available - safeMax;
    if (diff == 0) return false;
    msgInfo(QStringLiteral("『") + getName_Prod(prodCode, true) +
            QStringLiteral("』의 재고가 적정 보유량을 벗어납니다!") + kCrLf + kCrLf + block +
            QStringLiteral("적정 보유량: ") + formatAmount(safeMin, 0) + QStringLiteral(" ~ ") +
            formatAmount(safeMax, 0) + kCrLf + kCrLf + QStringLiteral("차이 재고량: ") +
            svc::plainNumber(diff) + kCrLf + kCrLf +
            QStringLiteral("※이 메시지를 숨기고 싶을 경우 [환경설정]의 [전표]탭 부분에 있는") + kCrLf +
            QStringLiteral("[재고량이 적정보유량을 벗어날 경우 알림]의 체크를 해제하세요."));
    return false;
}
