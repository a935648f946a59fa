#pragma once
// The full integrity check of a database file nobody writes (a backup copy, a file being restored),
// split into pieces that run on several read connections at once: PRAGMA quick_check over every
// page, and for each index its entries against its table's rows (the count, a 128-bit fingerprint
// of the keys and row ids on each side, and the uniqueness of a unique index). A table whose index
// differs, or that the pieces cannot check (expression or partial indexes, CHECK constraints,
// WITHOUT ROWID or STRICT tables), is checked with PRAGMA integrity_check of that table, whose words
// are the result.
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class IntegrityCheck {
public:
    // Reads the file's tables and indexes and plans the pieces; no thread runs yet.
    explicit IntegrityCheck(QString path);
    ~IntegrityCheck();
    IntegrityCheck(const IntegrityCheck&) = delete;
    IntegrityCheck& operator=(const IntegrityCheck&) = delete;

    // Adds threads that take pieces until none is left (a thread may join while others run).
    void start(int threads);
    // Waits for every piece: "ok", or the problems found, one a line.
    QString finish();

    struct Piece;

private:
    void work();
    void run(struct sqlite3* db, Piece& p);

    QString m_path;
    QString m_planError;
    std::vector<std::unique_ptr<Piece>> m_pieces;
    std::atomic<size_t> m_next{0};
    std::vector<std::thread> m_threads;
    std::mutex m_lock;
    std::set<QString> m_suspects;  // tables to check whole with integrity_check
    QStringList m_problems;
    QString m_result;  // once finished
};

// The check with the given number of threads, start to finish.
QString checkIntegrity(const QString& path, int threads);
