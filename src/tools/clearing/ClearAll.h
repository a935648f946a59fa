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

// "이 기능은 관리자(ADMIN)로 로그인한 경우만 처리가능합니다." + CR LF + "관리자로 로그인후 다시 시도
// 하세요.": the clearing windows' refusal of anyone but the administrator.
QString clearingAdminOnlyText();

// Whether the password is the administrator's (user "00"), checked as the login checks it.
bool isAdminPassword(Connection& db, const QString& password);

// "삭제하지 못했습니다." CR LF "자료는 삭제하기 전 그대로입니다.": said after any failure of the run.
QString clearAllFailedText();

// Runs the clearing; progress gets the number of steps done after each. False after a failure,
// shown with the text above (the transaction's beginning and commit too); the database is then
// as it was. Only the administrator runs
// it: anyone else is refused with the text above and nothing changes.
bool clearAllData(Connection& db, const ClearAllChoice& choice,
                  const std::function<void(int)>& progress = {});

// Deletes the product classes no product uses, bottom level first (within the caller's transaction).
void DeletePClass(Connection& db);
