// The contract's header, item rows, amounts and end mark.
#include "print/statements/StatementContract.h"

#include "common/KoreanText.h"
#include "common/NumberFormat.h"
#include "db/Connection.h"
#include "print/engine/PrintEngine.h"
#include "print/statements/StatementLoop.h"
#include "print/statements/StatementSettings.h"

using cmform::Align;

namespace {
constexpr qint32 kBlack = 0;
// Adds the job's margins as they are, without a CentimetreScope, because this job already runs in
// centimetres.
void text(double x, double y, const QString& t, int size, bool bold, Align align, double width = 0) {
    cmform::drawText(x, y, t, size, bold, align, kBlack, prnJob().prnLeftMargin, prnJob().prnTopMargin,
                     width);
}
// The won sign (two bytes, as the blank after the old backslash) and the amount; the sign alone for 0.
QString money(double value, int decimals) {
    return QStringLiteral("￦") + formatAmount(value, decimals, true, false);
}
}  // namespace

void ContractBands::pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) {
    // The form goes first and the variable texts are laid over it, so their positions must agree
    // with its rules.
    Prn_Form_Bovrak(s);
    const QString& d = t.prnDate;
    if (s.set.printIssueDate == 1)
        text(17.7, 2.5,
             d.left(4) + QStringLiteral("년  ") + d.mid(5, 2) + QStringLiteral("월  ") + d.mid(8, 2) +
                 QStringLiteral("일"),
             10, false, Align::Right);
    // The date is cut by position and must be "YYYY-MM-DD": "2024-03-05" with serial 12 gives the
    // number 240305-12.
    const QString yymmdd = d.mid(2, 2) + d.mid(5, 2) + d.mid(8, 2);
    text(9.0, 2.5, QStringLiteral("계약번호 : ") + yymmdd + QLatin1Char('-') + t.serial.trimmed(), 10, false,
         Align::Centre);
    const QVariantMap& c = s.customer;
    // A column missing from the map reads as empty, and an empty text draws nothing.
    auto field = [&](const char* col) { return c.value(QString::fromLatin1(col)).toString(); };
    text(2.0, 5.9, field("compname"), 12, true, Align::Centre);
    text(12.0, 6.2, QStringLiteral("담당자 : ") + s.chargeName, 10, false, Align::Left);
    text(2.3, 18.95, field("addr1") + QLatin1Char(' ') + field("addr2"), 9, true, Align::Left);
    text(2.3, 19.8, field("telno1"), 10, true, Align::Left);
    text(8.2, 19.8, field("hpno"), 10, true, Align::Left);
    // opendate is read from the customer table at each page header and lands beside the caption 납
    // 기. Without a connection or a customer code the place stays blank.
    if (s.db && !field("code").isEmpty()) {
        const QString open =
            s.db->scalar(QStringLiteral("SELECT opendate FROM customer WHERE code = ?"), {field("code")})
                .toString();
        text(14.4, 19.8, open, 10, true, Align::Left);
    }
    const QString notice = statementSettingText(stmtset::noticeBoard);
    if (!notice.isEmpty()) {
        // The call needs somewhere to report where the text ended; the value is not used, as
        // nothing follows below it.
        double end = 0;
        printTextLinesAbs(9.4, 21.5, notice, 6, 52, kBlack, 9, false, end);
    }
}

void ContractBands::detailLine(StatementPrintState& s, const StatementRow&) {
    const StatementLineRecord& L = s.line;
    // pageLine counts from 1: the first item prints at 7.81, just under the caption row's rule at
    // 7.6, and the twelfth at 16.17, above the bottom rule at 16.72. A value of 0 would print over
    // the captions.
    const double y = contract::kRowHeight * s.pageLine + 7.05;
    // each text within its column's rules
    text(1.2, y, leftB(L.name, 38), 9, false, Align::Left, 6.0);
    // The unit stands under the caption 색 상, centred between the rules at 7.3 and 9.0.
    text(8.15, y, L.unit, 9, false, Align::Centre, 1.5);
    text(9.7, y, L.qtyText, 9, false, Align::Centre, 1.2);
    // the consumer amount from the line's numeric quantity (its text may carry separators or boxes)
    if (s.set.printPrice == 1)
        text(12.4, y, formatAmount(L.qty * L.price, s.opt.priceDecimals, true, false), 9, false, Align::Right,
             1.8);
    // The line's own total, not quantity times price, so this column can differ from the consumer
    // amount beside it.
    if (s.set.printAmount == 1)
        text(14.8, y, formatAmount(L.total, s.opt.amountDecimals, true, false), 9, false, Align::Right, 2.0);
    text(15.2, y, leftB(L.remark, 20), 9, false, Align::Left, 2.7);
}

// The two balances are ignored, since a contract shows deposit and remainder instead. With a total
// of 0 all four amounts are left out, even if a deposit was received.
void ContractBands::pageFooter(StatementPrintState& s, double, double) {
    if (s.sumTotal == 0 || s.set.printTotal == 0) return;
    const int d = s.opt.amountDecimals;
    text(2.2, 18.0, money(s.sumTotal, d), 10, true, Align::Left);
    // The discount is added back: a total of 900,000 with 100,000 off shows 1,000,000 here.
    text(1.8, 16.9, QStringLiteral("소비자금액 :   ") + money(s.sumDc + s.sumTotal, d), 10, true,
         Align::Left);
    text(8.2, 18.0, money(s.sumRecv, d), 10, true, Align::Left);
    // What is still owed on this contract: 900,000 with 200,000 received leaves 700,000.
    text(14.4, 18.0, money(s.sumTotal - s.sumRecv, d), 10, true, Align::Left);
}

void ContractBands::statementEnd(StatementPrintState& s, const StatementRow&) {
    // A full page has no row left for the mark and goes without it.
    if (s.pageLine >= s.linesPerPage) return;
    // Moves to the next free row first, otherwise the mark would print over the last item. After
    // five items it stands in row 6, at 11.61.
    ++s.pageLine;
    // in the name column, clear of the column rules
    text(4.15, contract::kRowHeight * s.pageLine + 7.05,
         QStringLiteral("===== 이     하     여     백 ====="), 10, false, Align::Centre, 6.0);
}
