#include "messaging/ScheduleStore.h"

#include <QRegularExpression>

#include "common/KoreanText.h"
#include "common/messages.h"
#include "db/Connection.h"
#include "db/LoggedStatement.h"
#include "messaging/ScheduleRules.h"
#include "services/ServiceSql.h"

namespace {

const QString kColumns = QStringLiteral("seq, ocode, sdate, stime, `note`, hidden, cyclic, charge, gubun");
const QString kDayOrder = QStringLiteral(" ORDER BY cyclic, sdate, stime, seq");

void addCategory(QString& sql, QVariantList& params, const CategoryFilter& filter) {
    if (filter.all) return;
    sql += QStringLiteral(" AND gubun = ?");
    params << filter.gubun;
}

QString dayText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

QString scheduleNotSavedText() { return QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."); }

QString scheduleNotDeletedText() {
    return QStringLiteral(
        "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
}

QString shareCondition(const ShareScope& scope, QVariantList& params, bool forWrite) {
    switch (scope.type) {
        case ShareType::AllOffices:
            return QStringLiteral("(ocode = 0 AND charge = '')");
        case ShareType::Office:
            params << scope.officeCode;
            return QStringLiteral("(ocode = ? AND charge = '')");
        case ShareType::Personal:
            params << (forWrite ? scope.loginUser : scope.shownUser);
            return QStringLiteral("(charge = ?)");
    }
    return QStringLiteral("(0)");
}

std::vector<ScheduleRecord> dueOnDay(const std::vector<ScheduleRecord>& rows, const QDate& day) {
    std::vector<ScheduleRecord> out;
    for (const ScheduleRecord& r : rows)
        if (scheduleDueOn(r.sdate, r.cyclic, day, DueRule::Match)) out.push_back(r);
    return out;
}

std::vector<ScheduleRecord> ScheduleStore::read(const QString& sql, const QVariantList& params,
                                                bool* failed) {
    std::vector<ScheduleRecord> out;
    if (failed) *failed = false;
    try {
        const Recordset rs = m_db.query(sql, params);
        out.reserve(size_t(rs.rowCount()));
        for (int i = 0; i < rs.rowCount(); ++i) {
            ScheduleRecord r;
            r.seq = rs.toInt(i, 0);
            r.ocode = int(rs.toInt(i, 1));
            r.sdate = rs.text(i, 2);
            r.stime = rs.text(i, 3);
            r.note = rs.text(i, 4);
            r.hidden = rs.toInt(i, 5) != 0;
            r.cyclic = int(rs.toInt(i, 6));
            r.charge = rs.text(i, 7);
            r.gubun = rs.text(i, 8);
            out.push_back(std::move(r));
        }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        if (failed) *failed = true;
        out.clear();
    }
    return out;
}

std::vector<ScheduleRecord> ScheduleStore::monthRows(const QDate& first, const QDate& last,
                                                     const ShareScope& scope, bool hideClosed,
                                                     const CategoryFilter& filter, bool* failed) {
    QVariantList params{dayText(first), dayText(last)};
    QString sql = QStringLiteral("SELECT ") + kColumns +
                  QStringLiteral(" FROM schedules WHERE (sdate BETWEEN ? AND ? OR cyclic > 0)");
    if (hideClosed) sql += QStringLiteral(" AND hidden = 0");
    addCategory(sql, params, filter);
    sql += QStringLiteral(" AND ") + shareCondition(scope, params) + kDayOrder;
    return read(sql, params, failed);
}

std::vector<ScheduleRecord> ScheduleStore::dayRows(const QDate& day, const ShareScope& scope,
                                                   const CategoryFilter& filter, bool* failed) {
    QVariantList params{dayText(day)};
    QString sql = QStringLiteral("SELECT ") + kColumns +
                  QStringLiteral(" FROM schedules WHERE (sdate = ? OR cyclic > 0)");
    addCategory(sql, params, filter);
    sql += QStringLiteral(" AND ") + shareCondition(scope, params) + kDayOrder;
    return read(sql, params, failed);
}

std::vector<ScheduleRecord> ScheduleStore::reminderRows(const QDate& today, const QString& userCode,
                                                        int officeCode, bool* failed) {
    const QString sql = QStringLiteral("SELECT ") + kColumns +
                        QStringLiteral(
                            " FROM schedules WHERE (sdate = ? OR cyclic > 0) AND (charge = ? OR "
                            "(charge = '' AND (ocode = ? OR ocode = 0))) AND hidden = 0 "
                            "ORDER BY ocode, charge, cyclic, sdate, stime, seq");
    return dueOnDay(read(sql, {dayText(today), userCode, officeCode}, failed), today);
}

QStringList ScheduleStore::categories() {
    QStringList out;
    try {
        const Recordset rs = m_db.query(
            QStringLiteral("SELECT DISTINCT gubun FROM schedules WHERE gubun <> '' ORDER BY gubun"));
        for (int i = 0; i < rs.rowCount(); ++i) out << rs.text(i, 0);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    return out;
}

QString ScheduleStore::validate(const ScheduleRecord& r) {
    if (r.note.trimmed().isEmpty()) return QStringLiteral("내용이 입력되지 않았습니다.");
    if (!QDate::fromString(r.sdate, QStringLiteral("yyyy-MM-dd")).isValid())
        return QStringLiteral("날짜가 올바르지 않습니다.");
    if (!r.stime.isEmpty()) {
        static const QRegularExpression form(QStringLiteral("^(\\d{2}):(\\d{2})$"));
        const auto m = form.match(r.stime);
        if (!m.hasMatch() || !validTimeParts(m.captured(1), m.captured(2)))
            return QStringLiteral("시간은 00~23, 분은 00~59 사이로 입력하세요.");
    }
    if (r.cyclic < 0 || r.cyclic > 2) return QStringLiteral("반복주기가 올바르지 않습니다.");
    return QString();
}

SaveResult<ScheduleRecord> ScheduleStore::write(ScheduleRecord r, const QString& sql, bool inserting) {
    const QString why = validate(r);
    if (!why.isEmpty()) {
        msgInfo(why);
        return SaveResult<ScheduleRecord>::refused(why);
    }
    r.gubun = leftB(r.gubun, 50, true);
    const QVariantList params =
        inserting ? QVariantList{r.ocode, r.sdate, r.stime, r.note, r.cyclic, r.charge, r.gubun}
                  : QVariantList{r.sdate, r.stime, r.note, r.gubun, r.cyclic, r.seq};
    try {
        Transaction t(m_db);
        if (execLogged(m_db, sql, params) < 1) {
            msgInfo(scheduleNotSavedText());
            return SaveResult<ScheduleRecord>::refused(scheduleNotSavedText());
        }
        if (inserting) r.seq = m_db.lastInsertId();
        t.commit();
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        msgInfo(scheduleNotSavedText());
        return SaveResult<ScheduleRecord>::refused(scheduleNotSavedText());
    }
    return SaveResult<ScheduleRecord>::ok(std::move(r));
}

SaveResult<ScheduleRecord> ScheduleStore::insert(ScheduleRecord r, const ShareScope& scope) {
    r.ocode = scope.type == ShareType::AllOffices ? 0 : scope.officeCode;
    r.charge = scope.type == ShareType::Personal ? leftB(scope.loginUser, 2, true) : QString();
    r.hidden = false;
    return write(
        std::move(r),
        QStringLiteral("INSERT INTO schedules (ocode, sdate, stime, `note`, hidden, cyclic, charge, gubun) "
                       "VALUES (?, ?, ?, ?, 0, ?, ?, ?)"),
        true);
}

SaveResult<ScheduleRecord> ScheduleStore::update(ScheduleRecord r) {
    return write(
        std::move(r),
        QStringLiteral(
            "UPDATE schedules SET sdate = ?, stime = ?, `note` = ?, gubun = ?, cyclic = ? WHERE seq = ?"),
        false);
}

bool ScheduleStore::remove(qint64 seq) {
    try {
        if (execLogged(m_db, QStringLiteral("DELETE FROM schedules WHERE seq = ?"), {seq}) > 0) return true;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    return false;
}

int ScheduleStore::removeDay(const QDate& day, const ShareScope& scope) {
    QVariantList params{dayText(day)};
    const QString sql =
        QStringLiteral("DELETE FROM schedules WHERE sdate = ? AND ") + shareCondition(scope, params, true);
    try {
        return execLogged(m_db, sql, params);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return -1;
    }
}

bool ScheduleStore::setClosed(qint64 seq, bool closed) {
    try {
        return execLogged(m_db, QStringLiteral("UPDATE schedules SET hidden = ? WHERE seq = ?"),
                          {closed ? 1 : 0, seq}) > 0;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return false;
    }
}
