#pragma once
// The query planner's statistics of a database file.
class Connection;

// Lets SQLite refresh the statistics of the tables the connection queried where they fell
// behind the data (PRAGMA optimize, with a bounded analysis), as SQLite advises after large
// changes and before closing. It never waits on a lock held elsewhere and answers false when it
// could not run; nothing depends on it.
bool optimizeStatistics(Connection& db);
