#pragma once
// The serial barcode scanner: reads collected into codes, and codes typed into the focused
// control as literal characters followed by Enter.
#include <QByteArray>
#include <QObject>
#include <QStringList>

class QSerialPort;

// Collects serial reads into codes. A code ends at CR or ETX; LF, CR and ETX are dropped and a
// leading "F" goes (one). A read that ends in CR LF completes its code; two codes in one read
// give two codes; text after the last end waits for the next read.
class ScanDecoder {
public:
    QStringList feed(const QByteArray& data);
    QString pending() const { return m_buffer; }
    void clear() { m_buffer.clear(); }

private:
    QString m_buffer;
};

// Types text into the widget that has the keyboard focus, each character as itself, then Enter.
void typeIntoFocus(const QString& code);

// Per-PC settings of the scanner port: Config/스캐너포트 ("" = no scanner) and 스캐너속도 (9600).
QString scannerPortSetting();
int scannerSpeedSetting();

// The scanner on its serial port; opened from the per-PC settings.
class BarcodeScanner : public QObject {
    Q_OBJECT
public:
    explicit BarcodeScanner(QObject* parent = nullptr);
    // Opens the port of the settings; false when none is set or it cannot be opened.
    bool openFromSettings();
    void close();
    bool isOpen() const;
    // Handles received bytes as the port's read does (after the short wait for the rest).
    void received(const QByteArray& data);
    ScanDecoder& decoder() { return m_decoder; }

signals:
    void codeScanned(const QString& code);

private:
    void onReadyRead();
    QSerialPort* m_port = nullptr;
    ScanDecoder m_decoder;
    bool m_waiting = false;
};
