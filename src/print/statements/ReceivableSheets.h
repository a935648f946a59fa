#pragma once
// The balance-only rows of the statement list: customers who paid in the period but bought
// nothing in it ("입금-" rows), and, for the installations whose custom layout is 2, buying
// customers with a positive receivable and a money movement but no sales line in the period
// ("미수-" rows). Neither runs in sample mode, for transfers or on the purchase side.
#include <vector>

#include "print/statements/StatementList.h"

class Connection;

// Which sheet the list adds: the receivable sheet of custom layout 2 in both views, the
// receipt sheet in the unissued view only.
enum class ReceivableSheet { None, Receipts, Receivables };
ReceivableSheet receivableSheetFor(const StatementFilter& f, int customLayoutNo);

// The rows of a sheet, counted from 001 in the order of company name and code. Throws DbError.
std::vector<StatementRow> receivableSheetRows(Connection& db, const StatementFilter& f,
                                              ReceivableSheet sheet);
