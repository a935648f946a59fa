/*
 * Fetches a queue's PPD with a hand-written HTTP/1.0 GET over a local or TCP socket and reads a
 * resolution in dots per inch out of PPD text. cupsQueuePpd connects, sends the request and
 * collects the answer; ppdDefaultResolution searches such a text and leaves the conversion to
 * ppdResolutionDpi. Connecting, writing and reading block the caller, each wait for at most
 * kWaitMs. Failures come back as an empty string or 0.
 */
#include "print/engine/CupsPpd.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>
#include <cmath>
#include <memory>

namespace {
constexpr int kWaitMs = 5000;
constexpr qint64 kMaxPpdBytes = 8 * 1024 * 1024;

// A connection to the server: the socket path or host[:port] of CUPS_SERVER, else the local
// server's socket when there is one, else localhost:631.
std::unique_ptr<QIODevice> connectServer() {
    QString server = qEnvironmentVariable("CUPS_SERVER").trimmed();
    if (server.isEmpty())
        server = QFile::exists(QStringLiteral("/run/cups/cups.sock")) ? QStringLiteral("/run/cups/cups.sock")
                                                                      : QStringLiteral("localhost");
    if (server.startsWith(QLatin1Char('/'))) {
        auto s = std::make_unique<QLocalSocket>();
        s->connectToServer(server);
        if (!s->waitForConnected(kWaitMs)) return nullptr;
        return s;
    }
    QString host = server;
    quint16 port = 631;
    const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
    // A port is split off at the last colon, but not when the text ends in "]", where that colon
    // belongs to a bracketed IPv6 address. "host:8631" gives port 8631; a suffix that is no number
    // from 1 to 65535 leaves the whole text as the host.
    if (colon > 0 && !server.endsWith(QLatin1Char(']'))) {
        bool ok = false;
        const uint p = server.mid(colon + 1).toUInt(&ok);
        if (ok && p > 0 && p < 65536) {
            host = server.left(colon);
            port = quint16(p);
        }
    }
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(host, port);
    if (!s->waitForConnected(kWaitMs)) return nullptr;
    return s;
}

bool waitForData(QIODevice& d) {
    if (auto* l = qobject_cast<QLocalSocket*>(&d)) return l->waitForReadyRead(kWaitMs);
    if (auto* t = qobject_cast<QTcpSocket*>(&d)) return t->waitForReadyRead(kWaitMs);
    return false;
}

void waitForWritten(QIODevice& d) {
    if (auto* l = qobject_cast<QLocalSocket*>(&d)) l->waitForBytesWritten(kWaitMs);
    if (auto* t = qobject_cast<QTcpSocket*>(&d)) t->waitForBytesWritten(kWaitMs);
}
}  // namespace

QString cupsQueuePpd(const QString& queue) {
    if (queue.trimmed().isEmpty()) return {};
    const std::unique_ptr<QIODevice> s = connectServer();
    if (!s) return {};
    // Percent-encoding keeps a blank, slash or line break in the queue name from changing the
    // request line or the path.
    const QByteArray path = QByteArray("/printers/") + QUrl::toPercentEncoding(queue) + ".ppd";
    s->write("GET " + path + " HTTP/1.0\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    waitForWritten(*s);
    // the answer ends at its Content-Length, else where the server closes the connection
    QByteArray answer;
    qsizetype body = -1;
    qint64 length = -1;
    while (answer.size() < kMaxPpdBytes) {
        answer += s->readAll();
        if (body < 0 && (body = answer.indexOf("\r\n\r\n")) >= 0) {
            static const QRegularExpression field(QStringLiteral("\r\nContent-Length:\\s*(\\d+)"),
                                                  QRegularExpression::CaseInsensitiveOption);
            const auto m = field.match(QString::fromLatin1(answer.left(body + 2)));
            if (m.hasMatch()) length = m.captured(1).toLongLong();
        }
        // body is the offset of the blank line's four bytes: with body 100 and length 50 the
        // answer is complete at 154 bytes.
        if (body >= 0 && length >= 0 && answer.size() - body - 4 >= length) break;
        // The wait fails on a timeout and on a closed connection alike, so bytes that arrived
        // meanwhile are read once more before leaving.
        if (!waitForData(*s)) {
            answer += s->readAll();
            break;
        }
    }
    if (body < 0 || answer.left(answer.indexOf("\r\n")).split(' ').value(1) != "200") return {};
    return QString::fromLatin1(answer.mid(body + 4, length >= 0 ? length : -1));
}

int ppdResolutionDpi(const QString& choice) {
    static const QRegularExpression form(QStringLiteral("^(\\d+)(?:x\\d+)?(dpi|dpmm)$"));
    const auto m = form.match(choice.trimmed());
    if (!m.hasMatch()) return 0;
    const int n = m.captured(1).toInt();
    return m.captured(2) == QLatin1String("dpi") ? n : int(std::lround(n * 25.4));
}

int ppdDefaultResolution(const QString& ppd) {
    // The multiline option lets ^ match at every line start, so the keyword is found anywhere in
    // the PPD; the first match counts.
    static const QRegularExpression line(QStringLiteral("^\\*DefaultResolution:\\s*(\\S+)"),
                                         QRegularExpression::MultilineOption);
    const auto m = line.match(ppd);
    return m.hasMatch() ? ppdResolutionDpi(m.captured(1)) : 0;
}
