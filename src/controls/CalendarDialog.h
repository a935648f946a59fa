#pragma once
// The calendar dialog "날짜 선택": a month calendar opened under a date box; a click on a
// day or Enter picks the date and closes, Esc closes with the answer unchanged.
#include <QDialog>

class QCalendarWidget;

class FrmCalendar : public QDialog {
    Q_OBJECT
public:
    explicit FrmCalendar(QWidget* parent = nullptr);
    // A valid date is selected and becomes the answer; any other text is ignored.
    void setText(const QString& text);
    QString text() const { return m_text; }
    QCalendarWidget* monthView() const { return m_cal; }

private:
    void pick(const QDate& d);
    QCalendarWidget* m_cal;
    QString m_text;
};
