#pragma once
// "자료정리(기준일 이전자료 삭제)": the administrator clears orders, estimates, slips and the cash
// book dated before a cut-off; the checks and the run are clearpart's.
#include <QDialog>

#include "db/SystemLock.h"

class HCDate;
class HCText;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class ucFindBox;

class FrmTool_ClearPart : public QDialog {
    Q_OBJECT
public:
    explicit FrmTool_ClearPart(QWidget* parent = nullptr);

    // The count of PCs that a run asks (the database file's by default).
    void setConnectedPcCounter(const ConnectedPcCounter& c) { m_pcs = c; }
    // Finds the oldest row; without selectedOnly the cut-off date is proposed anew.
    void Get_StartDate(bool selectedOnly);
    void AddLog(const QString& text);

    HCText* htPwd = nullptr;
    HCDate* hdDate = nullptr;
    ucFindBox* fbCust = nullptr;
    QLabel* lblStartDate = nullptr;
    QListWidget* List1 = nullptr;
    QPlainTextEdit* txtLog = nullptr;
    QProgressBar* ProgressBar1[2] = {};
    QPushButton* btnDelete = nullptr;
    QPushButton* btnDelQry = nullptr;
    QPushButton* btnClose = nullptr;

    int PwdFailCount = 0;
    QString startDateTag;  // the start date when it is a date

private:
    void btnDeleteClick();
    void btnDelQryClick();
    QList<int> selectedTargets() const;

    ConnectedPcCounter m_pcs;
    bool m_running = false;
};

void openFrmToolClearPart(QWidget* over);
