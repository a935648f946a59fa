#pragma once
// "계정등록 및 수정": adds an income or expense item or changes one; every save is announced
// through accountSaved (code, name, section, mode 1 added / 2 edited).
#include "controls/FormFrame.h"

class HCText;
class QCheckBox;
class QComboBox;
class QPushButton;

class FrmAcnt_save : public FormDialog {
    Q_OBJECT
public:
    explicit FrmAcnt_save(QWidget* parent = nullptr);
    // mode 1 new (param: a name to prefill), 2 edit (param: the code).
    void SetFormMode(int mode, QWidget* opener, const QString& param);
    bool saveRecord();
    int editedCode() const { return m_code; }

    HCText* htName = nullptr;  // htField(1)
    QComboBox* cboGubun = nullptr;
    QCheckBox* chkContinueAdd = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    void accountSaved(int code, const QString& name, int gubun, int eUpdateMode);

private:
    void DispRec(int code);
    void clearFields();
    int m_mode = 0;
    int m_code = 0;
};
