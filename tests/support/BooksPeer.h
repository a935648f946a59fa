#pragma once
// Another PC on the same books, in a process of its own (tests/support/peer/BooksPeer.cpp).
#include <QProcess>
#include <QString>

// The helper program of this build.
QString booksPeerProgram();

// One write transaction of another PC, waiting at most 0.5 s for the lock: "OK" or "FAIL ...".
inline QString otherPcWrite(const QString& dbPath) {
    QProcess p;
    p.start(booksPeerProgram(), {QStringLiteral("write"), dbPath});
    if (!p.waitForFinished(30000)) return QStringLiteral("FAIL no answer");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Another PC holding the books in a long write (BEGIN EXCLUSIVE) until release() or the end.
class OtherPcHolding {
public:
    explicit OtherPcHolding(const QString& dbPath) {
        m_p.start(booksPeerProgram(), {QStringLiteral("hold"), dbPath});
        while (m_p.waitForReadyRead(30000)) {
            m_out += QString::fromUtf8(m_p.readAllStandardOutput());
            if (m_out.contains(QLatin1String("\n"))) break;
        }
    }
    ~OtherPcHolding() { release(); }
    OtherPcHolding(const OtherPcHolding&) = delete;
    OtherPcHolding& operator=(const OtherPcHolding&) = delete;
    bool held() const { return m_out.startsWith(QLatin1String("HELD")); }
    // Commits the other PC's write; answers whether it went through.
    bool release() {
        if (m_p.state() == QProcess::NotRunning) return m_out.contains(QLatin1String("DONE"));
        m_p.write("go\n");
        m_p.closeWriteChannel();
        m_p.waitForFinished(30000);
        m_out += QString::fromUtf8(m_p.readAllStandardOutput());
        return m_out.contains(QLatin1String("DONE"));
    }

private:
    QProcess m_p;
    QString m_out;
};
