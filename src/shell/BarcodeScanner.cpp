#include "shell/BarcodeScanner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>
#include <QWidget>

#include "common/Settings.h"

namespace {
constexpr QChar kCr(13), kLf(10), kEtx(3);
}

QStringList ScanDecoder::feed(const QByteArray& data) {
    m_buffer += QString::fromLatin1(data);
    QStringList codes;
    int start = 0;
    for (int i = 0; i < m_buffer.size(); ++i) {
        if (m_buffer[i] != kCr && m_buffer[i] != kEtx) continue;
        QString code = m_buffer.mid(start, i - start);
        code.remove(kLf);
        if (code.startsWith(QLatin1Char('F'))) code.remove(0, 1);
        if (!code.isEmpty()) codes << code;
        start = i + 1;
    }
    QString rest = m_buffer.mid(start);
    // the LF of a CR LF pair belongs to the code before it
    if (start > 0 && rest.count(kLf) == rest.size()) rest.clear();
    m_buffer = rest;
    return codes;
}

void typeIntoFocus(const QString& code) {
    auto send = [](int key, const QString& text) {
        QWidget* w = QApplication::focusWidget();
        if (!w) return;
        QPointer<QWidget> target(w);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        if (!target) return;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    };
    for (const QChar c : code) {
        const ushort u = c.toUpper().unicode();
        const int key = u >= 0x20 && u < 0x7F ? int(u) : Qt::Key_unknown;
        send(key, QString(c));
    }
    send(Qt::Key_Return, QStringLiteral("\r"));
}

QString scannerPortSetting() { return getSetting(QStringLiteral("Config"), QStringLiteral("스캐너포트")).trimmed(); }

int scannerSpeedSetting() {
    bool ok = false;
    const int v = getSetting(QStringLiteral("Config"), QStringLiteral("스캐너속도"), QStringLiteral("9600")).toInt(&ok);
    return ok && v > 0 ? v : 9600;
}

BarcodeScanner::BarcodeScanner(QObject* parent) : QObject(parent) {
    connect(this, &BarcodeScanner::codeScanned, this, [](const QString& code) { typeIntoFocus(code); });
}

bool BarcodeScanner::openFromSettings() {
    close();
    const QString port = scannerPortSetting();
    if (port.isEmpty()) return false;
    m_port = new QSerialPort(port, this);
    m_port->setBaudRate(scannerSpeedSetting());
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port->open(QIODevice::ReadOnly)) {
        delete m_port;
        m_port = nullptr;
        return false;
    }
    connect(m_port, &QSerialPort::readyRead, this, &BarcodeScanner::onReadyRead);
    return true;
}

void BarcodeScanner::close() {
    if (!m_port) return;
    m_port->close();
    delete m_port;
    m_port = nullptr;
    m_decoder.clear();
}

bool BarcodeScanner::isOpen() const { return m_port && m_port->isOpen(); }

void BarcodeScanner::onReadyRead() {
    // wait a moment so that the rest of a code arrives in the same read
    if (m_waiting) return;
    m_waiting = true;
    QTimer::singleShot(10, this, [this] {
        m_waiting = false;
        if (m_port && m_port->bytesAvailable() > 0) received(m_port->readAll());
    });
}

void BarcodeScanner::received(const QByteArray& data) {
    for (const QString& code : m_decoder.feed(data)) emit codeScanned(code);
}
