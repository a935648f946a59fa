#pragma once
// Texts met by a stock build (product codes, dates), each held once with a number, and their
// order.
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

// Short texts (every code and date) are found in a flat table of their bytes, as they are met
// once a line.
class InternedTexts {
public:
    // Without their texts a set only numbers and finds them (text() and ranks() then have none).
    explicit InternedTexts(bool keepTexts = true) : m_keepTexts(keepTexts) {}
    int id(QByteArrayView utf8) {
        if (utf8.size() < 16) return shortId(utf8);
        m_key.assign(utf8.data(), size_t(utf8.size()));
        auto [it, added] = m_ids.try_emplace(m_key, m_count);
        if (added) addText(utf8);
        return it->second;
    }
    // The number of a text met before, or -1.
    int find(QByteArrayView utf8) const {
        if (utf8.size() >= 16) {
            const auto it = m_ids.find(std::string(utf8.data(), size_t(utf8.size())));
            return it == m_ids.end() ? -1 : it->second;
        }
        if (m_slots.empty()) return -1;
        const Key k = keyOf(utf8);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = slotOf(k.lo, k.hi, mask);; i = (i + 1) & mask) {
            const Slot& s = m_slots[i];
            if (s.id < 0) return -1;
            if (s.lo == k.lo && s.hi == k.hi) return s.id;
        }
    }
    const QString& text(int id) const { return m_texts[size_t(id)]; }
    // The rank of every id in text order.
    std::vector<int> ranks() const {
        std::vector<int> order(m_texts.size()), rank(m_texts.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
        std::sort(order.begin(), order.end(),
                  [this](int x, int y) { return m_texts[size_t(x)] < m_texts[size_t(y)]; });
        for (size_t i = 0; i < order.size(); ++i) rank[size_t(order[i])] = int(i);
        return rank;
    }

private:
    // up to 15 bytes and their count in two words; open addressing, at most half full
    struct Slot {
        quint64 lo = 0, hi = 0;
        int id = -1;
    };
    static size_t slotOf(quint64 lo, quint64 hi, size_t mask) {
        quint64 x = (lo * 0x9E3779B97F4A7C15ull) ^ (hi + 0x632BE59BD9B4E019ull);
        x ^= x >> 29;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 32;
        return size_t(x) & mask;
    }
    Slot& place(quint64 lo, quint64 hi) {
        const size_t mask = m_slots.size() - 1;
        size_t i = slotOf(lo, hi, mask);
        while (m_slots[i].id >= 0 && !(m_slots[i].lo == lo && m_slots[i].hi == hi)) i = (i + 1) & mask;
        return m_slots[i];
    }
    struct Key {
        quint64 lo, hi;
    };
    static Key keyOf(QByteArrayView utf8) {
        quint64 w[2] = {0, 0};
        if (!utf8.isEmpty()) std::memcpy(w, utf8.data(), size_t(utf8.size()));
        w[1] |= quint64(utf8.size() + 1) << 56;  // the last byte, never one of the text's
        return {w[0], w[1]};
    }
    int shortId(QByteArrayView utf8) {
        const Key k = keyOf(utf8);
        const quint64 w[2] = {k.lo, k.hi};
        if (2 * (m_shortCount + 1) > m_slots.size()) {
            std::vector<Slot> old(std::max<size_t>(64, 2 * m_slots.size()));
            old.swap(m_slots);
            for (const Slot& o : old)
                if (o.id >= 0) place(o.lo, o.hi) = o;
        }
        Slot& s = place(w[0], w[1]);
        if (s.id < 0) {
            s = {w[0], w[1], m_count};
            addText(utf8);
            ++m_shortCount;
        }
        return s.id;
    }
    void addText(QByteArrayView utf8) {
        if (m_keepTexts) m_texts.push_back(QString::fromUtf8(utf8));
        ++m_count;
    }

    std::vector<Slot> m_slots;
    size_t m_shortCount = 0;
    std::unordered_map<std::string, int> m_ids;
    std::vector<QString> m_texts;
    std::string m_key;
    int m_count = 0;
    bool m_keepTexts = true;
};
