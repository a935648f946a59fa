#pragma once
// The network as a tree of resources read lazily: a NetResource enumerates its Children on the
// first read and keeps them; NetResources is their collection in the order found, keyed by
// remote name (a key held once: the first resource under a name is kept).
#include <QString>
#include <memory>
#include <vector>

#include "tools/network/NetEnumerator.h"

class NetResources;

class NetResource {
public:
    // A root: the top of the network.
    explicit NetResource(NetEnumerator& enumerator = platformNetEnumerator());
    ~NetResource();
    NetResource(const NetResource&) = delete;
    NetResource& operator=(const NetResource&) = delete;

    // The resources inside this one: enumerated on the first read that succeeds, then kept.
    NetResources& Children();
    QString comment() const { return m_Resource.lpComment; }
    QString LocalName() const { return m_Resource.lpLocalName; }
    QString Provider() const { return m_Resource.lpProvider; }
    QString RemoteName() const { return m_Resource.lpRemoteName; }
    // 255 for a shared printer, else the display type.
    int ResourceType() const;
    QString ResourceTypeName() const;
    // The remote name behind its last backslash.
    QString ShortName() const;
    bool enumerated() const { return m_bEnumerated; }

    void SetResource(const NetResourceRecord& r) { m_Resource = r; }
    void SetPrinter(bool printer) { m_bPrinter = printer; }

private:
    NetResourceRecord m_Resource;
    bool m_bEnumerated = false;
    std::unique_ptr<NetResources> m_Children;
    bool m_bPrinter = false;
    NetEnumerator* m_enumerator;
    void EnumerateChildren();
    void EnumeratePrinters();
};

class NetResources {
public:
    // By 1-based position or by remote name; nullptr when there is none.
    NetResource* Item(int index) const;
    NetResource* Item(const QString& key) const;
    int Count() const { return int(m_items.size()); }
    void Remove(int index);
    void Remove(const QString& key);
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Appends the resource under its remote name; nullptr (nothing added) when the name is empty
    // or already held.
    NetResource* Add(const NetResourceRecord& r, NetEnumerator& enumerator, bool printer = false);

private:
    std::vector<std::unique_ptr<NetResource>> m_items;
};
