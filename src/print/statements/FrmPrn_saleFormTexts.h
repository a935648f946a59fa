#pragma once
// "양식 문구": the firm's own texts of the quarter-page and contract forms (firm name, address,
// telephone, bank account, bank line, the contract's slogan). Each is stored as it is typed;
// an empty text prints nothing.
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

class FrmPrn_saleFormTexts : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrn_saleFormTexts(QWidget* parent = nullptr);
    static constexpr int kCount = 6;
    std::array<QLineEdit*, kCount> txtForm{};
    QPushButton* btnClose = nullptr;
};
