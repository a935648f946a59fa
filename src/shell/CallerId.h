#pragma once
// Caller-ID boxes: a device reports whether its port opened; no caller number reaches a window.
#include <QObject>
#include <QString>

class CallerIdDevice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Opens the device's port; the outcome arrives as connectionReport.
    virtual void open() = 0;
    virtual void close() = 0;

signals:
    // "CONNECT" when the port opened, any other text when not.
    void connectionReport(int index, const QString& status);
};

// The default when no device is installed: opening reports a failure.
class NoCallerIdDevice : public CallerIdDevice {
    Q_OBJECT
public:
    explicit NoCallerIdDevice(int index, QObject* parent = nullptr) : CallerIdDevice(parent), m_index(index) {}
    void open() override { emit connectionReport(m_index, QStringLiteral("NO DEVICE")); }
    void close() override {}

private:
    int m_index;
};

// The failure text for a device: its port from Config/OpenSeeIDPort1 (index 0, default "1")
// or OpenSeeIDPort2 (any other index, default "0").
QString callerIdFailureText(int index);
