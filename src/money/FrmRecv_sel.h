#pragma once
// "입,출금 검색": the receipts or payments of the user's office in a period, optionally of one
// customer; a chosen row is opened for a change, the active row can be deleted. The set-off
// mode lists set-off payments and deletes each pair as a whole.
#include "controls/FormFrame.h"

class HCTerm;
class QPushButton;
class SpreadGrid;
class ucFindBox;

class FrmRecv_sel : public FormDialog {
    Q_OBJECT
public:
    explicit FrmRecv_sel(QWidget* parent = nullptr);
    int FindRecords(int eBMode, const QString& sFromDate, const QString& sToDate, const QString& sCCode,
                    const QString& CName, bool bOffSetOnly);
    qint64 Result() const { return m_result; }
    int Refresh_Sheet();
    // Deletes the active row (F4); true when it was deleted.
    bool RecDelete();

    HCTerm* hmDate = nullptr;
    ucFindBox* fbCust = nullptr;
    QPushButton* btnQuery = nullptr;
    QPushButton* btnRecDel = nullptr;
    QPushButton* btnClose = nullptr;
    SpreadGrid* spList = nullptr;

protected:
    void changeEvent(QEvent* e) override;

private:
    void choose();
    void query();
    int m_side = 1;
    bool m_offset = false;
    qint64 m_result = -1;
};
