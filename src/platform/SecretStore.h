#pragma once
// Secrets the program remembers for a user (the remembered login password), kept in the
// platform's secret store. Where none is available the store says so and keeps nothing.
#include <QHash>
#include <QString>

class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual bool available() = 0;
    virtual bool write(const QString& key, const QString& secret) = 0;
    // The secret, or an empty text when none is kept.
    virtual QString read(const QString& key) = 0;
    virtual void remove(const QString& key) = 0;
};

// The installed store: the platform keychain, under the application's name, unless a test
// installed another.
SecretStore& secretStore();
void setSecretStore(SecretStore* s);  // not owned; nullptr restores the platform store

// A store in memory, for tests.
class MemorySecretStore : public SecretStore {
public:
    bool isAvailable = true;
    QHash<QString, QString> data;
    bool available() override { return isAvailable; }
    bool write(const QString& key, const QString& secret) override {
        if (!isAvailable) return false;
        data.insert(key, secret);
        return true;
    }
    QString read(const QString& key) override { return data.value(key); }
    void remove(const QString& key) override { data.remove(key); }
};
