#pragma once
// "전자계산서 신규 가입": the office joins the e-tax service with a password of its choice; the
// member row is made from the office's own record with 10 free invoices.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmETaxJoin : public QWidget {
    Q_OBJECT
public:
    explicit FrmETaxJoin(QWidget* parent = nullptr);
    ~FrmETaxJoin() override;

    bool Params(const QString& compSN, const QString& compName);

    QLabel* lblSN = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtInput[2] = {};
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnSeal = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The number is there and well formed; false after the message.
    bool numberUsable();
    void join();
    void openSeal();

    QString m_compSN;
};
