/*
 * Holds a sheet's cells, formats and headers and serves them to Qt views as a table model. Its own
 * calls address cells as (column, row) from 1, while QModelIndex and the rows vector count from 0.
 * Typed text enters through storeText, which checks it against the cell's type, and leaves through
 * displayText, valueText, editText or number. Formats are looked up by pick across sheet, column,
 * row and cell. Structural changes announce themselves to the views one by one, except between
 * beginBulk and endBulk, where a single model reset covers them all.
 */
#include "grid/SpreadModel.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "common/Val.h"

namespace {

const QLocale& numberLocale() {
    // A fixed locale keeps the decimal point and the comma that formatNumber strips independent of
    // the user's regional settings.
    static const QLocale l(QLocale::English, QLocale::UnitedStates);
    return l;
}

QString formatNumber(double v, int decimals, bool sep) {
    if (std::isnan(v)) return QString();
    QString s = numberLocale().toString(v, 'f', decimals);
    if (!sep) s.remove(u',');
    // Drops the sign of a negative value that rounds to zero: -0.004 with 2 decimals gives
    // "-0.00", where 3 zeros and 1 point make up all but one of the 5 characters, so "0.00"
    // remains.
    if (s.startsWith(u'-') && s.count(u'0') + s.count(u'.') + s.count(u',') == s.size() - 1) s.remove(0, 1);
    return s;
}

bool isBlank(const QString& t) {
    for (QChar c : t)
        if (!c.isSpace()) return false;
    return true;
}

// At one decimal, -1.25 is scaled to -12.5, rounds to -13 and gives -1.3.
double roundTo(double v, int decimals) {
    if (decimals == 0) return std::round(v);
    double p = std::pow(10.0, decimals);
    return std::round(v * p) / p;  // halves away from zero
}

}  // namespace

// Entry 0 of types is the default cell type, which typeIn falls back on, so it must stay in place.
SpreadModel::SpreadModel(QObject* parent) : QAbstractTableModel(parent) { types.push_back(SpreadCellType()); }
SpreadModel::~SpreadModel() = default;

// A valid parent means a cell, and cells of a flat table have no children.
int SpreadModel::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : int(rows.size()); }
int SpreadModel::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : int(cols.size()); }

// Keeps a row's extras sorted by column with one entry per column, as the binary searches need.
// With entries for columns 2 and 5, asking for 7 appends and asking for 3 inserts before 5. Either
// can move the entries, so a pointer returned earlier for the same row may no longer hold.
SpreadCellExtra* SpreadModel::extra(SpreadRowData* d, int c, bool create) {
    if (!d) return nullptr;
    if (!create) return const_cast<SpreadCellExtra*>(extra(static_cast<const SpreadRowData*>(d), c));
    std::vector<SpreadCellExtra>& extras = d->x().extras;
    if (extras.empty() || extras.back().col < c) {  // a row's cells given their formats in order
        extras.emplace_back().col = c;
        return &extras.back();
    }
    auto it = std::lower_bound(extras.begin(), extras.end(), c,
                               [](const SpreadCellExtra& e, int k) { return e.col < k; });
    if (it != extras.end() && it->col == c) return &*it;
    SpreadCellExtra e;
    e.col = c;
    return &*extras.insert(it, e);
}

const SpreadCellExtra* SpreadModel::extra(const SpreadRowData* d, int c) const {
    if (!d || d->extras().empty()) return nullptr;
    const std::vector<SpreadCellExtra>& extras = d->extras();
    auto it = std::lower_bound(extras.begin(), extras.end(), c,
                               [](const SpreadCellExtra& e, int k) { return e.col < k; });
    return it != extras.end() && it->col == c ? &*it : nullptr;
}

// a grid of many rows keeps little beside their cells: one 48-byte block of the allocator a row
static_assert(sizeof(SpreadRowData) <= 40);
static_assert(sizeof(SpreadCells) == 16);

const std::vector<SpreadCellExtra> SpreadRowData::kNoExtras;
const std::vector<SpreadSpan> SpreadRowData::kNoSpans;

