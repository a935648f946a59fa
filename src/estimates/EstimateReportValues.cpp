/*
 * Prepares what a report layout needs to print an estimate: the layout's file name, the estimate
 * number as selection, and a list of named texts. buildEstimateReport() works only from its input
 * and reads neither settings nor database. The names in the list are the link to the layout, so
 * they must be spelled exactly as it expects them. Values that do not apply are mostly passed as
 * empty texts, while the site values are added only when sites are in use.
 */
#include "estimates/EstimateReportValues.h"

#include "common/Dates.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "common/Val.h"
#include "estimates/EstimatePrint.h"

namespace {
// Form 0 returns the text untouched and form 3 nothing; neither needs a readable date. In the
// other forms text that is no date is kept as it is.
QString shapedDate(const QString& date, int form) {
    if (form == 0) return date;
    if (form == 3) return QString();
    const auto d = parseDateText(date);
    if (!d) return date;
    return d->toString(form == 1 ? QStringLiteral("yyyy-MM") : QStringLiteral("yyyy"));
}
}  // namespace

QString estimateReportFile(int kind, int businessType, int printSpec) {
    if (kind == 0) {
        // This business type has a single estimate layout, so printSpec has no effect on it.
        if (businessType == 2) return QStringLiteral("견적서_BrenikCS.rpt");
        return printSpec == 1 ? QStringLiteral("견적서.rpt") : QStringLiteral("견적서규격무.rpt");
    }
    return printSpec == 1 ? QStringLiteral("납품서.rpt") : QStringLiteral("납품서규격무.rpt");
}

QString estimateVatText(EstimateVatKind kind) {
    switch (kind) {
        case EstimateVatKind::Included:
            return QStringLiteral("VAT포함");
        case EstimateVatKind::Added:
            return QStringLiteral("VAT별도");
        default:
            return QStringLiteral("면세");
    }
}

EstimateReportRequest buildEstimateReport(const EstimateReportInput& in) {
    EstimateReportRequest r;
    r.file = estimateReportFile(in.kind, in.businessType, in.printSpec);
    r.selection = in.code;
    NamedValues& v = r.values;
    const auto fmt = [&](double x) { return formatAmount(x, in.amountDecimals, true, true); };
    v.emplace_back(QStringLiteral("QntDecNum"), QString::number(in.qtyDecimals));
    v.emplace_back(QStringLiteral("PriDecNum"), QString::number(in.priceDecimals));
    const QString vatText = estimateVatText(in.vatKind);
    const double amount = val(in.amountText);
    // Without vatHide these stay as they are: the total is the estimate amount, and supply and VAT
    // are passed as 0.
    double total = amount, supply = 0, vat = 0;
    QString words = in.words + QStringLiteral("(\\") + fmt(amount) + QLatin1Char(')');
    if (in.vatHide) {
        switch (in.vatKind) {
            case EstimateVatKind::Included:
                // The VAT is the remainder, so both parts add up to the total again: 10000 without
                // decimals gives 9091 and 909.
                supply = roundAmount(total / 1.1, RoundingRule::HalfUp, in.amountDecimals);
                vat = total - supply;
                break;
            case EstimateVatKind::Exempt:
                supply = total;
                break;
            case EstimateVatKind::Added:
                supply = total;
                // Here the amount is the supply and VAT comes on top: 10000 gives 1000 and a total
                // of 11000, which the words then show as a second amount.
                vat = roundVat(total / 10, in.vatRounding);
                total += vat;
                break;
        }
        words += QLatin1Char(' ') + vatText;
        if (in.vatKind == EstimateVatKind::Added)
            words += QStringLiteral("(\\") + fmt(total) + QLatin1Char(')');
    }
    v.emplace_back(QStringLiteral("견적금액"), words);
    const bool note = in.kind == 1;
    const QString date1 = note ? in.deliveryDate : in.estimateDate;
    // A delivery note shows its delivery date as the first date and leaves the second empty.
    const QString date2 = note ? QString() : in.deliveryDate;
    v.emplace_back(QStringLiteral("일자1"), shapedDate(date1, in.dateForm));
    v.emplace_back(QStringLiteral("일자2"), shapedDate(date2, in.dateForm));
    QString number;
    if (in.printNumber == 1) number = in.useSites ? formatEstimateNumber(in.code) : in.code.left(12);
    v.emplace_back(QStringLiteral("견적번호"), number);
    v.emplace_back(QStringLiteral("담당자"), in.person);
    v.emplace_back(QStringLiteral("공급가액"), QStringLiteral("\\") + fmt(supply));
    v.emplace_back(QStringLiteral("부가세"), QStringLiteral("\\") + fmt(vat));
    v.emplace_back(QStringLiteral("합계"), QStringLiteral("\\") + fmt(total));
    v.emplace_back(QStringLiteral("바코드인쇄"), QString::number(in.printBarcode));
    if (in.useSites) {
        v.emplace_back(QStringLiteral("공사명"), in.siteName);
        if (in.businessType == 2) {
            const bool f = in.siteFound;
            v.emplace_back(QStringLiteral("공사담당자"), f ? in.sitePerson : QString());
            v.emplace_back(QStringLiteral("공사전화"), f ? in.siteTel : QString());
            v.emplace_back(QStringLiteral("공사팩스"), f ? in.siteFax : QString());
            v.emplace_back(QStringLiteral("부가세구분"),
                           QStringLiteral("( ") + vatText + QStringLiteral(" )"));
        }
    }
    return r;
}

// The first match wins. A missing name gives an empty text, the same as a value that is empty.
QString namedValue(const NamedValues& values, const QString& name) {
    for (const auto& [n, value] : values)
        if (n == name) return value;
    return QString();
}
