/*
 * Runs the services' statements through the shared execution layer and turns its errors into -1, a
 * ReportedDbError or a message box, beside small helpers for number texts and the time stamp.
 */
#include "services/ServiceSql.h"

#include <QDateTime>

#include "common/Val.h"
#include "common/messages.h"
#include "db/DbErrorText.h"
#include "db/SqlExec.h"

namespace svc {

QString busySavingText() { return busySaveText(); }

void showStatementFailure(const DbError& e) {
    // A replaced database is told first, whatever kind the error carries; the general text is left
    // for errors that none of the tests took.
    if (databaseWasReplaced(e)) {
        msgWarn(e.message());
        return;
    }
    if (e.kind() == DbError::Kind::ReadOnly) {
        msgPlain(QStringLiteral("읽기전용으로 DB가 열렸기 때문에 쓰기를 할 수 없습니다."));
        return;
    }
    if (isBusy(e)) {
        tellBusy(e);
        return;
    }
    msgPlain(shownText(e));
}

void showModuleError(const DbError& e, const QString& procedure, const QString& module) {
    showTrappedError(e, procedure, QStringLiteral("Module ") + module);
}

int execReported(const QString& sql, const QVariantList& params) {
    try {
        return executeParams(sql, params, false, true);
    } catch (const DbError&) {
        return -1;
    }
}

int write(const QString& sql, const QVariantList& params) { return write(mainDb(), sql, params); }

int write(Connection& db, const QString& sql, const QVariantList& params) {
    try {
        return executeParamsOn(db, sql, params, false, true);
    } catch (const DbError& e) {
        // The new type tells inTransaction that the box was shown, so it rolls back without a
        // second one.
        throw ReportedDbError(e);
    }
}

double textValue(const QString& text) { return val(text); }

qint64 parseCode(const QString& text, bool* ok) {
    bool good = false;
    const qint64 v = text.trimmed().toLongLong(&good);
    if (ok) *ok = good;
    // The text "-1" also gives -1, so ok alone tells a failure from that number.
    return good ? v : -1;
}

QString plainNumber(double v) { return sqlNumber(v); }

QString nowStamp() {
    // The text changes once a second; the local time reads the time zone file each call, which
    // cost a slip copy more than a tenth of its CPU when every line stamped its own.
    thread_local qint64 second = -1;
    // Each thread has its own second and text, so no lock is needed; the start value -1 makes the
    // first call format.
    thread_local QString text;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        second = now;
        text = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return text;
}

}  // namespace svc