// A row may hold fewer cells than the sheet has columns. With create it is widened to all columns
// at once; otherwise a missing cell answers nullptr, as a position outside the sheet does in both
// cases.
SpreadCell* SpreadModel::cell(int c, int r, bool create) {
    SpreadRowData* d = row(r);
    if (!d || c < 1 || c > int(cols.size())) return nullptr;
    if (int(d->cells.size()) < c) {
        if (!create) return nullptr;
        d->cells.resize(cols.size());
    }
    return &d->cells[c - 1];
}

const SpreadCell* SpreadModel::cell(int c, int r) const {
    const SpreadRowData* d = row(r);
    if (!d || c < 1 || c > int(d->cells.size())) return nullptr;
    return &d->cells[c - 1];
}

// The slot with the highest stamp wins, whatever its level: with stamps 3 on the sheet, 7 on the
// column and 5 on the cell, the column's value applies. On a tie the broader level stays, as it is
// considered first. Stamp 0 means not set, and if nothing is set def is returned.
template <class T>
T SpreadModel::pick(FmtSlot<T> SpreadFmt::*f, int c, const SpreadRowData* d, T def) const {
    const FmtSlot<T>* best = &(sheetFmt.*f);
    auto consider = [&](const SpreadFmt* fm) {
        if (fm && (fm->*f).stamp > best->stamp) best = &(fm->*f);
    };
    if (const SpreadColumnData* cd = col(c)) consider(&cd->fmt);
    if (d) {
        consider(d->fmt.get());
        if (const SpreadCellExtra* e = extra(d, c)) consider(&e->fmt);
    }
    return best->stamp ? best->v : def;
}

template <class T>
T SpreadModel::pick(FmtSlot<T> SpreadFmt::*f, int c, int r, T def) const {
    return pick(f, c, row(r), def);
}

const SpreadCellType& SpreadModel::typeAt(int c, int r) const { return typeIn(c, row(r)); }

const SpreadCellType& SpreadModel::typeIn(int c, const SpreadRowData* d) const {
    qint16 i = pick(&SpreadFmt::type, c, d, qint16(0));
    // A negative index turns into a huge size_t, so it too ends at the default type.
    return types[size_t(i) < types.size() ? size_t(i) : 0];
}
SpreadAlign SpreadModel::hAlignAt(int c, int r) const {
    return pick(&SpreadFmt::hAlign, c, r, SpreadAlign::Default);
}
SpreadAlign SpreadModel::vAlignAt(int c, int r) const {
    return pick(&SpreadFmt::vAlign, c, r, SpreadAlign::Center);
}
bool SpreadModel::lockAt(int c, int r) const { return pick(&SpreadFmt::lock, c, r, false); }
bool SpreadModel::boldAt(int c, int r) const { return pick(&SpreadFmt::bold, c, r, false); }
float SpreadModel::fontSizeAt(int c, int r) const { return pick(&SpreadFmt::fontSize, c, r, 0.0f); }

QColor SpreadModel::backAt(int c, int r) const {
    // The value 0 stands for no colour, so the odd or even row colour applies. That one may be
    // invalid, which data() passes on as no background, whereas foreAt falls back to black.
    QRgb v = pick(&SpreadFmt::back, c, r, QRgb(0));
    if (v) return QColor::fromRgba(v);
    const QColor& oe = (r % 2) ? oddBack : evenBack;
    return oe;
}

QColor SpreadModel::foreAt(int c, int r) const {
    QRgb v = pick(&SpreadFmt::fore, c, r, QRgb(0));
    if (v) return QColor::fromRgba(v);
    const QColor& oe = (r % 2) ? oddFore : evenFore;
    return oe.isValid() ? oe : QColor(Qt::black);
}

QFont SpreadModel::fontAt(int c, int r) const {
    QFont f = baseFont;
    if (float s = fontSizeAt(c, r); s > 0) f.setPointSizeF(s);
    if (boldAt(c, r)) f.setBold(true);
    return f;
}

// Equal types share one entry, so formats need to hold just an index into types.
int SpreadModel::typeIndex(const SpreadCellType& t) {
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i] == t) return int(i);
    types.push_back(t);
    return int(types.size()) - 1;
}

