/*
 * Turns an estimate into sale slips, one per row, or into a single order with one line per row,
 * and then stores the estimate's new state. Both moves run their work through a shared transaction
 * wrapper, which turns exceptions into a report and discards everything if any row fails. Each
 * move first compares the stored state with the one the user was shown, writes its rows, and sets
 * the state last. An optional callback runs after each row.
 */
#include "estimates/EstimateMove.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

#include "common/AppState.h"
#include "common/KoreanText.h"
#include "common/MessageHold.h"
#include "common/RecordNotices.h"
#include "common/Rounding.h"
#include "common/StoredNumber.h"
#include "db/Codes.h"
#include "db/Connection.h"
#include "db/SqlExec.h"
#include "services/MonthClosing.h"
#include "services/SetMaking.h"
#include "slips/store/LineCode.h"
#include "slips/store/LineEffects.h"
#include "slips/store/SlipCopy.h"
#include "slips/store/SlipLineStore.h"

QString moveDoneText() { return QStringLiteral("정상적으로 처리되었습니다."); }

QString moveAgainQuestion() {
    return QStringLiteral(
        "이미 매출 또는 주문으로 넘긴 자료입니다. 정말로 다시 넘기겠습니까?\r\n중복처리될수 있음에 유의 "
        "바랍니다.");
}

QString moveAgainTitle() { return QStringLiteral("견적서->매출(주문)"); }

// Without vatHide the row's own amount and tax are taken over and vatKind plays no part. With it,
// the row's amount is a single figure that is divided or extended according to vatKind.
SaleAmounts saleAmountsOf(const EstimateMoveRow& row, EstimateVatKind vatKind, bool vatHide,
                          int amountDecimals, int vatRounding) {
    SaleAmounts a;
    if (!vatHide) {
        a.amount = row.amount;
        a.tax = row.vat;
        a.total = a.amount + a.tax;
        return a;
    }
    const double t = row.amount;
    switch (vatKind) {
        case EstimateVatKind::Included:
            // For t = 11000 this gives 10000 and a tax of 1000; for 10000 without decimals, 9091
            // and 909. The tax is the remainder, so both parts add up to the total, which rounding
            // each by itself would not ensure.
            a.amount = roundHalfUp(t / 1.1, amountDecimals);
            a.tax = t - a.amount;
            a.total = t;
            break;
        case EstimateVatKind::Added:
            a.amount = t;
            // Only the tax is rounded: t = 10000 gives 1000 and a total of 11000.
            a.tax = roundVat(t * 0.1, vatRounding);
            a.total = t + a.tax;
            break;
        case EstimateVatKind::Exempt:
            a.amount = t;
            a.total = t;
            break;
    }
    return a;
}

