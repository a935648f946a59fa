#pragma once
// The bank's fee for discounting a note: a yearly rate over the calendar days from the discount
// date to maturity (a year of 365 days), cut to one decimal and then made whole by the chosen rule.
#include <QString>

// The rounding choice of the discount window, by its index.
enum class FeeRounding { HalfUp = 0, Up = 1, Down = 2 };

struct DiscountFee {
    qint64 days = 0;
    double fee = 0;
    double net = 0;  // face amount - fee
};

// Calendar days from one "YYYY-MM-DD" date to another (to - from); 0 when either is no date.
qint64 daysBetween(const QString& from, const QString& to);
DiscountFee discountFee(double amount, double ratePercent, qint64 days, FeeRounding rounding);
// "수수료:98,630원(년12%, 30일), 국민은행"; the rate as typed.
QString discountFeeText(double fee, const QString& rateText, qint64 days, const QString& bank);
