#include <QVariant>
#include <algorithm>

#include "grid/SpreadModel.h"

// A whole row's cells at once: from a report's row model of QVariants or of the grid's own cells.

bool SpreadModel::storeRowCells(int r, const QVariant* values, int lastCol) {
    SpreadRowData* d = row(r);
    if (!d) return false;
    const int n = std::min(lastCol, int(cols.size()));
    auto at = [&](int c) -> SpreadCell& {
        if (d->cells.size() < cols.size()) d->cells.resize(cols.size());
        return d->cells[size_t(c - 1)];
    };
    // a row with no formats of its own takes its types from the columns and the sheet
    const SpreadRowData* own = !d->fmt && d->extras().empty() ? nullptr : d;
    bool changed = false;
    for (int c = 1; c <= n; ++c) {
        const QVariant& v = values[c];
        if (!v.isValid()) continue;  // left as it is
        switch (v.typeId()) {
            case QMetaType::Double:
                at(c).setNumber(*static_cast<const double*>(v.constData()));
                changed = true;
                continue;
            case QMetaType::QString: {
                // the text itself, not a copy made by the variant
                const QString& text = *static_cast<const QString*>(v.constData());
                const SpreadCellType& t = typeIn(c, own);
                if (!t.isNumeric() && (t.maxLength <= 0 || text.size() <= t.maxLength)) {
                    at(c).setText(text);  // an empty text empties the cell
                    changed = true;
                } else {
                    changed |= storeText(c, r, text);
                }
                continue;
            }
            default:
                changed |= storeText(c, r, v.toString());
                continue;
        }
    }
    return changed;
}

bool SpreadModel::storeRowCells(int r, const SpreadCell* values, int lastCol) {
    return putRowCells(r, const_cast<SpreadCell*>(values), lastCol, false);
}
bool SpreadModel::takeRowCells(int r, SpreadCell* values, int lastCol) {
    return putRowCells(r, values, lastCol, true);
}

bool SpreadModel::putRowCells(int r, SpreadCell* values, int lastCol, bool take) {
    SpreadRowData* d = row(r);
    if (!d) return false;
    const int n = std::min(lastCol, int(cols.size()));
    if (d->cells.size() < cols.size()) d->cells.resize(cols.size());
    const SpreadRowData* own = !d->fmt && d->extras().empty() ? nullptr : d;
    bool changed = false;
    for (int c = 1; c <= n; ++c) {
        SpreadCell& v = values[c];
        auto put = [&] { d->cells[size_t(c - 1)] = take ? std::move(v) : v; };
        switch (v.kind()) {
            case SpreadCell::Empty:
                continue;  // left as it is
            case SpreadCell::Number:
                put();
                changed = true;
                continue;
            case SpreadCell::Text: {
                const SpreadCellType& t = typeIn(c, own);
                if (!t.isNumeric() && t.maxLength <= 0) {
                    put();
                    changed = true;
                    continue;
                }
                const QString text = v.text();
                if (!t.isNumeric() && text.size() <= t.maxLength) {
                    put();
                    changed = true;
                } else {
                    changed |= storeText(c, r, text);
                }
                continue;
            }
        }
    }
    return changed;
}
