#pragma once
// "스케줄": the month calendar of schedule entries, six weeks of a number row and an entry row.
#include <QDate>
#include <QWidget>

#include "messaging/ScheduleRecord.h"
#include "messaging/ScheduleRules.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class HCText;
class SpreadGrid;
class ucFindBox;
struct SpreadKey;

class FrmTool_SCED : public QWidget {
    Q_OBJECT
public:
    explicit FrmTool_SCED(QWidget* parent = nullptr);

    QComboBox* cmbGubun;
    QPushButton* btnPrint;
    QPushButton* btnClose;
    QPushButton* btnRecDel;
    QPushButton* btnToday;
    QPushButton* btnList;
    QPushButton* btnMoveMonth[2];  // ◀ ▶
    QCheckBox* chkNotOpen;
    QCheckBox* chkShowmsg;
    QCheckBox* chkhide;
    QComboBox* cmbShareType;
    HCText* txtYear;
    QSpinBox* udYear;
    QComboBox* cmbMonth;
    ucFindBox* fbUser;
    SpreadGrid* spList;

    // The shown month's grid.
    const MonthGrid& monthShown() const { return m_month; }
    // The scope of the entries shown and of new ones.
    ShareScope scope() const;
    // The day of the active cell.
    QDate activeDay() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildControls();
    void prepareGrid();
    void DrawMonth(int year, int month);
    void drawShown();
    void RefreshSheet();
    void selectDayCell(const QDate& day);
    void OpenDayEditor(const QDate& day, bool autoNew);
    void deleteDay();
    void moveMonth(int by);
    void showToday();
    void setMonth(int year, int month);
    void yearLeft();
    void shareTypeChanged();
    void notOpenChanged(bool ticked);
    void printMonth();
    void gridKey(SpreadKey& k);
    void leaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    bool otherUsersCalendar() const;
    CategoryFilter categoryFilter() const;

    MonthGrid m_month;
    bool m_lastKeyWasUp = false;
    bool m_shown = false;
};
