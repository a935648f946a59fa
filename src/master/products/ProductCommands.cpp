/*
 * Deletes a product once none of the probed tables uses it. remove runs the probes in turn and
 * names the first table that holds the product, then deletes the product's own rows and its master
 * row in one transaction. A new table that refers to products needs an entry in one of the two
 * lists, or its rows are neither checked nor deleted by this code.
 */
#include "master/products/ProductCommands.h"

#include "common/messages.h"
#include "db/Connection.h"

namespace {
// One table may need two probes: prodset holds a product as the set (pcode) and as a component
// (pscode).
struct Probe {
    const char* table;
    const char* column;
    const char* label;
};
// Tables whose rows keep a product; the cascading keys would take their history with it.
const Probe kProbes[] = {
    {"invn_edit", "pcode", "재고조정"},        {"sale", "pcode", "매출전표"},
    {"buy", "pcode", "매입전표"},              {"estimate_d", "pcode", "견적서"},
    {"invn_move", "pcode", "창고/사업장간 재고이동"}, {"aslist", "pcode", "AS관리"},
    {"makelist_m", "pcode", "세트상품 생산"},  {"makelist_d", "pcode", "세트상품 생산"},
    {"prodset", "pcode", "세트상품 구성"},     {"prodset", "pscode", "세트상품 구성"},
    {"invn_chk", "pcode", "재고실사"},         {"ordbook_d", "pcode", "주문서"},
};
// Rows that belong to the product alone and go with it.
const char* const kOwnRows[] = {"product_d",     "invn_real",  "invn_base",  "special_price",
                                "special_dc",    "multy_price", "multy_bonus"};

const QString kNotDeleted =
    QStringLiteral("자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
}  // namespace

bool ProductCommands::remove(const QString& code) {
    try {
        for (const Probe& p : kProbes) {
            // Table and column names cannot be bound; they come from the constants above, and only
            // the code is a parameter.
            const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(p.table) +
                                QStringLiteral(" WHERE ") + QLatin1String(p.column) + QStringLiteral(" = ?");
            if (m_db.scalar(sql, {code}).toLongLong() > 0) {
                msgInfo(QStringLiteral("해당 데이터가 「") + QString::fromUtf8(p.label) +
                        QStringLiteral("」에서 사용중이기 때문에 삭제할 수 없습니다."));
                return false;
            }
        }
        Transaction tr(m_db);
        for (const char* t : kOwnRows)
            m_db.exec(QStringLiteral("DELETE FROM ") + QLatin1String(t) + QStringLiteral(" WHERE pcode = ?"), {code});
        // Returning without the commit undoes the deletions above, so nothing is lost when the
        // master row is missing. The row counts of those deletions are not tested, as a product
        // need not have rows in each table.
        if (m_db.exec(QStringLiteral("DELETE FROM product_m WHERE code = ?"), {code}) == 0) {
            msgWarn(kNotDeleted);
            return false;
        }
        tr.commit();
        return true;
    } catch (const DbError& e) {
        showErrorInfo(kNotDeleted, e.code(), e.message());
        return false;
    }
}
