#include "reports/LineGroups.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "db/NoCase.h"
#include "db/RowStream.h"

namespace {
// The terms of a list, split at the commas outside parentheses and quotes.
QStringList terms(const QString& list) {
    QStringList out;
    int depth = 0, from = 0;
    bool quoted = false;
    for (int i = 0; i <= list.size(); ++i) {
        if (i == list.size() || (list[i] == QLatin1Char(',') && depth == 0 && !quoted)) {
            const QString t = list.mid(from, i - from).trimmed();
            if (!t.isEmpty()) out << t;
            from = i + 1;
        } else if (list[i] == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && list[i] == QLatin1Char('(')) {
            ++depth;
        } else if (!quoted && list[i] == QLatin1Char(')')) {
            --depth;
        }
    }
    return out;
}

}  // namespace

// Reads the lines into groups: each key cell becomes the id of its value as read (one string
// per distinct text), each value belongs to the class of the values NOCASE takes as equal, and
// a group is the classes of its keys.
class LineGroupReader {
public:
    LineGroupReader(LineGroups& out, const LineGroupSpec& spec)
        : m_out(out),
          m_batchValues(kBatch * size_t(spec.keys)),
          m_batchClasses(kBatch * size_t(spec.keys)),
          m_batchSums(kBatch * size_t(spec.sums)),
          m_lastValue(size_t(spec.keys), kNoValue) {
        out.m_spec = spec;
        if (spec.least > 0) m_nullValue = valueOf(RowView::Cell());
    }

    void line(const RowView& r) {
        const int keys = m_out.m_spec.keys, sums = m_out.m_spec.sums;
        const size_t at = m_batched * size_t(keys);
        for (int k = 0; k < keys; ++k) {
            // lines come in the index's order: a key often repeats the line before's
            const RowView::Cell c = r.cell(k);
            quint32& last = m_lastValue[size_t(k)];
            const quint32 v = last != kNoValue && holds(last, c) ? last : (last = valueOf(c));
            m_batchValues[at + size_t(k)] = v;
            m_batchClasses[at + size_t(k)] = m_classOfValue[v];
        }
        double* s = m_batchSums.data() + m_batched * size_t(sums);
        for (int j = 0; j < sums; ++j) s[j] = r.toDouble(keys + j);
        const size_t h = qHashBits(m_batchClasses.data() + at, size_t(keys) * sizeof(quint32));
        m_batchHashes[m_batched] = h;
        // the groups are many and far apart in memory: their slots are fetched while the next
        // lines are read, and the batch is summed when it is full
        m_groups.prefetch(h);
        if (m_out.m_spec.least > 0) {
            // the least columns are read from the line itself: no batch
            m_leastLine = &r;
            sumBatch(1);
            m_leastLine = nullptr;
            return;
        }
        if (++m_batched == kBatch) finish();
    }

    // The lines batched and not yet summed.
    void finish() {
        sumBatch(m_batched);
        m_batched = 0;
    }

    // The groups in the order's classes, each class ranked once; equal groups keep their
    // first line's order.
    void sort() {
        finish();
        const std::vector<int>& order = m_out.m_spec.order;
        const int keys = m_out.m_spec.keys;
        const size_t n = m_count;
        std::vector<quint32> byRank(m_classKeys.size());
        std::iota(byRank.begin(), byRank.end(), 0u);
        std::sort(byRank.begin(), byRank.end(),
                  [&](quint32 a, quint32 b) { return compare(m_classKeys[a], m_classKeys[b]) < 0; });
        std::vector<quint32> rank(byRank.size());
        for (size_t i = 0; i < byRank.size(); ++i) rank[byRank[i]] = quint32(i);
        const size_t m = order.size();
        std::vector<quint32> sortKeys(n * m);
        for (size_t g = 0; g < n; ++g)
            for (size_t i = 0; i < m; ++i)
                sortKeys[g * m + i] = rank[m_groupClasses[g * size_t(keys) + size_t(order[i])]];
        std::vector<int>& out = m_out.m_order;
        out.resize(n);
        std::iota(out.begin(), out.end(), 0);
        if (m == 0) return;
        if (sortPacked(sortKeys, m, rank.size(), out)) return;
        std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
            const quint32* x = sortKeys.data() + size_t(a) * m;
            const quint32* y = sortKeys.data() + size_t(b) * m;
            for (size_t i = 0; i < m; ++i)
                if (x[i] != y[i]) return x[i] < y[i];
            return false;
        });
    }

