#pragma once
// One grid cell in 8 bytes, holding one value: a text, a number or nothing. A number is its
// double; the other two are kept in the bit patterns no number uses (the NaNs: a NaN given as a
// number leaves the cell empty). A text cell keeps a reference to the characters of the string it
// was given, so the cells of one text share them and reading it back copies no character.
#include <QString>
#include <cstdint>
#include <utility>

// The bit patterns of a cell's word, for the checks made inline.
namespace spreadcellbits {
constexpr quint64 kExponent = 0x7ff0000000000000ull;
constexpr quint64 kSign = 0x8000000000000000ull;
constexpr quint64 kNothing = 0x7ff8000000000000ull;  // the quiet NaN
// A number: no NaN's exponent, or an infinity.
constexpr bool isNumber(quint64 w) { return (w & kExponent) != kExponent || (w & ~(kExponent | kSign)) == 0; }
}  // namespace spreadcellbits

class SpreadCell {
public:
    enum Kind : quint8 { Empty, Text, Number };

    SpreadCell() = default;
    SpreadCell(const SpreadCell& o) noexcept : m_word(o.m_word) { addRef(); }
    SpreadCell(SpreadCell&& o) noexcept : m_word(std::exchange(o.m_word, kNothing)) {}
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

    Kind kind() const {
        if (spreadcellbits::isNumber(m_word)) return Number;
        return m_word == kNothing ? Empty : Text;
    }
    // The text of a text cell; null for the others.
    QString text() const;
    // The number of a number cell; NaN for the others.
    double number() const;
    // An empty text leaves the cell empty.
    void setText(const QString& t);
    // NaN leaves the cell empty.
    void setNumber(double v);
    void clear() { *this = SpreadCell(); }
    void swap(SpreadCell& o) noexcept { std::swap(m_word, o.m_word); }

private:
    static constexpr quint64 kNothing = spreadcellbits::kNothing;
    // Only a text holds anything: the other cells are let go inline.
    void addRef() const noexcept {
        if (kind() == Text) addTextRef();
    }
    void release() noexcept {
        if (kind() == Text) releaseText();
        m_word = kNothing;
    }
    void addTextRef() const noexcept;
    void releaseText() noexcept;
    // One more reference to the characters d of a text of that size, kept as the cell's text.
    void hold(QArrayData* d, qsizetype size);

    // A number's bits; kNothing; or a text: the sign and the NaN exponent, then its length (up to
    // 255) and its character block (an 8-aligned address below 2^47, shifted by 3), or, for a
    // longer text or another address, the positive NaN exponent and a box holding the string.
    quint64 m_word = kNothing;
};
