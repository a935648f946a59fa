#include "money/CashBookList.h"

#include <QStringList>
#include <QVariantList>

#include "common/SqlSearch.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"

namespace {
QString joinedTrimmed(const QStringList& parts) { return parts.join(QLatin1Char(' ')).trimmed(); }
}  // namespace

double cashBookPrevBalance(Connection& db, const QString& startDate, int kind, qint64 subCode,
                           const QString& accountName, int officeCode) {
    QString sql = QStringLiteral("SELECT SUM(income - outlay) FROM cashbook WHERE sdate < ?");
    QVariantList params{startDate};
    if (officeCode != -1) {
        sql += QStringLiteral(" AND ocode = ?");
        params << officeCode;
    }
    if (kind > 0) {
        sql += QStringLiteral(" AND ctype = ?");
        params << kind;
    }
    if (subCode > 0) {
        sql += QStringLiteral(" AND subcode = ?");
        params << subCode;
    }
    if (!accountName.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND acntname = ?");
        params << accountName;
    }
    const QVariant v = db.scalar(sql, params);
    return v.isNull() ? 0.0 : v.toDouble();
}

double getCashBookPrevBaln(const QString& startDate, int kind, qint64 subCode, const QString& accountName,
                           int officeCode) {
    try {
        return cashBookPrevBalance(mainDb(), startDate, kind, subCode, accountName, officeCode);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("GetCashBookPrevBaln"), QStringLiteral("Module modCashBook_Link"));
        return 0;
    }
}

CashBookListing loadCashBook(Connection& db, const CashBookFilter& f) {
    CashBookListing out;
    out.carried = cashBookPrevBalance(db, f.from, 0, 0, f.account, f.office);
    QString sql = QStringLiteral(
        "SELECT code, ocode, sdate, ctype, subcode, acntname, detail, income, outlay, uname, cname, "
        "transfer, regucode"
        " FROM cashbook WHERE sdate BETWEEN ? AND ?");
    QVariantList params{f.from, f.to};
    if (f.office != -1) {
        sql += QStringLiteral(" AND ocode = ?");
        params << f.office;
    }
    // the account filter is a pattern on purpose: "%" and "_" widen it
    if (!f.account.isEmpty()) {
        sql += QStringLiteral(" AND acntname LIKE ?");
        params << f.account;
    }
    appendAnd(sql, params, containsCondition(QStringLiteral("detail"), f.detail));
    if (f.side == CashBookSide::IncomeOnly) sql += QStringLiteral(" AND income <> 0");
    if (f.side == CashBookSide::OutlayOnly) sql += QStringLiteral(" AND outlay <> 0");
    sql += QStringLiteral(" ORDER BY sdate, code");
    const Recordset rs = db.query(sql, params);
    out.lines.reserve(size_t(rs.rowCount()));
    double balance = out.carried;
    for (int i = 0; i < rs.rowCount(); ++i) {
        CashBookLine l;
        CashBookRecord& r = l.row;
        r.code = rs.toInt(i, 0);
        r.ocode = int(rs.toInt(i, 1));
        r.sdate = rs.text(i, 2);
        r.ctype = int(rs.toInt(i, 3));
        r.subcode = rs.toInt(i, 4);
        r.acntname = rs.text(i, 5);
        r.detail = rs.text(i, 6);
        r.income = rs.toDouble(i, 7);
        r.outlay = rs.toDouble(i, 8);
        r.uname = rs.text(i, 9);
        r.cname = rs.text(i, 10);
        r.transfer = int(rs.toInt(i, 11));
        r.regucode = rs.text(i, 12);
        balance += r.income - r.outlay;
        l.balance = balance;
        out.incomeTotal += r.income;
        out.outlayTotal += r.outlay;
        out.lines.push_back(std::move(l));
    }
    return out;
}

QString CashSubCodes::nameOf(int kind, qint64 subCode) const {
    if (kind == CashMoney) return QStringLiteral("현금");
    const std::vector<Item>* items = kind == CashBankBook ? &bankBooks : kind == CashCard ? &cards : nullptr;
    if (!items) return QString();
    for (const Item& it : *items)
        if (it.code == subCode) return it.name;
    return QString();
}

CashSubCodes loadCashSubCodes(Connection& db, int office) {
    CashSubCodes out;
    const Recordset banks = db.query(
        QStringLiteral("SELECT code, bkname, name, number FROM bankbook WHERE ocode = ? AND hidden = 0"
                       " ORDER BY bkname, name"),
        {office});
    for (int i = 0; i < banks.rowCount(); ++i)
        out.bankBooks.push_back({banks.toInt(i, 0),
                                 joinedTrimmed({banks.text(i, 1), banks.text(i, 2), banks.text(i, 3)}),
                                 joinedTrimmed({banks.text(i, 1), banks.text(i, 2)})});
    const Recordset cards =
        db.query(QStringLiteral("SELECT code, name FROM crcard WHERE hidden = 0 ORDER BY name"));
    for (int i = 0; i < cards.rowCount(); ++i)
        out.cards.push_back({cards.toInt(i, 0), cards.text(i, 1).trimmed(), cards.text(i, 1).trimmed()});
    return out;
}

QStringList accountNames(Connection& db) {
    QStringList out;
    const Recordset rs = db.query(QStringLiteral("SELECT name FROM accounts ORDER BY name"));
    for (int i = 0; i < rs.rowCount(); ++i) out << rs.text(i, 0);
    return out;
}

int accountSection(Connection& db, qint64 code) {
    const QVariant v = db.scalar(QStringLiteral("SELECT section FROM accounts WHERE code = ?"), {code});
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}
