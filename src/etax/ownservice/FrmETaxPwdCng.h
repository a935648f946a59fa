#pragma once
// "전자계산서 암호변경": the member's password replaced after the old one is proved; three wrong
// old passwords close the window.
#include <QWidget>

class QLineEdit;
class QPushButton;

class FrmETaxPwdCng : public QWidget {
    Q_OBJECT
public:
    explicit FrmETaxPwdCng(QWidget* parent = nullptr);
    ~FrmETaxPwdCng() override;

    QString m_sCompSN;  // the number whose password changes; set after the window is made
    int failures() const { return m_failures; }

    QLineEdit* txtInput[3] = {};
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void change();

    int m_failures = 0;
};
