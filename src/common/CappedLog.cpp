#include "common/CappedLog.h"

#include <QDir>
#include <QFile>

#include "common/AppState.h"

CappedLog::CappedLog(QString overflowPath, int cap) : m_overflow(std::move(overflowPath)), m_cap(cap) {}

bool CappedLog::add(const QString& line) {
    const QString entry = line + QLatin1Char('\n');
    if (m_text.size() + entry.size() <= m_cap) {
        m_text += entry;
        if (changed) changed(m_text, false);
        return true;
    }
    bool ok = false;
    QFile f(m_overflow);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        ok = f.write((m_text + QLatin1Char('\n') + entry).toUtf8()) >= 0 && f.flush();
    m_text.clear();
    ++m_spills;
    if (changed) changed(m_text, true);
    return ok;
}

void CappedLog::clear() {
    m_text.clear();
    if (changed) changed(m_text, false);
}

QString importOverflowLogPath() {
    return QDir(appState().programFolder).filePath(QStringLiteral("엑셀가져오기Log.txt"));
}
