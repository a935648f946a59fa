/*
 * A modal month picker whose answer lives in m_text: setText can seed it, a picked day overwrites
 * it, and the opener reads it once the dialog has ended.
 */
#include "controls/CalendarDialog.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

#include "controls/DateRules.h"

FrmCalendar::FrmCalendar(QWidget* parent) : QDialog(parent), m_cal(new QCalendarWidget(this)) {
    setWindowTitle(QStringLiteral("날짜 선택"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    m_cal->setObjectName(QStringLiteral("MonthView1"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_cal);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    // This only highlights today; m_text stays empty, so Esc without an earlier valid setText
    // leaves an empty answer.
    m_cal->setSelectedDate(QDate::currentDate());
    connect(m_cal, &QCalendarWidget::clicked, this, &FrmCalendar::pick);
    connect(m_cal, &QCalendarWidget::activated, this, &FrmCalendar::pick);
    m_cal->setFocus();
}

void FrmCalendar::setText(const QString& text) {
    if (!isValidDateText(text)) return;
    m_text = text;
    m_cal->setSelectedDate(QDate::fromString(text, Qt::ISODate));
}

void FrmCalendar::pick(const QDate& d) {
    m_text = dateText(d);
    accept();
}
