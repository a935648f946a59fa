/*
 * Groups the rows of a query in memory: each row's first key columns become one byte string, a
 * hash turns that string into a group number, and the columns after the keys are added to that
 * group's sums. Keys lie packed in one arena as a tag byte plus payload, the sums lie in one flat
 * array, and both are reached by group number. The text helpers at the end turn SQL column lists
 * into the key count and sort indexes the reader needs, so they must split a list exactly as the
 * SELECT lays out its columns.
 */
#include "reports/sales/LineGroups.h"

#include <QHash>
#include <algorithm>
#include <cstring>

#include "db/RowStream.h"

namespace {
// The values are also the sort order, since compare() looks at the tags first: nulls, then
// numbers, then texts.
enum Type : char { Null = 0, Number = 1, Text = 2 };

// SQLite's NOCASE: only A-Z fold.
inline char fold(char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; }

// Copied out with memcpy because the length follows a one-byte tag and so may lie at an unaligned
// address.
qint32 textLength(const char* p) {
    qint32 n;
    std::memcpy(&n, p + 1, sizeof n);
    return n;
}
double numberAt(const char* p) {
    double d;
    std::memcpy(&d, p + 1, sizeof d);
    return d;
}
// A null is its tag alone; the text "ab" takes 1 + 4 + 2 = 7 bytes.
const char* skip(const char* p) {
    switch (*p) {
        case Number:
            return p + 1 + sizeof(double);
        case Text:
            return p + 1 + sizeof(qint32) + textLength(p);
        default:
            return p + 1;
    }
}

// The terms of a list, split at the commas outside parentheses and quotes.
QStringList terms(const QString& list) {
    QStringList out;
    int depth = 0, from = 0;
    bool quoted = false;
    // Runs one step past the end so that the last term is flushed too; the size test must stay
    // first, as list[i] does not exist there. "s.a, substr(s.d, 1, 7)" gives two terms.
    for (int i = 0; i <= list.size(); ++i) {
        if (i == list.size() || (list[i] == QLatin1Char(',') && depth == 0 && !quoted)) {
            const QString t = list.mid(from, i - from).trimmed();
            if (!t.isEmpty()) out << t;
            from = i + 1;
        } else if (list[i] == QLatin1Char('\'')) {
            // A doubled quote inside a literal flips this twice and so leaves it unchanged.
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

// Keys differ in length, so key k is found by stepping over those before it. k must be below the
// spec's key count, or the walk runs into the next group's bytes.
const char* LineGroups::keyAt(int g, int k) const {
    const char* p = m_arena.constData() + m_start[size_t(g)];
    for (int i = 0; i < k; ++i) p = skip(p);
    return p;
}

bool LineGroups::isNull(int g, int k) const { return *keyAt(g, k) == Null; }

QString LineGroups::text(int g, int k) const {
    const char* p = keyAt(g, k);
    // The length counts UTF-8 bytes, not characters.
    if (*p == Text) return QString::fromUtf8(p + 1 + sizeof(qint32), textLength(p));
    if (*p == Number) return QString::number(numberAt(p), 'g', 17);
    return {};
}

// A text key gives 0 even when it holds digits; nothing is parsed here.
double LineGroups::number(int g, int k) const {
    const char* p = keyAt(g, k);
    return *p == Number ? numberAt(p) : 0;
}

int LineGroups::compare(const char* a, const char* b) {
    if (*a != *b) return *a < *b ? -1 : 1;
    if (*a == Number) {
        const double x = numberAt(a), y = numberAt(b);
        return x < y ? -1 : y < x ? 1 : 0;
    }
    if (*a == Null) return 0;
    const qint32 na = textLength(a), nb = textLength(b);
    const auto* ta = reinterpret_cast<const unsigned char*>(a + 1 + sizeof(qint32));
    const auto* tb = reinterpret_cast<const unsigned char*>(b + 1 + sizeof(qint32));
    // Bytes compare unsigned, so non-ASCII UTF-8 sorts after ASCII. "AB" equals "ab", and a text
    // that is a prefix of another comes first.
    for (qint32 i = 0, n = std::min(na, nb); i < n; ++i) {
        const auto x = static_cast<unsigned char>(fold(char(ta[i])));
        const auto y = static_cast<unsigned char>(fold(char(tb[i])));
        if (x != y) return x < y ? -1 : 1;
    }
    return na < nb ? -1 : na > nb ? 1 : 0;
}

// The SELECT must give the spec.keys key columns first and then the spec.sums numbers, as both are
// read by position.
LineGroups readLineGroups(Connection& db, const QString& sql, const QVariantList& params,
                          const LineGroupSpec& spec) {
    LineGroups out;
    out.m_spec = spec;
    QHash<QByteArray, int> groupOf;
    QByteArray key;
    forEachRow(db, sql, params, [&](const RowView& r) {
        key.resize(0);
        bool folded = false;
        for (int k = 0; k < spec.keys; ++k) {
            if (r.isNull(k)) {
                key.append(char(Null));
            } else if (r.isText(k)) {
                const QByteArrayView v = r.utf8(k);
                const qint32 len = qint32(v.size());
                key.append(char(Text)).append(reinterpret_cast<const char*>(&len), sizeof len);
                // Kept as an offset, since the append below may move the buffer.
                const qsizetype at = key.size();
                key.append(v);
                for (char *p = key.data() + at, *e = key.data() + key.size(); p != e; ++p)
                    if (*p >= 'A' && *p <= 'Z') {
                        *p = fold(*p);
                        folded = true;
                    }
            } else {
                // 1 and 1.0 are one group, as SQLite compares them
                const double d = r.toDouble(k) + 0.0;
                // The raw bytes are the key, so the added 0.0 counts: it turns -0.0 into 0.0,
                // whose sign bit would otherwise open a second group.
                key.append(char(Number)).append(reinterpret_cast<const char*>(&d), sizeof d);
            }
        }
        auto it = groupOf.constFind(key);
        int g;
        if (it == groupOf.cend()) {
            // Numbers are given in order of first appearance from 0, matching the entries of
            // m_start and m_sums.
            g = int(groupOf.size());
            groupOf.insert(key, g);
            out.m_start.push_back(out.m_arena.size());
            if (!folded) {
                out.m_arena.append(key);
            } else {
                // the texts as stored
                for (int k = 0; k < spec.keys; ++k) {
                    // The first row's spelling stands for the group: after "Ab", a row with "AB"
                    // joins it and the text stays "Ab".
                    if (r.isNull(k)) {
                        out.m_arena.append(char(Null));
                    } else if (r.isText(k)) {
                        const QByteArrayView v = r.utf8(k);
                        const qint32 len = qint32(v.size());
                        out.m_arena.append(char(Text))
                            .append(reinterpret_cast<const char*>(&len), sizeof len);
                        out.m_arena.append(v);
                    } else {
                        const double d = r.toDouble(k) + 0.0;
                        out.m_arena.append(char(Number)).append(reinterpret_cast<const char*>(&d), sizeof d);
                    }
                }
            }
            out.m_sums.resize(out.m_sums.size() + size_t(spec.sums), 0.0);
        } else {
            g = *it;
        }
        // Taken only after the resize, which may move the array. With 5 sums, group 2 starts at
        // index 10.
        double* s = out.m_sums.data() + size_t(g) * size_t(spec.sums);
        for (int j = 0; j < spec.sums; ++j) s[j] += r.toDouble(spec.keys + j);
    });
    const int n = int(groupOf.size());
    out.m_order.resize(size_t(n));
    for (int i = 0; i < n; ++i) out.m_order[size_t(i)] = i;
    // Only the order numbers move, not the groups; ties keep the order in which the groups first
    // came.
    std::stable_sort(out.m_order.begin(), out.m_order.end(), [&](int a, int b) {
        for (int k : spec.order) {
            const int c = LineGroups::compare(out.keyAt(a, k), out.keyAt(b, k));
            if (c != 0) return c < 0;
        }
        return false;
    });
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

// Terms are matched as exact text once the alias is cut, and one that is no key is dropped. Keys
// "a, b AS n, c" with order "c, b" give 2, 1.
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
