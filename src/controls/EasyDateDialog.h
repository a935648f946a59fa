#pragma once
// The period preset dialog "기간 간편설정": 27 presets that close it with their period, shift
// buttons, day up/downs and calendars that change the two dates shown, OK and 닫기.
#include <QDate>
#include <QDialog>

class DateBox;
class DayUpDown;
class QPushButton;
class QToolButton;

class FrmEasyDate : public QDialog {
    Q_OBJECT
public:
    // today: the day the presets count from (the current date in the program).
    explicit FrmEasyDate(QWidget* parent = nullptr, const QDate& today = QDate::currentDate());

    bool OK() const { return m_ok; }
    QString Text1() const { return m_text1; }
    QString Text2() const { return m_text2; }
    // A valid date is kept and shown; any other text is ignored.
    void setText1(const QString& text);
    void setText2(const QString& text);

    DateBox* meDate(int i) const { return m_box[i]; }
    DayUpDown* udMvDay(int i) const { return m_updown[i]; }
    QToolButton* cmdCaln(int i) const { return m_caln[i]; }
    QPushButton* cmdTermCng(int i) const { return m_preset[i]; }
    QPushButton* cmdMvDate(int i) const { return m_shift[i]; }
    QPushButton* cmdOK() const { return m_okButton; }
    QPushButton* cmdClose() const { return m_closeButton; }

    static QStringList presetCaptions();

private:
    void applyPreset(int index);
    void shift(int index);
    void confirm();
    bool boxesValid();

    QDate m_today;
    bool m_ok = false;
    QString m_text1, m_text2;
    DateBox* m_box[2];
    DayUpDown* m_updown[2];
    QToolButton* m_caln[2];
    QPushButton* m_okButton;
    QPushButton* m_closeButton;
    QPushButton* m_preset[27];
    QPushButton* m_shift[12];
};
