#pragma once
// The mark a restore holds for its whole work: an OS lock on the file "restore.mark" in the
// database's lock-file folder. A PC's connect takes its own lock file first and then looks for the
// mark, and a restore takes the mark first and then looks for PCs, so one of the two always sees
// the other.
#include <QString>

// The text a PC shows when it does not open the database because a restore is running.
QString restoreRunningText();
// The text of a write refused because the database file was replaced under this PC.
QString databaseReplacedText();
// The text of a restore that does not start because its mark cannot be made in the folder.
QString restoreMarkNotMadeText(const QString& folder);

QString restoreMarkFile(const QString& dbPath);
// True when a program other than this one holds the restore mark of the database.
bool restoreRunning(const QString& dbPath);

// Holds the restore mark while it lives. Within one program a second holder of the same database
// shares the first one's lock.
class RestoreMark {
public:
    explicit RestoreMark(const QString& dbPath);
    ~RestoreMark();
    RestoreMark(const RestoreMark&) = delete;
    RestoreMark& operator=(const RestoreMark&) = delete;
    // False when another program holds the mark, or it cannot be made.
    bool held() const { return m_state == State::Held; }
    enum class State { Held, HeldElsewhere, NotMade };
    State state() const { return m_state; }

private:
    QString m_path;
    State m_state = State::NotMade;
};
