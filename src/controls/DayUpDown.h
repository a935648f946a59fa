#pragma once
// The small up/down beside a date box: two arrow buttons, not tab stops.
#include <QWidget>

class QToolButton;

class DayUpDown : public QWidget {
    Q_OBJECT
public:
    explicit DayUpDown(QWidget* parent = nullptr);
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    // +1 for the up arrow, -1 for the down arrow.
    void step(int direction);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
