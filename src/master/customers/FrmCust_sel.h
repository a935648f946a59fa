#pragma once
// "거래처 검색": the customer picker of the picker protocol. The driver loads it, calls
// FindRecords with the typed word and the find box's kind text, takes the answer at once for
// one match and shows it modally for several; here the user refines the search, adds or edits
// a customer through the customer window and chooses one.
#include <QDialog>
#include <QHash>

#include "controls/windows/PickerProtocol.h"
#include "grid/PickerFrame.h"
#include "master/customers/CustomerList.h"
#include "master/customers/CustomerRecord.h"

class FrmFindFldList;
class HCLimit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class SpreadGrid;

class FrmCust_sel : public QDialog, public FindPicker {
    Q_OBJECT
public:
    explicit FrmCust_sel(QWidget* parent = nullptr);
    ~FrmCust_sel() override;

    // param: side, outsourcing filter and office separated by U+0000 (missing fields keep theirs).
    int FindRecords(const QString& sFWord, const QString& param = QString()) override;
    // The code, U+0000 and the shown name of the chosen customer; "" when none was chosen.
    QString Result() const override { return m_result; }
    void Refresh_Sheet();
    // A customer saved by the customer window this picker opened: 1 appends it, 2 rewrites the active row.
    void SyncUpdateCust(const CustomerRecord& saved, int eUpdateMode);
    const CustomerKind& kind() const { return m_kind; }

    QWidget* pnlTop = nullptr;
    QComboBox* cmbOrderBy = nullptr;
    QLineEdit* txtInput = nullptr;
    QCheckBox* chkViewCName = nullptr;
    QPushButton* btnRecAdd = nullptr;
    QPushButton* btnRecEdit = nullptr;
    QPushButton* btnShowFindFld = nullptr;
    HCLimit* hclimit = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnSel = nullptr;
    SpreadGrid* spList = nullptr;
    FrmFindFldList* findFields = nullptr;

private:
    void buildControls();
    void loadForm();
    void applyNameColumn(bool company);
    QString answerOfRow(int row) const;
    void choose();
    void openEditor(int mode);

    PickerFrame* m_picker = nullptr;
    QString m_result;
    CustomerKind m_kind;
    bool m_allOffices = false;
    QHash<int, QString> m_offices;
};
