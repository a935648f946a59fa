/*
 * Builds framed panels and the horizontal lines put in them; a line comes back without being set
 * on the panel, so the caller installs it.
 */
#include "reports/stock/StockPanels.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

QFrame* stockPanel(QWidget* parent, const QString& name) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

QHBoxLayout* stockPanelLine(QWidget* panel, std::initializer_list<PanelItem> items) {
    auto* line = new QHBoxLayout;
    line->setContentsMargins(4, 3, 4, 3);
    for (const PanelItem& i : items) {
        // An entry without a widget is the stretch, and its label is ignored.
        if (!i.widget) {
            line->addStretch();
            continue;
        }
        if (i.label) line->addWidget(new QLabel(QString::fromUtf8(i.label), panel));
        line->addWidget(i.widget);
    }
    return line;
}
