/*
 * Reads and changes the opening stock of products and carries quantity changes into the current
 * stock. load builds one statement from the filter; its placeholders are positional, so the SQL
 * text and the parameter list must grow side by side. saveOpeningQty checks the number, lets
 * writeOpeningQty do the work under the lock and shows a refusal afterwards, while
 * saveOpeningPrice is a single update that does not look at month closings.
 */
#include "master/products/OpeningStock.h"

#include <QDateTime>
#include <QVariantList>

#include "common/StoredNumber.h"
#include "common/messages.h"
#include "db/BaseMonths.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/SqlExec.h"
#include "master/products/ProductList.h"

namespace {
// Sorts below any real yyyymm, which lets monthClosed compare with the maximum alone.
const QString kOpeningMonth = QStringLiteral("000000");
const QString kOpeningDate = QStringLiteral("0000-00-00");

void showFailure(const DbError& e, const QString& procedure) {
    showTrappedError(e, procedure, QStringLiteral("Form FrmInvnBase_spr"));
}
}  // namespace

QString nowStamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

std::vector<OpeningStockRow> OpeningStock::load(const OpeningStockFilter& f) {
    // The storehouse is bound twice, for the opening row (b.scode) and for the current stock
    // (r.scode).
    QVariantList params{kOpeningMonth, f.office, f.storehouse, f.storehouse};
    QString sql = QStringLiteral(
        "SELECT p.code AS pcode, p.name AS pname, p.norm, p.code2, p.bcode, p.bigo, b.qnt, b.code AS icode, "
        "b.price");
    // With summing, 5 in this office and 3 in another under the same storehouse code show as
    // curqnt 8, while qnt stays this office's own opening quantity. MIN picks one invn_real code
    // to stand for the group.
    sql += f.shareOfficeStock ? QStringLiteral(", MIN(r.code) AS rcode, SUM(r.qnt) AS curqnt")
                              : QStringLiteral(", r.code AS rcode, r.qnt AS curqnt");
    sql += QStringLiteral(
        " FROM product_m AS p, invn_base AS b, pclass AS pc, invn_real AS r"
        " WHERE p.code = b.pcode AND p.classcode = pc.code AND p.code = r.pcode"
        " AND b.yyyymm = ? AND b.ocode = ? AND b.scode = ? AND r.scode = ? AND p.hidden = 0 AND p.code <> '");
    sql += kFreeTextProduct + QLatin1Char('\'');
    if (!f.shareOfficeStock) {
        sql += QStringLiteral(" AND r.ocode = ?");
        params << f.office;
    }
    if (!f.classPath.isEmpty()) {
        bool esc = false;
        sql += QStringLiteral(" AND pc.fullpath LIKE ?");
        params << sqlLikeLiteral(f.classPath, &esc) + QLatin1Char('%');
        // The escape clause belongs to the LIKE just written, so it has to be appended before any
        // further condition.
        if (esc) sql += likeEscapeClause();
    }
    if (!f.findText.isEmpty()) {
        // Called at this point because the values for its placeholders must follow those already
        // in params; an empty condition adds no AND.
        const QString cond = findConditionParams(f.findColumns, f.findText, f.findMode, params);
        if (!cond.isEmpty()) sql += QStringLiteral(" AND ") + cond;
    }
    // Each selected column outside MIN and SUM is listed here, so a column added to the SELECT
    // belongs here as well.
    if (f.shareOfficeStock)
        sql += QStringLiteral(
            " GROUP BY p.code, p.name, p.norm, p.code2, p.bcode, p.bigo, b.qnt, b.code, b.price");
    sql += QStringLiteral(" ORDER BY p.name, p.norm, p.code");
    // The limit cuts after sorting, so it keeps the first rows by name.
    if (f.rowLimit > 0) sql += QStringLiteral(" LIMIT ") + QString::number(f.rowLimit);

    const Recordset rs = m_db.query(sql, params);
    std::vector<OpeningStockRow> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        OpeningStockRow r;
        r.pcode = rs.text(i, "pcode");
        r.code2 = rs.text(i, "code2");
        r.bcode = rs.text(i, "bcode");
        r.name = rs.text(i, "pname");
        r.norm = rs.text(i, "norm");
        r.bigo = rs.text(i, "bigo");
        r.qnt = rs.toDouble(i, "qnt");
        r.price = rs.toDouble(i, "price");
        r.curQnt = rs.toDouble(i, "curqnt");
        r.baseCode = rs.toInt(i, "icode");
        r.realCode = rs.toInt(i, "rcode");
        out.push_back(r);
    }
    return out;
}

