#pragma once
// A stand-in for the outside senders: a script that records its arguments and working folder
// and copies both hand-off files it was given, written last so that a reader never sees half.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "common/AppState.h"
#include "common/Cp949.h"
#include "common/Settings.h"
#include "messaging/SmsHandOff.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct StandInSender {
    QString folder, file;
    StandInSender(const QString& dir, const QString& name) : folder(dir), file(name) {
        QDir().mkpath(folder);
        QFile f(path());
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(
            "#!/bin/sh\n"
            "rm -f \"$0.list\" \"$0.msg\"\n"
            "[ -f ExternTelNo.txt ] && cp ExternTelNo.txt \"$0.list\"\n"
            "[ -f ExternSMSMsg.txt ] && cp ExternSMSMsg.txt \"$0.msg\"\n"
            "echo run >> \"$0.runs\"\n"
            "{ printf '%s\\n' \"$#\" \"$@\"; pwd; } > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QString path() const { return QDir(folder).filePath(file); }
    QString inFolder(const QString& name) const { return QDir(folder).filePath(name); }
    bool started() const { return QFile::exists(path() + QStringLiteral(".args")); }
    // How many times it ran (read once the last start was waited for).
    int runs() const { return readAll(path() + QStringLiteral(".runs")).count("run"); }
    void forget() const { QFile::remove(path() + QStringLiteral(".args")); }
    // The argument count, the arguments and the working folder; "not started" after the limit.
    QStringList startedWith() const {
        QFile f(path() + QStringLiteral(".args"));
        if (!QTest::qWaitFor([&] { return f.exists(); }, 10000)) return {QStringLiteral("not started")};
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("unreadable")};
        QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        l.removeLast();
        return l;
    }
    // The list and message the sender got (read after startedWith), as raw bytes.
    QByteArray gotList() const { return readAll(path() + QStringLiteral(".list")); }
    QByteArray gotMessage() const { return readAll(path() + QStringLiteral(".msg")); }
    static QByteArray readAll(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
};

// The two senders installed as stand-ins in folders of their own, recorded under their
// application names; the program folder is one of the test's.
struct SmsSenders {
    QString programFolder, smsFolder, faxFolder;
    explicit SmsSenders(const QString& root)
        : programFolder(QDir(root).filePath(QStringLiteral("program"))),
          smsFolder(QDir(root).filePath(QStringLiteral("smssender"))),
          faxFolder(QDir(root).filePath(QStringLiteral("fax"))) {
        QDir().mkpath(programFolder);
        sms::setProgramFolderForTests(programFolder);
        setOptions();
    }
    ~SmsSenders() { sms::setProgramFolderForTests(QString()); }
    static void setOptions() {
        ProgramOptions& o = appState().options;
        o.smsSenderFile.set(QStringLiteral("ZorimSMS.exe"));
        o.faxSenderFile.set(QStringLiteral("ZorimFax.exe"));
        o.faxSenderAppName.set(QStringLiteral("ZorimFAX"));
    }
    StandInSender installSms() const {
        saveSetting(QStringLiteral("환경설정"), QStringLiteral("AppPath"), smsFolder,
                    QStringLiteral("ZorimSMS"));
        return StandInSender(smsFolder, QStringLiteral("ZorimSMS.exe"));
    }
    StandInSender installFax() const {
        saveSetting(QStringLiteral("환경설정"), QStringLiteral("AppPath"), faxFolder,
                    QStringLiteral("ZorimFAX"));
        return StandInSender(faxFolder, QStringLiteral("ZorimFax.exe"));
    }
};

inline QByteArray cp949Lines(const QStringList& lines) {
    QByteArray b;
    for (const QString& l : lines) b += toCp949(l) + "\r\n";
    return b;
}

struct SmsHandOffTest : ::testing::Test {
    TestFolder tmp;
    RecordingPresenter rec;
    SmsSenders senders{tmp.path()};
    const QString programFolder = senders.programFolder;
    const QString smsFolder = senders.smsFolder;
    const QString faxFolder = senders.faxFolder;

    StandInSender installSms() { return senders.installSms(); }
    StandInSender installFax() { return senders.installFax(); }
};
