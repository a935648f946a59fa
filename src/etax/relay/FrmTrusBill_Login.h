#pragma once
// "전자계산서 로그인": the relay service's member id and password, logged in through the relay
// module; the last id and, on request, the password (in the secret store) are remembered.
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TrusBill;

class FrmTrusBill_Login : public QWidget {
    Q_OBJECT
public:
    explicit FrmTrusBill_Login(TrusBill& module, QWidget* parent = nullptr);

    void setCertFlag(int flag);
    int certFlag() const { return m_certFlag; }

    // Where the remembered values live.
    static QString appName() { return QStringLiteral("전자계산서_TRUS"); }
    static QString secretKey() { return QStringLiteral("전자계산서_TRUS/Config/passwd"); }

    QLineEdit* txtID = nullptr;
    QLineEdit* txtPwd = nullptr;
    QCheckBox* chkSavePwd = nullptr;
    QPushButton* btnLogin = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnInfo = nullptr;
    QPushButton* btnCharge = nullptr;
    QPushButton* btnJoin = nullptr;
    QLabel* lblInfo1 = nullptr;

private:
    void logIn();
    void savePassword();
    void savePwdClicked();
    void showInfoMenu();

    TrusBill& m_module;
    int m_certFlag = 0;
};

// Opens one of the service's pages (a setting); only an https address is opened.
bool openTrusBillPage(const QString& key);