QString SpreadModel::displayText(int c, int r) const {
    if (c == 0) return r == 0 ? cornerText : QString();
    const SpreadCell* x = cell(c, r);
    if (!x || x->kind() == SpreadCell::Empty) return QString();
    const SpreadCellType& t = typeAt(c, r);
    // Cells without number formatting, check boxes included, show a stored number with up to 15
    // significant digits.
    if (!t.isNumeric() || t.kind == SpreadCellKind::CheckBox)
        return x->kind() == SpreadCell::Number ? QString::number(x->number(), 'g', 15) : x->text();
    double v = x->number();
    if (x->kind() == SpreadCell::Text) {
        const QString text = x->text();
        // Text in a numeric cell that does not read as a number is shown as it stands.
        if (!typedNumber(text, v)) return text;
    }
    // Percent cells store the fraction: 0.125 with one decimal shows as 12.5%.
    if (t.kind == SpreadCellKind::Percent) return formatNumber(v * 100, t.decimals, false) + u'%';
    return formatNumber(v, t.decimals, t.separator);
}

// Gives the value without the cell's formatting: 1234.567 in a cell with 2 decimals and separators
// displays as 1,234.57 but is 1234.567 here. A percent cell gives its stored fraction.
QString SpreadModel::valueText(int c, int r) const {
    const SpreadCell* x = cell(c, r);
    if (!x || x->kind() == SpreadCell::Empty) return QString();
    if (x->kind() == SpreadCell::Text) {
        const QString text = x->text();
        double v;
        if (typeAt(c, r).isNumeric() && typedNumber(text, v)) return QString::number(v, 'g', 15);
        return text;
    }
    return QString::number(x->number(), 'g', 15);
}

// Gives the form storeText takes back: no thousands separators, and a percentage without its sign.
// A stored 0.125 is edited as 12.5, which storeText divides by 100 again.
QString SpreadModel::editText(int c, int r) const {
    const SpreadCellType& t = typeAt(c, r);
    if (!t.isNumeric()) return displayText(c, r);
    const SpreadCell* x = cell(c, r);
    if (!x || x->kind() == SpreadCell::Empty) return QString();
    double v = number(c, r);
    if (t.kind == SpreadCellKind::Percent) v *= 100;
    return formatNumber(v, t.decimals, false);
}

// Empty cells, unreadable text and NaN all count as 0; isEmptyCell tells an empty cell from a real
// zero.
double SpreadModel::number(int c, int r) const {
    const SpreadCell* x = cell(c, r);
    if (!x) return 0;
    double v = 0;
    if (x->kind() == SpreadCell::Number)
        v = x->number();
    else if (x->kind() == SpreadCell::Text && !typedNumber(x->text(), v))
        v = 0;
    return std::isnan(v) ? 0 : v;
}

bool SpreadModel::isEmptyCell(int c, int r) const {
    const SpreadCell* x = cell(c, r);
    return !x || x->kind() == SpreadCell::Empty;
}

// False means the text was refused and the cell keeps its old content. Clearing succeeds even
// where no cell exists, and does not create one.
bool SpreadModel::storeText(int c, int r, const QString& text) {
    const SpreadCellType& t = typeAt(c, r);
    if (t.isNumeric()) {
        if (isBlank(text)) {
            if (SpreadCell* x = cell(c, r, false)) *x = SpreadCell();
            return true;
        }
        double v;
        if (!typedNumber(text, v)) return false;
        // A typed 12.5 becomes 0.125. Percent values skip both the range check and the rounding;
        // for other numbers the range is checked before the rounding.
        if (t.kind == SpreadCellKind::Percent)
            v /= 100;
        else if (v < t.minValue || v > t.maxValue)
            return false;
        SpreadCell* x = cell(c, r, true);
        if (!x) return false;
        x->setNumber(t.kind == SpreadCellKind::Percent ? v : roundTo(v, t.decimals));
        return true;
    }
    if (text.isEmpty()) {
        if (SpreadCell* x = cell(c, r, false)) *x = SpreadCell();
        return true;
    }
    SpreadCell* x = cell(c, r, true);
    if (!x) return false;
    // Text beyond the maximum length is cut, not refused; 0 means no limit.
    x->setText(t.maxLength > 0 ? text.left(t.maxLength) : text);
    return true;
}

