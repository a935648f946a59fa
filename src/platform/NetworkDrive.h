#pragma once
// Network drives of a client PC and the Windows version code.
#include <QString>

// Maps the shared folder to drive (its first two characters) or to the first free letter from H:
// and answers the letter ("H:"); "" when refused, with tried set to the letter it tried ("" when
// none was free). Outside Windows there are no drive letters: the folder must be reachable (a
// mounted share) and the answer is the folder itself; tried is then drive's first two characters.
QString mapNetworkDrive(const QString& path, const QString& password, const QString& drive, bool retry,
                        QString& tried);
// Asks the system to map drive to path (remembered at the next logon); false when refused.
bool addNetworkConnection(const QString& drive, const QString& path, const QString& password,
                          const QString& userName = QString());
// Removes the mapping of drive (not forced); false when the system did not remove one.
bool disconnectNetworkDrive(const QString& drive);

// The version code: -1 unknown platform, 0 unreadable, 10..80 the Windows versions.
int getOSTypeCode();
// The code from the system's version record: platform id, build number, suite mask.
int osTypeCodeFor(int platformId, int build, int suiteMask);
// The code from Qt's system information (product type and kernel version).
int osTypeCodeFromSysInfo(const QString& productType, const QString& kernelVersion);
// "95", "XP Home", "Vista" ...; "??" for codes not in the list.
QString getOSName(int code);
