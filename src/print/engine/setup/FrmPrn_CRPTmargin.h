#pragma once
// "리포트 설정": the four margins (centimetres) and the preview choice of a document printed from
// a report layout, under its report key.
#include <QDialog>

class HCText;
class QCheckBox;
class QPushButton;

class FrmPrn_CRPTmargin : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrn_CRPTmargin(QWidget* parent = nullptr);
    void InitForm(const QString& sKey);

    HCText* htInput[4] = {nullptr, nullptr, nullptr, nullptr};  // top, left, right, bottom
    QCheckBox* chkSkipPreview = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnPrnterSetup = nullptr;

private:
    QString m_key;
    void save();
    void choosePrinter();
};
