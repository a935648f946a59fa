/*
 * Gives the relay tests a connector that needs no network or installed component. The factory
 * hands out a new StandInConnector per call, and all of them write to the one StandInScript the
 * test owns, so the log runs on across several log-ins. A test queues its answers first, runs the
 * module, then reads the calls and requests back.
 */
#pragma once
// A connector of the tests: records every call with what it was handed, answers scripted codes
// and texts per operation (success with an empty text once a script is used up).
#include <QHash>
#include <QStringList>
#include <deque>

#include "etax/relay/EtaxConnector.h"
#include "etax/relay/TrusBill.h"

struct StandInScript {
    QStringList calls;     // "Login(id,pw,1,1)", "SendStatusQuery(SER_S2,0)", "Close" ...
    QStringList requests;  // the request texts, in order
    QHash<QString, std::deque<ConnectorAnswer>> answers;
    // Counts objects ever made and objects not yet destroyed; made 2 with alive 1 proves that the
    // first one was released.
    int made = 0, alive = 0;

    void script(const QString& op, int code, const QString& text) { answers[op].push_back({code, text}); }
    // Looking up an unknown operation creates an empty queue, so an operation without a script
    // takes the same path as one used up.
    ConnectorAnswer next(const QString& op) {
        auto& q = answers[op];
        if (q.empty()) return {1, QString()};
        // Copied out before pop_front, which destroys the element.
        ConnectorAnswer a = q.front();
        q.pop_front();
        return a;
    }
};

class StandInConnector : public EtaxConnector {
public:
    explicit StandInConnector(StandInScript& s) : m_s(s) {
        ++m_s.made;
        ++m_s.alive;
    }
    ~StandInConnector() override { --m_s.alive; }
    ConnectorAnswer SendPublish(const QString& request, const QString& kind) override {
        return sent(QStringLiteral("SendPublish"), request, kind);
    }
    ConnectorAnswer SendStatusQuery(const QString& request, const QString& kind, int zero) override {
        return sent(QStringLiteral("SendStatusQuery"), request,
                    kind + QLatin1Char(',') + QString::number(zero));
    }
    ConnectorAnswer SendDataQuery(const QString& request, const QString& kind, int zero) override {
        return sent(QStringLiteral("SendDataQuery"), request,
                    kind + QLatin1Char(',') + QString::number(zero));
    }
    // Only logs the call; the object counts as alive until its destructor runs.
    void Close() override { m_s.calls << QStringLiteral("Close"); }
    // The answer comes as a changeable reference but is left as it is, so the log shows exactly
    // what the module handed back.
    void EndQuery(QString& answer) override {
        m_s.calls << QStringLiteral("EndQuery(") + answer + QLatin1Char(')');
    }
    ConnectorAnswer Login(const QString& id, const QString& password, int certFlag, int one) override {
        m_s.calls << QStringLiteral("Login(%1,%2,%3,%4)").arg(id, password).arg(certFlag).arg(one);
        return m_s.next(QStringLiteral("Login"));
    }
    ConnectorAnswer SendNtsRequest(const QString& request, const QString& kind) override {
        return sent(QStringLiteral("SendNtsRequest"), request, kind);
    }

private:
    // Shared path of the four Send operations. The request text goes to its own list, so
    // requests[0] is the first send even when a Login came before it in calls.
    ConnectorAnswer sent(const QString& op, const QString& request, const QString& args) {
        m_s.calls << op + QLatin1Char('(') + args + QLatin1Char(')');
        m_s.requests << request;
        return m_s.next(op);
    }
    StandInScript& m_s;
};

// The script is captured by reference and must outlive the factory and every connector made by it.
inline ConnectorFactory standInFactory(StandInScript& s) {
    return [&s] { return std::make_unique<StandInConnector>(s); };
}
