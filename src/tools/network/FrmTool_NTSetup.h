#pragma once
// "네트워크 설정": this PC as the server of the shared data folder or as a client of it. Save
// writes the share path and drive (client), the data folder and the PC kind; they take effect at
// the next start. For a client the server's share can be found on the network by itself.
#include "controls/FormFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class NetEnumerator;

class FrmTool_NTSetup : public FormDialog {
    Q_OBJECT
public:
    explicit FrmTool_NTSetup(QWidget* parent = nullptr);
    // The enumerator the search walks (the platform's unless a test gives another).
    void setEnumerator(NetEnumerator* e) { m_enumerator = e; }

    QRadioButton* optCSType[2] = {nullptr, nullptr};
    QCheckBox* chkAdven = nullptr;
    QGroupBox* FraSvrSetup = nullptr;
    QLineEdit* txtInput[2] = {nullptr, nullptr};  // server path, network drive
    QCheckBox* chkAutoFindSvr = nullptr;
    QPushButton* btnPath = nullptr;
    QPushButton* btnAutoNTDrv = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblStatus = nullptr;

    // The automatic search: the one share path found, or "" after saying why.
    QString FindServerShare(const QString& folderName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NetEnumerator* m_enumerator = nullptr;
    bool m_loading = true;
    void EnableServerInputs(bool on);
    void ShowAdvanced(bool on);
    void optionRule();
    void browsePath();
    bool autoConnect();
    void save();
};
