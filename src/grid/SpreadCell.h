#pragma once
// One grid cell in 16 bytes, holding one value: a text, a number or nothing. A text cell keeps a
// reference to the characters of the string it was given, so the cells of one text share them
// and reading it back copies no character.
#include <QString>
#include <cstdint>
#include <utility>

class SpreadCell {
public:
    enum Kind : quint8 { Empty, Text, Number };

    SpreadCell() = default;
    SpreadCell(const SpreadCell& o) noexcept : m_d(o.m_d), m_word(o.m_word) {
        if (m_d) m_d->ref();
    }
    SpreadCell(SpreadCell&& o) noexcept
        : m_d(std::exchange(o.m_d, nullptr)), m_word(std::exchange(o.m_word, kNothing)) {}
    SpreadCell& operator=(const SpreadCell& o) noexcept {
        SpreadCell c(o);
        swap(c);
        return *this;
    }
    SpreadCell& operator=(SpreadCell&& o) noexcept {
        SpreadCell c(std::move(o));
        swap(c);
        return *this;
    }
    ~SpreadCell() { release(); }

    Kind kind() const;
    // The text of a text cell; null for the others.
    QString text() const;
    // The number of a number cell; NaN for the others.
    double number() const;
    // An empty text leaves the cell empty.
    void setText(const QString& t);
    // NaN leaves the cell empty.
    void setNumber(double v);
    void clear() { *this = SpreadCell(); }
    void swap(SpreadCell& o) noexcept {
        std::swap(m_d, o.m_d);
        std::swap(m_word, o.m_word);
    }

private:
    static constexpr quint64 kNothing = 0x7ff8000000000000ull;  // the quiet NaN
    void release() noexcept;
    // One more reference to the characters d of a text of that size, kept as the cell's text.
    void hold(QArrayData* d, qsizetype size);

    QArrayData* m_d = nullptr;  // a text's characters, one reference held; null for the others
    quint64 m_word = kNothing;  // a text's length, else the bits of the number
};
