#include "db/RestoreMark.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <memory>

#include "db/ConnectedPcs.h"
#include "db/OsFileLock.h"

namespace {
struct Held {
    std::unique_ptr<OsFileLock> lock;
    int holders = 0;
};
// This program's marks by database path.
std::map<QString, Held>& heldMarks() {
    static std::map<QString, Held> marks;
    return marks;
}
QString keyOf(const QString& dbPath) { return QFileInfo(dbPath).absoluteFilePath(); }
}  // namespace

QString restoreRunningText() {
    return QStringLiteral("백업 데이터를 복원하는 중입니다. 복원이 끝난 후 다시 실행하세요.");
}

QString databaseReplacedText() {
    return QStringLiteral(
        "데이터베이스 파일이 복원 등으로 바뀌어 저장하지 않았습니다.\r\n"
        "프로그램을 종료한 후 다시 실행하세요.");
}

QString restoreMarkFile(const QString& dbPath) {
    return QDir(connectedPcsFolder(dbPath)).filePath(QStringLiteral("restore.mark"));
}

bool restoreRunning(const QString& dbPath) {
    if (heldMarks().count(keyOf(dbPath)) != 0) return false;
    return OsFileLock::isHeldElsewhere(restoreMarkFile(dbPath));
}

RestoreMark::RestoreMark(const QString& dbPath) : m_path(keyOf(dbPath)) {
    Held& h = heldMarks()[m_path];
    if (h.holders == 0) {
        auto lock = std::make_unique<OsFileLock>();
        if (!QDir().mkpath(connectedPcsFolder(dbPath)) || !lock->tryLockPastProbes(restoreMarkFile(dbPath))) {
            heldMarks().erase(m_path);
            return;
        }
        h.lock = std::move(lock);
    }
    ++h.holders;
    m_held = true;
}

RestoreMark::~RestoreMark() {
    if (!m_held) return;
    auto it = heldMarks().find(m_path);
    if (it == heldMarks().end()) return;
    if (--it->second.holders == 0) heldMarks().erase(it);
}
