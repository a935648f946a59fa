/*
 * Guards, commits and reports changes to stored slip lines. The row checks show a refusal and
 * record it in the result, while commit runs the actual work in one transaction and holds back
 * message boxes until the outcome is known. A refusal found under the lock is thrown, a statement
 * that changed nothing is answered with false, and both end in the same single message. A delete
 * reads its line twice: first for the checks and the question to the user, then again under the
 * lock, where the second reading decides which effects are reversed.
 */
#include "slips/store/SlipLineStore.h"

#include <QDate>

#include "common/KoreanText.h"
#include "common/MessageHold.h"
#include "common/NumberFormat.h"
#include "common/StoredNumber.h"
#include "common/messages.h"
#include "db/Codes.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "services/MonthClosing.h"
#include "services/ServiceSql.h"
#include "slips/store/EditLog.h"
#include "slips/store/LineEffects.h"
#include "slips/store/SlipCopy.h"

QString slipSaveFailedText() { return QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."); }

QString slipDeleteFailedText() {
    return QStringLiteral(
        "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
}

QString SlipRow::productTitle() const { return appendParenthesized(productName, spec); }

namespace {
// Counted in bytes, not characters: a Hangul syllable takes two bytes in CP949, so 25 of them fill
// the column.
constexpr int kProductTextBytes = 50;  // pname, pnorm
}  // namespace

SlipLineStore::SlipLineStore(Connection& db) : m_db(db) {}

// Starts from base because a stored line has no person name, unit, pack quantity, frame sizes or
// freight captions. With a default SlipRow as base, as in remove, those stay at their defaults.
SlipRow SlipLineStore::rowFromLine(const SlipLine& l, const SlipRow& base) {
    SlipRow r = base;
    r.code = l.code;
    r.kind = l.gatype;
    r.dealDate = l.dealdate;
    r.chargeCode = l.charge;
    r.siteCode = l.gcode;
    r.carCode = l.delcarcode;
    r.fare = l.cartage;
    r.productCode = l.pcode;
    r.productName = l.pname;
    r.spec = l.pnorm;
    r.boxes = l.boxqnt;
    r.pieces = l.piceqnt;
    r.quantity = l.qnt;
    r.quantityBlank = false;
    r.weight = l.weight;
    r.price = l.price;
    r.amount = l.amount;
    r.tax = l.tax;
    r.dc = l.dc;
    r.total = l.total;
    // A stored "0930" shows as "09:30".
    r.time = l.dealtime.left(2) + QLatin1Char(':') + l.dealtime.mid(2, 2);
    r.regUser = l.regucode;
    r.memo = l.prnbigo;
    r.storehouse = l.scode;
    r.message = l.message;
    r.deName = l.dename;
    r.deNick = l.denick;
    r.deZip = l.dezip;
    r.deAddr1 = l.deaddr1;
    r.deAddr2 = l.deaddr2;
    r.deTel = l.detel;
    r.deHp = l.dehp;
    return r;
}

// The first failing check wins, in the order product, customer, date. The date must exist in the
// calendar, so "2023-02-30" is refused.
bool SlipLineStore::entryChecks(const SlipContext& ctx, const SlipRow& row, SlipSaveResult& result) {
    QString why;
    if (row.productCode.trimmed().isEmpty())
        why = formatMsg(QStringLiteral("%0은(는) 공백이 허용되지 않습니다."), {QStringLiteral("상품")});
    else if (ctx.customerCode.trimmed().isEmpty())
        why = formatMsg(QStringLiteral("%0은(는) 공백이 허용되지 않습니다."), {QStringLiteral("거래처")});
    else if (!QDate::fromString(row.dealDate, Qt::ISODate).isValid())
        why = QStringLiteral("존재하지 않는 날짜입니다.");
    if (why.isEmpty()) return true;
    msgInfo(why);
    result.refusal = why;
    return false;
}

QString SlipLineStore::numberRefusal(const SlipRow& r) {
    return unstorableNumberRefusal({{"수량", r.quantity},
                                    {"박스", r.boxes},
                                    {"낱개", r.pieces},
                                    {"중량", r.weight},
                                    {"단가", r.price},
                                    {"공급가액", r.amount},
                                    {"부가세", r.tax},
                                    {"할인", r.dc},
                                    {"합계액", r.total},
                                    {"운임", r.fare},
                                    {"가로", r.frameWidth},
                                    {"세로", r.frameHeight}});
}

void SlipLineStore::cutTexts(SlipRow& row) {
    row.productName = leftB(row.productName, kProductTextBytes, true);
    row.spec = leftB(row.spec, kProductTextBytes, true);
}

bool SlipLineStore::numberChecks(const SlipRow& r, SlipSaveResult& result) {
    const QString why = numberRefusal(r);
    if (why.isEmpty()) return true;
    msgInfo(why);
    result.refusal = why;
    return false;
}

// Must run inside the work given to commit, which is where the Refusal is caught; the throw leaves
// the transaction uncommitted.
void SlipLineStore::refuseClosedMonth(const QString& date) {
    if (isStoredClosedMonth(m_db, date)) throw Refusal{slipClosedMonthText()};
}

bool SlipLineStore::commit(const SlipContext&, SlipSaveResult& result, const QString& failText,
                           const std::function<bool(QStringList&)>& work) {
    QStringList notices;
    // Opened before the transaction so that boxes raised by the work are caught from its first
    // statement on.
    MessageScope held;
    QString why;
    try {
        Transaction t(m_db);
        if (work(notices)) {
            t.commit();
        } else {
            // Leaving the block without t.commit() undoes whatever the work had already written.
            why = failText;
        }
    } catch (const Refusal& r) {
        why = r.text;
    } catch (const DbError& e) {
        // A busy database gets its own text instead of failText, since the data itself was not at
        // fault.
        why = svc::isBusy(e) ? svc::busySavingText() : failText + QStringLiteral("\r\n\r\n") + shownText(e);
    }
    // An empty why means success, so failText and the text of each Refusal must not be empty;
    // otherwise a rolled-back save would be reported as stored.
    if (!why.isEmpty()) {
        // The held messages speak of changes that have just been rolled back.
        held.discard();
        msgInfo(why);
        result.ok = false;
        result.refusal = why;
        return false;
    }
    result.messages = held.release();
    for (const QString& n : notices) {
        if (n.isEmpty()) continue;
        msgInfo(n);
        result.messages << n;
    }
    result.ok = true;
    return true;
}

// Expects the customer's balance to include amount already. Gives an empty string when there is
// nothing to tell, which commit skips among the notices.
QString SlipLineStore::creditNotice(const SlipContext& ctx, double amount) {
    if (amount <= 0) return QString();
    Recordset rs = m_db.query(QStringLiteral("SELECT salestop, limitbaln, ") +
                                  QLatin1String(ctx.side == 0 ? "curn_baln_buy" : "curn_baln_sale") +
                                  QStringLiteral(" FROM customer WHERE code = ?"),
                              {ctx.customerCode});
    if (rs.rowCount() == 0 || rs.text(0, 0) == QLatin1String("2")) return QString();
    const double limit = rs.toDouble(0, 1), now = rs.toDouble(0, 2);
    // Only the change that crosses the limit is reported. With a limit of 1,000,000 and a balance
    // of 1,050,000, an amount of 100,000 came from 950,000 and gives the notice; an amount of
    // 30,000 came from 1,020,000, already over, and gives none. A limit of zero or less switches
    // the check off.
    if (limit <= 0 || now <= limit || now - amount > limit) return QString();
    return QStringLiteral("『") + ctx.customerText + QStringLiteral("』의『한도(") + formatAmount(limit, 0) +
           QStringLiteral(")』가 초과되었습니다.");
}

// Has to run after the line is stored: the count of one is then the new line itself, and a count
// of two means an earlier deal exists.
QString SlipLineStore::firstDealNotice(const SlipContext& ctx, const SlipRow& row) {
    if (row.productCode == QLatin1String("000000") || ctx.firstProdMsg != 1) return QString();
    // Only whether there is exactly one: the count stops at two.
    const qint64 n =
        m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM ") + slipTable(ctx.side) +
                        QStringLiteral(" WHERE ccode = ? AND pcode = ? AND tcode = 1 LIMIT 2)"),
                    {ctx.customerCode, row.productCode})
            .toLongLong();
    if (n != 1) return QString();
    return QStringLiteral("해당 거래처에 처음 거래되는 상품입니다.\r\n\r\n상품명: ") + row.productTitle() +
           QStringLiteral(
               "\r\n\r\n※이 메시지를 숨기고 싶을 경우 [환경설정]의 [전표]탭 부분에 있는\r\n"
               "[첫 거래상품 알림]의 체크를 해제하세요.");
}

SlipSaveResult SlipLineStore::remove(const SlipContext& ctx, const QString& code) {
    SlipSaveResult result;
    if (code.trimmed().isEmpty()) {
        result.refusal = QStringLiteral("전표번호를 찾을 수 없는 줄(행)입니다.");
        msgInfo(result.refusal);
        return result;
    }
    std::optional<SlipLine> seen;
    try {
        seen = loadSlipLine(m_db, ctx.side, code);
    } catch (const DbError& e) {
        // without the line its checks cannot be made: nothing is deleted
        result.refusal = slipDeleteFailedText() + QStringLiteral("\r\n\r\n") + shownText(e);
        msgInfo(result.refusal);
        return result;
    }
    // A line that is not found is not refused here; the reading inside the transaction misses it
    // too and ends in the delete failure text.
    if (seen) {
        result.row = rowFromLine(*seen, SlipRow());
        // Once a statement number is on the line and allowEditSale is 1, only user "00" may delete
        // it.
        if (!seen->deallistno.trimmed().isEmpty() && ctx.allowEditSale == 1 &&
            ctx.userCode != QLatin1String("00")) {
            result.refusal =
                QStringLiteral("환경설정에 의해 명세표 발행된 자료는 관리자만 삭제할 수 있습니다.");
            msgInfo(result.refusal);
            result.stored = seen;
            return result;
        }
        // Asked before the transaction begins, so the write lock is not held while the user
        // decides. Declining returns with ok false and an empty refusal.
        if (!seen->taxlistno.trimmed().isEmpty() &&
            msgAsk(QStringLiteral("선택된 전표자료는 계산서가 발행되었습니다.\r\n\r\n계산서는 따로 삭제 "
                                  "하셔야 됩니다.\r\n\r\n"
                                  "전표만 삭제 하시겠습니까?"),
                   QStringLiteral("계산서번호:") + seen->taxlistno, false) != MsgYes) {
            result.stored = seen;
            return result;
        }
    }
    const bool ok = commit(ctx, result, slipDeleteFailedText(), [&](QStringList&) {
        // The line as stored now decides what is taken back.
        const std::optional<SlipLine> line = loadSlipLine(m_db, ctx.side, code);
        // Another user may have deleted the line since the first reading.
        if (!line) return false;
        refuseClosedMonth(line->dealdate);
        // Logged while the line's values are at hand; if the DELETE below then hits no row, the
        // log entry is rolled back with it.
        if (ctx.side == 1 && ctx.editLog == 1) editlog::write(m_db, *line, 2, nullptr, ctx.userCode);
        if (svc::write(
                m_db,
                QStringLiteral("DELETE FROM ") + slipTable(ctx.side) + QStringLiteral(" WHERE code = ?"),
                {code}) == 0)
            return false;
        // The factor -1 applies the stored line's effects in reverse, in the same transaction as
        // the DELETE.
        slipfx::applyLine(m_db, ctx.side, *line, -1);
        return true;
    });
    if (!ok) {
        // After a failure the caller gets the line as it still stands. If this reading fails as
        // well, stored stays empty, and no second error is shown because commit has already
        // reported the first.
        try {
            result.stored = loadSlipLine(m_db, ctx.side, code);
        } catch (const DbError&) {
        }
    }
    return result;
}
