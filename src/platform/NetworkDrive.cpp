/*
 * Maps shared folders to drive letters through the Windows networking calls, and turns a Windows
 * version into a small code and a display name. mapNetworkDrive picks the letter and relies on
 * addNetworkConnection, with disconnectNetworkDrive clearing the letter before a second try; on
 * other systems it only tests the folder. The version half is a chain without state: getOSTypeCode
 * reads Qt's system information, osTypeCodeFromSysInfo extracts the build, osTypeCodeFor grades
 * it, and getOSName puts a code into words.
 */
#include "platform/NetworkDrive.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#include <winnetwk.h>

namespace {
bool letterInUse(QChar letter) {
    const std::wstring root = (QString(letter) + QStringLiteral(":\\")).toStdWString();
    // A disc drive with no disc in it still has a drive type, so its letter counts as in use.
    return GetDriveTypeW(root.c_str()) != DRIVE_NO_ROOT_DIR;
}
}  // namespace
#endif

bool addNetworkConnection(const QString& drive, const QString& path, const QString& password,
                          const QString& userName) {
#ifdef Q_OS_WIN
    // Windows wants the letter and colon without a backslash; "H", "H:" and "H:\" all become "H:".
    std::wstring local = (drive.left(1) + QLatin1Char(':')).toStdWString();
    std::wstring remote = QDir::toNativeSeparators(path).toStdWString();
    std::wstring pw = password.toStdWString();
    std::wstring user = userName.toStdWString();
    NETRESOURCEW res{};
    res.dwScope = RESOURCE_GLOBALNET;
    res.dwType = RESOURCETYPE_DISK;
    res.dwDisplayType = RESOURCEDISPLAYTYPE_SHARE;
    res.dwUsage = RESOURCEUSAGE_CONNECTABLE;
    res.lpLocalName = local.data();
    res.lpRemoteName = remote.data();
    res.lpProvider = nullptr;
    // A null password asks Windows for the user's default one, whereas an empty string would mean
    // "no password"; hence the switch to nullptr.
    const DWORD rc = WNetAddConnection2W(&res, password.isEmpty() ? nullptr : pw.c_str(),
                                         userName.isEmpty() ? nullptr : user.c_str(), CONNECT_UPDATE_PROFILE);
    return rc == NO_ERROR;
#else
    Q_UNUSED(drive);
    Q_UNUSED(password);
    Q_UNUSED(userName);
    return QFileInfo(path).isDir();
#endif
}

bool disconnectNetworkDrive(const QString& drive) {
#ifdef Q_OS_WIN
    const std::wstring local = (drive.left(1) + QLatin1Char(':')).toStdWString();
    // The profile flag also forgets the remembered mapping, so it does not come back at the next
    // logon. With FALSE the call fails while files on the drive are open.
    return WNetCancelConnection2W(local.c_str(), CONNECT_UPDATE_PROFILE, FALSE) == NO_ERROR;
#else
    Q_UNUSED(drive);
    return false;  // nothing is mapped here
#endif
}

QString mapNetworkDrive(const QString& path, const QString& password, const QString& drive, bool retry,
                        QString& tried) {
#ifdef Q_OS_WIN
    QString letter;
    if (!drive.isEmpty()) {
        letter = drive.left(2);
    } else {
        // When all 19 letters from H to Z are taken, letter stays empty, no connection is
        // attempted and tried comes back empty.
        for (char c = 'H'; c <= 'Z'; ++c) {
            if (!letterInUse(QLatin1Char(c))) {
                letter = QString(QLatin1Char(c)) + QLatin1Char(':');
                break;
            }
        }
    }
    if (!letter.isEmpty()) {
        if (addNetworkConnection(letter, path, password)) return letter;
        // The letter may still be bound to another share, so its mapping is dropped once. The
        // result of that is ignored because the second attempt decides.
        if (retry) {
            disconnectNetworkDrive(letter);
            if (addNetworkConnection(letter, path, password)) return letter;
        }
    }
    tried = letter;
    return {};
#else
    Q_UNUSED(password);
    Q_UNUSED(retry);
    const QFileInfo info(path);
    if (!path.trimmed().isEmpty() && info.isDir() && info.isReadable()) return info.absoluteFilePath();
    tried = drive.left(2);
    return {};
#endif
}

int osTypeCodeFor(int platformId, int build, int suiteMask) {
    // Windows 9x packs its major and minor version into the high word of the build number:
    // 0x040A08AE becomes 0x08AE = 2222, which gives 20 on platform 1.
    build &= 0xFFFF;
    switch (platformId) {
        case 0:
            return 1;
        case 1:
            if (build >= 3000) return 30;
            if (build >= 1998) return 20;
            if (build >= 1111) return 15;
            return 10;
        case 2:
            // The limits must be tested from high to low, as the first match wins. Build 2600
            // misses 6000 and 3500 and passes 2500; the suite bit then chooses 62 or 64.
            if (build >= 6000) return 80;
            if (build >= 3500) return 70;
            if (build >= 2500) return (suiteMask & 0x200) ? 62 : 64;
            if (build >= 2000) return 50;
            return 40;
        default:
            return -1;
    }
}

int osTypeCodeFromSysInfo(const QString& productType, const QString& kernelVersion) {
    if (productType.compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0) return -1;
    // "10.0.19045" yields build 19045 and so code 80. Fewer than three parts, or a third part that
    // is no number, gives 0.
    const QStringList parts = kernelVersion.split(QLatin1Char('.'));
    if (parts.size() < 3) return 0;
    bool ok = false;
    const int build = parts.at(2).toInt(&ok);
    if (!ok) return 0;
    return osTypeCodeFor(2, build, 0);
}

int getOSTypeCode() { return osTypeCodeFromSysInfo(QSysInfo::productType(), QSysInfo::kernelVersion()); }

QString getOSName(int code) {
    switch (code) {
        case -1:
            return QStringLiteral("?");
        case 0:
            return QString();
        case 1:
            return QStringLiteral("3.1");
        case 10:
            return QStringLiteral("95");
        case 15:
            return QStringLiteral("95 OSR2");
        case 20:
            return QStringLiteral("98");
        case 30:
            return QStringLiteral("ME");
        case 40:
            return QStringLiteral("NT");
        case 50:
            return QStringLiteral("2000");
        case 60:
            return QStringLiteral("XP");
        case 62:
            return QStringLiteral("XP Home");
        case 64:
            return QStringLiteral("XP Pro");
        case 70:
            return QStringLiteral("2003");
        case 80:
            return QStringLiteral("Vista");
        default:
            return QStringLiteral("??");
    }
}
