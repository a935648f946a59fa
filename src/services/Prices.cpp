/*
 * Finds the price of a line by falling back from the particular to the general.
 * getCustDiscountPrice tries getSpecialPrice first, then takes getProdUnitPrice and subtracts a
 * discount; getBonusPrice and getAvgBuyPrice are separate lookups. An answer of 0 means that no
 * price was found, which is why getSpecialPrice has -1 for a special price that is really 0. The
 * login office, the rounding digits and the valuation methods come from appState(), which also
 * holds the memo of the last special price.
 */
#include "services/Prices.h"

#include <QDate>
#include <utility>

#include "common/AppState.h"
#include "common/CrLf.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "services/Lookups.h"
#include "services/ServiceSql.h"

namespace {
QString specialPriceHelp() {
    return QStringLiteral("또는 [기초등록]-[특별단가 관리(표형태)]에서") + kCrLf +
           QStringLiteral("[삭제]를 하시면 됩니다.") + kCrLf + kCrLf +
           QStringLiteral("  이 메시지를 숨기고 싶을 경우 [환경설정]의 [일반]탭 부분에 있는") + kCrLf +
           QStringLiteral("[특별단가 적용시 확인 메시지 생략]의 체크를 해제하세요.");
}

bool specialPriceMessagesOn() {
    // The setting works as a skip flag: "0", also the default, shows the messages and any other
    // text hides them. When they are hidden, getSpecialPrice applies the price without asking.
    return getSetting(QStringLiteral("Config"), QStringLiteral("특별단가MSGSKIP"), QStringLiteral("0")) ==
           QLatin1String("0");
}

PriceHistoryChooser& historyChooser() {
    // Made on first use, so a chooser can be installed at any point of start-up. Until then it is
    // an empty function, which tests false and makes priceFromHistory answer 0.
    static PriceHistoryChooser choose;
    return choose;
}

// Choice from the price history; 0 when no chooser is installed or nothing was chosen.
double priceFromHistory(const QString& custCode, const QString& prodCode, int side) {
    return historyChooser() ? historyChooser()(custCode, prodCode, side) : 0;
}

QString monthEnd(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()).toString(Qt::ISODate); }
}  // namespace

void setPriceHistoryChooser(PriceHistoryChooser choose) { historyChooser() = std::move(choose); }

QString lastSpecialPriceMemo() { return appState().lastSpecialPriceMemo; }

double getSpecialPrice(const QString& custCode, const QString& prodCode, const QString& dealDate, int side,
                       const QString& title, bool silent) {
    // Cleared before the early returns, so the memo of an earlier product cannot be taken for this
    // one's.
    appState().lastSpecialPriceMemo.clear();
    if (appState().options.useSpecialPrice() == 0) return 0;
    Recordset rs;
    // Rows come with the newest start date first, and the code below looks at row 0 alone. With no
    // row the answer is 0 under each method, the history choice included.
    if (openRecordset(rs,
                      QStringLiteral("SELECT amount, sdate, edate, bigo FROM special_price"
                                     " WHERE ccode = ? AND pcode = ? AND part = ? ORDER BY sdate DESC"),
                      {custCode, prodCode, side}) <= 0)
        return 0;
    switch (appState().options.specialPriceMethod()) {
        case 0:
            break;
        case 1:
            // Choosing needs the user, so a silent call gets 0 and getCustDiscountPrice goes on to
            // the unit price.
            return silent ? 0 : priceFromHistory(custCode, prodCode, side);
        case 2: {
            if (dealDate.isEmpty()) return 0;
            const QString from = rs.text(0, "sdate"), to = rs.text(0, "edate");
            // ISO dates compare as text in date order. Both ends count as valid, and an empty
            // edate leaves the period open: from "2009-05-01" with no end, that day and later ones
            // pass, "2009-04-30" does not.
            if (dealDate >= from && (to.isEmpty() || dealDate <= to)) break;
            if (!silent && specialPriceMessagesOn()) {
                msgInfo(QStringLiteral("특별단가 적용기간이 지났거나, 기간전입니다.") + kCrLf +
                        QStringLiteral("적용기간:") + from + QStringLiteral(" ~ ") + to + kCrLf +
                        QStringLiteral("처리일자:") + dealDate + kCrLf + kCrLf +
                        QStringLiteral("※특별단가 해제는 [보고서]-[기타보고서]-[특별단가 리스트]") + kCrLf +
                        specialPriceHelp());
            }
            return 0;
        }
        default:
            return 0;
    }
    const double amount = rs.toDouble(0, "amount");
    appState().lastSpecialPriceMemo = rs.text(0, "bigo");
    if (silent) return amount;
    if (specialPriceMessagesOn()) {
        const QString q = QStringLiteral("특별단가 관리 품목입니다.") + kCrLf +
                          QStringLiteral("특별단가【 ") + formatAmount(amount, 0, true, true) +
                          QStringLiteral(" 】을 적용하시겠습니까?") + kCrLf + kCrLf +
                          QStringLiteral("※특별단가 해제는 [보고서]-[기타보고서]-[특별단가 리스트]") + kCrLf +
                          kCrLf + specialPriceHelp();
        if (msgAsk(q, title, true) == MsgNo) return 0;
    }
    return amount == 0 ? -1 : amount;
}

