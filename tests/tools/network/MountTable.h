#pragma once
// A mount table the test writes, each share's folder made for real.
#include <QDir>
#include <QFile>
#include <QStringList>

#include "tools/network/NetEnumerator.h"

struct MountTable {
    QString folder;  // where the table and the mounted folders lie
    QStringList lines;
    QString path() const { return QDir(folder).filePath(QStringLiteral("mounts")); }
    // A mounted share at mounts/<dir>: source ("//srv/share", "nas:/export/x"), file system type.
    QString mount(const QString& source, const QString& type, const QString& dir) {
        const QString at = QDir(folder).filePath(QStringLiteral("mnt/") + dir);
        QDir().mkpath(at);
        // blanks written as the kernel writes them
        auto escaped = [](QString t) { return t.replace(QLatin1Char(' '), QLatin1String("\\040")); };
        lines << escaped(source) + QLatin1Char(' ') + escaped(at) + QLatin1Char(' ') + type +
                     QStringLiteral(" rw,relatime 0 0");
        write();
        return at;
    }
    // The desktop's share folders under one gvfsd-fuse mount.
    QString gvfsShare(const QString& server, const QString& share) {
        const QString root = QDir(folder).filePath(QStringLiteral("gvfs"));
        const QString at =
            QDir(root).filePath(QStringLiteral("smb-share:server=%1,share=%2").arg(server, share));
        QDir().mkpath(at);
        const QString line =
            QStringLiteral("gvfsd-fuse ") + root + QStringLiteral(" fuse.gvfsd-fuse rw,nosuid 0 0");
        if (!lines.contains(line)) lines << line;
        write();
        return at;
    }
    void write() const {
        QFile f(path());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("sysfs /sys sysfs rw 0 0\n/dev/sda1 / ext4 rw,relatime 0 0\n");
        for (const QString& l : lines) f.write(l.toUtf8() + '\n');
    }
};

// Counts the disk enumerations of each container on the way to another enumerator.
struct CountingEnumerator : NetEnumerator {
    NetEnumerator& inner;
    QStringList opens;
    explicit CountingEnumerator(NetEnumerator& e) : inner(e) {}
    bool enumerate(const NetResourceRecord* c, uint32_t type, uint32_t usage,
                   std::vector<NetResourceRecord>& out) override {
        if (type == netres::TypeDisk) opens << (c ? c->lpRemoteName : QString());
        return inner.enumerate(c, type, usage, out);
    }
};
