#pragma once
// SQLite's own integrity check of a database file nobody writes (a backup copy, a file being
// restored), split into pieces that run on several connections at once: PRAGMA integrity_check of
// each table (its pages, rows, indexes and constraints) and PRAGMA quick_check of the whole file
// for the pages no table holds. Every connection is opened read-write and never writes, as SQLite
// verifies CHECK constraints only there.
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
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

    QString m_path;
    QString m_planError;
    std::vector<std::unique_ptr<Piece>> m_pieces;
    std::atomic<size_t> m_next{0};
    std::vector<std::thread> m_threads;
    std::vector<size_t> m_order;  // the pieces in the order they are taken
    QString m_result;             // once finished
};

// The check with the given number of threads, start to finish.
QString checkIntegrity(const QString& path, int threads);
