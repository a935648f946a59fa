#pragma once
// Clearing all data: every slip and balance goes, opening balances and stock become zero and, when
// asked, the customers, products, unused product classes and the extra offices, warehouses and users.
// The run is one transaction: a statement that fails rolls every earlier one back.
#include <QString>
#include <functional>

class Connection;

struct ClearAllChoice {
    bool customers = false;  // "거래처 삭제"
    bool products = false;   // "상품 삭제"
    bool classes = false;    // "상품 분류 삭제"
    bool all = false;        // "전체삭제": the three above and offices, warehouses, users, menu rights
};

// Statements the run makes (the progress bar's maximum).
int clearAllStepCount(const ClearAllChoice& choice);

// Whether the password is the administrator's (user "00"), checked as the login checks it.
bool isAdminPassword(Connection& db, const QString& password);

// Runs the clearing; progress gets the number of steps done after each. False after a failed
// statement, whose error was shown; the database is then as it was.
bool clearAllData(Connection& db, const ClearAllChoice& choice,
                  const std::function<void(int)>& progress = {});

// Deletes the product classes no product uses, bottom level first (within the caller's transaction).
void DeletePClass(Connection& db);
