/*
 * Answers HTTPS requests from a table of paths, so that downloads can be tested without an outside
 * network. start() makes the certificate and runs the listening socket on a worker thread; url()
 * is useful only after that, because the port is chosen then. The test thread fills the routes and
 * reads the request count while the worker answers, so both are kept under one mutex. The server
 * and its sockets are touched only on the worker thread, and stop() takes them down there before
 * ending it.
 */
#pragma once
// A small HTTPS server on 127.0.0.1 for the download tests, on a thread of its own, with a
// throw-away certificate made by "openssl req" in the test's folder (the certificate is its own
// CA). Each path answers a body; a path may instead drop the connection halfway.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>
#include <memory>

class LocalHttpsServer {
public:
    explicit LocalHttpsServer(const QString& folder) : m_folder(folder) {}
    ~LocalHttpsServer() { stop(); }

    // Makes the certificate and starts listening; false when either fails.
    bool start() {
        QProcess p;
        p.setWorkingDirectory(m_folder);
        p.start(QStringLiteral("openssl"),
                {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                 "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", "key.pem", "-out", "cert.pem"});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) return false;
        QFile c(caFile()), k(m_folder + QStringLiteral("/key.pem"));
        if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly)) return false;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(QSslCertificate(c.readAll()));
        conf.setPrivateKey(QSslKey(k.readAll(), QSsl::Rsa));
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_thread = std::make_unique<QThread>();
        // Work invoked on this object runs on the worker thread, because the object is moved
        // there. It has no parent and is deleted when the thread finishes.
        m_context = new QObject;
        m_context->moveToThread(m_thread.get());
        QObject::connect(m_thread.get(), &QThread::finished, m_context, &QObject::deleteLater);
        m_thread->start();
        bool ok = false;
        // Blocks until the worker has run the lambda. That keeps the captured locals alive, and ok
        // and m_port are set before start() returns.
        QMetaObject::invokeMethod(
            m_context,
            [&] {
                m_server = new QSslServer;
                m_server->setSslConfiguration(conf);
                QObject::connect(m_server, &QTcpServer::pendingConnectionAvailable, m_server,
                                 [this] { accept(); });
                // Port 0 lets the system pick a free port, so parallel runs do not collide.
                ok = m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
            },
            Qt::BlockingQueuedConnection);
        return ok;
    }
    void stop() {
        if (!m_thread) return;
        // The server is deleted on the thread it lives in, while that thread's event loop still
        // runs; only then is the loop ended. Called from the worker itself, this would wait for
        // itself forever.
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                delete m_server;
                m_server = nullptr;
            },
            Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        m_thread.reset();
    }

    QString caFile() const { return m_folder + QStringLiteral("/cert.pem"); }
    QString url(const QString& path) const {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    // The path answers 200 with the body.
    void serve(const QString& path, const QByteArray& body) { set(path, {body, false}); }
    // The path announces the whole body, sends half of it and closes the connection.
    void dropHalfway(const QString& path, const QByteArray& body) { set(path, {body, true}); }
    // Counts requests whose headers have arrived in full, including those answered with 404.
    int requests() const {
        QMutexLocker l(&m_mutex);
        return m_requests;
    }

private:
    struct Route {
        QByteArray body;
        bool drop;
    };
    void set(const QString& path, Route r) {
        QMutexLocker l(&m_mutex);
        m_routes.insert(path, r);
    }
    void accept() {
        while (QTcpSocket* s = m_server->nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            // Data that came in before readyRead was connected raises no new signal, so it is
            // handled at once.
            if (s->bytesAvailable() > 0) answer(s);
        }
    }
    void answer(QTcpSocket* s) {
        // Headers may arrive in pieces and are collected per socket until the blank line. buf
        // refers into the hash, so the request line is split before the entry is removed. "GET
        // /a.zip HTTP/1.1" gives the path "/a.zip".
        QByteArray& buf = m_pending[s];
        buf += s->readAll();
        const int end = int(buf.indexOf("\r\n\r\n"));
        if (end < 0) return;
        const QList<QByteArray> first = buf.left(int(buf.indexOf("\r\n"))).split(' ');
        m_pending.remove(s);
        const QString path = QString::fromLatin1(first.value(1));
        Route r;
        bool found;
        {
            // The route is copied under the lock, so writing to the socket does not hold up the
            // test thread.
            QMutexLocker l(&m_mutex);
            ++m_requests;
            found = m_routes.contains(path);
            r = m_routes.value(path);
        }
        if (!found) {
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        }
        // The full length is announced even when the connection will be dropped: for a body of
        // 1000 bytes the client expects 1000 and gets 500, which it can recognise as a broken
        // download.
        s->write("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(r.body.size()) + "\r\n\r\n");
        if (r.drop) {
            s->write(r.body.left(r.body.size() / 2));
            s->disconnectFromHost();
            return;
        }
        s->write(r.body);
        s->disconnectFromHost();
    }

    QString m_folder;
    std::unique_ptr<QThread> m_thread;
    QObject* m_context = nullptr;
    QSslServer* m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QHash<QString, Route> m_routes;
    QHash<QTcpSocket*, QByteArray> m_pending;
    int m_requests = 0;
};