// The 0 tells getProdUnitPrice to go on to the plain purchase or sale price.
double getLevelPrice(int, const QString&, const QString&, double, double, double, int, int) { return 0; }

double getProdUnitPrice(const QString& prodCode, int side, const QString& custCode, int priceLevel,
                        int office) {
    if (office == -1) office = appState().loginOffice;
    double sale = 0, base = 0;
    // The purchase price is the return value, while sale and base are filled through reference
    // parameters, so one call serves both sides and the level price.
    const double buy = getProdPrices(prodCode, 2, sale, base, office);
    if (priceLevel != 0) {
        const double level = getLevelPrice(side, custCode, prodCode, buy, sale, base, priceLevel, office);
        if (level != 0) return level;
    }
    return side == 0 ? buy : sale;
}

double getCustDiscountPrice(const QString& prodCode, const QString& dealDate, int side,
                            const QString& custCode, int priceLevel, bool applyDiscount, double discountRate,
                            bool silent) {
    if (prodCode.isEmpty() || prodCode == QLatin1String("000000")) return 0;
    if (appState().options.useSpecialPrice() == 1) {
        const double special = getSpecialPrice(custCode, prodCode, dealDate, side, QString(), silent);
        // -1 stands for a special price of 0. Returning 0 here keeps the code from falling through
        // to the unit price.
        if (special == -1) return 0;
        if (special != 0) return special;
    }
    const double price = getProdUnitPrice(prodCode, side, custCode, priceLevel, -1);
    if (!applyDiscount) return price;
    double rate = discountRate;
    if (rate == -1)
        rate = svc::textValue(
            mainDb().scalar(QStringLiteral("SELECT sale_dc FROM customer WHERE code = ?"), {custCode}));
    if (rate == 0) return price;
    // The discount is rounded, not the price: 999 at 5 percent with 0 decimals gives 49.95,
    // rounded to 50, and so 949.
    return price - roundHalfUp(rate / 100.0 * price, appState().options.amountDecimals());
}

double getBonusPrice(int side, const QString& custCode, const QString& prodCode, double basePrice) {
    Recordset rs;
    if (openRecordset(rs,
                      QStringLiteral("SELECT mb.price, mb.pricetype FROM multy_bonus AS mb"
                                     " INNER JOIN bonus_list AS bl ON bl.code = mb.pseq"
                                     " INNER JOIN customer AS c ON c.bonuscode = bl.code"
                                     " WHERE c.code = ? AND mb.pcode = ? AND mb.ocode = ? AND mb.part = ?"
                                     " ORDER BY mb.code"),
                      {custCode, prodCode, appState().loginOffice, side}) <= 0)
        return 0;
    const double price = svc::textValue(rs.value(0, 0));
    // The row's type decides how its number is used. With 80 stored and a base price of 1000, type
    // 0 gives 80, type 1 gives 1080 and type 2, a percentage, gives 800.
    switch (rs.toInt(0, 1)) {
        case 0:
            return price;
        case 1:
            return basePrice + price;
        case 2:
            return roundHalfUp(price / 100.0 * basePrice, appState().options.priceDecimals());
        default:
            return 0;
    }
}

