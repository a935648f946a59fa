/*
 * Loads customers, classes and classed products into hashes under folded codes and has the slip
 * lines summed into groups, all in one transaction. Each group is then matched to its customer and
 * product through pointers into those hashes, put in the requested order and handed to the
 * callback. The hashes must not gain or lose entries once the pointers are taken.
 * customerProductLinesApply has to be true for the filter, because the lines' statement knows no
 * table alias but s.
 */
#include "reports/sales/CustomerProductLines.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

#include "db/Connection.h"
#include "db/NoCase.h"
#include "db/RowStream.h"

using namespace sales;

namespace {
// Keeps null apart from an empty text, since the two sort differently and the callback is told
// which one it gets.
struct Text {
    QString text;
    bool null = true;
};

Text textOf(const RowView& r, int col) { return {r.text(col), r.isNull(col)}; }

struct RankedCustomer {
    Text alias, name;
    int rank = 0;
};

// ORDER BY's order of two texts: null first, then by code points with A-Z folded.
int compareText(const QString& a, bool aNull, const QString& b, bool bNull) {
    // A null on one side alone gives -1 or 1, so null goes first; two nulls give 0 and the next
    // sort key decides.
    if (aNull || bNull) return int(bNull) - int(aNull);
    return compareNoCase(QStringView(a), QStringView(b));
}
}  // namespace

bool customerProductLinesApply(const SalesFilter& f, const GroupedOptions& o) {
    if (o.tab != ByCustomer || o.mode != 1 || productDetailJoined(f)) return false;
    // Finds the aliases c, p, pc and d only as whole words before a dot: "(c.addr1" matches, while
    // "s.code" and "abc.x" do not.
    static const QRegularExpression joined(QStringLiteral("(^|[^A-Za-z0-9_.])(c|p|pc|d)\\."));
    return !buildSalesCondition(f).sql.contains(joined);
}

QString customerProductLinesSql(const QString& table, const SalesFilter& f, QVariantList& params) {
    const SqlCondition cond = buildSalesCondition(f);
    params += cond.params;
    // The first five columns are the group keys and the last five the sums, so spec and the key
    // and sum numbers below depend on this order. "WHERE 1" lets the condition's text be appended
    // directly, even when it is empty.
    return QStringLiteral(
               "SELECT s.ccode, s.pcode, s.pname, s.pnorm, s.gatype, s.qnt, s.dc, s.tax, s.amount, s.total "
               "FROM ") +
           table + QStringLiteral(" AS s WHERE 1") + cond.sql;
}