// Stores the number as given, without the range check and rounding of storeText.
void SpreadModel::storeNumber(int c, int r, double v) {
    SpreadCell* x = cell(c, r, true);
    if (!x) return;
    x->setNumber(v);
}

// Compares displayed texts, so numbers that look alike after rounding merge, and empty cells do
// not. A Restricted column merges only where the column to its left merges as well, and that
// column applies its own rule in turn, so the recursion ends at column 1 or at the first column
// that is not Restricted.
bool SpreadModel::mergedWithAbove(int c, int r) const {
    const SpreadColumnData* cd = col(c);
    if (!cd || cd->merge == SpreadMerge::None || r <= 1) return false;
    QString t = displayText(c, r);
    if (t.isEmpty() || t != displayText(c, r - 1)) return false;
    if (cd->merge == SpreadMerge::Restricted && c > 1) return mergedWithAbove(c - 1, r);
    return true;
}

// ---- structure ----

void SpreadModel::forgetRow(SpreadRowData* d) { m_absRows.erase(d); }

void SpreadModel::setRowCount(int n) {
    n = std::max(0, n);
    int cur = int(rows.size());
    if (n > cur)
        insertRowsAt(cur + 1, n - cur);
    else if (n < cur)
        removeRowsAt(n + 1, cur - n);
}

void SpreadModel::setColCount(int n) {
    n = std::max(0, n);
    int cur = int(cols.size());
    if (n == cur) return;
    // Qt needs the begin call before the data changes and the end call after it.
    if (!m_bulk) {
        if (n > cur)
            beginInsertColumns({}, cur, n - 1);
        else
            beginRemoveColumns({}, n, cur - 1);
    }
    cols.resize(size_t(n));
    for (auto& d : rows) {
        // Rows that hold no cells yet stay that way. Extras are sorted by column, so those beyond
        // the new last column are all at the back.
        if (!d->cells.empty()) d->cells.resize(size_t(n));
        if (d->more)
            while (!d->more->extras.empty() && d->more->extras.back().col > n) d->more->extras.pop_back();
    }
    if (!m_bulk) {
        if (n > cur)
            endInsertColumns();
        else
            endRemoveColumns();
    }
}

void SpreadModel::insertRowsAt(int r, int n) {
    if (n <= 0) return;
    r = std::clamp(r, 1, int(rows.size()) + 1);
    // Qt takes the first and last new positions from 0: two rows inserted at row 3 are 2 and 3.
    if (!m_bulk) beginInsertRows({}, r - 1, r + n - 2);
    // Cells are made with the row: one allocation each now, in one go, is far cheaper than
    // one per row later between the allocations of the texts being loaded.
    const size_t before = rows.size();
    rows.resize(before + size_t(n));
    const auto at = rows.begin() + (r - 1);
    // The empty slots are appended and then rotated into place, moving each later row once: A B C
    // D _ _ with r = 3 becomes A B _ _ C D.
    std::rotate(at, rows.begin() + qsizetype(before), rows.end());
    for (auto it = at; it != at + n; ++it) {
        *it = std::make_unique<SpreadRowData>();
        (*it)->cells.resize(cols.size());
    }
    // rows.size() already includes the n new rows, so this holds when old rows follow them;
    // appending at the end shifts nothing.
    if (r <= int(rows.size()) - n) shiftAbsolute(r, n);
    if (!m_bulk) endInsertRows();
}

void SpreadModel::removeRowsAt(int r, int n) {
    int last = std::min(int(rows.size()), r + n - 1);
    if (r < 1 || last < r) return;
    n = last - r + 1;
    if (!m_bulk) beginRemoveRows({}, r - 1, last - 1);
    // m_absRows holds plain pointers to rows, so they must go before the erase below frees the
    // rows.
    for (int i = r; i <= last; ++i) forgetRow(rows[size_t(i - 1)].get());
    rows.erase(rows.begin() + (r - 1), rows.begin() + last);
    shiftAbsolute(r, -n);
    if (!m_bulk) endRemoveRows();
}

