/*
 * Works out what a bank keeps and pays out when a note is discounted, and words the fee as one
 * line of text.
 */
#include "money/NoteFee.h"

#include "common/Dates.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"

qint64 daysBetween(const QString& from, const QString& to) {
    const std::optional<QDate> a = parseDateText(from, DateForms::Dashed);
    const std::optional<QDate> b = parseDateText(to, DateForms::Dashed);
    if (!a || !b) return 0;
    return a->daysTo(*b);
}

DiscountFee discountFee(double amount, double ratePercent, qint64 days, FeeRounding rounding) {
    DiscountFee f;
    f.days = days;
    // 10,000,000 at 12% for 30 days gives 98,630.136..., cut to 98,630.1; HalfUp and Down then
    // both give a fee of 98,630 and a net of 9,901,370. Because of this first cut, digits past the
    // first decimal cannot influence the chosen rule.
    const double raw = truncate(ratePercent * amount / 100.0 * double(days) / 365.0, 1);
    switch (rounding) {
        case FeeRounding::HalfUp:
            f.fee = roundHalfUp(raw, 0);
            break;
        case FeeRounding::Up:
            f.fee = roundUpNine(raw, 0);
            break;
        case FeeRounding::Down:
            f.fee = truncate(raw, 0);
            break;
    }
    f.net = amount - f.fee;
    return f;
}

QString discountFeeText(double fee, const QString& rateText, qint64 days, const QString& bank) {
    return QStringLiteral("수수료:") + formatWithMask(fee, QStringLiteral("#,##0")) +
           QStringLiteral("원(년") + rateText + QStringLiteral("%, ") + QString::number(days) +
           QStringLiteral("일), ") + bank;
}
