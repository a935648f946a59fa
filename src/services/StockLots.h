#pragma once
// The stock-lot engine shared by the month closing and the stock valuation. Lots are kept per
// product, storehouse and office (or with the offices pooled), consumed oldest first; a sale
// beyond the lots makes a shortage, and a later receipt covers open shortages first. Every
// quantity is booked by its movement's date: before the period start in `pre`, within it in
// `in` or `out`, so that pre + in - out = cur on every lot. Quantities are fixed point (1/10000).
#include <QString>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace stocklots {

using Units = qint64;  // quantity in 1/10000
Units toUnits(double qnt);
double fromUnits(Units u);
// Prices compare on this one representation (four decimals).
qint64 priceKey(double price);

enum class InKind { Purchase = 1, TransferIn = 2, Adjustment = 3, Making = 4, SalesReturn = 5 };

struct Lot {
    QString indate;
    double price = 0;
    Units pre = 0, in = 0, out = 0, cur = 0;
    qint64 seq = 0;  // order of insertion over all groups
    bool purchase = false;
};

struct LotGroup {
    QString pcode;
    int ocode = 0;  // 0 with the offices pooled
    int scode = 0;
    std::vector<Lot> lots;  // by indate, then seq
    bool lastWasPurchase = false;
};

struct LotRules {
    QString periodStart;  // movements dated before it are carried in; empty: everything carried
    int priceDecimals = 0;
    bool poolOffices = false;            // one group per product and storehouse
    bool joinPurchases = false;          // consecutive purchases of one cost make one lot
    bool purchaseCostFromPrice = false;  // purchase lots cost the line's price, not value / quantity
    int priceOffice = 0;                 // whose purchase price fills a zero cost; 0: the group's office
};

// The purchase price of a product in an office (0 when it has none there).
using BuyPriceFn = std::function<double(const QString& pcode, int ocode)>;

class LotEngine {
public:
    using Key = std::tuple<QString, int, int>;  // product, office, storehouse

    LotEngine(LotRules rules, BuyPriceFn buyPrice);

    // A lot of a month base, carried as it stands.
    void carry(const QString& pcode, int ocode, int scode, const QString& indate, double price, double qnt);
    // One incoming line; per group in the order date, kind, line code.
    void receive(InKind kind, const QString& pcode, int ocode, int scode, const QString& date, double qnt,
                 double linePrice, double value);
    // Negative lots are settled against earlier lots (same cost first, then any, latest first) and
    // receipts then cover the open shortages, oldest first.
    void settle();
    // One outgoing sum, oldest lot first; the last lot takes what is left.
    void issue(const QString& pcode, int ocode, int scode, bool beforeStart, double qnt);

    const std::map<Key, LotGroup>& groups() const { return m_groups; }
    // Every lot in the order it was made.
    std::vector<std::pair<const LotGroup*, const Lot*>> lotsInOrder() const;

private:
    LotGroup& group(const QString& pcode, int ocode, int scode);
    bool beforeStart(const QString& date) const;
    double buyPrice(const LotGroup& g) const;
    void addShortage(LotGroup& g, Units q, double price, bool before);
    static void settleNegatives(LotGroup& g, const QString& start);
    static void coverShortages(LotGroup& g, const QString& start);

    LotRules m_rules;
    BuyPriceFn m_buyPrice;
    std::map<Key, LotGroup> m_groups;
    qint64 m_nextSeq = 0;
};

}  // namespace stocklots
