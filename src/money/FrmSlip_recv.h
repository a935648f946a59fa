#pragma once
// "입출금 전표": enters a receipt from a customer (side 1, "입금") or a payment to a supplier
// (side 0, "출금"), new or changed, one row at a time, with the customer's balance before and
// after it and, for notes and cheques, the note that settles it. The save itself is
// ReceiptStore's.
#include <QString>

#include "controls/FormFrame.h"
#include "money/NoteRecord.h"

class HCDate;
class HCText;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ucFindBox;

class FrmSlip_recv : public FormWindow {
    Q_OBJECT
public:
    explicit FrmSlip_recv(QWidget* parent = nullptr);
    // saveMode 1 new (param: a customer code to preset), 2 change (param: the row's code).
    void SetFormMode(int saveMode, int busiMode, const QString& param);
    void SetRecvMode(int mode, const QString& param);
    // Fills the customer and the amount and runs the save command.
    bool ReceiveSave(const QString& sCCode, double fAmount);
    // From the note entry dialog after it saved.
    void SyncUpdateBNote(const NoteRecord& note, int eUpdateMode);
    // The save command (the save button, F2); true when the row was saved.
    bool saveCommand();
    int side() const { return m_side; }
    int mode() const { return m_mode; }

    HCDate* hdDate = nullptr;  // hdField(0)
    QCheckBox* chkBaseDay = nullptr;
    QComboBox* cmbCashType = nullptr;
    QCheckBox* chkCashTypeFix = nullptr;
    ucFindBox* fbCust = nullptr;
    ucFindBox* fbConst = nullptr;
    HCText* htCustMemo = nullptr;  // htField(0)
    ucFindBox* fbUser = nullptr;
    QLabel* pnlPrevBaln = nullptr;
    HCText* htAmount = nullptr;  // htField(2)
    QPushButton* btnPoint = nullptr;
    HCText* htSavePoint = nullptr;  // htField(1)
    QCheckBox* chkSkip[3] = {nullptr, nullptr, nullptr};
    QLabel* pnlTotal = nullptr;
    HCText* htDc = nullptr;  // htField(3)
    QLabel* pnlCurBaln = nullptr;
    HCText* htMemo = nullptr;  // htField(13)
    QComboBox* cmbUserType = nullptr;
    HCText* htUsePoint = nullptr;  // htField(5)
    QPushButton* btnCalculator = nullptr;
    QPushButton* btnOffset = nullptr;
    QGroupBox* pnlDetail = nullptr;
    HCText* htNote = nullptr;  // htField(6)
    QPushButton* bntEditBNote = nullptr;
    QLabel* pnlNoteInfo[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* btnListRecv = nullptr;
    QPushButton* btnNewRecv = nullptr;
    QCheckBox* chkContinueAdd = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    // A row was saved (its table and code); the opener may refresh.
    void receiptSaved(int side, qint64 code);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildLayout();
    void ClearRecvForm();
    void LoadCustInfo(const QString& code);
    // Receipts and payments saved or deleted elsewhere: the row and balance shown read again.
    void followNotices();
    void rereadShown();
    void ShowPrevBalance(double balance);
    void DispRec(qint64 code);
    void DesignByCashType();
    void updateTotals();
    void updateSavePoint();
    void showNote(const QString& amount, const QString& expire, const QString& publisher, const QString& memo,
                  const QString& side);
    void clearNote();
    void lookUpNote();
    void RegisterNewBill();
    void editNote();
    void openList();
    QString configKey(const QString& suffix) const;
    void saveSwitch(const QString& suffix, bool on);
    double panelValue(const QLabel* panel) const;
    void setPanel(QLabel* panel, double value);
    int currentKind() const;

    int m_side = 1;
    int m_mode = 0;
    QString m_word = QStringLiteral("입금");
    // edit context
    qint64 m_code = 0;
    QString m_loadedDate;
    QString m_loadedCust;
    double m_loadedTotal = 0;
    double m_loadedNet = 0;
    int m_custSide = 1;
    QString m_lastBalanceDate;
    QString m_noteSide;
    bool m_noteSaved = false;
    bool m_restoring = false;  // switches set by SetFormMode write nothing back
};
