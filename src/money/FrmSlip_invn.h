#pragma once
// "재고조정": one correction of the stock of one product in one storehouse of the user's office,
// new or changed. Each office may lock the window with a password (asked at its first
// activation); only the administrator sets it. The save itself is StockAdjustStore's.
#include <QString>

#include "controls/FormFrame.h"
#include "controls/windows/StockAdjustForm.h"

class HCCombo;
class HCDate;
class HCText;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmSlip_invn : public FormDialog, public StockAdjustForm {
    Q_OBJECT
public:
    explicit FrmSlip_invn(QWidget* parent = nullptr);
    void SetFormMode(int Mode, StockAdjustOpener* Frm, const QString& param) override;
    void presetStorehouseAndPrice(int storehouse, double price) override;
    // The save command (저장, F2); true when the adjustment was saved.
    bool saveCommand();
    int mode() const { return m_mode; }

    HCDate* hdDate = nullptr;  // hdField(0)
    HCText* htQty = nullptr;   // htField(0)
    HCCombo* hcmbSHouse = nullptr;
    HCText* htPrice = nullptr;   // htField(1)
    HCText* htReason = nullptr;  // htField(2)
    QLabel* lblPInfo[2] = {nullptr, nullptr};
    QLineEdit* txtSTEditPwd = nullptr;
    QPushButton* btnSavePwd = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void buildLayout();
    void DispRec(qint64 code);
    // The office password, asked until it matches; false when the window must close.
    bool passGate();
    void savePassword();

    int m_mode = 0;
    StockAdjustOpener* m_opener = nullptr;
    qint64 m_code = 0;
    QString m_loadedDate;
    QString m_gateEntry;  // the password that passed the gate, handed to each save
};
