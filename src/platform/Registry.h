#pragma once
// A registry key object over the settings store. Below the current user's root the tree holds
// one key per application name; its sections (and their sub-sections) are the sub-keys, the
// settings the named values. One object holds at most one open key.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class Registry {
public:
    static constexpr int kCurrentUser = static_cast<int>(0x80000001u);
    // Registry value types.
    enum ValueKind { None = 0, Text = 1, ExpandText = 2, Bytes = 3, DWord = 4, TextList = 7 };

    Registry() = default;
    ~Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    int rootKey = 0;  // only kCurrentUser reaches the store

    // Opens a key by its full path ("App\Section"); false (the previous key stays open) when missing.
    bool OpenKey(const QString& szSubKey);
    // A new object with the relative path (or "\..." from the root) open; nullptr when missing.
    std::unique_ptr<Registry> OpenKeyNew(const QString& szSubKey) const;
    void CloseKey();
    // Creates the key when missing; szSubKey becomes the full path. nullptr on failure.
    std::unique_ptr<Registry> CreateKey(QString& szSubKey) const;
    int handle() const { return handle_; }
    QString path() const { return path_; }
    bool IsOpened() const { return handle_ != 0; }
    bool SubKeyExists(const QString& szSubKey) const;
    bool ValueExists(const QString& szValue) const;
    // The value typed by its kind (QString, QByteArray, int, QStringList); invalid when missing.
    QVariant Value(const QString& szValueName) const;
    // Writes texts, integers, text lists and byte arrays; other types and empty lists write nothing.
    void setValue(const QString& szValueName, const QVariant& value);
    int ValueType(const QString& szValueName) const;
    // Sub-key and value names in stored order; empty when none or no key is open.
    QStringList SubKeys() const;
    QStringList ValueNames() const;
    bool DeleteValue(const QString& szValueName);
    // Deletes the key at the relative path with all its sub-keys; "" deletes this object's key.
    bool DeleteKey(const QString& szPath);

private:
    QString fullPath(const QString& relative) const;
    bool keyExists(const QString& full) const;
    bool deleteKeyTree(const QString& full) const;

    int handle_ = 0;
    QString path_;
};
