/*
 * Supplies the parts of the day rows that need no template: the summed columns, the options and
 * two text forms.
 */
#include "reports/DayRows.h"

#include "common/ProgramOptions.h"

std::vector<int> daySumCols(const DayColumns& k, const DayRowOptions& o) {
    std::vector<int> cols{k.qty, k.amount, k.tax, k.dc, k.total};
    if (o.useBoxes) cols.insert(cols.end(), {k.boxes, k.pieces});
    if (o.sumMemo) cols.push_back(k.memo);
    return cols;
}

QString firstOfCount(const QString& firstName, int count) {
    // Three lines starting with "A" give "A 외 2건"; a count of 1 or less gives the bare name.
    return count > 1 ? firstName + QStringLiteral(" 외 ") + QString::number(count - 1) + QStringLiteral("건")
                     : firstName;
}

DayRowOptions dayRowOptions(const ProgramOptions& p, int returns, const QString& customerText,
                            const QHash<int, QString>& storehouses) {
    DayRowOptions o;
    o.sign = returns == 2 ? -1 : 1;
    o.useBoxes = p.useBoxes() == 1;
    o.sumMemo = p.sumSalesMemo();
    o.oneLineSubtotal = p.showOneLineSubtotal() == 1;
    o.customerText = customerText;
    o.storehouses = storehouses;
    return o;
}

QString timeText(const QString& hhmm) {
    // The true argument also cuts longer texts to four characters: "930" becomes " 9:30" and
    // "093015" becomes "09:30".
    const QString t = hhmm.rightJustified(4, QLatin1Char(' '), true);
    return t.left(2) + QLatin1Char(':') + t.mid(2);
}
