#pragma once
// SQL functions of the old dialect, registered on every connection with their old meaning:
// MID, LEN, ISNUMERIC (1 or 0), VAL. LEFT and RIGHT are SQLite keywords: write substr(x, 1, n)
// and substr(x, -n).
struct sqlite3;
void registerJetFunctions(sqlite3* db);
// ISNUMERIC's test on a text: optional blanks and sign, digits with at most one point.
bool jetIsNumeric(const char* text, int len);