void forEachCustomerProductLine(Connection& db, const QString& table, const SalesFilter& f,
                                const GroupedOptions& o,
                                const std::function<void(const GroupedLine&)>& take) {
    QVariantList params;
    const QString sql = customerProductLinesSql(table, f, params);
    LineGroupSpec spec;
    spec.keys = 5;
    spec.sums = 5;
    // Key numbers in sorting order: ccode, gatype, pname, pnorm, pcode.
    spec.order = {0, 4, 2, 3, 1};
    Transaction tr(db);
    QHash<QString, RankedCustomer> customers;
    forEachRow(db, QStringLiteral("SELECT code, compalias, compname FROM customer"), {},
               [&](const RowView& r) {
                   if (!r.isNull(0))
                       customers.insert(foldedNoCase(r.text(0)), {textOf(r, 1), textOf(r, 2), 0});
               });
    QHash<QString, bool> classes;
    forEachRow(db, QStringLiteral("SELECT code FROM pclass"), {}, [&](const RowView& r) {
        if (!r.isNull(0)) classes.insert(foldedNoCase(r.text(0)), true);
    });
    QHash<QString, Text> units;  // products with a class
    forEachRow(db, QStringLiteral("SELECT code, classcode, unit FROM product_m"), {}, [&](const RowView& r) {
        if (!r.isNull(0) && !r.isNull(1) && classes.contains(foldedNoCase(r.text(1))))
            units.insert(foldedNoCase(r.text(0)), textOf(r, 2));
    });
    // The lines are read before the commit, in the same transaction as the master tables they are
    // matched with.
    const LineGroups groups = readLineGroups(db, sql, params, spec);
    tr.commit();

    std::vector<int> kept;  // the groups whose customer and product with a class are there
    kept.reserve(size_t(groups.size()));
    // each customer and product code looked up once, by the id of its value (a code may be
    // both a customer's and a product's: one list of answers a key)
    const void* const unknown = &kept;
    // An entry has three states: the address of kept means not looked up yet, nullptr means looked
    // up and missing, and anything else points to the hash value. The marker is only compared,
    // never read through.
    std::vector<const void*> foundCustomer(size_t(groups.valueCount()), unknown);
    std::vector<const void*> foundUnit(foundCustomer);
    auto lookUp = [&](std::vector<const void*>& found, int g, int k, const auto& hash) {
        const void*& f = found[size_t(groups.valueId(g, k))];
        if (f == unknown) {
            // A null code matches nothing, just as a join on it would not.
            const auto it =
                groups.isNull(g, k) ? hash.cend() : hash.constFind(foldedNoCase(groups.text(g, k)));
            f = it == hash.cend() ? nullptr : &*it;
        }
        return static_cast<decltype(&*hash.cbegin())>(f);
    };
    const std::vector<int>& order = groups.order();
    constexpr size_t kAhead = 16;  // groups fetched ahead of their turn
    for (size_t i = 0; i < order.size(); ++i) {
        if (i + kAhead < order.size()) groups.prefetch(order[i + kAhead]);
        const int g = order[i];
        const RankedCustomer* c = lookUp(foundCustomer, g, 0, customers);
        // The product is looked up only when the customer exists, so foundUnit may stay at the
        // marker for dropped groups. Kept groups have real pointers in both lists, which
        // customerOf and unitOf rely on.
        const Text* u = c ? lookUp(foundUnit, g, 1, units) : nullptr;
        if (c && u) kept.push_back(g);
    }
    // a kept group's answers, found above
    auto customerOf = [&](int g) {
        return static_cast<const RankedCustomer*>(foundCustomer[size_t(groups.valueId(g, 0))]);
    };
    auto unitOf = [&](int g) { return static_cast<const Text*>(foundUnit[size_t(groups.valueId(g, 1))]); };
    // The groups come by code, kind, name, standard and product code; by name the customers'
    // rank (alias, name, code) goes first.
    if (o.sort != 1) {
        std::vector<std::pair<QString, RankedCustomer*>> byName;
        byName.reserve(size_t(customers.size()));
        for (auto it = customers.begin(); it != customers.end(); ++it)
            byName.emplace_back(it.key(), &it.value());
        std::sort(byName.begin(), byName.end(), [](const auto& a, const auto& b) {
            const RankedCustomer& x = *a.second;
            const RankedCustomer& y = *b.second;
            int r = compareText(x.alias.text, x.alias.null, y.alias.text, y.alias.null);
            if (r == 0) r = compareText(x.name.text, x.name.null, y.name.text, y.name.null);
            if (r == 0) r = compareText(a.first, false, b.first, false);
            return r < 0;
        });
        // The rank is written into the hash value itself, so the pointers already held in
        // foundCustomer see it.
        for (size_t i = 0; i < byName.size(); ++i) byName[i].second->rank = int(i);
        // counted into place by rank: each customer's groups keep their order
        std::vector<int> at(byName.size() + 1, 0);
        // Counts go one place up so that the running sum yields each rank's first slot. With 2, 0
        // and 3 groups for ranks 0 to 2, at becomes 0, 2, 0, 3 and then 0, 2, 2, 5, so rank 2
        // starts at slot 2.
        for (int g : kept) ++at[size_t(customerOf(g)->rank) + 1];
        std::partial_sum(at.begin(), at.end(), at.begin());
        std::vector<int> sorted(kept.size());
        for (int g : kept) sorted[size_t(at[size_t(customerOf(g)->rank)]++)] = g;
        kept.swap(sorted);
    }

    // One GroupedLine is refilled for each group, so the callback must copy whatever it wants to
    // keep after returning.
    GroupedLine l;
    auto set = [&l](int i, const QString& text, bool null) {
        // groups of one customer or product share their key strings: no new reference to take
        if (!l.key[size_t(i)].isSharedWith(text)) l.key[size_t(i)] = text;
        l.keyNull[size_t(i)] = null;
    };
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i + kAhead < kept.size()) groups.prefetch(kept[i + kAhead]);
        const int g = kept[i];
        const RankedCustomer* c = customerOf(g);
        const Text* unit = unitOf(g);
        set(0, c->alias.text, c->alias.null);
        set(1, c->name.text, c->name.null);
        // Keys 2 to 5 are ccode, pcode, pname and pnorm, between the customer's two names and the
        // unit. gatype is key 4 of the group and goes out as a number instead.
        for (int k = 0; k < 4; ++k) set(2 + k, groups.text(g, k), groups.isNull(g, k));
        set(6, unit->text, unit->null);
        l.gatype = int(groups.number(g, 4));
        l.qnt = groups.sum(g, 0);
        l.dc = groups.sum(g, 1);
        l.tax = groups.sum(g, 2);
        l.amount = groups.sum(g, 3);
        l.total = groups.sum(g, 4);
        take(l);
    }
}
