#pragma once
// "전자계산서 로그인": the e-tax service password of one registration number, three tries; the
// password may be remembered for this PC user in the secret store ("자동 로그인").
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmETaxLogin : public QWidget {
    Q_OBJECT
public:
    explicit FrmETaxLogin(QWidget* parent = nullptr);
    ~FrmETaxLogin() override;

    // The number and name shown; the number is checked.
    bool Params(const QString& compSN, const QString& compName);
    int failures() const { return m_failures; }

    // The secret store's key of the remembered password.
    static QString rememberedKey();

    QLabel* lblSN = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtInput = nullptr;
    QCheckBox* chkSave = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void logIn();
    void keepOrForget();

    QString m_compSN;
    QString m_loadedPwd;
    int m_failures = 0;
    bool m_activated = false;
    bool m_stored = false;  // the store/forget rule ran (once, when the window goes)
};
