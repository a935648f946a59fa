// Rounding residues, offsets without their twin, line totals and set makings.
#include <QMap>
#include <QSet>
#include <tuple>

#include "common/AppState.h"
#include "common/Fixed4.h"
#include "common/Rounding.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "services/Lookups.h"
#include "services/RunningValues.h"
#include "services/ServiceSql.h"
#include "services/SetMaking.h"
#include "tools/repair/PassSupport.h"
#include "tools/repair/RepairPasses.h"

namespace {

// Table and column go straight into the SQL text, so they must stay fixed names from the code. The
// label appears only in log lines and is read as UTF-8, the other two as Latin-1.
struct Residue {
    const char* table;
    const char* column;
    const char* label;
};
// rprFloatError moves the bar once per entry and gives it a maximum of 10, so a new entry needs
// both numbers changed.
const Residue kResidues[10] = {
    {"invn_base", "qnt", "기초재고 수량"},           {"invn_chk", "qnt", "재고실사 수량"},
    {"invn_edit", "qnt", "재고조정 수량"},           {"invn_real", "qnt", "최종재고 수량"},
    {"cust_base", "baln_buy", "매입 기초잔액1"},     {"cust_base", "baln_sale", "매출 기초잔액1"},
    {"customer", "cust_base_buy", "매입 기초잔액2"}, {"customer", "cust_base_sale", "매출 기초잔액2"},
    {"customer", "curn_baln_buy", "매입 최종잔액"},  {"customer", "curn_baln_sale", "매출 최종잔액"},
};

}  // namespace

