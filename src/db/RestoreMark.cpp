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

QString restoreMarkNotMadeText(const QString& folder) {
    return QStringLiteral(
               "복원 표시 파일을 만들 수 없어 복원하지 않았습니다.\r\n"
               "이 폴더에 쓸 수 있는지 확인하세요: ") +
           QDir::toNativeSeparators(folder);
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
        if (!makeConnectedPcsFolder(dbPath) || !lock->tryLockPastProbes(restoreMarkFile(dbPath))) {
            heldMarks().erase(m_path);
            m_state =
                OsFileLock::isHeldElsewhere(restoreMarkFile(dbPath)) ? State::HeldElsewhere : State::NotMade;
            return;
        }
        h.lock = std::move(lock);
    }
    ++h.holders;
    m_state = State::Held;
}

RestoreMark::~RestoreMark() {
    if (!held()) return;
    auto it = heldMarks().find(m_path);
    if (it == heldMarks().end()) return;
    if (--it->second.holders == 0) heldMarks().erase(it);
}
