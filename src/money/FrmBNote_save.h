#pragma once
// "어음(수표) 추가, 수정": registers a new promissory note or cheque, or edits the descriptive
// data of a registered one. A successful save is announced through noteSaved before the
// dialog closes.
#include <QList>

#include "controls/FormFrame.h"
#include "money/NoteRecord.h"

class HCDate;
class HCText;
class QComboBox;
class QPushButton;
class QRadioButton;

class FrmBNote_save : public FormDialog {
    Q_OBJECT
public:
    explicit FrmBNote_save(QWidget* parent = nullptr);
    // mode 1 new, 2 edit the note numbered param.
    void SetFormMode(int mode, QWidget* opener, const QString& param);
    bool saveRecord();
    // The side button turned on (1 receivable, 0 payable), 0 when none is.
    int chosenSide() const;
    void setSide(int side);
    void setKind(int noteKind);

    QString m_sCcode;  // the customer of a new note

    HCText* htNumber = nullptr;     // htField(0)
    HCText* htAmount = nullptr;     // htField(1)
    HCText* htPublisher = nullptr;  // htField(2)
    HCText* htBackSign = nullptr;   // htField(3)
    HCText* htMemo = nullptr;       // htField(13)
    HCDate* hdExpire = nullptr;     // hdField(0)
    HCDate* hdIssue = nullptr;      // hdField(1)
    QComboBox* cmbBank = nullptr;
    QComboBox* cboType = nullptr;
    QRadioButton* optNoteSubType[2] = {nullptr, nullptr};
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

signals:
    void noteSaved(const NoteRecord& note, int eUpdateMode);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void DispRec(const QString& code);
    int m_mode = 0;
};
