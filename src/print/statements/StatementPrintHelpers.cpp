/*
 * Gathers a page's remarks, words dates, amounts and price marks, and claims the line for a
 * statement's closing row. Remarks enter through add(), which drops blank ones, and leave joined
 * and cut to a width. The price mark and the closing line work on the shared print state.
 */
#include "print/statements/StatementPrintHelpers.h"

#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "print/engine/PrintEngine.h"
#include "print/statements/StatementBalances.h"
#include "print/statements/StatementLoop.h"

void PageRemarkSlot::add(const QString& remark) {
    if (!remark.trimmed().isEmpty()) m_remarks << remark.trimmed();
}

QString PageRemarkSlot::text(int width) const {
    const QString all = m_remarks.join(QStringLiteral(" / "));
    return width > 0 ? leftB(all, width, true) : all;
}

// Each line is cut to the width on its own; a maxLines of 0 sets no limit.
QString PageRemarkSlot::boxText(int width, int maxLines) const {
    const QStringList lines = text().split(QStringLiteral("\r\n"));
    QStringList out;
    for (const QString& l : lines) {
        if (maxLines > 0 && out.size() == maxLines) break;
        out << leftB(l, width, true);
    }
    return out.join(QStringLiteral("\r\n"));
}

QString statementDateText(const QString& isoDate) {
    return isoDate.left(4) + QStringLiteral("년 ") + isoDate.mid(5, 2) + QStringLiteral("월 ") +
           isoDate.mid(8, 2) + QStringLiteral("일");
}

QString statementMoneyText(const QString& sign, double value, int decimals, bool showZero) {
    if (value == 0 && !showZero) return QString();
    return sign + formatAmount(value, decimals, true, true);
}

QString statementPriceMark(const StatementPrintState& s, const StatementRow& row, bool firstTradeMark) {
    PrevPriceQuery q;
    // Any table but buy is looked up as sale.
    q.table = s.table == QLatin1String("buy") ? QStringLiteral("buy") : QStringLiteral("sale");
    q.dealDate = row.dealDate;
    q.ccode = row.ccode;
    q.pcode = row.pcode;
    q.price = s.line.price;
    q.sample = s.sample;
    q.firstTradeMark = firstTradeMark;
    q.priceDecimals = s.opt.priceDecimals;
    QString mark;
    // The mark comes back through the last argument; without a database it stays empty.
    if (s.db) getPrevSalePrice(*s.db, q, mark);
    return mark;
}

bool takeStatementEndLine(StatementPrintState& s, const StatementRow& row, bool mayBreak) {
    if (s.pageLine >= s.linesPerPage) {
        if (!mayBreak) return false;
        // pageLine is not reset here, so the callback has to do that before the line is counted.
        if (s.pageBreak) s.pageBreak(row);
    }
    ++s.pageLine;
    prnSetFont(10, -1);
    return true;
}
