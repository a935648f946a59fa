/*
 * Copies chosen slip lines to another customer, date, side or office as new lines, either all of
 * them or none. Whatever may ask the user or be refused cheaply comes first: the customer's terms,
 * the checks and the prices. Then one transaction checks the closing month, inserts the lines one
 * by one, moves their stock and adds their sum to the customer's balance. The last code, the
 * prepared insert, the running sum and the deal time are members shared by the steps of one copy,
 * so copy resets them at its start.
 */
#include "slips/store/SlipCopy.h"

#include <QDate>
#include <QTime>
#include <utility>

#include "common/AppState.h"
#include "common/MessageHold.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "common/messages.h"
#include "db/Codes.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "services/Lookups.h"
#include "services/MonthClosing.h"
#include "services/Prices.h"
#include "services/ServiceSql.h"
#include "services/Vat.h"
#include "slips/store/LineCode.h"
#include "slips/store/LineEffects.h"
#include "slips/store/SlipLineStore.h"

QString slipClosedMonthText() {
    return QStringLiteral(
        "마감된 월이기 때문에 전표를 변경,등록 및 삭제할 수 없습니다.\r\n전표를 처리하실려면 마감을 "
        "풀어주세요.");
}

QString copyDoneText() { return QStringLiteral("복사가 완료되었습니다."); }

QString copyStoppedText(const SlipCopyReport& r) {
    QString where;
    // Row 0 means the copy stopped for a reason that belongs to no single line, so the text begins
    // with the reason itself.
    if (r.stoppedRow > 0) {
        where = QString::number(r.stoppedRow) + QStringLiteral("번째 줄");
        if (!r.stoppedProduct.isEmpty())
            where += QStringLiteral("(") + r.stoppedProduct + QStringLiteral(")");
        where += QStringLiteral(": ");
    }
    return where + r.why + QStringLiteral("\r\n\r\n") +
           formatMsg(QStringLiteral("선택한 %0건 모두 복사하지 않았습니다."), {r.chosen});
}

namespace {
// A refusal found inside the copy's transaction.
struct Refusal {
    QString text;
};

QString customerMissingText() { return QStringLiteral("거래처 정보를 찾을 수 없습니다."); }

QString blankText(const char* what) {
    return formatMsg(QStringLiteral("%0은(는) 공백이 허용되지 않습니다."), {QString::fromUtf8(what)});
}

QString dbFailureText(const DbError& e) {
    return slipSaveFailedText() + QStringLiteral("\r\n\r\n") + shownText(e);
}
}  // namespace

SlipCopy::SlipCopy(Connection& db, SlipCopyTarget target, SlipCopySettings settings)
    : m_db(db), m_to(std::move(target)), m_set(std::move(settings)) {}

// Reads the customer's discount rate and price level, which only price mode 1 needs. The members
// are cleared first, so other modes and a failed read leave no values of an earlier copy behind.
// On false, why holds the reason.
bool SlipCopy::prepare(QString& why) {
    m_saleDc = 0;
    m_priceLevel = 0;
    if (m_to.priceMode != 1) return true;
    try {
        Recordset rs = m_db.query(QStringLiteral("SELECT sale_dc, multypriceno FROM customer WHERE code = ?"),
                                  {m_to.custCode});
        if (rs.rowCount() == 0) {
            why = customerMissingText();
            return false;
        }
        // an empty rate or level counts as 0
        m_saleDc = rs.toDouble(0, 0);
        m_priceLevel = int(rs.toInt(0, 1));
    } catch (const DbError& e) {
        why = shownText(e);
        return false;
    }
    return true;
}

// Mode 0 keeps the source price, scaled by the percentage; mode 1 prices the product anew for the
// target customer; other modes take the product's own price for the side. The discount stays 0
// unless mode 0 or 1 sets it.
SlipCopyPrice SlipCopy::priceOf(const SlipCopySource& src) {
    SlipCopyPrice p;
    switch (m_to.priceMode) {
        case 0:
            p.price = src.price;
            p.dc = src.dc;  // never scaled
            // At 90 percent a price of 1250 becomes 1125; at 100 the price is left unrounded, so
            // its decimals survive the copy.
            if (m_to.percent != 100) p.price = roundHalfUp(m_to.percent / 100.0 * src.price, 0);
            break;
        case 1: {
            if (appState().options.useSpecialPrice() == 1) {
                const QString title = appendParenthesized(src.productName, src.spec);
                p.price = getSpecialPrice(m_to.custCode, src.productCode, m_to.date, m_to.side, title, false);
                if (p.price == -1) p.price = 0;
            }
            // a special price of 0 counts as none here
            if (p.price != 0) break;
            p.price = getProdUnitPrice(src.productCode, m_to.side, m_to.custCode, m_priceLevel, m_to.office);
            if (m_saleDc == 0) break;
            // A rate of 5 on 3 pieces at 1000 gives either a price of 950 without a discount, or a
            // price of 1000 with a discount of 150.
            if (m_set.typeBatchDC == 1)
                p.price -= roundHalfUp(p.price * m_saleDc / 100, 0);
            else
                p.dc = roundHalfUp(
                    m_saleDc / 100 * roundHalfUp(p.price * src.quantity, appState().options.amountDecimals()),
                    0);
            break;
        }
        default: {
            double sale = 0, base = 0;
            // This mode reads the price of the user's office, while mode 1 uses the target office.
            p.price = getProdPrices(src.productCode, m_to.side == 1 ? 1 : 0, sale, base, m_set.userOffice);
            break;
        }
    }
    return p;
}

