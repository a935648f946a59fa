#include <gtest/gtest.h>

#include <QDir>

#include "common/DriveConnect.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
#ifndef Q_OS_WIN
TEST(DriveConnect, AFolderOutOfReachIsToldWithItsLetter) {
    TestFolder tf;
    RecordingPresenter rec;
    EXPECT_EQ(connectNetworkDrive(tf.path(), QString()), QDir(tf.path()).absolutePath());
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(connectNetworkDrive(tf.path(QStringLiteral("gone")), QString(), QStringLiteral("G:\\"), true),
              QString());
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.lastText(), QStringLiteral("G:드라이브 연결이 실패되었습니다."));
    EXPECT_EQ(connectNetworkDrive(tf.path(QStringLiteral("gone")), QString()), QString());
    EXPECT_EQ(rec.lastText(), QStringLiteral("드라이브 연결이 실패되었습니다."));
}
#endif
}  // namespace