int OpeningStock::visibleProductCount() {
    return m_db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE hidden = 0 AND code <> ?"),
                {kFreeTextProduct})
        .toInt();
}

bool OpeningStock::monthClosed() {
    return m_db.scalar(QStringLiteral("SELECT MAX(yyyymm) FROM invn_base")).toString() != kOpeningMonth;
}

// Adds the same diff to both tables: raising an opening quantity from 10 to 12 passes 2, and a
// current stock of 7 becomes 9. Adding in SQL preserves stock changes stored since the caller read
// its figures. closed is written only once the transaction has begun, so the caller must
// initialise it. Any return before the commit leaves nothing stored.
bool OpeningStock::writeOpeningQty(const QString& pcode, double diff, int office, int storehouse,
                                   bool& closed) {
    if (diff == 0) return false;
    try {
        Transaction tr(m_db);
        // Checked under the write lock, so that a closing on another PC cannot come in between.
        closed = monthClosed();
        if (closed) return false;
        // A missing opening row ends the save; none is created.
        if (m_db.exec(QStringLiteral(
                          "UPDATE invn_base SET qnt = qnt + ? WHERE pcode = ? AND ocode = ? AND scode = ?"
                          " AND yyyymm = ?"),
                      {diff, pcode, office, storehouse, kOpeningMonth}) == 0)
            return false;
        if (m_db.exec(QStringLiteral("UPDATE invn_real SET qnt = qnt + ?, lastmodify = ? WHERE pcode = ?"
                                     " AND ocode = ? AND scode = ?"),
                      {diff, nowStamp(), pcode, office, storehouse}) == 0)
            return false;  // the opening row goes back with the transaction
        tr.commit();
        return true;
    } catch (const DbError& e) {
        showFailure(e, QStringLiteral("SaveOpeningQty"));
        return false;
    }
}

bool OpeningStock::saveOpeningQty(const QString& pcode, double diff, int office, int storehouse) {
    if (!isStorableNumber(diff)) {
        msgInfo(unstorableNumberText(QStringLiteral("기초재고수량")));
        return false;
    }
    bool closed = false;
    const bool stored = writeOpeningQty(pcode, diff, office, storehouse, closed);
    // The message waits until the transaction is over: no lock is held while it shows.
    if (closed)
        msgInfo(
            QStringLiteral("한달이라도 마감된 경우 기초재고의 수량은 수정할 수 없습니다.\r\n"
                           "기초수량을 수정할려면, 모든 마감을 해제하세요."));
    return stored;
}

bool OpeningStock::saveOpeningPrice(const QString& pcode, double price, int office, int storehouse) {
    if (!isStorableNumber(price)) {
        msgInfo(unstorableNumberText(QStringLiteral("기초재고단가")));
        return false;
    }
    try {
        // Reaches the opening-dated rows of every month that kBaseMonths selects, whereas the
        // quantity is changed in month "000000" only. When no row matches, the result is false
        // without a message.
        return m_db.exec(QStringLiteral("WITH RECURSIVE %1 UPDATE invn_base SET price = ? WHERE yyyymm IN %2"
                                        " AND pcode = ? AND ocode = ? AND scode = ? AND indate = ?")
                             .arg(kBaseMonthsCte, kBaseMonths),
                         {price, pcode, office, storehouse, kOpeningDate}) > 0;
    } catch (const DbError& e) {
        showFailure(e, QStringLiteral("SaveOpeningPrice"));
        return false;
    }
}

std::vector<std::pair<int, QString>> storehouseList(Connection& db) {
    const Recordset rs = db.query(QStringLiteral("SELECT code, name FROM storehouse ORDER BY name"));
    std::vector<std::pair<int, QString>> out;
    out.reserve(size_t(rs.rowCount()));
    for (int i = 0; i < rs.rowCount(); ++i) out.emplace_back(int(rs.toInt(i, 0)), rs.text(i, 1));
    return out;
}
