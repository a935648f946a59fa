#pragma once
// The maker's e-tax service client over MySQL: the connection settings of this PC (section
// "ETaxServer", empty by default; the password in the secret store) and the client itself.
#include <memory>

#include "etax/ETaxDB.h"

class cMySQL;
struct MySqlServerSettings;

struct ETaxServerSettings {
    QString host;
    int port = 3306;
    QString database;
    QString user;
    QString tlsCa;                    // CA file for the server's certificate (empty: the system's)
    bool allowPlainPassword = false;  // send the password without TLS (the user's own choice)
    QString helpDeskTel;              // the service desk's telephone for the zero-points message
};

ETaxServerSettings loadETaxServerSettings();
void saveETaxServerSettings(const ETaxServerSettings& s);
// The secret store's key of the account's password.
QString etaxPasswordKey();
// The service desk's telephone of the settings.
QString etaxHelpDeskTel();

// The connection settings of the client: the Korean code page, TLS with the certificate
// checked unless plain passwords are allowed.
MySqlServerSettings etaxConnectionSettings(const ETaxServerSettings& s, const QString& password);

class ETaxMySqlClient : public ETaxDB {
public:
    ETaxMySqlClient();
    ~ETaxMySqlClient() override;

    QString getSQLResult_ETAX(const QString& sql) override;
    int sqlExecute_ETAX(const QString& sql) override;
    qint64 sqlInsertID_ETAX() override;
    void close() override;
    bool isOpen() const { return bool(m_conn); }

private:
    bool dbOpen();
    // Rows returned or changed; 0 on failure. Fills the first value of the first row.
    qint64 dbQuery(const QString& sql, QString* first);

    std::unique_ptr<cMySQL> m_conn;
};
