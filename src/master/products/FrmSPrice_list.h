#pragma once
// "단가 변동표": the slip lines of one customer and product on one side in a period, newest
// first, marking where the price changes. In pick mode the chosen line's price is the result;
// in view mode it only shows.
#include "controls/FormFrame.h"
#include "controls/windows/PickerProtocol.h"

class HCTerm;
class QCheckBox;
class QLabel;
class QPushButton;
class SpreadGrid;

class FrmSPrice_list : public FormDialog, public PriceHistoryForm {
    Q_OBJECT
public:
    enum Col { CDate = 1, CPrice, CQnt, CColCount = CQnt };

    explicit FrmSPrice_list(QWidget* parent = nullptr);

    // side: 1 sales, 0 purchases; formMode 1 view only, anything else pick. Answers the rows shown.
    int FindRecords(const QString& custCode, const QString& prodCode, int side, int formMode) override;
    double Result() const override { return m_result; }
    void Refresh_Sheet();

    QCheckBox* chkOnlyCngView = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnSel = nullptr;
    SpreadGrid* spList = nullptr;
    HCTerm* htDate = nullptr;
    QPushButton* btnQuery = nullptr;
    QLabel* lblPrice = nullptr;
    QLabel* lblPName = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void choose();

    int m_side = 1;
    QString m_custCode, m_prodCode;
    int m_formMode = 0;
    double m_result = 0;
};
