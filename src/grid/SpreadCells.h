#pragma once
// A row's cells: an array and its length in 16 bytes (a vector takes 24), for grids of many rows.
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "grid/SpreadCell.h"

class SpreadCells {
public:
    SpreadCells() = default;
    SpreadCells(const SpreadCells&) = delete;
    SpreadCells& operator=(const SpreadCells&) = delete;
    SpreadCells(SpreadCells&& o) noexcept : m_p(std::move(o.m_p)), m_n(std::exchange(o.m_n, 0)) {}
    SpreadCells& operator=(SpreadCells&& o) noexcept {
        m_p = std::move(o.m_p);
        m_n = std::exchange(o.m_n, 0);
        return *this;
    }

    size_t size() const { return m_n; }
    bool empty() const { return m_n == 0; }
    SpreadCell& operator[](size_t i) { return m_p[i]; }
    const SpreadCell& operator[](size_t i) const { return m_p[i]; }
    // New cells are empty; cells past n are let go.
    void resize(size_t n) {
        if (n == m_n) return;
        std::unique_ptr<SpreadCell[]> p(n ? new SpreadCell[n] : nullptr);
        std::move(m_p.get(), m_p.get() + std::min<size_t>(n, m_n), p.get());
        m_p = std::move(p);
        m_n = quint32(n);
    }

private:
    std::unique_ptr<SpreadCell[]> m_p;
    quint32 m_n = 0;
};
