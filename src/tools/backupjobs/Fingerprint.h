#pragma once
// Fingerprints of rows that do not depend on their order, to tell whether an index holds exactly
// its table's rows: SQL aggregates on a connection.
//   zorim_fingerprint(v1, ..., vn): over the rows, the sum of a 128-bit hash of the values in
//     order, as the text "a:b" (the same value hashes alike kept as an integer or as a real);
//   zorim_rows(c1, ..., cm): for each list of argument positions given by useRowLists, what
//     zorim_fingerprint of those arguments would give, the texts joined by the character 0x1f
//     (each argument hashed once for all lists).
#include <vector>

struct sqlite3;

struct RowLists {
    std::vector<std::vector<int>> picks;  // the argument positions of each list, in order
};

void addFingerprints(sqlite3* db);
// What zorim_rows picks on the connection until the next call; the lists outlive its statements.
void useRowLists(sqlite3* db, const RowLists* lists);
