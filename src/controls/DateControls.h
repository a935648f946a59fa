#pragma once
// The date controls: HCDate (a masked date box and a calendar button) and HCDateAdv
// (adds a day up/down and a frame, and holds the focus on a refused date).
#include <QWidget>

class DateBox;
class DayUpDown;
class QToolButton;

class DateControlBase : public QWidget {
    Q_OBJECT
public:
    DateBox* meDate() const { return m_box; }
    QToolButton* cmdCaln() const { return m_caln; }
    DayUpDown* udMvDay() const { return m_updown; }
    QSize sizeHint() const override;
    // Never laid out narrower than its dates.
    QSize minimumSizeHint() const override { return sizeHint(); }

    // "YYYY-MM-DD", "" for a blank box; a partly typed text as it stands.
    QString text() const;
    // A valid date is written as "YYYY-MM-DD"; any other text blanks the box.
    void setText(const QString& text);
    void ToDay();

    bool allowEmpty() const;
    void setAllowEmpty(bool on);
    bool autoTab() const;
    void setAutoTab(bool on);
    bool focusEffect() const;
    void setFocusEffect(bool on);
    quint32 focusEffectParam() const;
    void setFocusEffectParam(quint32 c);
    quint32 backColor() const;
    void setBackColor(quint32 c);
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 c) { m_foreColor = c; }
    int backStyle() const { return m_backStyle; }
    void setBackStyle(int v) { m_backStyle = v; }
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int v) { m_borderStyle = v; }
    void Refresh() {}

signals:
    void keyDown(int& keyCode, int& shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int& shift);
    void change();
    void dateClick();

protected:
    explicit DateControlBase(bool advanced, QWidget* parent);
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_advanced;
    DateBox* m_box;
    QToolButton* m_caln;
    DayUpDown* m_updown = nullptr;
    quint32 m_foreColor = 0;
    int m_backStyle = 0;
    int m_borderStyle = 0;
};

class HCDate : public DateControlBase {
    Q_OBJECT
public:
    explicit HCDate(QWidget* parent = nullptr) : DateControlBase(false, parent) {}
};

class HCDateAdv : public DateControlBase {
    Q_OBJECT
public:
    explicit HCDateAdv(QWidget* parent = nullptr) : DateControlBase(true, parent) {}
};

// The calendar button beside a date box.
QToolButton* makeCalendarButton(QWidget* parent);
