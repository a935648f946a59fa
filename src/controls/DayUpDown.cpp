/*
 * Two stacked arrow buttons that emit step with 1 or -1 and leave the date change to the receiver.
 */
#include "controls/DayUpDown.h"

#include <QToolButton>

DayUpDown::DayUpDown(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    setObjectName(QStringLiteral("udMvDay"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (auto* b : {m_up, m_down}) {
        // A click must not take the focus from the date box, which would start its leaving check.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { emit step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit step(-1); });
    setFixedWidth(16);  // 240 twips
}

void DayUpDown::resizeEvent(QResizeEvent*) {
    const int h = height() / 2;
    m_up->setGeometry(0, 0, width(), h);
    // The lower button takes the odd pixel: a height of 25 splits into 12 and 13.
    m_down->setGeometry(0, h, width(), height() - h);
}
