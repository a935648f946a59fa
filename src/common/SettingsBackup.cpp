#include "common/SettingsBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/TextEscape.h"
#include "common/messages.h"
#include "platform/Registry.h"

namespace {
constexpr int kKeep = 5;

void reportBackupError(int number, const QString& description, const char* procedure) {
    msgPlain(QStringLiteral("Error ") + QString::number(number) + QStringLiteral(": ") + description +
             QStringLiteral("in procedure ") + QString::fromLatin1(procedure) +
             QStringLiteral(" of Module modRegedit"));
}

QString settingText(const QVariant& v) {
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(';'));
    if (v.typeId() == QMetaType::QByteArray) return QString::fromLatin1(v.toByteArray().toHex());
    return v.toString();
}

// Sections of an application that are backed up; empty list = all of them.
QStringList sectionsOf(const QString& app) {
    if (app.compare(sharedAppName(), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("메인배경"), QStringLiteral("양식인쇄")};
    return {};
}

QString companionNames() {
    const ProgramOptions& o = appState().options;
    return o.loginManagerAppName() + QLatin1Char(';') + o.connectionManagerAppName();
}
}  // namespace

QString regBackupFolder() { return QDir(appState().programFolder).filePath(QStringLiteral("DBS")); }

QString regBackupFileName(const QDateTime& at) {
    return QStringLiteral("환경설정_") + at.toString(QStringLiteral("yyyyMMdd_HHmm")) +
           QStringLiteral(".mdb");
}

qint64 getRegBackupStamp(const QString& fileName) {
    QString name = QFileInfo(fileName).fileName();
    name.remove(QLatin1Char('_'));
    const QString digits = name.mid(4, 12);
    qint64 v = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

QString joinTab(const QString& a, const QString& b) { return a + QLatin1Char('\t') + b; }

bool isSecretSettingName(const QString& name) {
    static const char16_t* words[] = {u"password", u"passwd",  u"pwd",        u"pass", u"token",    u"secret",
                                      u"apikey",   u"api_key", u"credential", u"암호", u"비밀번호", u"비번"};
    for (const char16_t* w : words)
        if (name.contains(QString::fromUtf16(w), Qt::CaseInsensitive)) return true;
    return false;
}

QString regLogWrite(const QString& appList) {
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    for (const QString& app : appList.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        Registry reg;
        reg.rootKey = Registry::kCurrentUser;
        if (!reg.OpenKey(app)) continue;
        const QStringList only = sectionsOf(app);
        text += crlf + joinTab(QStringLiteral("&"), app);
        for (const QString& section : reg.SubKeys()) {
            if (!only.isEmpty() && !only.contains(section)) continue;
            if (isSecretSettingName(section)) continue;
            text += crlf + joinTab(QStringLiteral("#"), section);
            auto sec = reg.OpenKeyNew(section);
            if (!sec) continue;
            for (const QString& name : sec->ValueNames()) {
                if (isSecretSettingName(name)) continue;
                text += crlf + joinTab(name, settingText(sec->Value(name)));
            }
        }
    }
    return text;
}

bool writeRegBackup(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray line = base64Encode(hexEscapeText(text)).toLatin1() + "\r\n";
    return f.write(line) == line.size();
}

bool readRegBackup(const QString& path, QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString line = QString::fromLatin1(f.readLine()).trimmed();
    try {
        text = hexUnescapeText(base64Decode(line));
    } catch (const TextEscapeError&) {
        return false;
    }
    return true;
}

void regBackUP(QString& appList, bool skip, const QDateTime& now) {
    if (skip) return;
    const QString folder = regBackupFolder();
    QDir().mkpath(folder);
    const QString newFile = QDir(folder).filePath(regBackupFileName(now));

    const QString self = appState().regAppName;
    QString list;
    if (!appList.isEmpty()) {
        list = appList;
        list.replace(QStringLiteral("{CS}"), companionNames());
        list += QLatin1Char(';') + self;
    } else {
        list = self;
    }
    list += QLatin1Char(';') + self + QStringLiteral("_PritSetUp;") + sharedAppName() + QLatin1Char(';') +
            appState().options.smsSenderAppName.defaultValue();
    appList = list;

    const QString text = regLogWrite(list);
    if (text.isEmpty()) return;

    const QFileInfoList found =
        QDir(folder).entryInfoList({QStringLiteral("환경설정*.mdb")}, QDir::Files, QDir::Name);
    QString oldest, newest;
    qint64 oldestStamp = 0, newestStamp = 0;
    for (const QFileInfo& fi : found) {
        const qint64 st = getRegBackupStamp(fi.fileName());
        if (oldest.isEmpty() || st <= oldestStamp) {
            oldest = fi.absoluteFilePath();
            oldestStamp = st;
        }
        if (newest.isEmpty() || st > newestStamp) {
            newest = fi.absoluteFilePath();
            newestStamp = st;
        }
    }
    if (!found.isEmpty()) {
        QString previous;
        if (!readRegBackup(newest, previous))
            reportBackupError(5, QStringLiteral("Invalid procedure call or argument"), "RegBackUP");
        else if (previous.compare(text, Qt::CaseInsensitive) == 0)
            return;  // nothing changed
        // A second write within the same minute appends to that file: no new file, nothing pruned.
        if (found.size() >= kKeep && !QFileInfo::exists(newFile) && !QFile::remove(oldest))
            reportBackupError(75, QStringLiteral("Path/File access error"), "RegBackUP");
    }
    if (!writeRegBackup(newFile, text))
        reportBackupError(75, QStringLiteral("Path/File access error"), "RegBackUP");
}