namespace {
// Thrown to leave a move from any depth; its text ends up in the report.
struct MoveRefused {
    QString text;
};
// Separate from MoveRefused because the report must also carry the state that was found.
struct MovedElsewhere {
    EstimateState state;
};

const QString kOrderMasterFailed = QStringLiteral("주문자료 저장중 Master에서 오류가 발생했습니다.");
const QString kDetailFailed = QStringLiteral("자료 저장중 Detail에서 오류가 발생했습니다.");

QString dbText(const QString& first, const DbError& e) {
    return first + QStringLiteral("\r\n\r\nError ") + QString::number(e.code()) + QStringLiteral(": ") +
           e.message();
}

// Row 0 means the failure belongs to no particular row, and the reason is given alone.
QString rowText(int row, const QString& why) {
    return row > 0 ? QString::number(row) + QStringLiteral("번째 줄: ") + why +
                         QStringLiteral("\r\n\r\n아무 것도 넘기지 않았습니다.")
                   : why;
}

QString numbersRefusal(const EstimateMoveRow& r) {
    return unstorableNumberRefusal(
        {{"수량", r.quantity}, {"단가", r.price}, {"공급가액", r.amount}, {"세액", r.vat}});
}

void refuseClosedMonth(Connection& db, const QString& date) {
    // "2024-03-15" becomes "202403", which sorts as text in calendar order. A date in the closing
    // month itself is refused too.
    const QString month = QString(date).remove(QLatin1Char('-')).left(6);
    if (month <= MonthClosing(db).storedClosingMonth()) throw MoveRefused{slipClosedMonthText()};
}

const QString kNoEstimate = QStringLiteral("견적서를 찾을 수 없습니다.");

// The state as stored, read inside the move's transaction: another PC may have moved it.
void refuseMovedElsewhere(Connection& db, const EstimateMoveInput& in) {
    const QVariant v =
        db.scalar(QStringLiteral("SELECT state FROM estimate_m WHERE code = ?"), {in.estimateCode});
    if (v.isNull()) throw MoveRefused{kNoEstimate};
    const auto state = EstimateState(v.toInt());
    // Moving an estimate a second time is possible: when shownState already is the moved state,
    // the two agree and the work goes on. Only a change since the estimate was shown stops it.
    if (state != in.shownState) throw MovedElsewhere{state};
}

void setState(Connection& db, const QString& code, EstimateState state) {
    if (executeParamsOn(db, QStringLiteral("UPDATE estimate_m SET state = ? WHERE code = ?"),
                        {int(state), code}, false, true) != 1)
        throw MoveRefused{kNoEstimate};
}

// The person in charge: the site's when there is one, else the customer's.
QString chargeOf(Connection& db, const EstimateMoveInput& in) {
    // The site code alone decides. A site without a charge gives an empty text and does not fall
    // back to the customer's.
    const QVariant v =
        in.siteCode != 0
            ? db.scalar(QStringLiteral("SELECT charge FROM constrt WHERE code = ?"), {in.siteCode})
            : db.scalar(QStringLiteral("SELECT charge FROM customer WHERE code = ?"), {in.customerCode});
    return v.isNull() ? QString() : v.toString();
}

// Runs work in one transaction with the messages held; fills report.why on failure.
template <class Work>
void inTransaction(Connection& db, const QString& estimateCode, EstimateMoveReport& report,
                   const Work& work) {
    // Declared outside the try block so that it outlives the transaction: messages raised during
    // the work are released only after the commit and dropped on failure.
    MessageScope held;
    // The work sets this to the row it is on. The value survives the exception, which is how the
    // handlers below know the row.
    int at = 0;
    try {
        Transaction t(db);
        work(at);
        // Must follow the work, which fills the codes. A move to an order adds none, so then only
        // the estimate is noted as changed.
        for (const QString& code : report.codes) t.saved(RecordKind::Slip, code, ChangeMode::Added);
        t.saved(RecordKind::Estimate, estimateCode, ChangeMode::Edited);
        t.commit();
        report.ok = true;
    } catch (const MovedElsewhere& e) {
        report.movedElsewhere = true;
        report.foundState = e.state;
        report.why = moveAgainQuestion();
    } catch (const MoveRefused& e) {
        report.why = rowText(at, e.text);
    } catch (const DbError& e) {
        report.why = rowText(at, dbText(slipSaveFailedText(), e));
    }
    report.failedRow = report.ok ? 0 : at;
    if (report.ok) {
        held.release();
    } else {
        held.discard();
        // These were filled before the failure and name records that were not kept, so the caller
        // must not see them.
        report.codes.clear();
        report.orderNo = 0;
    }
}
}  // namespace

