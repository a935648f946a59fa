#pragma once
// The period control: a from and a to date box, each with a day up/down and a calendar
// button, and between them the "▼" button that opens the period presets.
#include <QWidget>

class DateBox;
class DayUpDown;
class QToolButton;

class HCTerm : public QWidget {
    Q_OBJECT
public:
    explicit HCTerm(QWidget* parent = nullptr);

    DateBox* meDate(int i) const { return m_box[i]; }
    DayUpDown* udMvDay(int i) const { return m_updown[i]; }
    QToolButton* cmdCaln(int i) const { return m_caln[i]; }
    QToolButton* cmdAdvn() const { return m_advn; }
    QSize sizeHint() const override;
    // Never laid out narrower than its dates.
    QSize minimumSizeHint() const override { return sizeHint(); }

    // "YYYY-MM-DD", "" for a blank end; writing a text that is not a date blanks that end.
    QString Text1() const;
    void setText1(const QString& text);
    QString Text2() const;
    void setText2(const QString& text);
    void ToDay();
    void ThisMonth();
    void ThisYear();

    // Where the presets open: 0 left edges aligned, 1 right edges aligned, 2 centred.
    int easyDateShowPos() const { return m_showPos; }
    void setEasyDateShowPos(int v) { m_showPos = v; }
    bool allowEmpty() const;
    void setAllowEmpty(bool on);
    bool autoTab() const;
    void setAutoTab(bool on);
    bool focusEffect() const;
    void setFocusEffect(bool on);
    quint32 focusEffectParam() const;
    void setFocusEffectParam(quint32 c);
    void setBoxFont(const QFont& f);
    void Refresh() {}

    // Opens the presets (the "▼" button).
    void openPresets();

signals:
    void keyDown(int& keyCode, int& shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int& shift);
    void change();
    void dateClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    DateBox* m_box[2];
    DayUpDown* m_updown[2];
    QToolButton* m_caln[2];
    QToolButton* m_advn;
    QRect m_frame[2];
    int m_showPos = 0;
};
