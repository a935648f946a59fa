/*
 * Checks how a network share is turned into a usable path on systems without drive letters, and
 * how system versions become codes and names. The first test is left out on Windows; the second
 * works on plain numbers and strings, so it gives the same result on any machine.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/NetworkDrive.h"

namespace {

#ifndef Q_OS_WIN
// Without drive letters a share is the folder itself, reachable or not.
TEST(NetworkDrive, AShareIsTheFolderWhenReachable) {
    QTemporaryDir dir;
    // tried reports the drive letter used. It is untouched when the folder is reachable; otherwise
    // it gets the drive without its backslash, so "G:\" gives "G:". A path of blanks counts as
    // unreachable.
    struct Case {
        QString path, drive, answer, tried;
    } cases[] = {
        {dir.path(), QString(), QDir(dir.path()).absolutePath(), QStringLiteral("unset")},
        {dir.filePath(QStringLiteral("gone")), QStringLiteral("G:\\"), QString(), QStringLiteral("G:")},
        {dir.filePath(QStringLiteral("gone")), QString(), QString(), QString()},
        {QStringLiteral("  "), QStringLiteral("H:"), QString(), QStringLiteral("H:")},
    };
    for (const Case& c : cases) {
        QString tried = QStringLiteral("unset");
        EXPECT_EQ(mapNetworkDrive(c.path, QString(), c.drive, true, tried), c.answer) << qPrintable(c.path);
        EXPECT_EQ(tried, c.tried) << qPrintable(c.path);
    }
}
#endif

TEST(NetworkDrive, VersionCodesAndNames) {
    struct Case {
        // The suite decides only in the rows for build 2600: 0x200 gives 62, 0 gives 64.
        int platform, build, suite, code;
    } cases[] = {
        {0, 0, 0, 1},     {1, 950, 0, 10},   {1, 1111, 0, 15},     {1, 1998, 0, 20}, {1, 3000, 0, 30},
        {2, 1381, 0, 40}, {2, 2195, 0, 50},  {2, 2600, 0x200, 62}, {2, 2600, 0, 64}, {2, 3790, 0, 70},
        {2, 7601, 0, 80}, {2, 19045, 0, 80}, {3, 0, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(osTypeCodeFor(c.platform, c.build, c.suite), c.code) << c.build;
    // The build is the third part of the version, so 10.0.19045 must agree with the row for 19045
    // above.
    EXPECT_EQ(osTypeCodeFromSysInfo(QStringLiteral("windows"), QStringLiteral("10.0.19045")), 80);
    EXPECT_EQ(osTypeCodeFromSysInfo(QStringLiteral("debian"), QStringLiteral("6.1.0")), -1);
    EXPECT_EQ(getOSName(60), QStringLiteral("XP"));
    EXPECT_EQ(getOSName(62), QStringLiteral("XP Home"));
    EXPECT_EQ(getOSName(80), QStringLiteral("Vista"));
    EXPECT_EQ(getOSName(0), QString());
    EXPECT_EQ(getOSName(-1), QStringLiteral("?"));
    EXPECT_EQ(getOSName(33), QStringLiteral("??"));
}
}  // namespace
