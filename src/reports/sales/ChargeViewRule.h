#pragma once
// The own-lines rule of the sales analysis ("본인이 등록한 자료만 보기" and "관리자제외"): shared rows
// of the options table, a rule for every PC and user that only the administrator sets.
#include <QString>

enum class ChargeViewBox { OwnLinesOnly, AdminExempt };

// Stores the box's value. Anyone but the administrator (loginUserCode "00") is refused with
// "관리자만 사용할 수 있는 기능입니다." and nothing is written; true when stored.
bool storeChargeViewRule(ChargeViewBox box, bool on, const QString& loginUserCode);