double getAvgBuyPrice(const QString& prodCode, const QString& dealDate) {
    if (prodCode == QLatin1String("000000")) return 0;
    double sale = 0, base = 0;
    const int method = appState().options.stockValuationMethod();
    if (method == 2) return getProdPrices(prodCode, 0, sale, base, -1);
    if (method != 1) return 0;
    // An invalid date leaves from empty; the query is then skipped and the product's own price is
    // used.
    const QDate d = QDate::fromString(dealDate, Qt::ISODate);
    QString from, to;
    if (d.isValid()) {
        // For "2009-01-15" the four periods are that day, 2009-01-01 to 2009-01-31, 2008-12-01 to
        // 2009-01-31, and the whole of 2009.
        switch (appState().options.stockValuationSubMethod()) {
            case 0:
                from = to = dealDate;
                break;
            case 1:
                from = QDate(d.year(), d.month(), 1).toString(Qt::ISODate);
                to = monthEnd(d);
                break;
            case 2:
                from = QDate(d.year(), d.month(), 1).addMonths(-1).toString(Qt::ISODate);
                to = monthEnd(d);
                break;
            case 3:
                from = QDate(d.year(), 1, 1).toString(Qt::ISODate);
                to = QDate(d.year(), 12, 31).toString(Qt::ISODate);
                break;
            default:
                break;
        }
    }
    double result = 0;
    if (!from.isEmpty()) {
        Recordset rs = mainDb().query(QStringLiteral("SELECT SUM(qnt), SUM(total) FROM buy"
                                                     " WHERE pcode = ? AND ocode = ? AND dealdate >= ?"
                                                     " AND dealdate <= ? AND qnt > 0"),
                                      {prodCode, appState().loginOffice, from, to});
        const double qty = rs.rowCount() ? rs.toDouble(0, 0) : 0;
        // The average is weighted by quantity: 10 pieces for 1000 and 30 for 6000 give 7000 / 40 =
        // 175. The test also keeps a zero quantity out of the division.
        if (qty > 0) result = roundHalfUp(rs.toDouble(0, 1) / qty, appState().options.priceDecimals());
    }
    // A period without purchases, or an average that rounds to 0, falls back to the product's
    // price.
    return result != 0 ? result : getProdPrices(prodCode, 0, sale, base, -1);
}

bool saveSpecialPrice(const QString& startDate, double price, const QString& prodCode,
                      const QString& custCode, int side) {
    const qint64 n =
        mainDb()
            .scalar(QStringLiteral(
                        "SELECT COUNT(*) FROM special_price WHERE pcode = ? AND ccode = ? AND part = ?"),
                    {prodCode, custCode, side})
            .toLongLong();
    const QString now = svc::nowStamp();
    const int changed =
        n > 0 ? svc::execReported(
                    QStringLiteral("UPDATE special_price SET sdate = ?, amount = ?, lastmodify = ?"
                                   " WHERE pcode = ? AND ccode = ? AND part = ?"),
                    {startDate, price, now, prodCode, custCode, side})
              : svc::execReported(
                    QStringLiteral("INSERT INTO special_price (sdate, amount, pcode, ccode, part, lastmodify)"
                                   " VALUES (?, ?, ?, ?, ?, ?)"),
                    {startDate, price, prodCode, custCode, side, now});
    return changed > 0;
}

bool updateProdPrice(double price, const QString& prodCode, int side) {
    const QString column = side != 0 ? QStringLiteral("saleprice") : QStringLiteral("buyprice");
    const bool allOffices =
        svc::textValue(getSetting(QStringLiteral("Config_Form"), QStringLiteral("상품등록_모든사업장적용"),
                                  QStringLiteral("1"))) == 1;
    // A column name cannot be bound as a parameter, so it is joined into the text; it is one of
    // the two literals above.
    QString sql = QStringLiteral("UPDATE product_d SET ") + column + QStringLiteral(" = ? WHERE pcode = ?");
    QVariantList params{price, prodCode};
    if (!allOffices) {
        // The condition and its value are both added at the end, so the parameters keep the order
        // of the question marks: price, prodCode, office.
        sql += QStringLiteral(" AND ocode = ?");
        params << appState().loginOffice;
    } else if (getSetting(QStringLiteral("MSGSKIP"), QStringLiteral("단가수정 전사업장 적용알림")) !=
                   QLatin1String("1") &&
               appState().options.officeCount() > 1) {
        const QString q = QStringLiteral("변경한 단가는 다른 사업장에도 적용됩니다.") + kCrLf +
                          QStringLiteral("만약 변경을 원치 않을 경우 상품등록창의") + kCrLf +
                          QStringLiteral("[모든 사업장에 적용]의 체크를 해제하세요.") + kCrLf + kCrLf +
                          QStringLiteral("다음부터 이 메시지를 숨길까요?");
        // The answer settles only whether the notice is shown again; the price goes to all offices
        // either way. The question comes before the transaction, so no write waits for the user.
        if (msgAsk(q) == MsgYes)
            saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("단가수정 전사업장 적용알림"),
                        QStringLiteral("1"));
    }
    return svc::inTransaction([&](Connection&) {
        // product_m is stamped only when a product_d row was changed.
        if (svc::write(sql, params) > 0)
            svc::write(QStringLiteral("UPDATE product_m SET lastmodify = ? WHERE code = ?"),
                       {QDate::currentDate().toString(Qt::ISODate), prodCode});
    });
}

QString getProdExtraText(const QString&) { return QString(); }
