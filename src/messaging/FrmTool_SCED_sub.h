#pragma once
// "스케줄 추가 및 수정": the entries due on one day, added, changed, closed and deleted.
#include <QDate>
#include <QDialog>

#include "messaging/ScheduleRecord.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class HCText;
class SpreadGrid;

class FrmTool_SCED_sub : public QDialog {
    Q_OBJECT
public:
    enum Col { ColClosed = 1, ColTime, ColCycle, ColGubun, ColNote, ColSeq };

    explicit FrmTool_SCED_sub(QWidget* parent = nullptr);

    // The day shown, whether a new entry is made ready, and the calendar's scope (its share type;
    // personal entries are the logged-in user's).
    void SetDate(const QDate& wDate, bool bAutoNewRec, const ShareScope& scope);
    // True once a save, a delete or a change of a closed flag went through.
    bool ScheduleChanged() const { return m_changed; }
    qint64 currentSeq() const { return m_currentSeq; }

    QComboBox* cmbGuFilter;
    QDateEdit* DTPicker1;
    SpreadGrid* spList;
    QPushButton* btnPrint;
    QComboBox* cmbGubun;
    QPlainTextEdit* txtMemo;
    QRadioButton* optCycle[3];
    QCheckBox* chkDate;
    HCText* TxtTime[2];         // hour, minute
    QToolButton* UpDown1Up[2];  // the up-downs of the hour and the minute
    QToolButton* UpDown1Down[2];
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnRecDel;
    QPushButton* btnClose;

protected:
    bool event(QEvent* e) override;

private:
    void buildControls();
    void RefreshSheet();
    void ShowRow(int row);
    void newEntry();
    void save();
    void deleteEntry();
    void closedClicked(int col, int row);
    void timeLeft(int i);
    void stepTime(int i, bool up);
    void timeBoxesEnabled(bool on);
    void focusEntry();
    void printList();
    void writeRow(int row, const ScheduleRecord& r);
    QDate day() const;

    ShareScope m_scope;
    qint64 m_currentSeq = 0;
    bool m_changed = false;
    bool m_firstActivate = true;
};