EstimateMoveReport moveEstimateToSale(Connection& db, const EstimateMoveInput& in,
                                      const std::function<void()>& step) {
    EstimateMoveReport report;
    const auto& opt = appState().options;
    // set makings follow as the slip lines' do, and also with automatic production
    const bool autoMaking = !slipfx::setMakingOn(1) && opt.useAutoProduction();
    inTransaction(db, in.estimateCode, report, [&](int& at) {
        refuseMovedElsewhere(db, in);
        refuseClosedMonth(db, in.date);
        const QString charge = chargeOf(db, in);
        for (const EstimateMoveRow& r : in.rows) {
            at = r.row;
            const QString bad = numbersRefusal(r);
            if (!bad.isEmpty()) throw MoveRefused{bad};
            const SaleAmounts a = saleAmountsOf(r, in.vatKind, in.vatHide, in.amountDecimals, in.vatRounding);
            // inside the transaction the line written last holds the highest code of the date
            QString code;
            // The first code comes from makeLineCode, later ones count on from the previous slip.
            // Only the four characters from index 6 change: with serial 0007 followed by 8,
            // "2403150007" plus its tail becomes "2403150008" plus the same tail.
            if (report.codes.isEmpty()) {
                code = makeLineCode(db, QStringLiteral("sale"), in.date, in.userCode);
            } else {
                const QString last = report.codes.last();
                const QString serial = nextSlipSerial(last.mid(6, 4), 4);
                // A serial that has grown past four characters leaves code empty, and the move is
                // refused below instead of storing a code of another length.
                if (serial.size() <= 4)
                    code = last.left(6) + serial.rightJustified(4, QLatin1Char('0')) + last.mid(10);
            }
            if (code.isEmpty()) throw MoveRefused{lineCodeFullText()};
            const int n = executeParamsOn(
                db,
                QStringLiteral("INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price,"
                               " amount, tax, dc, total, dealdate, charge, regucode, gcode, input_type)"
                               " VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, 42)"),
                {code, in.office, in.customerCode, leftB(r.productCode, 6, true), leftB(r.name, 50, true),
                 leftB(r.spec, 50, true), r.quantity, r.price, a.amount, a.tax, a.total, in.date, charge,
                 in.userCode, in.siteCode},
                false, true);
            if (n != 1) throw MoveRefused{slipSaveFailedText()};
            // the balance before the stock
            slipfx::addBalance(db, 1, in.customerCode, a.total);
            slipfx::moveStock(1, r.productCode, r.quantity, 1, in.office, in.date);
            // autoMaking is false whenever setMakingOn(1) holds, so this call is made only without
            // that setting. A quantity of zero has nothing to make.
            if (autoMaking && r.quantity != 0)
                svc::applySetMaking(in.date, r.productCode, r.quantity, 1, in.office);
            // The next row derives its code from this entry, so it must be added before the loop
            // goes on.
            report.codes << code;
            // Called before the commit: rows already counted by the callback can still be undone
            // by a later one.
            if (step) step();
        }
        // The rows are done, so a failure while setting the state must not be blamed on the last
        // of them.
        at = 0;
        setState(db, in.estimateCode, EstimateState::MovedToSale);
    });
    return report;
}

// Writes the order's head first, because the lines need its number. Unlike the move to sales, it
// does not test the closed month and changes no balance or stock.
EstimateMoveReport moveEstimateToOrder(Connection& db, const EstimateMoveInput& in,
                                       const std::function<void()>& step) {
    EstimateMoveReport report;
    inTransaction(db, in.estimateCode, report, [&](int& at) {
        refuseMovedElsewhere(db, in);
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmm"));
        if (executeParamsOn(
                db,
                QStringLiteral("INSERT INTO ordbook_m (part, ocode, ccode, orddate, deldate, ordtime,"
                               " bigo, gcode, ucode) VALUES (1, ?, ?, ?, ?, ?, '', ?, '')"),
                {in.office, in.customerCode, in.date, in.deliveryDate, now, in.siteCode}, false, true) != 1)
            throw MoveRefused{kOrderMasterFailed};
        // Read directly after the head's insert, before the inserts of the lines can replace the
        // last id.
        const qint64 orderNo = db.lastInsertId();
        for (const EstimateMoveRow& r : in.rows) {
            at = r.row;
            const QString bad = numbersRefusal(r);
            if (!bad.isEmpty()) throw MoveRefused{bad};
            // The row number is stored as both seq and parentseq, so a gap in the given rows stays
            // a gap in the order.
            if (executeParamsOn(
                    db,
                    QStringLiteral("INSERT INTO ordbook_d (ordno, seq, pcode, pname, pnorm, ordqnt,"
                                   " price, bigo, parentseq) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {orderNo, r.row, leftB(r.productCode, 6, true), leftB(r.name, 50, true),
                     leftB(r.spec, 50, true), r.quantity, r.price, r.remark, r.row},
                    false, true) != 1)
                throw MoveRefused{kDetailFailed};
            if (step) step();
        }
        at = 0;
        setState(db, in.estimateCode, EstimateState::MovedToOrder);
        report.orderNo = orderNo;
    });
    return report;
}

// Tries each form in turn and returns the date with dashes and two-digit month and day: "2024.3.5"
// gives "2024-03-05". Text that fits none, or names a day that does not exist, gives an empty
// string.
QString parseMoveDate(const QString& text) {
    const QString t = text.trimmed();
    for (const char* f : {"yyyy-M-d", "yyyy.M.d", "yyyy/M/d", "yyyyMMdd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return QString();
}
