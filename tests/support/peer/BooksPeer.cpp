// Another PC on the same books, as a program of its own (SQLite alone).
//   books_peer write <file>: one write transaction, waiting at most 0.5 s for the lock;
//                            prints "OK" or "FAIL <SQLite's message>".
//   books_peer hold <file>:  takes the books with BEGIN EXCLUSIVE and a write, prints "HELD",
//                            waits for a line on its input, commits and prints "DONE".
#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace {
int fail(sqlite3* db) {
    std::printf("FAIL %s\n", sqlite3_errmsg(db));
    std::fflush(stdout);
    sqlite3_close(db);
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return fail(db);
    const char* write = "UPDATE options SET optvalue = optvalue WHERE optname = 'none'";
    if (std::strcmp(argv[1], "write") == 0) {
        sqlite3_busy_timeout(db, 500);
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(db, write, nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(db);
        std::puts("OK");
    } else if (std::strcmp(argv[1], "hold") == 0) {
        sqlite3_busy_timeout(db, 5000);
        if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(db, write, nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(db);
        std::puts("HELD");
        std::fflush(stdout);
        char line[64];
        if (!std::fgets(line, sizeof line, stdin)) line[0] = 0;
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail(db);
        std::puts("DONE");
    } else {
        sqlite3_close(db);
        return 2;
    }
    std::fflush(stdout);
    sqlite3_close(db);
    return 0;
}
