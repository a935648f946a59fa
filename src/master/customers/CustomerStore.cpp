#include "master/customers/CustomerStore.h"

#include <QDate>
#include <cmath>

#include "common/CrLf.h"
#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/LoggedStatement.h"
#include "master/customers/CustomerCodes.h"
#include "master/customers/CustomerRow.h"
#include "master/customers/CustomerRules.h"
#include "services/ServiceSql.h"

namespace {

// A refusal already told to the user: the transaction rolls back.
struct CustomerRefused {
    CustomerField focus;
};

// Amounts compared as the currency type keeps them: four decimals.
double currency(double v) { return std::round(v * 10000.0) / 10000.0; }

// "(ocode = ? OR custshare = 1)" and, in an edit, " AND code <> ?", with their values.
struct Scope {
    QString sql;
    QVariantList params;
};
Scope officeScope(int office, const QString& self) {
    Scope s{QStringLiteral("(ocode = ? OR custshare = 1)"), {office}};
    if (!self.isEmpty()) {
        s.sql += QStringLiteral(" AND code <> ?");
        s.params << self;
    }
    return s;
}

bool anyRow(Connection& db, const QString& where, const QVariantList& params) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE ") + where, params).toLongLong() > 0;
}

// The question about a value other customers in the scope already have; true to go on.
bool goOnDespite(const QString& value, const QString& label) {
    return msgAsk(QStringLiteral("『") + value + QStringLiteral("』는 이미 등록된 ") + label +
                      QStringLiteral("입니다.") + kCrLf + kCrLf + QStringLiteral("그래도, 등록하시겠습니까?"),
                  QStringLiteral("동일 ") + label + QStringLiteral(" 발견")) == MsgYes;
}

}  // namespace

QString customerSaveFailedText() {
    return QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.");
}

std::optional<CustomerRecord> CustomerStore::load(const QString& code) {
    const Recordset rs = m_db.query(
        QStringLiteral("SELECT ") + customerSelectColumns() + QStringLiteral(" FROM customer WHERE code = ?"),
        {code});
    if (rs.rowCount() == 0) return std::nullopt;
    return customerFromRow(rs, 0);
}

CustomerField CustomerStore::validate(const CustomerRecord& r, const CustomerSaveContext& ctx) const {
    if (r.compname.isEmpty()) return CustomerField::Name;
    const bool drawn = ctx.mode == 1 && ctx.codeRule != CustomerCodeRule::Typed;
    if (!drawn && r.code.isEmpty()) return CustomerField::Code;
    return CustomerField::None;
}

CustomerRecord CustomerStore::newRecord(int part, int taxmode) const {
    CustomerRecord r;
    r.part = part;
    r.taxmode = taxmode;
    r.ocode = m_options.office;
    r.custshare = m_options.useCustomerMerge ? 1 : 0;
    return r;
}

bool CustomerStore::askDuplicates(const CustomerRecord& r, bool edit) {
    const Scope scope = officeScope(m_options.office, edit ? r.code : QString());
    if (anyRow(m_db, QStringLiteral("compname = ? AND ") + scope.sql,
               QVariantList{r.compname} + scope.params) &&
        !goOnDespite(r.compname, QStringLiteral("상호명")))
        return false;
    if (anyRow(m_db, QStringLiteral("compalias = ? AND ") + scope.sql,
               QVariantList{r.compalias} + scope.params) &&
        !goOnDespite(r.compalias, QStringLiteral("약칭")))
        return false;
    if (!r.telno1.isEmpty()) {
        const QVariantList phone(5, r.telno1);
        if (anyRow(m_db,
                   QStringLiteral("(telno1 = ? OR telno2 = ? OR telno3 = ? OR telno4 = ? OR hpno = ?) AND ") +
                       scope.sql,
                   phone + scope.params) &&
            msgAsk(QStringLiteral("『") + r.telno1 + QStringLiteral("』는 이미 등록된 전화번호 입니다.") +
                   kCrLf + kCrLf + QStringLiteral("그래도, 등록하시겠습니까?")) != MsgYes)
            return false;
    }
    return true;
}

