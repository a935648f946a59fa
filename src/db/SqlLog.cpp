/*
 * Builds and appends the log lines; writeSqlLog reads the clock once, so the file's day and the
 * line's stamp agree even at midnight.
 */
#include "db/SqlLog.h"

#include <QDir>
#include <QFile>

#include "common/AppState.h"
#include "common/TextEscape.h"

namespace {
std::function<QDateTime()> g_clock;

// Local system time unless a test clock is set.
QDateTime now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }
}  // namespace

QString encodeSqlLogLine(const QString& text) { return hexEscapeText(text); }

QString sqlLogLineText(const QDateTime& at, const QString& sql) {
    return at.toString(QStringLiteral("yyMMddHHmmss")) + QLatin1Char('\t') + sql + QLatin1Char(';');
}

QString sqlLogFilePath(const QDate& day) {
    return QDir(appState().programFolder)
        .filePath(QStringLiteral("SQLLog_") + day.toString(QStringLiteral("yyMMdd")) +
                  QStringLiteral(".dat"));
}

bool writeSqlLog(const QString& sql, QString* error) {
    const QDateTime at = now();
    QFile f(sqlLogFilePath(at.date()));
    // Append creates a missing file and keeps the earlier lines.
    if (!f.open(QIODevice::Append)) {
        if (error) *error = f.errorString();
        return false;
    }
    const QByteArray line = encodeSqlLogLine(sqlLogLineText(at, sql)).toLatin1() + "\r\n";
    // A short write counts as failure, though part of the line may already be in the file.
    const bool ok = f.write(line) == line.size();
    if (!ok && error) *error = f.errorString();
    f.close();
    return ok;
}

void setSqlLogClockForTests(std::function<QDateTime()> clock) { g_clock = std::move(clock); }
