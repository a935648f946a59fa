#pragma once
// The data behind SpreadGrid: rows of compact cells, per-column defaults and
// sparse per-row and per-cell overrides, formulas. Rows and columns are 1-based
// here as in the grid's API; Qt indexes are 0-based (row - 1, col - 1).
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "grid/SpreadCell.h"
#include "grid/SpreadCells.h"
#include "grid/SpreadFormula.h"
#include "grid/SpreadTypes.h"

// One format field set at some level; the latest setting (highest stamp) wins.
template <class T>
struct FmtSlot {
    T v{};
    quint32 stamp = 0;
};

struct SpreadFmt {
    FmtSlot<qint16> type;  // index into the model's cell-type table
    FmtSlot<SpreadAlign> hAlign, vAlign;
    FmtSlot<bool> lock;
    FmtSlot<QRgb> back, fore;
    FmtSlot<bool> bold;
    FmtSlot<float> fontSize;
};

struct SpreadCellExtra {
    int col = 0;
    SpreadFmt fmt;
    int formula = -1;
    QString tag;
};

struct SpreadSpan {
    int col = 0, cols = 1, rows = 1;
};

// What few rows have: set once, kept beside the row.
struct SpreadRowMore {
    std::vector<SpreadCellExtra> extras;  // sorted by col; col 0 is the row header cell
    std::vector<SpreadSpan> spans;        // spans starting in this row
    QString header;                       // row header text (col 0); empty = the row number
    QString id;
    int absFormulas = 0;  // formulas with fixed row references in this row
};

// A row in as few bytes as its cells allow: a report of many rows keeps little beside them.
struct SpreadRowData {
    SpreadCells cells;  // index col - 1; shorter when the rest is empty
    float height = -1;  // -1 = the grid's row height
    bool hidden = false, pageBreak = false, pinned = false;
    std::unique_ptr<SpreadFmt> fmt;  // whole-row settings (a row's colour is common in reports)
    std::unique_ptr<SpreadRowMore> more;

    // The rare members, made on the first change of one.
    SpreadRowMore& x() {
        if (!more) more = std::make_unique<SpreadRowMore>();
        return *more;
    }
    const std::vector<SpreadCellExtra>& extras() const { return more ? more->extras : kNoExtras; }
    const std::vector<SpreadSpan>& spans() const { return more ? more->spans : kNoSpans; }
    QString header() const { return more ? more->header : QString(); }
    QString id() const { return more ? more->id : QString(); }
    int absFormulas() const { return more ? more->absFormulas : 0; }

private:
    static const std::vector<SpreadCellExtra> kNoExtras;
    static const std::vector<SpreadSpan> kNoSpans;
};

struct SpreadColumnData {
    SpreadFmt fmt;
    double width = 9.0;  // in characters
    bool hidden = false;
    QString id;
    int formula = -1;
    SpreadMerge merge = SpreadMerge::None;
    QStringList headers;  // one text per header row
};

struct SpreadHeaderSpan {
    int col = 0, headerRow = 0, cols = 1, rows = 1;
};

class SpreadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SpreadModel(QObject* parent = nullptr);
    ~SpreadModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

signals:
    void watchedValueChanged(int c, int r);

