#pragma once
// A stand-in for an outside program: a shell script that records the arguments it was started with.
#include <QFile>
#include <QStringList>
#include <QTest>

struct StandInProgram {
    QString path;

    explicit StandInProgram(const QString& file) : path(file) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return;
        // written whole and renamed, so that a reader never sees half
        f.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QString argsFile() const { return path + QStringLiteral(".args"); }
    bool started() const { return QFile::exists(argsFile()); }
    void forget() const { QFile::remove(argsFile()); }
    // Waits until it has run (at most timeoutMs): the number of arguments, then each.
    QStringList startedWith(int timeoutMs) const {
        QFile f(argsFile());
        if (!QTest::qWaitFor([&] { return f.exists(); }, timeoutMs)) return {QStringLiteral("not started")};
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("unreadable")};
        QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        l.removeLast();
        return l;
    }
};
