#pragma once
// A grouped read summed in the program instead of by GROUP BY: the statement lists its key
// columns and then the columns to sum, line by line; lines of equal keys (texts equal as the
// NOCASE collation of the tables compares them) are summed through a hash, and the groups are
// sorted by the order's key columns as ORDER BY sorts them (null, then numbers, then texts).
// SQLite would sort every line to group them; this reads each line once.
// Each distinct key value is kept once, so the texts of many groups share one string.
#include <QString>
#include <QVariantList>
#include <vector>

class Connection;

struct LineGroupSpec {
    int keys = 0;            // the statement's first columns
    int sums = 0;            // the summed columns after them
    std::vector<int> order;  // key columns the groups are sorted by, ascending
    // columns after the sums taken from each group's line with the least value (as MIN() takes
    // it, nulls left out) in the first of them
    int least = 0;
};

class LineGroups {
public:
    // The groups in their order.
    const std::vector<int>& order() const { return m_order; }
    int size() const { return int(m_order.size()); }
    bool isNull(int g, int k) const { return value(g, k).type == Null; }
    // A group's key as its first line has it (a number as its text); groups of one value share
    // one string.
    const QString& text(int g, int k) const { return value(g, k).text; }
    double number(int g, int k) const { return value(g, k).number; }
    // The id of a group's key value: groups of one value share it; ids run from 0 to valueCount().
    int valueId(int g, int k) const { return int(m_keys[size_t(g) * size_t(m_spec.keys) + size_t(k)]); }
    int valueCount() const { return int(m_values.size()); }
    double sum(int g, int j) const { return m_sums[size_t(g) * size_t(m_spec.sums) + size_t(j)]; }
    // Column j of the least columns (LineGroupSpec::least) of the group's line with the least code.
    // A group's keys and sums fetched into the cache ahead of their use (the groups of a large
    // read lie far apart in memory).
    void prefetch(int g) const {
        __builtin_prefetch(m_keys.data() + size_t(g) * size_t(m_spec.keys));
        __builtin_prefetch(m_sums.data() + size_t(g) * size_t(m_spec.sums));
    }
    const QString& leastText(int g, int j) const {
        return m_values[m_least[size_t(g) * size_t(m_spec.least) + size_t(j)]].text;
    }

private:
    friend class LineGroupReader;
    enum Type : char { Null = 0, Number = 1, Text = 2 };
    struct Value {
        Type type = Null;
        double number = 0;
        QString text;  // as read; a number's as text
    };
    const Value& value(int g, int k) const {
        return m_values[m_keys[size_t(g) * size_t(m_spec.keys) + size_t(k)]];
    }

    LineGroupSpec m_spec;
    std::vector<Value> m_values;   // the distinct key values read
    std::vector<quint32> m_keys;   // per group and key: its value
    std::vector<quint32> m_least;  // per group and least column: its value
    std::vector<double> m_sums;
    std::vector<int> m_order;
};

// Runs the statement and sums its lines by their keys. Throws DbError.
LineGroups readLineGroups(Connection& db, const QString& sql, const QVariantList& params,
                          const LineGroupSpec& spec);
// The number of terms of a comma-separated SQL list.
int keyCount(const QString& keys);
// The order's terms as indexes into the key list (both comma-separated SQL terms; a key's
// " AS name" does not count); a term not among the keys is left out.
std::vector<int> keyIndexes(const QString& keys, const QString& order);
