#pragma once
// "여백설정": the top and left margin of a document kind (centimetres) and, for some kinds, its
// printer.
#include <QDialog>

class HCText;
class QLabel;
class QPushButton;

class FrmPrn_margin : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrn_margin(QWidget* parent = nullptr);
    void InitForm(int prnKind);

    HCText* htInput[2] = {nullptr, nullptr};  // top, left
    QLabel* lblPrinter = nullptr;
    QLabel* lblInfo = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnPrnterSetup = nullptr;

private:
    int m_kind = -1;
    QString m_name;
    void DispDestPrinter();
    void save();
    void choosePrinter();
};
