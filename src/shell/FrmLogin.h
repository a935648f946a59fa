#pragma once
// The login window: user ID with remembered IDs, password, three tries.
#include <QDialog>
#include <QPixmap>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QCheckBox;
class QPushButton;
class QLabel;
class Connection;

class FrmLogin : public QWidget {
    Q_OBJECT
public:
    explicit FrmLogin(Connection& db, QWidget* parent = nullptr);

    static QString passwordHint() { return QStringLiteral("엔터를 치세요"); }

    QComboBox* cmbUser() const { return m_user; }
    QLineEdit* txtPass() const { return m_pass; }
    QCheckBox* chkSavePwd() const { return m_savePwd; }
    QPushButton* btnLogin() const { return m_login; }
    QPushButton* btnAdmin() const { return m_admin; }
    int tries() const { return m_tries; }
    bool succeeded() const { return m_succeeded; }

signals:
    // After a successful login, with the login globals filled.
    void loggedIn();
    // The window closed without a login (close box, Esc and Yes, third failure).
    void closedWithoutLogin();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void doLogin();
    void showHint(bool on);
    bool hintShown() const;
    void onIdChanged();
    void onSavePwdClicked();
    // False when the login did not finish and the window stays open.
    bool finishLogin();

    Connection& m_db;
    QComboBox* m_user;
    QLineEdit* m_pass;
    QCheckBox* m_savePwd;
    QPushButton* m_login;
    QPushButton* m_admin;
    QLabel* m_ver;
    QLabel* m_homeLink;
    QPixmap m_background;  // null when the program folder holds none
    int m_tries = 0;
    bool m_succeeded = false;
    bool m_edited = false;
    bool m_loading = true;
    bool m_idEntered = false;       // the ID box had the focus once
    bool m_idClickSelects = false;  // the next click into it chooses its whole text
    bool m_finished = false;
    QString m_userCode;
};

// "암호 설정": asks a new password twice; used when the administrator still has none.
class FrmSetPassword : public QDialog {
    Q_OBJECT
public:
    explicit FrmSetPassword(QWidget* parent = nullptr);
    QString password() const;
    QLineEdit* txtNew() const { return m_new; }
    QLineEdit* txtConfirm() const { return m_confirm; }
    QPushButton* btnOk() const { return m_ok; }

private:
    void tryAccept();
    QLineEdit* m_new;
    QLineEdit* m_confirm;
    QPushButton* m_ok;
};

// "안내 메시지": the notice shown after login unless turned off.
class FrmIntroMsg : public QDialog {
    Q_OBJECT
public:
    explicit FrmIntroMsg(QWidget* parent = nullptr);
    QPushButton* btnClose() const { return m_close; }
    QCheckBox* check1() const { return m_check; }

private:
    QPushButton* m_close;
    QCheckBox* m_check;
};
