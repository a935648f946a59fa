/*
 * Keeps secrets in the system's keychain, running QtKeychain's asynchronous jobs as blocking
 * calls. Writing, reading and removing first ask available, which probes the keychain once and
 * remembers the answer. secretStore hands out this store unless setSecretStore has put another in
 * its place.
 */
#include "platform/SecretStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// Runs one keychain job to its end.
bool runJob(QKeychain::Job& job) {
    // The jobs live on the callers' stack, so they must not delete themselves when finished.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Timers and other events still run during the wait, so other code may be entered; only user
    // input is held back.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

class KeychainStore : public SecretStore {
public:
    bool available() override {
        if (m_checked) return m_available;
        // Set before the probe, so a call arriving while its event loop runs gets false instead of
        // starting a second probe.
        m_checked = true;
        // A store is usable when a probe can be written and removed.
        QKeychain::WritePasswordJob w(service());
        w.setKey(QStringLiteral("probe"));
        w.setTextData(QStringLiteral("1"));
        m_available = runJob(w);
        if (m_available) {
            QKeychain::DeletePasswordJob d(service());
            d.setKey(QStringLiteral("probe"));
            runJob(d);
        }
        return m_available;
    }
    bool write(const QString& key, const QString& secret) override {
        if (!available()) return false;
        QKeychain::WritePasswordJob w(service());
        w.setKey(key);
        w.setTextData(secret);
        return runJob(w);
    }
    QString read(const QString& key) override {
        if (!available()) return QString();
        QKeychain::ReadPasswordJob r(service());
        r.setKey(key);
        // A missing key and a failed read both give an empty text.
        return runJob(r) ? r.textData() : QString();
    }
    void remove(const QString& key) override {
        if (!available()) return;
        QKeychain::DeletePasswordJob d(service());
        d.setKey(key);
        runJob(d);
    }

private:
    // the program sets its application name to its title
    static QString service() { return QCoreApplication::applicationName(); }
    bool m_checked = false;
    bool m_available = false;
};

SecretStore* g_store = nullptr;

}  // namespace

SecretStore& secretStore() {
    static KeychainStore keychain;
    return g_store ? *g_store : keychain;
}

// The pointer is not owned and must stay valid while set; null brings the keychain back.
void setSecretStore(SecretStore* s) { g_store = s; }
