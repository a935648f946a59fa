#include "money/CashBookStore.h"

#include <QDate>

#include "common/CrLf.h"
#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/LoggedStatement.h"
#include "services/ServiceSql.h"

namespace {
constexpr int kPersonChars = 50;  // uname and cname

struct CashBookRefused {
    QString text;
};

bool isDate(const QString& text) {
    return text.size() == 10 && QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

const char* columnOf(CashBookField f) {
    switch (f) {
        case CashBookField::Date:
            return "sdate";
        case CashBookField::Account:
            return "acntname";
        case CashBookField::Detail:
            return "detail";
        case CashBookField::User:
            return "uname";
        case CashBookField::Place:
            return "cname";
        case CashBookField::Outlay:
            return "outlay";
        case CashBookField::Income:
            return "income";
        case CashBookField::Transfer:
            return "transfer";
    }
    return "detail";
}

}  // namespace

QString cashKindText(int kind) {
    switch (kind) {
        case CashMoney:
            return QStringLiteral("현금");
        case CashBankBook:
            return QStringLiteral("통장");
        case CashCard:
            return QStringLiteral("카드");
        default:
            return QString();
    }
}

QString cashBookNotSavedText() { return QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."); }
QString cashBookNotDeletedText() {
    return QStringLiteral("자료를 삭제 할 수 없습니다.") + kCrLf + kCrLf +
           QStringLiteral("이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
}

qint64 cashbook::insertRow(Connection& db, const CashBookRecord& r) {
    execLogged(
        db,
        QStringLiteral("INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, detail, income, outlay,"
                       " uname, cname, transfer, regucode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {r.ocode, r.sdate, r.ctype, r.subcode, r.acntname, r.detail, r.income, r.outlay,
         r.uname.left(kPersonChars), r.cname.left(kPersonChars), r.transfer, r.regucode});
    return db.lastInsertId();
}

int cashbook::deleteNoteRows(Connection& db, const QString& noteCode, const QString& accountName) {
    return execLogged(db, QStringLiteral("DELETE FROM cashbook WHERE detail = ? AND acntname = ?"),
                      {noteCode, accountName});
}

std::optional<CashBookRecord> CashBookStore::load(qint64 code) {
    const Recordset rs = m_db.query(
        QStringLiteral(
            "SELECT code, ocode, sdate, ctype, subcode, acntname, detail, income, outlay, uname, cname,"
            " transfer, regucode FROM cashbook WHERE code = ?"),
        {code});
    if (rs.rowCount() == 0) return std::nullopt;
    CashBookRecord r;
    r.code = rs.toInt(0, 0);
    r.ocode = int(rs.toInt(0, 1));
    r.sdate = rs.text(0, 2);
    r.ctype = int(rs.toInt(0, 3));
    r.subcode = rs.toInt(0, 4);
    r.acntname = rs.text(0, 5);
    r.detail = rs.text(0, 6);
    r.income = rs.toDouble(0, 7);
    r.outlay = rs.toDouble(0, 8);
    r.uname = rs.text(0, 9);
    r.cname = rs.text(0, 10);
    r.transfer = int(rs.toInt(0, 11));
    r.regucode = rs.text(0, 12);
    return r;
}

SaveResult<CashBookRecord> CashBookStore::insert(const CashBookRecord& entry) {
    CashBookRecord r = entry;
    try {
        if (!isDate(r.sdate)) throw CashBookRefused{cashBookNotSavedText()};
        if (r.acntname.trimmed().isEmpty()) throw CashBookRefused{QStringLiteral("계정을 먼저 입력하세요.")};
        const QString bad = unstorableNumberRefusal({{"수입", r.income}, {"지출", r.outlay}});
        if (!bad.isEmpty()) throw CashBookRefused{bad};
        Transaction t(m_db);
        r.code = cashbook::insertRow(m_db, r);
        t.saved(RecordKind::CashBookEntry, QString::number(r.code), ChangeMode::Added);
        t.commit();
    } catch (const CashBookRefused& e) {
        msgInfo(e.text);
        return SaveResult<CashBookRecord>::refused(e.text);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        msgInfo(cashBookNotSavedText());
        return SaveResult<CashBookRecord>::refused(cashBookNotSavedText());
    }
    r.uname = r.uname.left(kPersonChars);
    r.cname = r.cname.left(kPersonChars);
    return SaveResult<CashBookRecord>::ok(r);
}

bool CashBookStore::update(qint64 code, CashBookField field, const QString& text) {
    QVariant value;
    switch (field) {
        case CashBookField::Outlay:
        case CashBookField::Income:
            value = svc::textValue(text);
            break;
        case CashBookField::Transfer:
            value = svc::textValue(text) != 0 ? 1 : 0;
            break;
        case CashBookField::User:
        case CashBookField::Place:
            value = text.left(kPersonChars);
            break;
        default:
            value = text;
    }
    try {
        if (field == CashBookField::Date && !isDate(text)) throw CashBookRefused{cashBookNotSavedText()};
        if (field == CashBookField::Account && text.trimmed().isEmpty())
            throw CashBookRefused{cashBookNotSavedText()};
        if (field == CashBookField::Outlay || field == CashBookField::Income) {
            const QString bad = unstorableNumberRefusal(
                {{field == CashBookField::Income ? "수입" : "지출", value.toDouble()}});
            if (!bad.isEmpty()) throw CashBookRefused{bad};
        }
        Transaction t(m_db);
        const int n = execLogged(
            m_db,
            QStringLiteral("UPDATE cashbook SET %1 = ? WHERE code = ?").arg(QLatin1String(columnOf(field))),
            {value, code});
        if (n == 0) throw CashBookRefused{cashBookNotSavedText()};
        t.saved(RecordKind::CashBookEntry, QString::number(code), ChangeMode::Edited);
        t.commit();
    } catch (const CashBookRefused& e) {
        msgInfo(e.text);
        return false;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        msgInfo(cashBookNotSavedText());
        return false;
    }
    return true;
}

bool CashBookStore::remove(qint64 code) {
    try {
        Transaction t(m_db);
        if (execLogged(m_db, QStringLiteral("DELETE FROM cashbook WHERE code = ?"), {code}) == 0)
            throw CashBookRefused{cashBookNotDeletedText()};
        t.removed(RecordKind::CashBookEntry, QString::number(code));
        t.commit();
    } catch (const CashBookRefused& e) {
        msgWarn(e.text);
        return false;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        msgWarn(cashBookNotDeletedText());
        return false;
    }
    return true;
}
