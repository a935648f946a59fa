/*
 * Sizes and paints a grid's headers straight from the sheet model, which it reads through a
 * pointer it does not own. A horizontal header is as tall as the model's header row count times
 * the pixel height of one row. Each horizontal section paints its own slice, first the spans that
 * cross it and then the header rows no span covered. A vertical section paints one cell with the
 * model's text.
 */
#include "grid/SpreadHeaderView.h"

#include <QPainter>

#include "grid/SpreadModel.h"

SpreadHeaderView::SpreadHeaderView(Qt::Orientation o, SpreadModel* model, QWidget* parent)
    : QHeaderView(o, parent), m_sheet(model) {
    setSectionsClickable(true);
    setHighlightSections(false);
}

QSize SpreadHeaderView::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    if (orientation() == Qt::Horizontal) s.setHeight(m_rowPx * std::max(1, m_sheet->headerRows));
    return s;
}

QSize SpreadHeaderView::sectionSizeFromContents(int logicalIndex) const {
    QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (orientation() == Qt::Horizontal) s.setHeight(m_rowPx * std::max(1, m_sheet->headerRows));
    return s;
}

void SpreadHeaderView::paintCell(QPainter* p, const QRect& r, const QString& t) const {
    p->fillRect(r, back);
    p->setPen(back.darker(130));
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->setPen(text);
    p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, t);
}

void SpreadHeaderView::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const {
    p->save();
    QFont f = m_sheet->baseFont;
    if (m_sheet->headerFontSize > 0) f.setPointSizeF(m_sheet->headerFontSize);
    p->setFont(f);
    if (orientation() == Qt::Vertical) {
        paintCell(p, rect, m_sheet->headerData(logicalIndex, Qt::Vertical, Qt::DisplayRole).toString());
        p->restore();
        return;
    }
    int rowsN = std::max(1, m_sheet->headerRows);
    int h = rect.height() / rowsN;
    // Sections count from 0, while the model's columns and the spans count from 1.
    int c = logicalIndex + 1;
    std::vector<bool> covered(size_t(rowsN), false);
    for (const SpreadHeaderSpan& s : m_sheet->headerSpans) {
        if (c < s.col || c >= s.col + s.cols) continue;
        int x1 = sectionViewportPosition(s.col - 1);
        int x2 = x1;
        // Hidden sections add no width, and a span reaching past the last section ends there.
        for (int k = s.col - 1; k < s.col - 1 + s.cols && k < count(); ++k)
            x2 += isSectionHidden(k) ? 0 : sectionSize(k);
        QRect r(x1, rect.top() + s.headerRow * h, x2 - x1, h * s.rows);
        // Each section a span crosses paints the whole span; the clip keeps just this section's
        // slice, so the centred text joins up across the sections.
        p->setClipRect(rect);
        paintCell(p, r, m_sheet->cols[size_t(s.col - 1)].headers.value(s.headerRow));
        p->setClipping(false);
        for (int k = s.headerRow; k < s.headerRow + s.rows && k < rowsN; ++k) covered[size_t(k)] = true;
    }
    const SpreadColumnData* cd = m_sheet->col(c);
    for (int hr = 0; hr < rowsN; ++hr) {
        if (covered[size_t(hr)]) continue;
        // With no stored text, the top row falls back to the model's default header and lower rows
        // stay blank.
        QString t = cd && hr < cd->headers.size() ? cd->headers[hr]
                    : hr == 0 ? m_sheet->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString()
                              : QString();
        // The last row takes what the integer division left over: 50 pixels in 3 rows give h = 16
        // and rows of 16, 16 and 18.
        paintCell(p,
                  QRect(rect.left(), rect.top() + hr * h, rect.width(),
                        hr == rowsN - 1 ? rect.height() - hr * h : h),
                  t);
    }
    p->restore();
}
