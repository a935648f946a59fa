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
    QString sealDeskTel;              // the telephone for seal image questions (the seal window)
    QString ftpUser;                  // the seal upload's account on the same host (port 21)
    int ftpPort = 21;
};

ETaxServerSettings loadETaxServerSettings();
void saveETaxServerSettings(const ETaxServerSettings& s);
// The secret store's keys of the account's password and of the FTP account's.
QString etaxPasswordKey();
QString etaxFtpPasswordKey();
// The message when a password would travel in clear and the user has not allowed it.
QString etaxNoTlsMessage();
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
    int getRecordset_ETAX(MySqlRecordsetPtr& rs, const QString& sql) override;
    qint64 sqlInsertID_ETAX() override;
    void close() override;
    bool passwordMayTravel() override;
    bool isOpen() const { return bool(m_conn); }

private:
    bool dbOpen();
    // Rows returned or changed; 0 on failure. Fills the first value of the first row.
    qint64 dbQuery(const QString& sql, QString* first, MySqlRecordsetPtr* rows = nullptr);

    std::unique_ptr<cMySQL> m_conn;
};
