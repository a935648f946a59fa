#pragma once
// The relay service (TrusBill) through its connector: the log-in kept for the run, the issue,
// status, data and tax-office requests built line by line, a copy of each request and accepted
// answer under "전자계산서_XML", the issue codes and the status names.
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "etax/ETaxRelay.h"
#include "etax/relay/EtaxConnector.h"
#include "etax/relay/RelayXmlText.h"

class TrusBill : public ETaxRelay {
public:
    using Clock = std::function<QDateTime()>;
    // factory empty: no connector installed. The copies go to programFolder/전자계산서_XML.
    TrusBill(ConnectorFactory factory, QString programFolder, Clock clock = {});
    ~TrusBill() override;

    // The login window: shown modally with the certificate flag, logs in through TrusBillLogin.
    void setLoginWindow(std::function<void(int certFlag)> show) { m_loginWindow = std::move(show); }

    // Component failures below throw ConnectorError.
    bool EnsureTrusBillLogin(int certFlag);
    bool ShowTrusBillLogin(int certFlag);
    bool TrusBillLogin(const QString& id, const QString& password, int certFlag);
    void ReleaseTrusBillConnector();
    bool PublishEBills(const std::vector<EBillRecord>& bills);
    bool RequestPubLargeEBill(std::vector<EBillRecord> bills);
    QString RequestEbillStatus(const QString& from, const QString& to, const QString& taxKind,
                               const QString& coRegNo, const QString& docStatus, const QString& pubType);
    QString RequestEBillData(const QString& from, const QString& to, const QString& taxKind);
    QString RequestNtsSend(const QStringList& codes);
    QString SaveTrusBillXml(const QString& text, const QString& name);
    QString MakePubCode(const QString& first, const QString& middle, const QString& last);
    static QString GetDocStatusName(const QString& code);
    static QString GetNtsStatusName(const QString& code);

    QString userId() const { return m_userId; }
    QString password() const { return m_password; }
    qint32 issueCounter() const { return m_issueCounter; }
    bool connectorOpen() const { return m_connector != nullptr; }
    QString xmlFolder() const;

    // ETaxRelay: a component failure is shown and answers false.
    bool ensureTrusBillLogin(int certFlag) override;
    QString makePubCode(const QString& part1, const QString& part2, const QString& part3) override {
        return MakePubCode(part1, part2, part3);
    }
    bool publishEBills(const std::vector<EBillRecord>& bills) override;
    bool connectorInstalled() const override { return bool(m_factory); }

private:
    EtaxConnector& connector();
    QString query(const QString& request, const QString& name, bool status);
    QDateTime now() const;

    ConnectorFactory m_factory;
    QString m_programFolder;
    Clock m_clock;
    std::function<void(int)> m_loginWindow;
    std::unique_ptr<EtaxConnector> m_connector;
    QString m_userId;
    QString m_password;
    qint32 m_issueCounter = 0;
};

// The program's relay module (nullptr until the shell installs one); installing it also makes
// it the tax invoice window's relay.
TrusBill* trusBill();
void setTrusBill(TrusBill* module);