// Answers the empty text when customer and date are usable. The date must have the form
// yyyy-MM-dd, because the line code and the closing month are cut from it.
QString SlipCopy::targetRefusal() const {
    if (m_to.custCode.trimmed().isEmpty()) return blankText("거래처");
    if (!QDate::fromString(m_to.date, QStringLiteral("yyyy-MM-dd")).isValid())
        return QStringLiteral("존재하지 않는 날짜입니다.");
    return QString();
}

// Inserts one copied line, moves its stock and adds its total to the running sum; answers the new
// code. It must run inside the transaction of copy, and a Refusal or DbError leaves through it.
QString SlipCopy::RecCopy(const SlipCopySource& src, const SlipCopyPrice& p, const QString& charge) {
    double supply = src.amount, vat = src.tax;
    // An unchanged price keeps the source's supply and tax as stored, including amounts that a new
    // split would round differently; a changed price needs a new split.
    if (p.price != src.price) splitVAT(m_to.custCode, src.productCode, src.quantity, p.price, supply, vat);
    const double total = supply + vat - p.dc;
    const QString table = slipTable(m_to.side);
    // inside the transaction the copy's last code is the highest of its date: the next serial follows it
    QString newCode;
    // The first line asks the table for its code and later ones count on from the last code, which
    // saves a query per line: 240315000907 is followed by 240315001007.
    if (m_lastCode.isEmpty()) {
        newCode = makeLineCode(m_db, table, m_to.date, m_set.userCode);
    } else {
        const QString serial = nextSlipSerial(m_lastCode.mid(6, 4), 4);
        // When the serial outgrows four characters newCode stays empty, and the refusal below
        // stops the whole copy.
        if (serial.size() <= 4)
            newCode = m_lastCode.left(6) + serial.rightJustified(4, QLatin1Char('0')) + m_lastCode.mid(10);
    }
    if (newCode.isEmpty()) throw Refusal{lineCodeFullText()};
    m_lastCode = newCode;
    std::vector<std::pair<const char*, QVariant>> row{{"code", newCode},
                                                      {"ocode", m_to.office},
                                                      {"ccode", m_to.custCode},
                                                      {"scode", m_to.storehouse},
                                                      {"pcode", src.productCode},
                                                      {"pname", src.productName},
                                                      {"pnorm", src.spec},
                                                      {"qnt", src.quantity},
                                                      {"price", p.price},
                                                      {"amount", supply},
                                                      {"tax", vat},
                                                      {"dc", p.dc},
                                                      {"total", total},
                                                      {"dealdate", m_to.date},
                                                      {"charge", charge},
                                                      {"regucode", m_set.userCode},
                                                      {"boxqnt", 0.0},
                                                      {"piceqnt", 0.0},
                                                      {"delcarcode", src.carCode},
                                                      {"cartage", src.fare},
                                                      {"tcode", 1},
                                                      {"gcode", m_to.siteCode},
                                                      {"dealtime", m_dealTime}};
    if (m_to.side == 1) {
        // as a typed line: no cost yet
        row.emplace_back("cost", 0.0);
        // The bonus follows the new price and customer rather than the source line.
        if (m_set.useMultiIncentive)
            row.emplace_back("bonus_amount",
                             getBonusPrice(m_to.side, m_to.custCode, src.productCode, p.price));
    }
    row.emplace_back("input_type", 40);
    QVariantList vals;
    vals.reserve(qsizetype(row.size()));
    for (const auto& kv : row) vals << kv.second;
    // The statement is prepared at the first line, once the row has shown which columns the side
    // and the settings call for. Later lines must build their values in the same order, since they
    // are bound by position.
    if (!m_insert.isValid()) {
        // the columns are the same for every line of one copy: one statement serves them all
        QStringList cols;
        for (const auto& kv : row) cols << QLatin1String(kv.first);
        const QString marks = QStringLiteral("?, ").repeated(int(cols.size()) - 1) + QStringLiteral("?");
        m_insert = m_db.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                                cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks +
                                QLatin1Char(')'));
    }
    if (m_insert.bindAll(vals).exec() == 0) throw Refusal{slipSaveFailedText()};
    // a new line is of kind 0 (the column's default): it moves money and stock; the customer's
    // balance takes the copy's sum once at the end
    m_copiedTotal += total;
    // Unlike the balance, stock belongs to the product of each line, so it is moved here line by
    // line.
    slipfx::moveStock(m_to.side, src.productCode, src.quantity, m_to.storehouse, m_to.office, m_to.date);
    return newCode;
}