private:
    using Value = LineGroups::Value;
    static constexpr size_t kBatch = 32;

    // The first n lines of the batch into their groups: a new group for a line of new keys.
    void sumBatch(size_t n) {
        const int keys = m_out.m_spec.keys, sums = m_out.m_spec.sums;
        const size_t bytes = size_t(keys) * sizeof(quint32);
        for (size_t i = 0; i < n; ++i) {
            const quint32* classes = m_batchClasses.data() + i * size_t(keys);
            const size_t h = m_batchHashes[i];
            size_t at = 0;
            qint32 g = m_groups.find(
                h,
                [&](qint32 id) {
                    return std::memcmp(m_groupClasses.data() + size_t(id) * size_t(keys), classes, bytes) ==
                           0;
                },
                at);
            if (g < 0) {
                g = m_groups.add(at, h);
                ++m_count;
                m_groupClasses.insert(m_groupClasses.end(), classes, classes + keys);
                const quint32* values = m_batchValues.data() + i * size_t(keys);
                m_out.m_keys.insert(m_out.m_keys.end(), values, values + keys);
                m_out.m_sums.resize(m_out.m_sums.size() + size_t(sums), 0.0);
                m_out.m_least.resize(m_out.m_least.size() + size_t(m_out.m_spec.least), m_nullValue);
            }
            double* s = m_out.m_sums.data() + size_t(g) * size_t(sums);
            const double* line = m_batchSums.data() + i * size_t(sums);
            for (int j = 0; j < sums; ++j) s[j] += line[j];
            if (m_leastLine) takeLeast(*m_leastLine, g, keys + sums);
        }
    }

    // The groups by their m ranks (ranks below `ranks`) packed into one number when the ranks
    // each order column uses fit in 64 bits together, renumbered per column, and sorted stably
    // by that number. False when they do not fit.
    static bool sortPacked(const std::vector<quint32>& sortKeys, size_t m, size_t ranks,
                           std::vector<int>& out) {
        const size_t n = out.size();
        std::vector<std::vector<quint32>> dense(m, std::vector<quint32>(ranks, 0));
        std::vector<int> bits(m, 0);
        int total = 0;
        for (size_t i = 0; i < m; ++i) {
            std::vector<quint32>& d = dense[i];
            for (size_t g = 0; g < n; ++g) d[sortKeys[g * m + i]] = 1;
            quint32 next = 0;
            for (quint32& r : d) r = r ? next++ : 0;
            while (next > 1 && (quint64(1) << bits[i]) < next) ++bits[i];
            total += bits[i];
            if (total > 64) return false;
        }
        std::vector<quint64> keyed(n);
        for (size_t g = 0; g < n; ++g) {
            quint64 k = 0;
            for (size_t i = 0; i < m; ++i)
                if (bits[i]) k = (bits[i] == 64 ? 0 : k << bits[i]) | dense[i][sortKeys[g * m + i]];
            keyed[g] = k;
        }
        radixSort(keyed, total, out);
        return true;
    }

    // out (the groups in their first order) stably sorted by their keys of `bits` bits: a least
    // significant digit radix sort, a pass per 11 bits.
    static void radixSort(std::vector<quint64>& keys, int bits, std::vector<int>& out) {
        constexpr int kDigit = 11;
        const size_t n = out.size();
        std::vector<quint64> otherKeys(n);
        std::vector<int> other(n);
        std::vector<size_t> count(size_t(1) << kDigit);
        for (int shift = 0; shift < bits; shift += kDigit) {
            std::fill(count.begin(), count.end(), 0);
            const quint64 mask = (quint64(1) << kDigit) - 1;
            for (size_t i = 0; i < n; ++i) ++count[(keys[i] >> shift) & mask];
            size_t at = 0;
            for (size_t& c : count) at += std::exchange(c, at);
            for (size_t i = 0; i < n; ++i) {
                const size_t to = count[(keys[i] >> shift) & mask]++;
                otherKeys[to] = keys[i];
                other[to] = out[i];
            }
            keys.swap(otherKeys);
            out.swap(other);
        }
    }

    // Whether value id is the cell's value, as valueOf would find it.
    bool holds(quint32 id, const RowView::Cell& c) const {
        const Span& e = m_spans[id];
        const char* b = m_bytes.constData() + e.at;
        switch (c.kind) {
            case RowView::Cell::Text:
                return e.type == LineGroups::Text && e.size == size_t(c.utf8.size()) &&
                       std::memcmp(b, c.utf8.data(), e.size) == 0;
            case RowView::Cell::Number: {
                const double d = c.number + 0.0;
                return e.type == LineGroups::Number && std::memcmp(b, &d, sizeof d) == 0;
            }
            default:
                return e.type == LineGroups::Null;
        }
    }

    // The line's least columns for its group when its first one is less than the group's.
    void takeLeast(const RowView& r, qint32 g, int from) {
        const RowView::Cell key = r.cell(from);
        if (key.kind == RowView::Cell::Null) return;
        quint32* least = m_out.m_least.data() + size_t(g) * size_t(m_out.m_spec.least);
        if (m_spans[least[0]].type != LineGroups::Null && !lessThan(key, least[0])) return;
        least[0] = valueOf(key);
        for (int j = 1; j < m_out.m_spec.least; ++j) least[j] = valueOf(r.cell(from + j));
    }
    // A cell against a value read before, as SQLite orders them: numbers, then texts (NOCASE).
    bool lessThan(const RowView::Cell& c, quint32 id) const {
        const Value& v = m_out.m_values[id];
        const char type = c.kind == RowView::Cell::Number ? LineGroups::Number : LineGroups::Text;
        if (type != v.type) return type < v.type;
        if (type == LineGroups::Number) return c.number < v.number;
        const Span& e = m_spans[id];
        const char* b = m_bytes.constData() + e.at;
        const size_t n = std::min(size_t(c.utf8.size()), e.size);
        for (size_t i = 0; i < n; ++i) {
            const auto x = static_cast<unsigned char>(foldNoCase(c.utf8[qsizetype(i)]));
            const auto y = static_cast<unsigned char>(foldNoCase(b[i]));
            if (x != y) return x < y;
        }
        return size_t(c.utf8.size()) < e.size;
    }

    // Ids by hash: open addressing over a power of two, grown at half full; the caller keeps the
    // entries and says which one matches. A slot keeps the upper half of its id's hash, so a probe
    // past another id needs nothing but the slot.
    class HashSlots {
    public:
        // The id whose entry `same` accepts, else -1 and `at` the free slot for a new one.
        template <class Same>
        qint32 find(size_t hash, Same&& same, size_t& at) const {
            const size_t mask = m_slots.size() - 1;
            const quint32 tag = tagOf(hash);
            for (size_t i = hash & mask;; i = (i + 1) & mask) {
                const Slot& slot = m_slots[i];
                if (slot.id < 0) {
                    at = i;
                    return -1;
                }
                if (slot.tag == tag && m_hashes[size_t(slot.id)] == hash && same(slot.id)) return slot.id;
            }
        }
        // Adds the next id at the slot find gave.
        qint32 add(size_t at, size_t hash) {
            const auto id = qint32(m_hashes.size());
            m_slots[at] = {tagOf(hash), id};
            m_hashes.push_back(hash);
            if (m_hashes.size() * 2 > m_slots.size()) grow();
            return id;
        }
        // The slot a find of the hash starts at, fetched into the cache ahead of it.
        void prefetch(size_t hash) const { __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]); }

    private:
        struct Slot {
            quint32 tag;
            qint32 id;
        };
        static quint32 tagOf(size_t hash) { return quint32(quint64(hash) >> 32); }
        void grow() {
            std::vector<Slot> grown(m_slots.size() * 2, Slot{0, -1});
            const size_t mask = grown.size() - 1;
            for (size_t id = 0; id < m_hashes.size(); ++id) {
                size_t i = m_hashes[id] & mask;
                while (grown[i].id >= 0) i = (i + 1) & mask;
                grown[i] = {tagOf(m_hashes[id]), qint32(id)};
            }
            m_slots.swap(grown);
        }
        std::vector<Slot> m_slots = std::vector<Slot>(1024, Slot{0, -1});
        std::vector<size_t> m_hashes;
    };

    // A value's id: a type byte, then the UTF-8 bytes of a text or the 8 bytes of a number.
    quint32 valueOf(const RowView::Cell& c) {
        char type = LineGroups::Null;
        const char* data = "";
        size_t n = 0;
        double d = 0;
        if (c.kind == RowView::Cell::Text) {
            type = LineGroups::Text;
            data = c.utf8.data();
            n = size_t(c.utf8.size());
        } else if (c.kind == RowView::Cell::Number) {
            // 1 and 1.0 are one value, as SQLite compares them
            type = LineGroups::Number;
            d = c.number + 0.0;
            data = reinterpret_cast<const char*>(&d);
            n = sizeof d;
        }
        const size_t h = qHashBits(data, n, size_t(type));
        size_t at = 0;
        const qint32 found = m_values.find(
            h,
            [&](qint32 id) {
                const Span& e = m_spans[size_t(id)];
                return e.type == type && e.size == n && std::memcmp(m_bytes.constData() + e.at, data, n) == 0;
            },
            at);
        if (found >= 0) return quint32(found);
        const qint32 id = m_values.add(at, h);
        m_spans.push_back({m_bytes.size(), n, type});
        m_bytes.append(data, qsizetype(n));
        Value v;
        v.type = LineGroups::Type(type);
        v.number = d;
        if (type == LineGroups::Text) v.text = QString::fromUtf8(data, qsizetype(n));
        if (type == LineGroups::Number) v.text = QString::number(d, 'g', 17);
        m_out.m_values.push_back(std::move(v));
        // its class: the type and the folded text, or the number
        QByteArray key(1, type);
        key.append(data, qsizetype(n));
        if (type == LineGroups::Text)
            for (char* p = key.data() + 1; p != key.data() + key.size(); ++p) *p = foldNoCase(*p);
        const auto cls = m_classes.constFind(key);
        if (cls != m_classes.cend()) {
            m_classOfValue.push_back(*cls);
        } else {
            const auto next = quint32(m_classKeys.size());
            m_classes.insert(key, next);
            m_classKeys.push_back(key);
            m_classOfValue.push_back(next);
        }
        return quint32(id);
    }

    // ORDER BY's order of two class keys: null, then numbers, then texts by their folded bytes.
    static int compare(const QByteArray& a, const QByteArray& b) {
        if (a[0] != b[0]) return a[0] < b[0] ? -1 : 1;
        if (a[0] == LineGroups::Number) {
            double x, y;
            std::memcpy(&x, a.constData() + 1, sizeof x);
            std::memcpy(&y, b.constData() + 1, sizeof y);
            return x < y ? -1 : y < x ? 1 : 0;
        }
        const size_t na = size_t(a.size()) - 1, nb = size_t(b.size()) - 1;
        const int c = std::memcmp(a.constData() + 1, b.constData() + 1, std::min(na, nb));
        if (c != 0) return c;
        return na < nb ? -1 : na > nb ? 1 : 0;
    }

    struct Span {
        qsizetype at;
        size_t size;
        char type;
    };
    LineGroups& m_out;
    static constexpr quint32 kNoValue = ~quint32(0);
    // the lines read and not yet summed: per line its key values and classes, sums and hash
    std::vector<quint32> m_batchValues, m_batchClasses;
    std::vector<double> m_batchSums;
    std::vector<size_t> m_batchHashes = std::vector<size_t>(kBatch);
    size_t m_batched = 0;
    const RowView* m_leastLine = nullptr;  // the line being summed, when it has least columns
    std::vector<quint32> m_lastValue;      // per key: the line before's value
    HashSlots m_values;                    // the values as read
    std::vector<Span> m_spans;
    QByteArray m_bytes;
    std::vector<quint32> m_classOfValue;
    QHash<QByteArray, quint32> m_classes;
    std::vector<QByteArray> m_classKeys;
    HashSlots m_groups;
    std::vector<quint32> m_groupClasses;  // per group and key
    size_t m_count = 0;
    quint32 m_nullValue = 0;  // the groups' least columns before a line gives them
};

LineGroups readLineGroups(Connection& db, const QString& sql, const QVariantList& params,
                          const LineGroupSpec& spec) {
    LineGroups out;
    LineGroupReader reader(out, spec);
    forEachRow(db, sql, params, [&](const RowView& r) { reader.line(r); });
    reader.sort();
    return out;
}

namespace {
// A term without its " AS name".
QString unnamed(const QString& term) {
    const qsizetype as = term.indexOf(QLatin1String(" AS "), 0, Qt::CaseInsensitive);
    return as >= 0 ? term.left(as).trimmed() : term;
}
}  // namespace

int keyCount(const QString& keys) { return int(terms(keys).size()); }

std::vector<int> keyIndexes(const QString& keys, const QString& order) {
    QStringList names = terms(keys);
    for (QString& k : names) k = unnamed(k);
    std::vector<int> out;
    for (const QString& t : terms(order)) {
        const int i = int(names.indexOf(unnamed(t)));
        if (i >= 0) out.push_back(i);
    }
    return out;
}
