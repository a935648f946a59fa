// Deleting a customer: the in-use probes and the delete run in one transaction.
#include "common/RecordNotices.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "master/customers/CustomerStore.h"

namespace {
// Tables that keep a customer from being deleted while a row names it, in the order asked.
const char* const kProbes[][2] = {
    {"sale", "매출전표(샘플출고)"}, {"buy", "매입전표"},  {"receive", "입금전표"},
    {"payment", "출금전표"},        {"billnote", "어음"}, {"taxlist_m", "세금계산서"},
    {"estimate_m", "견적서"},       {"constrt", "공사"},  {"aslist", "AS관리"},
    {"ordbook_m", "주문서"},
};
// Rows that go with the customer.
const char* const kOwned[] = {"cust_base", "special_price", "special_dc", "custprodmatch", "custpclassmatch"};

QString inUseText(const QString& label) {
    return QStringLiteral("해당 데이터가 「") + label +
           QStringLiteral("」에서 사용중이기 때문에 삭제할 수 없습니다.");
}
QString notDeletedText() {
    return QStringLiteral(
        "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
}
// Carries no data because the user has already been told the reason. Throwing it leaves the scope
// of the Transaction before commit() is reached.
struct RemovalRefused {};
}  // namespace

// All checks run before the first write, and one commit covers the writes. True means that the
// commit went through; on every false a message has been shown here.
bool CustomerStore::remove(const QString& code) {
    if (code == QLatin1String("guest")) {
        msgInfo(QStringLiteral("비회원(guest)은 쇼핑몰버전에 필수자료이므로, 삭제할 수 없습니다."));
        return false;
    }
    try {
        Transaction t(m_db);
        // The first table with a row ends the search, so the message names one place even when
        // several use the customer.
        for (const auto& p : kProbes) {
            const QString table = QString::fromLatin1(p[0]);
            // The table name is a constant from kProbes, and the code is bound. NOCASE makes a row
            // holding "a01" block the removal of "A01".
            if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                                QStringLiteral(" WHERE ccode = ? COLLATE NOCASE"),
                            {code})
                    .toLongLong() > 0) {
                msgInfo(inUseText(QString::fromUtf8(p[1])));
                throw RemovalRefused{};
            }
        }
        // A closed month's base that differs from the opening row was written by a closing.
        if (m_db.scalar(
                    QStringLiteral("SELECT COUNT(*) FROM cust_base AS m WHERE m.ccode = ? COLLATE NOCASE"
                                   " AND m.yyyymm <> '000000' AND NOT EXISTS (SELECT 1 FROM cust_base AS o"
                                   " WHERE o.ccode = m.ccode AND o.yyyymm = '000000'"
                                   " AND COALESCE(o.baln_buy, 0) = COALESCE(m.baln_buy, 0)"
                                   " AND COALESCE(o.baln_sale, 0) = COALESCE(m.baln_sale, 0))"),
                    {code})
                .toLongLong() > 0) {
            // With an opening row ('000000') of 100 and 0, a month of 100 and 0 passes and a month
            // of 150 and 0 blocks. NULL counts as 0, and a month without an opening row blocks as
            // well.
            msgInfo(inUseText(QStringLiteral("월마감")));
            throw RemovalRefused{};
        }
        // No deleted row means that the customer is gone or never existed; stopping here leaves
        // the dependent rows untouched.
        if (m_db.exec(QStringLiteral("DELETE FROM customer WHERE code = ?"), {code}) <= 0) {
            msgWarn(notDeletedText());
            throw RemovalRefused{};
        }
        for (const char* table : kOwned)
            m_db.exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table) +
                          QStringLiteral(" WHERE ccode = ?"),
                      {code});
        // Products outlive their supplier: they stay in product_m and only lose the reference,
        // which becomes '' rather than NULL.
        m_db.exec(QStringLiteral("UPDATE product_m SET ccode = '' WHERE ccode = ?"), {code});
        t.removed(RecordKind::Customer, code);
        t.commit();
    } catch (const RemovalRefused&) {
        return false;
    } catch (const DbError& e) {
        // A failure of any statement in the block ends here, with the same text as a delete that
        // found no row, plus the error.
        showErrorInfo(notDeletedText(), e);
        return false;
    }
    return true;
}
