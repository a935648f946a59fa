#include "services/StockLots.h"

#include <algorithm>
#include <cmath>

#include "common/Rounding.h"

namespace stocklots {

Units toUnits(double qnt) { return std::llround(qnt * 10000.0); }
double fromUnits(Units u) { return double(u) / 10000.0; }
qint64 priceKey(double price) { return std::llround(price * 10000.0); }

namespace {

bool lotBefore(const Lot& x, const Lot& y) {
    return x.indate != y.indate ? x.indate < y.indate : x.seq < y.seq;
}

// The column a quantity dated before the period start, or within it, is received in.
Units& receivedIn(Lot& l, bool before) { return before ? l.pre : l.in; }

// Moves v received on `from` to `to`, booked as received on the date of `before`.
void shift(Lot& from, Lot& to, Units v, bool before) {
    receivedIn(from, before) -= v;
    from.cur -= v;
    receivedIn(to, before) += v;
    to.cur += v;
}

bool isBefore(const QString& date, const QString& start) { return start.isEmpty() || date < start; }

}  // namespace

LotEngine::LotEngine(LotRules rules, BuyPriceFn buyPrice)
    : m_rules(std::move(rules)), m_buyPrice(std::move(buyPrice)) {}

LotGroup& LotEngine::group(const QString& pcode, int ocode, int scode) {
    if (m_rules.poolOffices) ocode = 0;
    auto [it, added] = m_groups.try_emplace(Key(pcode, ocode, scode));
    if (added) {
        it->second.pcode = pcode;
        it->second.ocode = ocode;
        it->second.scode = scode;
    }
    return it->second;
}

bool LotEngine::beforeStart(const QString& date) const { return isBefore(date, m_rules.periodStart); }

double LotEngine::buyPrice(const LotGroup& g) const {
    return m_buyPrice ? m_buyPrice(g.pcode, m_rules.priceOffice != 0 ? m_rules.priceOffice : g.ocode) : 0.0;
}

void LotEngine::carry(const QString& pcode, int ocode, int scode, const QString& indate, double price,
                      double qnt) {
    LotGroup& g = group(pcode, ocode, scode);
    const Units u = toUnits(qnt);
    g.lots.push_back({indate, price, u, 0, 0, u, m_nextSeq++, false});
    g.lastWasPurchase = false;
}

void LotEngine::receive(InKind kind, const QString& pcode, int ocode, int scode, const QString& date,
                        double qnt, double linePrice, double value) {
    LotGroup& g = group(pcode, ocode, scode);
    const bool purchase = kind == InKind::Purchase;
    double cost = 0;
    if (purchase && m_rules.purchaseCostFromPrice)
        cost = linePrice;
    else
        cost = value != 0 && qnt != 0 ? roundHalfUp(value / qnt, m_rules.priceDecimals) : linePrice;
    if (!purchase && cost == 0) cost = buyPrice(g);
    const Units u = toUnits(qnt);
    const bool before = beforeStart(date);
    if (m_rules.joinPurchases && purchase && g.lastWasPurchase && !g.lots.empty() &&
        priceKey(g.lots.back().price) == priceKey(cost) && beforeStart(g.lots.back().indate) == before) {
        Lot& l = g.lots.back();
        receivedIn(l, before) += u;
        l.cur += u;
    } else {
        Lot l{date, cost, 0, 0, 0, u, m_nextSeq++, purchase};
        receivedIn(l, before) = u;
        g.lots.push_back(l);
    }
    g.lastWasPurchase = purchase;
}

void LotEngine::settle() {
    for (auto& [key, g] : m_groups) {
        std::stable_sort(g.lots.begin(), g.lots.end(), lotBefore);
        settleNegatives(g, m_rules.periodStart);
        coverShortages(g, m_rules.periodStart);
        g.lastWasPurchase = false;
    }
}

// A negative lot (a return to the supplier) takes from earlier lots of its cost, then from any
// earlier lot, latest first; what none covers stays on it.
void LotEngine::settleNegatives(LotGroup& g, const QString& start) {
    auto& b = g.lots;
    for (size_t n = 0; n < b.size(); ++n) {
        if (b[n].cur >= 0) continue;
        const bool before = isBefore(b[n].indate, start);
        for (int pass = 0; pass < 2 && b[n].cur < 0; ++pass) {
            for (size_t i = b.size(); i-- > 0 && b[n].cur < 0;) {
                if (i == n || b[i].cur <= 0 || b[i].indate > b[n].indate) continue;
                if (pass == 0 && priceKey(b[i].price) != priceKey(b[n].price)) continue;
                shift(b[i], b[n], std::min(-b[n].cur, b[i].cur), before);
            }
        }
    }
}

// Receipts cover the open shortages (oldest shortage first, oldest receipt first), whatever
// their dates, so that a sale before its purchase is costed at that purchase.
void LotEngine::coverShortages(LotGroup& g, const QString& start) {
    auto& b = g.lots;
    size_t give = 0;
    for (Lot& shortage : b) {
        while (shortage.cur < 0) {
            while (give < b.size() && b[give].cur <= 0) ++give;
            if (give == b.size()) return;
            shift(b[give], shortage, std::min(-shortage.cur, b[give].cur), isBefore(b[give].indate, start));
        }
    }
}

void LotEngine::addShortage(LotGroup& g, Units q, double price, bool before) {
    Lot s{QStringLiteral("0000-00-00"), price, 0, 0, 0, -q, m_nextSeq++, false};
    if (before)
        s.pre = -q;
    else
        s.out = q;
    g.lots.insert(std::upper_bound(g.lots.begin(), g.lots.end(), s, lotBefore), s);
}

void LotEngine::issue(const QString& pcode, int ocode, int scode, bool before, double qnt) {
    LotGroup& g = group(pcode, ocode, scode);
    Units q = toUnits(qnt);
    auto take = [before](Lot& l, Units t) {
        if (before)
            l.pre -= t;
        else
            l.out += t;
        l.cur -= t;
    };
    auto& b = g.lots;
    if (b.empty()) {
        addShortage(g, q, buyPrice(g), before);
        return;
    }
    for (size_t i = 0; i < b.size(); ++i) {
        const bool lastLot = i + 1 == b.size();
        if (b[i].cur > 0) {
            const Units t = (q <= b[i].cur || lastLot) ? q : b[i].cur;
            take(b[i], t);
            q -= t;
            if (q == 0) return;
        } else if (lastLot) {
            // beyond the lots: the oldest lot at the purchase price, or a new shortage lot
            const double price = buyPrice(g);
            for (Lot& x : b) {
                if (priceKey(x.price) == priceKey(price)) {
                    take(x, q);
                    return;
                }
            }
            addShortage(g, q, price, before);
            return;
        }
    }
}

std::vector<std::pair<const LotGroup*, const Lot*>> LotEngine::lotsInOrder() const {
    std::vector<std::pair<const LotGroup*, const Lot*>> out;
    for (const auto& [key, g] : m_groups)
        for (const Lot& l : g.lots) out.emplace_back(&g, &l);
    std::sort(out.begin(), out.end(),
              [](const auto& x, const auto& y) { return x.second->seq < y.second->seq; });
    return out;
}

}  // namespace stocklots