bool repair::rprFloatError(RepairSink& sink) {
    sink.stepOverall();
    sink.startCurrent(10);
    int total = 0;
    bool failed = false;
    for (const Residue& r : kResidues) {
        const QString c = QString::fromLatin1(r.column);
        // Matches what lies closer to zero than 0.00001 without being zero: 0.000004 and -0.000004
        // match, while 0 and 0.00001 do not.
        const QString cond = QStringLiteral("(%1 > -0.00001 AND %1 < 0) OR (%1 > 0 AND %1 < 0.00001)").arg(c);
        const Recordset rs =
            readRows("rprFloatError",
                     QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(c, QLatin1String(r.table), cond));
        int n = rs.rowCount();
        for (int i = 0; i < n; ++i) {
            const double v = rs.toDouble(i, 0);
            // A second check before anything is overwritten: each value found must be nonzero and
            // still come to 0 units as a Fixed4. One value that fails it shows the message and
            // sets n to 0, which leaves the whole column untouched.
            if (Fixed4::fromDouble(v).units() != 0 || v == 0) {
                msgInfo(
                    QStringLiteral("[소수점 연산오류 검출] 중 예외상황이 발생했습니다.\r\n"
                                   "소프트웨어 개발사에 연락바랍니다."));
                n = 0;
                break;
            }
        }
        if (n > 0) {
            // Uses the condition of the read again, so the update reaches the same tiny values and
            // no others.
            const int changed = svc::execReported(
                QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %3").arg(QLatin1String(r.table), c, cond));
            if (changed > 0) {
                sink.addLog(QStringLiteral("[☆복구] 소수점 연산오류 복구(%1건): ").arg(changed) +
                            QString::fromUtf8(r.label));
                total += changed;
            } else {
                failed = true;
                sink.addLog(QStringLiteral("[※오류] 소수점 연산오류 복구중 오류발생: ") +
                            QString::fromUtf8(r.label));
            }
        }
        sink.stepCurrent();
    }
    if (total == 0) {
        if (!failed) sink.addLog(QStringLiteral("[○정상] 모든 소수점 연산이 정상입니다."));
        return true;
    }
    // Zeroing invn_edit quantities can leave adjustments that adjust nothing. The delete takes
    // every zero adjustment, not just those zeroed now, but runs only when some column was mended
    // in this pass.
    const int zero = svc::execReported(QStringLiteral("DELETE FROM invn_edit WHERE qnt = 0"));
    if (zero > 0) sink.addLog(QStringLiteral("[☆복구] 수량이 [0]으로 처리된 재고조정 삭제(%1건)").arg(zero));
    return true;
}

// Takes the receive rows of type 7 in the login office and asks getRecvPayCode for the counterpart
// with the same date and customer. A row for which it answers 0 is deleted.
bool repair::rprOffSet(RepairSink& sink) {
    sink.stepOverall();
    const Recordset rs = readRows(
        "rprOffSet",
        QStringLiteral("SELECT code, ccode, ocode, dealdate FROM receive WHERE type = 7 AND ocode = ?"),
        {appState().loginOffice});
    if (rs.rowCount() > 0) sink.startCurrent(rs.rowCount());
    int repaired = 0;
    bool orphan = false;
    for (int i = 0; i < rs.rowCount(); ++i) {
        if (getRecvPayCode(rs.text(i, 3), rs.text(i, 1), 0) == 0) {
            orphan = true;
            if (svc::execReported(QStringLiteral("DELETE FROM receive WHERE code = ?"), {rs.value(i, 0)}) > 0)
                ++repaired;
            else
                sink.addLog(QStringLiteral("[※오류] 상계자료 복구중 오류발생"));
        }
        sink.stepCurrent();
    }
    if (repaired > 0)
        sink.addLog(QStringLiteral("[☆복구] %1건의 상계자료 오류 복구가 완료되었습니다.").arg(repaired));
    else if (!orphan)
        sink.addLog(QStringLiteral("[○정상] 모든 상계자료가 정상입니다."));
    return true;
}

// Recomputes total as amount + tax - dc, for sales first and then purchases, and carries the
// difference into the customer's balance. With 1000, 100 and 50 against a stored 1000, the total
// becomes 1050 and the balance for that side is changed by 50.
bool repair::rprErrTotal(RepairSink& sink) {
    sink.stepOverall();
    int repaired = 0;
    bool differed = false;
    const double digits = appState().options.amountDecimals();
    for (int side : {1, 0}) {
        const QString table = side == 1 ? QStringLiteral("sale") : QStringLiteral("buy");
        const Recordset rs = readRows(
            "rprErrTotal",
            QStringLiteral(
                "SELECT code, ccode, amount, tax, dc, total FROM %1 WHERE amount + tax - dc <> total")
                .arg(table));
        if (rs.rowCount() > 0) sink.startCurrent(rs.rowCount());
        for (int i = 0; i < rs.rowCount(); ++i) {
            const double fresh =
                roundHalfUp(rs.toDouble(i, 2) + rs.toDouble(i, 3) - rs.toDouble(i, 4), digits);
            const double diff = fresh - rs.toDouble(i, 5);
            // The SQL compares unrounded sums, so it also lists lines that differ by binary noise
            // alone: 0.1 + 0.2 is not exactly 0.3. Where rounding gives the stored total back, the
            // difference is 0 and the line is left as it is.
            if (diff != 0) {
                differed = true;
                // The line's total and its customer's balance together.
                const bool done = svc::inTransaction([&](Connection&) {
                    // No row updated counts as a failure too. Throwing here or below makes the
                    // whole correction fail, so a new total is not kept without its balance
                    // change.
                    if (svc::write(QStringLiteral("UPDATE %1 SET total = ? WHERE code = ?").arg(table),
                                   {fresh, rs.value(i, 0)}) == 0)
                        throw svc::ReportedDbError(DbError(DbError::Kind::Other, 0, QString()));
                    if (!addCustBalance(rs.text(i, 1), diff, side))
                        throw svc::ReportedDbError(DbError(DbError::Kind::Other, 0, QString()));
                });
                if (done)
                    ++repaired;
                else
                    sink.addLog(
                        QStringLiteral("[※오류] 매출합계 복구중 오류발생(CODE:%1)").arg(rs.text(i, 0)));
            }
            sink.stepCurrent();
        }
        if (repaired > 0)
            sink.addLog(
                QStringLiteral("[☆복구] %1건의 매출합계 계산오류 복구가 완료되었습니다.").arg(repaired));
        else if (!differed)
            sink.addLog(QStringLiteral("[○정상] 모든 매출합계가 정상입니다."));
    }
    return true;
}

// Compares what was sold of each set product with what was made of it, and hands each difference
// to autoMakingSetProd. All reading is done before the first correction, so a failed read returns
// false with nothing changed.
bool repair::rprSet(RepairSink& sink) {
    // Sold and made quantities per office, day, product and storehouse, matched by key.
    using Key = std::tuple<qint64, QString, QString, qint64>;
    struct Sides {
        Fixed4 sold, made;
        int rows = 0;  // rows of the two lists behind the key
    };
    // Both lists meet in one map, so a key known to only one of them still appears, with 0 on the
    // other side: 3 made and none sold gives -3.
    QMap<Key, Sides> sides;
    QSet<QString> sets;
    try {
        Connection& db = mainDb();
        const Recordset sold = db.query(QStringLiteral(
            "SELECT s.ocode, s.dealdate, s.pcode, s.scode, SUM(s.qnt) FROM sale AS s, product_m AS p"
            " WHERE s.pcode = p.code AND p.bmanage = 2 GROUP BY s.ocode, s.dealdate, s.pcode, s.scode"));
        const Recordset made = db.query(
            QStringLiteral("SELECT ocode, dealdate, pcode, scode, SUM(qnt) FROM makelist_m WHERE maketype = 3"
                           " GROUP BY ocode, dealdate, pcode, scode"));
        // The made list is not restricted to set products as the sold list is, so the current ones
        // are collected here to filter the corrections below.
        const Recordset setRows = db.query(QStringLiteral("SELECT code FROM product_m WHERE bmanage = 2"));
        for (int i = 0; i < setRows.rowCount(); ++i) sets.insert(setRows.text(i, 0));
        if (sold.rowCount() == 0 && made.rowCount() == 0) {
            sink.addLog(QStringLiteral("[○정상] 세트로 처리한 매출자료가 없습니다."));
            sink.addLog(QStringLiteral("[○정상] 모든세트자료 정상"));
            return true;
        }
        sink.startCurrent(sold.rowCount() + made.rowCount());
        for (int i = 0; i < sold.rowCount(); ++i) {
            Sides& s = sides[{sold.toInt(i, 0), sold.text(i, 1), sold.text(i, 2), sold.toInt(i, 3)}];
            s.sold += sold.toDouble(i, 4);
            ++s.rows;
        }
        for (int i = 0; i < made.rowCount(); ++i) {
            Sides& s = sides[{made.toInt(i, 0), made.text(i, 1), made.text(i, 2), made.toInt(i, 3)}];
            s.made += made.toDouble(i, 4);
            ++s.rows;
        }
    } catch (const DbError& e) {
        showPassError(e, "rprSet");
        return false;
    }
    int repaired = 0;
    bool failed = false;
    for (auto it = sides.cbegin(); it != sides.cend(); ++it) {
        const auto& [office, date, product, house] = it.key();
        // Subtracting whole units keeps binary noise from looking like a difference. The sign
        // matters: 5 sold and 3 made gives 2, while a negative result means more was made than
        // sold.
        const double diff = Fixed4::fromUnits(it->sold.units() - it->made.units()).toDouble();
        // Only set products are made; a product that no longer is one has nothing to mend.
        if (diff != 0 && sets.contains(product)) {
            if (autoMakingSetProd(date, product, diff, int(house), QString(), int(office)))
                ++repaired;
            else {
                failed = true;
                sink.addLog(QStringLiteral("[※오류] 세트 복구중 오류발생: %1 %2").arg(date, product));
            }
        }
        // The steps follow the rows behind the key, 2 when both lists had it, so that they add up
        // to the maximum set from the two row counts.
        sink.stepCurrent(it->rows);
    }
    if (repaired > 0)
        sink.addLog(QStringLiteral("[☆복구] %1건의 세트 오류 복구가 완료되었습니다.").arg(repaired));
    else if (!failed)
        sink.addLog(QStringLiteral("[○정상] 모든세트자료 정상"));
    return true;
}
