#pragma once
// The relay service's connector component as the program calls it: seven operations, in the
// component's own order, each handing over texts and answering a result code (1 success) and a
// text. The component does the transport and signing itself; none is installed on this system,
// so the program runs with none and tests hand in their own.
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

struct ConnectorAnswer {
    int code = 0;
    QString text;
};

class EtaxConnector {
public:
    virtual ~EtaxConnector() = default;
    virtual ConnectorAnswer SendPublish(const QString& request, const QString& kind) = 0;
    virtual ConnectorAnswer SendStatusQuery(const QString& request, const QString& kind, int zero) = 0;
    virtual ConnectorAnswer SendDataQuery(const QString& request, const QString& kind, int zero) = 0;
    virtual void Close() = 0;
    virtual void EndQuery(QString& answer) = 0;
    virtual ConnectorAnswer Login(const QString& id, const QString& password, int certFlag, int one) = 0;
    virtual ConnectorAnswer SendNtsRequest(const QString& request, const QString& kind) = 0;
};

// A failure of the component itself (missing, or failed inside), with its number and description.
class ConnectorError : public std::runtime_error {
public:
    ConnectorError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description) {}
    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

// Makes a new connector; it throws ConnectorError when the component cannot be created.
using ConnectorFactory = std::function<std::unique_ptr<EtaxConnector>()>;

// The text shown for a failure of the component.
QString connectorFailureText(const QString& description);
// The description of the component's absence on this PC.
QString connectorMissingText();
