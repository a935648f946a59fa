#include "db/DbErrorText.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include "common/CommandScope.h"
#include "common/messages.h"

bool databaseWasReplaced(const DbError& e) { return e.code() == SQLITE_READONLY_DBMOVED; }

QString shownText(const DbError& e) {
    if (databaseWasReplaced(e)) return e.message();
    return QStringLiteral("Error ") + QString::number(e.code()) + QStringLiteral(": ") + e.message();
}

bool isReadStatement(const QString& sql) {
    const QString s = sql.trimmed();
    const QString word =
        s.section(QRegularExpression(QStringLiteral("[^A-Za-z]")), 0, 0, QString::SectionSkipEmpty).toUpper();
    if (word == QLatin1String("PRAGMA")) return !s.contains(QLatin1Char('='));
    return word == QLatin1String("SELECT") || word == QLatin1String("WITH") ||
           word == QLatin1String("VALUES") || word == QLatin1String("EXPLAIN");
}

QString busyReadText() {
    return QStringLiteral("다른 PC에서 작업 중이라 자료를 읽지 못했습니다.\r\n잠시 후 다시 하세요.");
}

QString busySaveText() {
    return QStringLiteral("다른 PC에서 자료를 저장하고 있습니다.\r\n잠시 후 다시 저장하세요.");
}

QString busyText(const DbError& e) { return isReadStatement(e.sql()) ? busyReadText() : busySaveText(); }

void tellBusy(const DbError& e) { tellBooksBusy(busyText(e), isReadStatement(e.sql())); }

void showErrorInfo(const QString& text, const DbError& e) {
    if (booksBusy(e))
        tellBusy(e);
    else
        showErrorInfo(text, e.code(), e.message());
}

void showTrappedError(const DbError& e, const QString& procedure, const QString& where) {
    if (booksBusy(e))
        tellBusy(e);
    else
        showTrappedError(e.code(), e.message(), procedure, where);
}
