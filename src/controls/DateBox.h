#pragma once
// One masked date box ("####-##-##", prompt "_") with the entry and leaving rules, the
// keys and the day step shared by the date controls, the period control and the presets.
#include <QLineEdit>

#include "controls/FocusColour.h"

class DateBox : public QLineEdit {
    Q_OBJECT
public:
    // keepRejected: a refused text stays for correction (the advanced box); otherwise the
    // entry rule runs again when the focus comes back.
    explicit DateBox(bool keepRejected, QWidget* parent = nullptr);

    // The box text with the prompt characters ("____-__-__" when blank).
    QString boxText() const { return displayText(); }
    // A valid date is shown as "YYYY-MM-DD"; any other text blanks the box.
    void setDate(const QString& text);
    // The date text, or "" for the blank mask.
    QString dateValue() const;
    void setBoxText(const QString& text);  // as read, without check

    bool allowEmpty() const { return m_allowEmpty; }
    void setAllowEmpty(bool on) { m_allowEmpty = on; }
    bool autoTab() const { return m_autoTab; }
    void setAutoTab(bool on) { m_autoTab = on; }
    bool focusEffect() const { return m_focus.on(); }
    void setFocusEffect(bool on) { m_focus.setOn(on); }
    quint32 focusEffectParam() const { return m_focus.colour(); }
    void setFocusEffectParam(quint32 c) { m_focus.setColour(c); }
    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 c);

    // The check of the leaving rule: a valid date, or the blank mask when empty is allowed.
    bool passes() const;
    // Runs the check; a failure shows the message and keeps (or puts back) the focus here.
    bool checkOrHold();
    // Day step: a valid date moves by step days; the blank mask takes today; else unchanged.
    void stepDay(int step);
    // Takes the focus and applies the entry rule (also while the window is not yet active again).
    void enterBox();
    // Takes the focus keeping a refused text for correction.
    void holdFocus();
    // Opens the calendar under the box; answers whether the answer differed from the box text.
    bool pickFromCalendar(int buttonHeight);

signals:
    void keyDown(int& keyCode, int& shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int& shift);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void entryRule();
    void paintBack(quint32 c);

    bool m_keepRejected;
    bool m_allowEmpty = false;
    bool m_autoTab = true;
    FocusColour m_focus;
    quint32 m_backColor = 0x80000005u;
    bool m_holding = false;  // focus put back after a refused text: no entry rule
};