public:
    // Storage
    std::vector<std::unique_ptr<SpreadRowData>> rows;
    std::vector<SpreadColumnData> cols;
    SpreadFmt sheetFmt;
    std::vector<SpreadCellType> types;
    int headerRows = 1;
    std::vector<SpreadHeaderSpan> headerSpans;
    QString cornerText;
    bool readOnly = false;
    QColor oddBack, evenBack, oddFore, evenFore;  // invalid = not used
    QFont baseFont;
    QColor headerBack = QColor(240, 240, 240), headerFore = Qt::black;
    double headerFontSize = 0;

    SpreadRowData* row(int r) const { return r >= 1 && r <= int(rows.size()) ? rows[r - 1].get() : nullptr; }
    SpreadColumnData* col(int c) { return c >= 1 && c <= int(cols.size()) ? &cols[c - 1] : nullptr; }
    const SpreadColumnData* col(int c) const {
        return c >= 1 && c <= int(cols.size()) ? &cols[c - 1] : nullptr;
    }
    quint32 nextStamp() { return ++m_stamp; }

    // Per-cell extra of (col,row), created on request.
    SpreadCellExtra* extra(SpreadRowData* r, int c, bool create);
    const SpreadCellExtra* extra(const SpreadRowData* r, int c) const;
    SpreadCell* cell(int c, int r, bool create);
    const SpreadCell* cell(int c, int r) const;

    // Resolved settings of a cell
    const SpreadCellType& typeAt(int c, int r) const;
    const SpreadCellType& typeIn(int c, const SpreadRowData* d) const;  // d: the row's data or null
    SpreadAlign hAlignAt(int c, int r) const;
    SpreadAlign vAlignAt(int c, int r) const;
    bool lockAt(int c, int r) const;
    QColor backAt(int c, int r) const;  // invalid = the view's base colour
    QColor foreAt(int c, int r) const;
    bool boldAt(int c, int r) const;
    float fontSizeAt(int c, int r) const;  // 0 = the grid font
    QFont fontAt(int c, int r) const;
    int typeIndex(const SpreadCellType& t);

    // Texts and values
    QString displayText(int c, int r) const;
    QString editText(int c, int r) const;
    QString valueText(int c, int r) const;
    double number(int c, int r) const;
    // Stores a text as the cell's type reads it; false when a number cell refuses it.
    bool storeText(int c, int r, const QString& text);
    // Columns 1 to lastCol of row r as SpreadGrid::setRowCells takes them; true when one changed.
    bool storeRowCells(int r, const QVariant* values, int lastCol);
    bool storeRowCells(int r, const SpreadCell* values, int lastCol);
    // The same, moving the cells into the row (they are left empty).
    bool takeRowCells(int r, SpreadCell* values, int lastCol);
    void storeNumber(int c, int r, double v);
    bool isEmptyCell(int c, int r) const;

    // Formulas
    int formulaAt(int c, int r) const;  // index or -1
    QString formulaText(int c, int r) const;
    void setCellFormula(int c, int r, const QString& f);
    void setColumnFormula(int c, const QString& f);
    void recalcRow(int r);
    void recalcAbsolute();
    void recalcAll();
    void shiftAbsolute(int at, int count);
    // After a value of row r changed: its own formulas now, the sums now or,
    // while drawing is off, when one of them is read.
    void valueChanged(int r);
    bool hasAbsoluteFormulas() const;
    void ensureCalc(int r) const;
    // The cells whose formula values are reported by watchedValueChanged when a recalculation
    // changes them: watchValue sets the one cell (0, 0 = none), addWatchedValue adds one more.
    void watchValue(int c, int r) {
        m_watched.clear();
        if (c != 0 || r != 0) m_watched.emplace_back(c, r);
    }
    void addWatchedValue(int c, int r) { m_watched.emplace_back(c, r); }
    bool absDirty = false;

    // Structure
    void setRowCount(int n);
    void setColCount(int n);
    void insertRowsAt(int r, int n);
    void removeRowsAt(int r, int n);
    std::unique_ptr<SpreadRowData> takeRowAt(int r);
    void putRowAt(int r, std::unique_ptr<SpreadRowData> data);
    // Sorts the rows not pinned (and not the last row when pinLast) by one column.
    void sortBy(int c, bool ascending, bool pinLast);

    // Redraw off: the model resets once when drawing comes back on.
    void beginBulk();
    void endBulk();
    bool bulk() const { return m_bulk; }
    void changed(int c1, int r1, int c2, int r2);
    void changedRow(int r) { changed(1, r, int(cols.size()), r); }
    void changedAll();

    // Merge display: true when the cell repeats the one above in a merged column.
    bool mergedWithAbove(int c, int r) const;

private:
    std::vector<std::shared_ptr<SpreadFormula>> m_formulas;
    std::vector<QString> m_formulaTexts;
    std::vector<bool> m_formulaAbs;
    QHash<QString, int> m_relFormulas;
    std::set<SpreadRowData*> m_absRows;
    quint32 m_stamp = 0;
    int m_colFormulas = 0;
    bool putRowCells(int r, SpreadCell* values, int lastCol, bool take);
    bool m_bulk = false;
    std::vector<std::pair<int, int>> m_watched;

    int addFormula(const QString& f, bool* absolute);
    void evalFormula(int c, int r, int f);
    void forgetRow(SpreadRowData* d);
    template <class T>
    T pick(FmtSlot<T> SpreadFmt::*f, int c, int r, T def) const;
    template <class T>
    T pick(FmtSlot<T> SpreadFmt::*f, int c, const SpreadRowData* d, T def) const;
};
