#pragma once
// The platform's enumeration of network resources, one container at a time. On Windows the
// networking API; elsewhere the network shares mounted on this PC, read from the mount table.
#include <QString>
#include <cstdint>
#include <vector>

struct NetResourceRecord {
    uint32_t dwScope = 0;
    uint32_t dwType = 0;
    uint32_t dwDisplayType = 0;
    uint32_t dwUsage = 0;
    QString lpLocalName;
    QString lpRemoteName;
    QString lpComment;
    QString lpProvider;
};

// Display types (RESOURCEDISPLAYTYPE_*), resource types and the enumeration's scope and usage.
namespace netres {
constexpr uint32_t Generic = 0, Domain = 1, Server = 2, Share = 3, Network = 6;
constexpr uint32_t TypeDisk = 1, TypePrint = 2;
constexpr uint32_t ScopeGlobalNet = 2;
constexpr uint32_t UsageConnectable = 1, UsageContainer = 2;
}  // namespace netres

class NetEnumerator {
public:
    virtual ~NetEnumerator() = default;
    // The children of container (nullptr: the top of the network) of the resource type (disk or
    // print) and usage; false when the enumeration cannot be opened.
    virtual bool enumerate(const NetResourceRecord* container, uint32_t type, uint32_t usage,
                           std::vector<NetResourceRecord>& out) = 0;
};

// The enumerator of this platform (the mount table of setMountTable outside Windows).
NetEnumerator& platformNetEnumerator();

// The SMB provider's name, as the Windows network calls itself here.
QString windowsNetworkProvider();

#ifndef Q_OS_WIN
// Network shares from a mount table (fstab format: source, folder, type, options): cifs and smb3
// ("//server/share"), nfs and nfs4 ("server:/path") and the GNOME folders of one gvfsd-fuse
// mount ("smb-share:server=...,share=..."). SMB shares come under windowsNetworkProvider(), NFS
// exports under the provider "NFS". A share's local name is its folder.
class MountTableEnumerator : public NetEnumerator {
public:
    explicit MountTableEnumerator(QString mountTable = QStringLiteral("/proc/self/mounts"));
    bool enumerate(const NetResourceRecord* container, uint32_t type, uint32_t usage,
                   std::vector<NetResourceRecord>& out) override;

    struct Share {
        QString provider, server, share, folder;
    };
    // The shares of the table in its order.
    std::vector<Share> shares() const;

private:
    QString m_table;
};
// The mount table the platform enumerator reads (tests point it at a file); empty = the system's.
void setMountTable(const QString& path);
#endif