// Runs the whole copy and reports either the new codes or the place and reason of the stop. step,
// when given, is called after each inserted line while the transaction is still open, so it should
// be brief.
SlipCopyReport SlipCopy::copy(const std::vector<SlipCopySource>& rows, const std::function<void()>& step) {
    SlipCopyReport r;
    r.chosen = int(rows.size());
    // Fills the report for a stop; without a source line the row and product stay unset.
    const auto stopAt = [&r](const SlipCopySource* src, const QString& why) {
        if (src) {
            r.stoppedRow = src->row;
            r.stoppedProduct = appendParenthesized(src->productName, src->spec);
        }
        r.why = why;
        return r;
    };
    QString why;
    if (!prepare(why)) return stopAt(nullptr, why);
    const QString targetWhy = targetRefusal();  // the same for every row
    for (const SlipCopySource& src : rows) {
        // A missing product is reported before a problem of the target. A target problem is the
        // same for the whole copy and is therefore shown against the first line that has a
        // product.
        why = src.productCode.trimmed().isEmpty() ? blankText("상품") : targetWhy;
        if (!why.isEmpty()) return stopAt(&src, why);
    }
    // price questions come before the transaction, so that no PC waits on an open lock
    std::vector<SlipCopyPrice> prices;
    prices.reserve(rows.size());
    // prices runs parallel to rows: the insert loop below pairs them by index.
    for (const SlipCopySource& src : rows) prices.push_back(priceOf(src));

    // Messages raised from here on are held back: they are released after the commit and discarded
    // when the copy stops, as they would speak of lines that do not exist.
    MessageScope held;
    m_lastCode.clear();
    m_insert = PreparedStatement();
    m_copiedTotal = 0;
    m_dealTime = QTime::currentTime().toString(QStringLiteral("HHmm"));  // one copy, one time
    // Points to the line being inserted, so that a failure can name it. It is null before and
    // after the loop, where a failure concerns the copy as a whole.
    const SlipCopySource* at = nullptr;
    QStringList codes;
    try {
        Transaction t(m_db);
        // 2024-03-15 becomes 202403, and months in this form compare correctly as text. A month
        // equal to the stored closing month is closed too.
        const QString month = QString(m_to.date).remove(QLatin1Char('-')).left(6);
        if (month <= MonthClosing(m_db).storedClosingMonth()) throw Refusal{slipClosedMonthText()};
        // the customer may have gone since the dialog found it
        Recordset cust =
            m_db.query(QStringLiteral("SELECT charge FROM customer WHERE code = ?"), {m_to.custCode});
        if (cust.rowCount() == 0) throw Refusal{customerMissingText()};
        // The copied lines take the target customer's person in charge, not that of the source
        // lines.
        const QString charge = cust.text(0, 0);
        for (size_t i = 0; i < rows.size(); ++i) {
            at = &rows[i];
            codes << RecCopy(rows[i], prices[i], charge);
            if (step) step();
        }
        at = nullptr;
        // One update with the sum replaces one per line; a sum of 0 writes nothing.
        slipfx::addBalance(m_db, m_to.side, m_to.custCode, m_copiedTotal);
        m_insert = PreparedStatement();
        t.commit();
    } catch (const Refusal& e) {
        why = e.text;
    } catch (const DbError& e) {
        why = dbFailureText(e);
    }
    // Drops the statement on the paths that left the block by an exception; after a commit it is
    // already empty.
    m_insert = PreparedStatement();
    // why is still empty here unless one of the handlers has filled it, so it tells success from
    // failure.
    if (!why.isEmpty()) {
        held.discard();
        return stopAt(at, why);
    }
    held.release();
    r.copied = int(codes.size());
    r.codes = codes;
    return r;
}

SlipCopyReport CopyChosenLines(Connection& db, const SlipCopyTarget& target, const SlipCopySettings& settings,
                               const std::vector<SlipCopySource>& rows, const std::function<void()>& step) {
    // A fresh object serves one copy, so no state carries over between calls.
    return SlipCopy(db, target, settings).copy(rows, step);
}
