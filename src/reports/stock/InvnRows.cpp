#include "reports/stock/InvnRows.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "common/Rounding.h"

namespace {

double q4(double v) { return roundHalfUp(v, 4); }

struct Key {
    QString code;
    int scode;
    double price;
    bool operator<(const Key& o) const {
        return std::tie(code, scode, price) < std::tie(o.code, o.scode, o.price);
    }
};

bool shown(const InvnLine& l, const InvnShow& s) {
    if (!s.viewNoStock && l.manage != 1) return false;
    if (!s.loadPlace.isEmpty() && l.loadplace.toUpper() != s.loadPlace.toUpper()) return false;
    if (!s.chargeUser.isEmpty() && l.salecharge != s.chargeUser) return false;
    return true;
}

InvnRow dataRow(const InvnLine& l, double price, const InvnShow& s) {
    InvnRow r;
    r.clscode = l.clscode;
    r.clsname = l.clsname;
    r.code = l.code;
    r.code2 = l.code2;
    r.bcode = l.bcode;
    r.name = l.name;
    r.norm = l.norm.isEmpty() ? QStringLiteral(" ") : l.norm;
    r.pic1 = l.pic1;
    r.loadplace = l.loadplace;
    r.scode = l.scode;
    r.sname = l.sname;
    r.packqnt = l.packqnt;
    r.saleprice = l.saleprice;
    if (!s.hideBuyPrice) {
        r.buyprice = l.buyprice;
        r.cost = price;
    }
    return r;
}

void add(InvnRow& to, const InvnRow& r) {
    to.pre += r.pre;
    to.in += r.in;
    to.out += r.out;
    to.cur += r.cur;
    to.amount += r.amount;
    to.buyValue += r.buyValue;
    to.saleValue += r.saleValue;
    if (r.boxes) {
        if (!to.boxes) to.boxes = BoxPieces{};
        to.boxes->boxes += r.boxes->boxes;
        to.boxes->pieces += r.boxes->pieces;
    }
}

// Runs of equal keys over rows [first, last): their bounds.
template <class KeyOf>
std::vector<std::pair<size_t, size_t>> runs(const std::vector<InvnRow>& rows, size_t first, size_t last,
                                            KeyOf key) {
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t i = first; i < last;) {
        size_t j = i + 1;
        while (j < last && key(rows[j]) == key(rows[i])) ++j;
        out.emplace_back(i, j);
        i = j;
    }
    return out;
}

}  // namespace

std::vector<InvnRow> invnRows(const std::vector<InvnLine>& lines, const InvnShow& show) {
    std::map<Key, InvnRow> groups;
    for (const InvnLine& l : lines) {
        if (!shown(l, show)) continue;
        const double price = show.perCost ? l.price : 0.0;
        auto [it, added] = groups.try_emplace(Key{l.code, l.scode, price});
        if (added) it->second = dataRow(l, price, show);
        InvnRow& r = it->second;
        r.pre += l.pre;
        r.in += l.in;
        r.out += l.out;
        r.cur += l.cur;
        r.amount += l.amount;
    }
    std::vector<InvnRow> data;
    data.reserve(groups.size());
    for (auto& [key, r] : groups) {
        r.pre = q4(r.pre);
        r.in = q4(r.in);
        r.out = q4(r.out);
        r.cur = q4(r.cur);
        r.amount = q4(r.amount);
        if (!show.viewZero && r.cur == 0) continue;
        if (show.ioOnly && r.in == 0 && r.out == 0) continue;
        if (show.hideBuyPrice) {
            r.amount = 0;
        } else {
            if (!show.perCost) r.cost = (r.amount == 0 || r.cur == 0) ? 0.0 : r.amount / r.cur;
            r.buyValue = r.cur * r.buyprice;
        }
        r.saleValue = r.cur * r.saleprice;
        if (show.useBoxes && r.packqnt >= 1) r.boxes = boxesAndPieces(r.cur, r.packqnt);
        data.push_back(std::move(r));
    }
    std::stable_sort(data.begin(), data.end(), [](const InvnRow& a, const InvnRow& b) {
        return std::tie(a.clsname, a.clscode, a.name, a.norm, a.code, a.sname, a.scode, a.cost) <
               std::tie(b.clsname, b.clscode, b.name, b.norm, b.code, b.sname, b.scode, b.cost);
    });
    std::vector<InvnRow> out;
    if (data.empty()) return out;
    out.reserve(data.size() * 2 + 1);
    auto wanted = [&](size_t n, size_t groupsInList) {
        return groupsInList > 1 && (n > 1 || show.oneLineSubtotal);
    };
    const auto classRuns = runs(data, 0, data.size(), [](const InvnRow& r) { return r.clscode; });
    const auto productRuns = runs(data, 0, data.size(), [](const InvnRow& r) { return r.code; });
    InvnRow total;
    total.kind = InvnRowKind::Total;
    total.clsname = QStringLiteral("[합 계]");
    for (const auto& [cf, cl] : classRuns) {
        InvnRow cls;
        cls.kind = InvnRowKind::ClassSubtotal;
        cls.clscode = data[cf].clscode;
        cls.clsname = QStringLiteral("[분류계]");
        for (const auto& [pf, pl] : runs(data, cf, cl, [](const InvnRow& r) { return r.code; })) {
            InvnRow prod;
            prod.kind = InvnRowKind::ProductSubtotal;
            prod.code = data[pf].code;
            prod.clscode = data[pl - 1].clscode;
            prod.clsname = data[pl - 1].clsname;
            prod.name = QStringLiteral("[소 계]");
            for (size_t i = pf; i < pl; ++i) {
                add(prod, data[i]);
                add(cls, data[i]);
                add(total, data[i]);
                out.push_back(data[i]);
            }
            if (wanted(pl - pf, productRuns.size())) out.push_back(std::move(prod));
        }
        if (wanted(cl - cf, classRuns.size())) out.push_back(std::move(cls));
    }
    out.push_back(std::move(total));
    return out;
}

InvnAdjustEffect invnAdjustEffect(const InvnAdjustment& a, int rowStorehouse, double rowCost,
                                  const QString& start, const QString& end) {
    InvnAdjustEffect e;
    if (a.date > end || a.storehouse != rowStorehouse || a.price != rowCost) return e;
    e.applies = true;
    if (a.date < start)
        e.pre = a.qty;
    else if (a.qty > 0)
        e.in = a.qty;
    else
        e.out = -a.qty;
    e.cur = a.qty;
    e.amount = rowCost * a.qty;
    return e;
}
