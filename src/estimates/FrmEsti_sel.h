#pragma once
// "견적서 검색": the estimates of the user's office in a period, optionally of one customer.
// Modeless: a chosen estimate is shown in the estimate window and the list stays open for
// the next one.
#include <QHash>
#include <QString>

#include "controls/FormFrame.h"

class HCTerm;
class QPushButton;
class SpreadGrid;
class ucFindBox;

class FrmEsti_sel : public FormWindow {
    Q_OBJECT
public:
    explicit FrmEsti_sel(QWidget* parent = nullptr);

    // Refills the list from the period and the customer.
    void Refresh_Sheet();
    void DoReport() { Refresh_Sheet(); }
    // The code of the estimate chosen last; empty until a choice.
    QString Result() const { return m_result; }
    // The user in charge of the site from the last search; the code as text when none.
    QString GetChargeName2(qint64 siteCode) const;

    HCTerm* htDate = nullptr;
    ucFindBox* fbCust = nullptr;
    QPushButton* btnFind = nullptr;
    QPushButton* btnSel = nullptr;
    QPushButton* btnClose = nullptr;
    SpreadGrid* spList = nullptr;

protected:
    void changeEvent(QEvent* e) override;

private:
    // grid columns
    enum Col { Date = 1, CustName, SiteCharge, Amount, State, Lines, Title, Delivery, Code };
    void choose();

    QString m_result;
    QHash<qint64, QString> m_siteCharges;
};