CustomerSaveResult CustomerStore::save(const CustomerRecord& input, const CustomerSaveContext& ctx) {
    const bool edit = ctx.mode == 2;
    CustomerSaveResult out;
    CustomerRecord r = input;
    r.compalias = defaultAlias(r.compname, r.compalias);
    out.record = r;
    out.shiftBuy = currency(r.custBaseBuy) - currency(edit ? ctx.loadedBaseBuy : 0);
    out.shiftSale = currency(r.custBaseSale) - currency(edit ? ctx.loadedBaseSale : 0);
    const QString bad = unstorableNumberRefusal({{"할인율", r.saleDc},
                                                 {"여신한도", r.limitbaln},
                                                 {"마감할인율", r.endsalerate},
                                                 {"기초매입잔액", r.custBaseBuy},
                                                 {"기초매출잔액", r.custBaseSale}});
    if (!bad.isEmpty()) {
        msgInfo(bad);
        return out;
    }
    try {
        // the questions before the transaction: no question waits while the books are held
        if (!askDuplicates(r, edit)) throw CustomerRefused{CustomerField::None};
        Transaction t(m_db);
        if (!edit && ctx.codeRule != CustomerCodeRule::Typed) {
            r.code = ctx.codeRule == CustomerCodeRule::Automatic ? nextCustomerCode(m_db)
                                                                 : completedCustomerCode(m_db, r.code);
            if (r.code.isEmpty()) {
                msgInfo(customerCodeFullText());
                throw CustomerRefused{CustomerField::Code};
            }
        }
        // An order ID is unique over every office; one loaded with the record stays as it was.
        if (!r.loginid.isEmpty() &&
            (!edit || r.loginid.compare(ctx.loadedLoginId, Qt::CaseInsensitive) != 0) &&
            anyRow(m_db, edit ? QStringLiteral("loginid = ? AND code <> ?") : QStringLiteral("loginid = ?"),
                   edit ? QVariantList{r.loginid, r.code} : QVariantList{r.loginid})) {
            msgInfo(QStringLiteral("주문ID『") + r.loginid + QStringLiteral("』은(는) 이미 존재합니다."));
            throw CustomerRefused{CustomerField::LoginId};
        }
        if (!edit && customerCodeExists(m_db, r.code)) {
            msgInfo(customerCodeExistsText(r.code));
            throw CustomerRefused{CustomerField::Code};
        }
        const QString now = svc::nowStamp();
        if (edit) {
            if (!updateRow(r, now)) {
                msgInfo(customerSaveFailedText());
                throw CustomerRefused{CustomerField::None};
            }
            shiftCustBase(r.code, out.shiftBuy, out.shiftSale);
            r.curnBalnBuy += out.shiftBuy;
            r.curnBalnSale += out.shiftSale;
        } else {
            r.regdate = QDate::currentDate().toString(Qt::ISODate);
            insertRow(r, now);
            initCustBase(r.code, r.custBaseBuy, r.custBaseSale);
            r.curnBalnBuy = r.custBaseBuy;
            r.curnBalnSale = r.custBaseSale;
        }
        r.lastmodify = now;
        t.saved(RecordKind::Customer, r.code, edit ? ChangeMode::Edited : ChangeMode::Added);
        t.commit();
    } catch (const CustomerRefused& e) {
        out.focus = e.focus;
        return out;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        msgInfo(customerSaveFailedText());
        return out;
    }
    out.saved = true;
    out.record = r;
    tellKindChange(r, ctx);
    return out;
}

void CustomerStore::insertRow(const CustomerRecord& r, const QString& now) {
    const RowStatement s = customerInsert(r, r.regdate, now, m_options.useMultiIncentive);
    execLogged(m_db, s.sql, s.params, s.masked);
}

bool CustomerStore::updateRow(const CustomerRecord& r, const QString& now) {
    const RowStatement s = customerUpdate(r, now, m_options.useMultiIncentive);
    return execLogged(m_db, s.sql, s.params, s.masked) > 0;
}

void CustomerStore::initCustBase(const QString& code, double buy, double sale) {
    execLogged(m_db,
               QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale)"
                              " SELECT '000000', ?1, ?2, ?3 UNION ALL"
                              " SELECT m.yyyymm, ?1, ?2, ?3 FROM (SELECT DISTINCT yyyymm FROM cust_base"
                              " WHERE yyyymm <> '000000' ORDER BY yyyymm) AS m"),
               {code, buy, sale});
}

void CustomerStore::shiftCustBase(const QString& code, double dBuy, double dSale) {
    if (dBuy == 0 && dSale == 0) return;
    execLogged(m_db,
               QStringLiteral("UPDATE cust_base SET baln_buy = COALESCE(baln_buy, 0) + ?,"
                              " baln_sale = COALESCE(baln_sale, 0) + ? WHERE ccode = ?"),
               {dBuy, dSale, code});
}

void CustomerStore::tellKindChange(const CustomerRecord& r, const CustomerSaveContext& ctx) {
    if (ctx.mode != 2 || ctx.loadedPart == r.part || r.part == 2) return;
    const bool toSupplier = r.part == 0;
    const QString label = toSupplier ? QStringLiteral("매출/입금") : QStringLiteral("매입/출금");
    qint64 n = 0;
    try {
        const char* const supplierSide[] = {"sale", "receive"};
        const char* const buyerSide[] = {"buy", "payment"};
        for (const char* table : toSupplier ? supplierSide : buyerSide)
            n += m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table) +
                                 QStringLiteral(" WHERE ccode = ?"),
                             {r.code})
                     .toLongLong();
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return;
    }
    if (n > 0)
        msgInfo(QStringLiteral("이전 거래구분으로 등록한 ") + label +
                QStringLiteral("전표자료가 존재합니다.") + kCrLf +
                QStringLiteral("삭제하지 않을 경우 잔액이 맞지 않습니다."));
}
