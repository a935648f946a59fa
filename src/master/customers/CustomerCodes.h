#pragma once
// Customer codes: six characters, automatic as the next six-digit number or typed, a shorter
// typed code completed with the next zero-padded numeric tail. Codes compare without case.
#include <QString>

class Connection;

inline constexpr int kCustomerCodeLength = 6;

// One above the largest all-digit six-character code, zero-padded ("000001" in an empty table);
// "" when the numbers are exhausted.
QString nextCustomerCode(Connection& db);
// The prefix followed by the next zero-padded tail among the six-character codes that begin with
// it and end in digits; the prefix itself when it is six characters or longer; "" when the tail
// would need more digits than are left.
QString completedCustomerCode(Connection& db, const QString& prefix);
bool customerCodeExists(Connection& db, const QString& code);

// "해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.(customer.code)"
QString customerCodeFullText();
// "『code』는 이미 존재하는 코드입니다."
QString customerCodeExistsText(const QString& code);
