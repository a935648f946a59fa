#include "tools/network/NetEnumerator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <windows.h>
#include <winnetwk.h>
#endif

QString windowsNetworkProvider() { return QStringLiteral("Microsoft Windows 네트워크"); }

#ifdef Q_OS_WIN
namespace {
QString text(const wchar_t* p) { return p ? QString::fromWCharArray(p) : QString(); }

class WNetEnumerator : public NetEnumerator {
public:
    bool enumerate(const NetResourceRecord* container, uint32_t type, uint32_t usage,
                   std::vector<NetResourceRecord>& out) override {
        NETRESOURCEW c{};
        std::wstring local, remote, comment, provider;
        NETRESOURCEW* pc = nullptr;
        if (container) {
            c.dwScope = container->dwScope;
            c.dwType = container->dwType;
            c.dwDisplayType = container->dwDisplayType;
            c.dwUsage = container->dwUsage;
            local = container->lpLocalName.toStdWString();
            remote = container->lpRemoteName.toStdWString();
            comment = container->lpComment.toStdWString();
            provider = container->lpProvider.toStdWString();
            c.lpLocalName = local.empty() ? nullptr : local.data();
            c.lpRemoteName = remote.empty() ? nullptr : remote.data();
            c.lpComment = comment.empty() ? nullptr : comment.data();
            c.lpProvider = provider.empty() ? nullptr : provider.data();
            pc = &c;
        }
        HANDLE h = nullptr;
        if (WNetOpenEnumW(RESOURCE_GLOBALNET, type, usage, pc, &h) != NO_ERROR) return false;
        std::vector<char> buffer(1024);
        for (;;) {
            DWORD count = 0xFFFFFFFF;
            DWORD size = DWORD(buffer.size());
            std::fill(buffer.begin(), buffer.end(), 0);
            const DWORD rc = WNetEnumResourceW(h, &count, buffer.data(), &size);
            if (rc == ERROR_MORE_DATA) {
                buffer.assign(size, 0);
                continue;
            }
            if (rc != NO_ERROR || count == 0) break;  // ERROR_NO_MORE_ITEMS or a failure ends the pass
            const auto* entries = reinterpret_cast<const NETRESOURCEW*>(buffer.data());
            for (DWORD i = 0; i < count; ++i) {
                const NETRESOURCEW& e = entries[i];
                out.push_back({e.dwScope, e.dwType, e.dwDisplayType, e.dwUsage, text(e.lpLocalName),
                               text(e.lpRemoteName), text(e.lpComment), text(e.lpProvider)});
            }
        }
        WNetCloseEnum(h);
        return true;
    }
};
}  // namespace

NetEnumerator& platformNetEnumerator() {
    static WNetEnumerator e;
    return e;
}
#else
namespace {
QString g_mountTable;

// Octal escapes of the mount table (\040 a blank).
QString unescape(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool octal = false;
        const int code = i + 3 < field.size() && field[i] == '\\' ? field.mid(i + 1, 3).toInt(&octal, 8) : 0;
        if (octal && code > 0 && code < 256) {
            out += char(code);
            i += 3;
        } else {
            out += field[i];
        }
    }
    return QString::fromUtf8(out);
}

const QString kNfs = QStringLiteral("NFS");
}  // namespace

void setMountTable(const QString& path) { g_mountTable = path; }

NetEnumerator& platformNetEnumerator() {
    static MountTableEnumerator e;
    e = g_mountTable.isEmpty() ? MountTableEnumerator() : MountTableEnumerator(g_mountTable);
    return e;
}

MountTableEnumerator::MountTableEnumerator(QString mountTable) : m_table(std::move(mountTable)) {}

std::vector<MountTableEnumerator::Share> MountTableEnumerator::shares() const {
    std::vector<Share> out;
    QFile f(m_table);
    if (!f.open(QIODevice::ReadOnly)) return out;
    static const QRegularExpression gvfsEntry(QStringLiteral("^smb-share:(.*)$"));
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QList<QByteArray> fields = raw.simplified().split(' ');
        if (fields.size() < 3 || fields[0].startsWith('#')) continue;
        const QString source = unescape(fields[0]);
        const QString folder = unescape(fields[1]);
        const QString type = QString::fromLatin1(fields[2]);
        if (type == QLatin1String("cifs") || type == QLatin1String("smb3")) {
            // //server/share[/sub]
            const QStringList parts = QString(source)
                                          .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                          .split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (parts.size() >= 2) out.push_back({windowsNetworkProvider(), parts[0], parts.last(), folder});
        } else if (type == QLatin1String("nfs") || type == QLatin1String("nfs4")) {
            const qsizetype colon = source.indexOf(QLatin1Char(':'));
            if (colon <= 0) continue;
            const QStringList path = source.mid(colon + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
            out.push_back(
                {kNfs, source.left(colon), path.isEmpty() ? QStringLiteral("/") : path.last(), folder});
        } else if (type == QLatin1String("fuse.gvfsd-fuse")) {
            // one folder per share the desktop mounted: smb-share:server=srv,share=name
            const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& e : entries) {
                const auto m = gvfsEntry.match(e);
                if (!m.hasMatch()) continue;
                QString server, share;
                for (const QString& kv : m.captured(1).split(QLatin1Char(','))) {
                    if (kv.startsWith(QLatin1String("server="))) server = kv.mid(7);
                    if (kv.startsWith(QLatin1String("share="))) share = kv.mid(6);
                }
                if (!server.isEmpty() && !share.isEmpty())
                    out.push_back({windowsNetworkProvider(), server, share, QDir(folder).filePath(e)});
            }
        }
    }
    return out;
}

bool MountTableEnumerator::enumerate(const NetResourceRecord* container, uint32_t type, uint32_t usage,
                                     std::vector<NetResourceRecord>& out) {
    Q_UNUSED(usage);
    if (type != netres::TypeDisk) return false;  // no shared printers are read here
    QFile probe(m_table);
    if (!probe.exists()) return false;
    const std::vector<Share> all = shares();
    auto addOnce = [&out](NetResourceRecord r) {
        for (const NetResourceRecord& o : out)
            if (o.lpRemoteName == r.lpRemoteName) return;
        out.push_back(std::move(r));
    };
    const uint32_t kind = container ? container->dwDisplayType : netres::Generic;
    if (!container || (kind == netres::Generic && container->lpRemoteName.isEmpty())) {
        for (const Share& s : all)
            addOnce({netres::ScopeGlobalNet, netres::TypeDisk, netres::Network, netres::UsageContainer,
                     QString(), s.provider, QString(), s.provider});
        return true;
    }
    if (kind == netres::Network) {
        for (const Share& s : all)
            if (s.provider == container->lpRemoteName)
                addOnce({netres::ScopeGlobalNet, netres::TypeDisk, netres::Server, netres::UsageContainer,
                         QString(), QStringLiteral("\\\\") + s.server, QString(), s.provider});
        return true;
    }
    if (kind == netres::Server) {
        for (const Share& s : all)
            if (s.provider == container->lpProvider &&
                QStringLiteral("\\\\") + s.server == container->lpRemoteName)
                out.push_back({netres::ScopeGlobalNet, netres::TypeDisk, netres::Share,
                               netres::UsageConnectable, s.folder,
                               container->lpRemoteName + QLatin1Char('\\') + s.share, QString(), s.provider});
        return true;
    }
    return false;  // a share is no container
}
#endif
