#pragma once
// The page "전자세금계산서" of "환경설정(개별)": where this PC reaches the maker's e-tax service
// (server, port, database, account; the password into the secret store), the switch that allows
// a password without TLS, the service desk's telephone and the FTP account of the seal upload.
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QSpinBox;

class ETaxServerPage : public QWidget {
    Q_OBJECT
public:
    explicit ETaxServerPage(QWidget* parent = nullptr);

    // Shows the stored settings; the password box stays empty (a stored one is only named).
    void load();
    // Writes the settings and, when one was typed, the password; false when the password could
    // not be kept (the user is told).
    bool save();
    bool changed() const { return m_changed; }

    QLineEdit* txtHost = nullptr;
    QSpinBox* spnPort = nullptr;
    QLineEdit* txtDatabase = nullptr;
    QLineEdit* txtUser = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtCa = nullptr;
    QCheckBox* chkPlain = nullptr;
    QLineEdit* txtHelpDesk = nullptr;
    QLineEdit* txtSealTel = nullptr;
    QLineEdit* txtFtpUser = nullptr;
    QLineEdit* txtFtpPassword = nullptr;

signals:
    void edited();

private:
    void mark();
    bool m_changed = false;
    bool m_loading = false;
};
