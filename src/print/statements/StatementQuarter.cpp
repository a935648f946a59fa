// The quarter-page statement's header, lines and footer.
#include "print/statements/StatementQuarter.h"

#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "db/Connection.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnFields.h"
#include "print/statements/StatementLoop.h"
#include "services/BalanceAtDate.h"

// The bare form is drawn only for slot 0, because one call covers all four quarters; the
// statements in later slots print onto the same sheet at their own offsets.
void QuarterBands::pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) {
    if (s.slot == 0) Prn_Form_Tirel();
    const double x = s.offsetX, y = s.offsetY;
    // A deal number beginning with "미수-" prints no date and serial, even when the setting asks for
    // them.
    if (s.set.printIssueDate == 1 && !s.dealNo.startsWith(QStringLiteral("미수-"))) {
        // Cut by position from "YYYY-MM-DD": "2024-03-05" gives "24", "03" and "05", so the text
        // is "240305" with the serial directly behind it.
        const QString date = t.prnDate.mid(2, 2) + t.prnDate.mid(5, 2) + t.prnDate.mid(8, 2);
        prnText(y + 4.4, x + 12, date + t.serial, 10, false);
    }
    prnText(y + 6.9, x + 2, s.customer.value(QStringLiteral("compname")).toString(), 11, true);
}

// L refers to the state's own record, so the joined name stays in s.line after the call; a second
// call for the same record would append the spec again.
void QuarterBands::detailLine(StatementPrintState& s, const StatementRow&) {
    StatementLineRecord& L = s.line;
    if (!L.spec.isEmpty()) L.name += QLatin1Char(' ') + L.spec;
    const double x = s.offsetX, y = s.pageLine + 15 + s.offsetY;
    prnSetFont(10, -1);
    prnText(y, x + 3, L.dateText, 0, false);
    // The limit x + 23.5 keeps a long name off the quantity field, which begins at x + 24.
    prnCutField(y, x + 12, L.name, 12, x + 23.5);
    prnNumberField(y, x + 24, L.qtyText, 7);
    if (s.set.printPrice == 1)
        prnNumberField(y, x + 33, formatAmount(L.price, s.opt.priceDecimals, true, false), 8);
    if (s.set.printAmount == 1)
        prnNumberField(y, x + 43, formatAmount(L.total, s.opt.amountDecimals, true, false), 12);
}

void QuarterBands::pageFooter(StatementPrintState& s, double curBaln, double prevBaln) {
    // This switch governs the whole footer: at 0 the balances and the last receipt are left out
    // too, whatever printBalance says.
    if (s.set.printTotal == 0) return;
    const QString ccode = s.customer.value(QStringLiteral("code")).toString();
    const double x = s.offsetX, y = s.offsetY;
    const int decimals = s.opt.amountDecimals;
    if (s.db && !ccode.isEmpty()) {
        // receipts of the run's side throughout: its first look and its fallbacks
        const int side = s.moneyTable == QLatin1String("payment") ? 0 : 1;
        QString date = s.dateTo;
        double r = getSumRecv(*s.db, s.dateTo, s.dateTo, ccode, side, QString(), true);
        if (r == 0) {
            // The run's last day has no receipts, so the latest earlier day is taken. The table
            // name goes in as text because SQL cannot bind a table name as a parameter.
            date = s.db->scalar(QStringLiteral("SELECT MAX(s.dealdate) FROM %1 AS s WHERE s.ccode = ?"
                                               " AND s.dealdate < ?")
                                    .arg(s.moneyTable),
                                {ccode, s.dateTo})
                       .toString();
            // MAX over no rows is NULL and reads as empty text; r then stays 0 and no receipt is
            // printed.
            if (!date.isEmpty())
                r = s.db->scalar(QStringLiteral("SELECT SUM(s.amount+s.dc) FROM %1 AS s WHERE s.ccode = ?"
                                                " AND s.dealdate = ?")
                                     .arg(s.moneyTable),
                                 {ccode, date})
                        .toDouble();
        }
        if (r != 0) {
            // The label shows the day the money came in, which may lie before dateTo: a fallback
            // to "2024-02-28" reads "02월 28일 ".
            const QString label =
                date.mid(5, 2) + QStringLiteral("월 ") + date.mid(8, 2) + QStringLiteral("일 ");
            prnLabelledField(y + 12, x + 19, label, formatAmount(r, decimals, true, true), 10, 10);
        }
    }
    if (s.printBalance == 1) {
        prnNumberField(y + 9.5, x + 24, formatAmount(curBaln, decimals, true, true), 13, 11, true);
        prnNumberField(y + 10.8, x + 19, formatAmount(prevBaln, decimals, true, true), 20, 10);
    }
    if (s.sumTotal != 0)
        prnNumberField(y + 27.2, x + 43, formatAmount(s.sumTotal, decimals, true, false), 12, 10);
}
