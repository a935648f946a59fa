#pragma once
// The running log of an import: a text of at most a cap of characters. A line that would pass the
// cap sends the whole text so far and that line to an overflow file (UTF-8, appended) as one
// entry, and the log starts again empty.
#include <QString>
#include <functional>

class CappedLog {
public:
    static constexpr int kDefaultCap = 32000;
    explicit CappedLog(QString overflowPath, int cap = kDefaultCap);

    // Appends the line and a line break. Answers false when the overflow file could not be written
    // (the log is emptied all the same).
    bool add(const QString& line);
    void clear();
    const QString& text() const { return m_text; }
    const QString& overflowPath() const { return m_overflow; }
    int spills() const { return m_spills; }

    // Called after every change with the whole text and whether it was emptied by a spill.
    std::function<void(const QString& text, bool spilled)> changed;

private:
    QString m_overflow;
    int m_cap;
    QString m_text;
    int m_spills = 0;
};

// "엑셀가져오기Log.txt" in the program's data folder: the overflow of the import logs.
QString importOverflowLogPath();
