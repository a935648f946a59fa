#pragma once
// The report scratch database dbReport.db (rptDb()): made afresh from the built-in DDL at
// start-up in the program's DBS folder and deleted at exit; and the three operations on it.
#include <QString>

// Creates folder/dbReport.db (replacing a left-over copy) and opens rptDb() on it.
// Failures are shown; false then.
bool createRPTFile(const QString& folder);
// Closes rptDb() and deletes the copy.
void closeRPTFile();

// True when the scratch table holds a row (failures shown, false).
bool rptExistData(const QString& table);
// Empties the scratch table (failures shown, false).
bool clearTable(const QString& table);
// Adds the amounts of every source row (read from mainDb()) to the scratch row with its key.
// Field indexes count from 0 in the source's select list; an empty column name means none.
bool rptUpdate(const QString& sourceSql, const QString& table, const QString& amountCol1, int amountField1,
               const QString& keyCol, int keyField, const QString& amountCol2, int amountField2,
               const QString& keyCol2, int keyField2, bool keyIsText);
