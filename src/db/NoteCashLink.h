#pragma once
// billnote_cash: which cash-book row the processing of a note wrote. A file made before the table
// existed gets it at start-up (the structure version stays as it is).
class Connection;

// Creates the table when it is missing; read-only files and files without billnote are left alone.
void ensureNoteCashLinkTable(Connection& db);
