#pragma once
// Column and row headers of SpreadGrid: several column-header rows with spans,
// row header texts, the grid's header colours.
#include <QHeaderView>

class SpreadModel;

class SpreadHeaderView : public QHeaderView {
    Q_OBJECT
public:
    SpreadHeaderView(Qt::Orientation o, SpreadModel* model, QWidget* parent);
    void setRowPixels(int px) {
        m_rowPx = px;
        updateGeometry();
    }
    QColor back = QColor(236, 236, 236);
    QColor text = Qt::black;
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    SpreadModel* m_sheet;
    int m_rowPx = 20;
    void paintCell(QPainter* p, const QRect& r, const QString& t) const;
};