// Hands the row over with its cells and formats; the caller owns it until it goes back through
// putRowAt. Gives nullptr when there is no such row.
std::unique_ptr<SpreadRowData> SpreadModel::takeRowAt(int r) {
    if (!row(r)) return nullptr;
    if (!m_bulk) beginRemoveRows({}, r - 1, r - 1);
    std::unique_ptr<SpreadRowData> d = std::move(rows[size_t(r - 1)]);
    rows.erase(rows.begin() + (r - 1));
    if (!m_bulk) endRemoveRows();
    return d;
}

void SpreadModel::putRowAt(int r, std::unique_ptr<SpreadRowData> d) {
    if (!d) return;
    r = std::clamp(r, 1, int(rows.size()) + 1);
    if (!m_bulk) beginInsertRows({}, r - 1, r - 1);
    // The column count may have changed while the row was out, so its cells are cut or widened to
    // fit and extras beyond the last column are dropped.
    if (int(d->cells.size()) > int(cols.size())) d->cells.resize(cols.size());
    if (!d->cells.empty()) d->cells.resize(cols.size());
    if (d->more)
        while (!d->more->extras.empty() && d->more->extras.back().col > int(cols.size()))
            d->more->extras.pop_back();
    // Must come before the insert, which moves the row out of d.
    if (d->absFormulas()) m_absRows.insert(d.get());
    rows.insert(rows.begin() + (r - 1), std::move(d));
    if (!m_bulk) endInsertRows();
}

void SpreadModel::sortBy(int c, bool ascending, bool pinLast) {
    if (c < 1 || c > int(cols.size()) || rows.size() < 2) return;
    std::vector<int> movable;  // 0-based positions taking part
    movable.reserve(rows.size());
    // Pinned rows, and with pinLast the last row, keep their positions; the others are sorted
    // among the remaining positions.
    for (int i = 0; i < int(rows.size()); ++i)
        if (!rows[size_t(i)]->pinned && !(pinLast && i == int(rows.size()) - 1)) movable.push_back(i);
    struct Key {
        int pos;
        int kind;  // 0 number, 1 text, 2 empty (always last)
        double num;
        QString text;
    };
    std::vector<Key> keys;
    keys.reserve(movable.size());
    // The type of the column's first cell decides for the whole column whether numbers or texts
    // are compared.
    bool numeric = typeAt(c, 1).isNumeric();
    for (int i : movable) {
        Key k{i, 2, 0, QString()};
        if (!isEmptyCell(c, i + 1)) {
            if (numeric) {
                k.kind = 0;
                k.num = number(c, i + 1);
            } else {
                k.kind = 1;
                k.text = displayText(c, i + 1);
            }
        }
        keys.push_back(std::move(k));
    }
    // Empty cells come last in both directions, as the kind is compared before ascending is looked
    // at. Descending turns the comparison round instead of reversing the result, so equal rows
    // keep their order either way.
    std::stable_sort(keys.begin(), keys.end(), [ascending](const Key& a, const Key& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.kind == 2) return false;
        int cmp = a.kind == 0 ? (a.num < b.num ? -1 : a.num > b.num ? 1 : 0) : a.text.compare(b.text);
        return ascending ? cmp < 0 : cmp > 0;
    });
    if (!m_bulk) emit layoutAboutToBeChanged();
    // All moving rows are taken out first, since a target position may still hold a row to be
    // moved. With 30, 10, 20 and the middle row pinned, movable is 0 and 2; ascending order puts
    // 20 at 0 and 30 at 2, and newOf becomes 2, 1, 0.
    std::vector<std::unique_ptr<SpreadRowData>> taken(movable.size());
    for (size_t k = 0; k < keys.size(); ++k) taken[k] = std::move(rows[size_t(keys[k].pos)]);
    std::vector<int> newOf(rows.size());
    std::iota(newOf.begin(), newOf.end(), 0);
    for (size_t k = 0; k < keys.size(); ++k) {
        rows[size_t(movable[k])] = std::move(taken[k]);
        newOf[size_t(keys[k].pos)] = movable[k];
    }
    if (!m_bulk) {
        // Persistent indexes, such as those of a view's selection and current cell, follow their
        // rows to the new positions.
        const QModelIndexList old = persistentIndexList();
        QModelIndexList to;
        to.reserve(old.size());
        for (const QModelIndex& i : old) to << index(newOf[size_t(i.row())], i.column());
        changePersistentIndexList(old, to);
        emit layoutChanged();
    }
}

