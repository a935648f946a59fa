#pragma once
// Shared by the fuzz targets: the input as text in the ways the program meets text, and a
// presenter that shows nothing.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "common/messages.h"

namespace fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// UTF-8 with replacement of what is not.
inline QString text(const uint8_t* data, size_t size) { return QString::fromUtf8(bytes(data, size)); }

// Every box answers its default.
struct SilentPresenter : Presenter {
    SilentPresenter() { setPresenter(this); }
    void box(Icon, const QString&, const QString&) override {}
    int ask(const QString&, const QString&, bool, int def) override { return def; }
    void floatNotice(const QString&, int) override {}
};

// A file of the input in the temporary folder, for the readers that take a path.
inline QString writeFile(const char* name, const QByteArray& content) {
    static const QString dir =
        QDir::temp().filePath(QStringLiteral("zorim-fuzz-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(content);
    return path;
}

}  // namespace fuzz
