#pragma once
// The controls of a window's fields, indexed by the window's field enum instead of numbers:
//     enum class F { Code, Name, Count };
//     FieldSet<F, HCText> fields;   fields[F::Name]->text()
#include <array>
#include <cstddef>

template <typename E, typename W, std::size_t N = std::size_t(E::Count)>
class FieldSet {
public:
    W* operator[](E e) const { return m_items[std::size_t(e)]; }
    W*& operator[](E e) { return m_items[std::size_t(e)]; }
    static constexpr std::size_t size() { return N; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::array<W*, N> m_items{};
};
