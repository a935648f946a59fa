// The model's formula bookkeeping: formulas kept once by their text (relative ones shared),
// evaluated per row after a value changed, and those with fixed row references recalculated
// over the rows that hold them.
#include <algorithm>

#include "grid/SpreadModel.h"

// Returns an index into the three parallel formula tables, or -1 when the text does not parse.
// Entries are only appended here, so an index held by a cell or column stays valid.
int SpreadModel::addFormula(const QString& f, bool* absolute) {
    auto it = m_relFormulas.constFind(f);
    if (it != m_relFormulas.constEnd()) {
        *absolute = false;
        return it.value();
    }
    auto p = SpreadFormula::parse(f);
    if (!p) return -1;
    *absolute = p->hasAbsoluteRows();
    m_formulas.push_back(p);
    m_formulaTexts.push_back(f);
    m_formulaAbs.push_back(*absolute);
    int i = int(m_formulas.size()) - 1;
    // A formula with fixed rows gets its own entry each time, because shiftAbsolute rewrites
    // entries in place: shared by two cells, a shift of 2 rows would be applied twice and move it
    // by 4.
    if (!*absolute) m_relFormulas.insert(f, i);
    return i;
}

// The cell's own formula wins over the column's; -1 in the cell means it has none and the column
// decides.
int SpreadModel::formulaAt(int c, int r) const {
    if (const SpreadCellExtra* e = extra(row(r), c); e && e->formula != -1) return e->formula;
    const SpreadColumnData* cd = col(c);
    return cd ? cd->formula : -1;
}

QString SpreadModel::formulaText(int c, int r) const {
    int f = formulaAt(c, r);
    return f >= 0 ? m_formulaTexts[size_t(f)] : QString();
}

void SpreadModel::setCellFormula(int c, int r, const QString& f) {
    SpreadRowData* d = row(r);
    if (!d || c < 1 || c > int(cols.size())) return;
    SpreadCellExtra* e = extra(d, c, !f.isEmpty());
    // The old formula is uncounted before the new one is counted. Replacing a row's only fixed-row
    // formula by a relative one takes absFormulas from 1 to 0 and drops the row from m_absRows.
    if (e && e->formula >= 0 && m_formulaAbs[size_t(e->formula)]) {
        if (--d->x().absFormulas == 0) m_absRows.erase(d);
    }
    if (f.isEmpty()) {
        // the cell keeps the value it shows
        if (e) e->formula = -1;
        return;
    }
    bool abs = false;
    e->formula = addFormula(f, &abs);
    if (abs && e->formula >= 0) {
        ++d->x().absFormulas;
        m_absRows.insert(d);
    }
    if (e->formula >= 0) {
        if (!abs)
            evalFormula(c, r, e->formula);
        else if (m_bulk)
            absDirty = true;
        else
            recalcAbsolute();
    }
}

void SpreadModel::setColumnFormula(int c, const QString& f) {
    SpreadColumnData* cd = col(c);
    if (!cd) return;
    if (cd->formula >= 0) --m_colFormulas;
    if (f.isEmpty()) {
        cd->formula = -1;
        // Clearing the column also clears the formulas its cells hold themselves, through
        // setCellFormula so that the absolute counts stay right.
        for (int r = 1; r <= int(rows.size()); ++r)
            if (const SpreadCellExtra* e = extra(row(r), c); e && e->formula >= 0)
                setCellFormula(c, r, QString());
        return;
    }
    bool abs = false;
    cd->formula = addFormula(f, &abs);
    if (cd->formula >= 0) ++m_colFormulas;
    // Cells whose own formula is a different one keep it and are not evaluated here.
    for (int r = 1; r <= int(rows.size()); ++r)
        if (formulaAt(c, r) == cd->formula) evalFormula(c, r, cd->formula);
}

void SpreadModel::evalFormula(int c, int r, int f) {
    const SpreadFormula::Extent extent{int(cols.size()), int(rows.size())};
    double v = m_formulas[size_t(f)]->eval(
        c, r, [this](int cc, int rr) { return number(cc, rr); }, extent);
    const bool watched = std::find(m_watched.begin(), m_watched.end(), std::pair(c, r)) != m_watched.end();
    const double before = watched ? number(c, r) : 0;
    storeNumber(c, r, v);
    // Compares the value read back after storing, not v, so a result that reads the same as before
    // sends no signal.
    if (watched && number(c, r) != before) emit watchedValueChanged(c, r);
}

void SpreadModel::recalcRow(int r) {
    SpreadRowData* d = row(r);
    if (!d || (m_colFormulas == 0 && d->extras().empty())) return;
    if (m_colFormulas == 0) {
        // only the cells' own formulas; evalFormula may add extras, so by index
        for (size_t i = 0; i < d->extras().size(); ++i) {
            const SpreadCellExtra& e = d->extras()[i];
            if (e.col >= 1 && e.col <= int(cols.size()) && e.formula >= 0 && !m_formulaAbs[size_t(e.formula)])
                evalFormula(e.col, r, e.formula);
        }
        return;
    }
    // Columns run left to right: a formula in column 5 sees the new result of column 3, while one
    // in column 3 reads column 5 as it was.
    for (int c = 1; c <= int(cols.size()); ++c) {
        const SpreadCellExtra* e = extra(d, c);
        int f = e && e->formula != -1 ? e->formula : cols[size_t(c - 1)].formula;
        bool own = e && e->formula >= 0;
        // A cell's own fixed-row formula is left to recalcAbsolute; a column's is evaluated here,
        // since m_absRows does not track it.
        if (f >= 0 && (!own || !m_formulaAbs[size_t(f)])) evalFormula(c, r, f);
    }
}

void SpreadModel::recalcAbsolute() {
    // Cleared before evaluating, so that an ensureCalc reached meanwhile does not start the
    // recalculation again.
    absDirty = false;
    if (m_absRows.empty()) return;
    // Goes by row number, as m_absRows is ordered by pointer: a total in row 9 can then use the
    // fresh one in row 4.
    for (int r = 1; r <= int(rows.size()); ++r) {
        SpreadRowData* d = rows[size_t(r - 1)].get();
        if (!d->absFormulas()) continue;
        for (const SpreadCellExtra& e : d->extras())
            if (e.formula >= 0 && m_formulaAbs[size_t(e.formula)]) evalFormula(e.col, r, e.formula);
    }
}

void SpreadModel::recalcAll() {
    // Rows come first because the fixed-row formulas may read their results.
    for (int r = 1; r <= int(rows.size()); ++r) recalcRow(r);
    recalcAbsolute();
}

void SpreadModel::valueChanged(int r) {
    recalcRow(r);
    if (m_absRows.empty()) return;
    if (m_bulk)
        absDirty = true;
    else
        recalcAbsolute();
}

bool SpreadModel::hasAbsoluteFormulas() const { return !m_absRows.empty(); }

void SpreadModel::ensureCalc(int r) const {
    const SpreadRowData* d = row(r);
    if (absDirty && d && d->absFormulas()) const_cast<SpreadModel*>(this)->recalcAbsolute();
}

void SpreadModel::shiftAbsolute(int at, int count) {
    for (SpreadRowData* d : m_absRows)
        for (SpreadCellExtra& e : d->x().extras)
            if (e.formula >= 0 && m_formulaAbs[size_t(e.formula)]) {
                m_formulas[size_t(e.formula)]->shiftRows(at, count);
                m_formulaTexts[size_t(e.formula)] = m_formulas[size_t(e.formula)]->text();
            }
}