// Calls do not nest: a second beginBulk is ignored and the first endBulk closes the run.
void SpreadModel::beginBulk() {
    if (m_bulk) return;
    beginResetModel();
    m_bulk = true;
}

void SpreadModel::endBulk() {
    if (!m_bulk) return;
    m_bulk = false;
    // Recalculated before the reset ends, so that views read finished values.
    recalcAll();
    endResetModel();
}

void SpreadModel::changed(int c1, int r1, int c2, int r2) {
    if (m_bulk || rows.empty() || cols.empty()) return;
    // Corners are clamped, not refused: a range wholly outside the sheet is reported at its
    // nearest edge.
    c1 = std::clamp(c1, 1, int(cols.size()));
    c2 = std::clamp(c2, 1, int(cols.size()));
    r1 = std::clamp(r1, 1, int(rows.size()));
    r2 = std::clamp(r2, 1, int(rows.size()));
    emit dataChanged(index(r1 - 1, c1 - 1), index(r2 - 1, c2 - 1));
}

void SpreadModel::changedAll() {
    changed(1, 1, int(cols.size()), int(rows.size()));
    if (!m_bulk && !cols.empty()) emit headerDataChanged(Qt::Horizontal, 0, int(cols.size()) - 1);
}

// ---- Qt model interface ----

QVariant SpreadModel::data(const QModelIndex& i, int role) const {
    if (!i.isValid()) return {};
    int c = i.column() + 1, r = i.row() + 1;
    switch (role) {
        case Qt::DisplayRole:
            return displayText(c, r);
        case Qt::EditRole:
            return editText(c, r);
        case Qt::FontRole:
            return fontAt(c, r);
        case Qt::ForegroundRole:
            return foreAt(c, r);
        case Qt::BackgroundRole: {
            QColor b = backAt(c, r);
            // An empty answer leaves the background to the view.
            return b.isValid() ? QVariant(b) : QVariant();
        }
        default:
            return {};
    }
}

bool SpreadModel::setData(const QModelIndex& i, const QVariant& v, int role) {
    if (!i.isValid() || role != Qt::EditRole) return false;
    int c = i.column() + 1, r = i.row() + 1;
    if (!storeText(c, r, v.toString())) return false;
    valueChanged(r);
    // A formula with absolute references can sit in any row and depend on this cell, so then the
    // whole sheet is reported; otherwise the edited row is enough.
    if (hasAbsoluteFormulas())
        changedAll();
    else
        changedRow(r);
    return true;
}

Qt::ItemFlags SpreadModel::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    int c = i.column() + 1, r = i.row() + 1;
    // Locked cells and a read-only sheet can still be selected, just not edited.
    if (readOnly || lockAt(c, r)) return f;
    switch (typeAt(c, r).kind) {
        case SpreadCellKind::CheckBox:
        case SpreadCellKind::Button:
        case SpreadCellKind::StaticText:
        case SpreadCellKind::Picture:
            return f;
        default:
            return f | Qt::ItemIsEditable;
    }
}

QVariant SpreadModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) {
        const SpreadRowData* d = row(section + 1);
        return d && !d->header().isEmpty() ? d->header() : QString::number(section + 1);
    }
    const SpreadColumnData* cd = col(section + 1);
    if (cd && !cd->headers.isEmpty()) return cd->headers.value(0);
    // letters like a spreadsheet: A .. Z, AA ..
    QString s;
    // Letters have no zero digit, hence n - 1 in both steps: section 27 starts with n = 28, which
    // gives B, then n = 1 gives A, so the result is AB.
    for (int n = section + 1; n > 0; n = (n - 1) / 26) s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}
