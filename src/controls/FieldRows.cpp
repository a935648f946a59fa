#include "controls/FieldRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

void addItems(QBoxLayout* box, std::initializer_list<LayoutItem> items) {
    for (const LayoutItem& i : items) {
        if (i.widget)
            box->addWidget(i.widget);
        else if (i.layout)
            box->addLayout(i.layout);
        else if (i.isStretch)
            box->addStretch();
        else if (i.spacing > 0)
            box->addSpacing(i.spacing);
    }
}

namespace {
void addAll(QBoxLayout* box, const QVector<LayoutItem>& items) {
    for (const LayoutItem& i : items) addItems(box, {i});
}
}  // namespace

QHBoxLayout* hbox(std::initializer_list<LayoutItem> items, int spacing) {
    auto* h = new QHBoxLayout;
    if (spacing >= 0) h->setSpacing(spacing);
    addItems(h, items);
    return h;
}

QVBoxLayout* vbox(std::initializer_list<LayoutItem> items, int spacing) {
    auto* v = new QVBoxLayout;
    if (spacing >= 0) v->setSpacing(spacing);
    addItems(v, items);
    return v;
}

FieldRows::FieldRows(QWidget* owner, int labelWidth)
    : m_owner(owner), m_grid(new QGridLayout), m_labelWidth(labelWidth) {
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(3);
}

FieldRows& FieldRows::row(std::initializer_list<Labelled> cells) {
    int col = 0;
    for (const Labelled& c : cells) {
        auto* l = new QLabel(c.caption, m_owner);
        l->setMinimumWidth(m_labelWidth);
        if (c.name) l->setObjectName(QString::fromLatin1(c.name));
        if (c.caption.startsWith(QLatin1Char('*'))) l->setStyleSheet(requiredCaptionStyle());
        m_labels << l;
        m_grid->addWidget(l, m_row, col);
        const int span = c.span * 2 - 1;
        if (c.controls.size() == 1 && c.controls.front().widget) {
            m_grid->addWidget(c.controls.front().widget, m_row, col + 1, 1, span);
        } else {
            auto* h = new QHBoxLayout;
            h->setSpacing(3);
            addAll(h, c.controls);
            m_grid->addLayout(h, m_row, col + 1, 1, span);
        }
        col += c.span * 2;
    }
    ++m_row;
    return *this;
}

FieldRows& FieldRows::beside(QWidget* control, int row, int cell, int rowSpan) {
    m_grid->addWidget(control, row, cell * 2, rowSpan, 1);
    return *this;
}

QLabel* FieldRows::label(const QString& nameOrCaption) const {
    for (auto it = m_labels.crbegin(); it != m_labels.crend(); ++it)
        if ((*it)->objectName() == nameOrCaption || (*it)->text() == nameOrCaption) return *it;
    return nullptr;
}
