#pragma once
// "받을어음 현황" / "지급어음 현황": the office's notes received or issued, by note number or by a
// period on one of their dates and a state, with the total of the face amounts; the received
// list brings up the maturity, discount and dishonour windows.
#include <QDate>
#include <functional>

#include "reports/ReportFrame.h"
#include "reports/money/MoneyListQuery.h"

class HCTerm;
class HCText;
class QComboBox;
class QFrame;
class QLabel;

class FrmRPT_billnote : public ReportFrame {
    Q_OBJECT
public:
    explicit FrmRPT_billnote(QWidget* parent = nullptr);
    ~FrmRPT_billnote() override;

    int side() const { return m_side; }
    NoteListFilter currentFilter() const;
    QString printCentre() const;
    // Today for the payables' states (tests set their own).
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    QFrame* pnlTop = nullptr;
    QFrame* pnlTop1 = nullptr;
    HCText* htNoteNo = nullptr;
    QComboBox* cboDateType = nullptr;
    HCTerm* hmDate = nullptr;
    QComboBox* cboStatus = nullptr;
    QComboBox* cboType = nullptr;
    QPushButton* btnProc[3] = {nullptr, nullptr, nullptr};

protected:
    FrmRPT_billnote(int side, QWidget* parent);
    void runQuery() override;
    void printList() override;

private:
    void build();
    void bringUp(const QString& name);

    int m_side = 1;
};

class FrmRPT_billnote_pay : public FrmRPT_billnote {
    Q_OBJECT
public:
    explicit FrmRPT_billnote_pay(QWidget* parent = nullptr);
};
