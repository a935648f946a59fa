// One program per operating-system user: the instance lock is the user's, whatever the
// environment names him.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include "shell/Startup.h"

namespace {

struct EnvUser {
    QByteArray saved = qgetenv("USER");
    bool had = qEnvironmentVariableIsSet("USER");
    ~EnvUser() {
        if (had)
            qputenv("USER", saved);
        else
            qunsetenv("USER");
    }
};

TEST(InstanceLock, IsNamedAfterTheUserIdWhateverTheUserVariableSays) {
    EnvUser keep;
    const QString own = QStringLiteral("zorim-%1.lock").arg(::getuid());
    qunsetenv("USER");
    const QString unset = Startup::instanceLockPath();
    EXPECT_EQ(QFileInfo(unset).fileName(), own);
    qputenv("USER", "someoneelse");
    EXPECT_EQ(Startup::instanceLockPath(), unset);
}

TEST(InstanceLock, AnotherUsersProgramDoesNotCountAndOwnDoes) {
    EnvUser keep;
    qunsetenv("USER");
    const QString own = Startup::instanceLockPath();
    // the lock another user's running program holds, in the same folder
    QLockFile other(QFileInfo(own).dir().filePath(QStringLiteral("zorim-%1.lock").arg(::getuid() + 1)));
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_FALSE(Startup::anotherInstanceRunning());
    // a second program of this user finds the first one's lock taken
    QLockFile second(own);
    second.setStaleLockTime(0);
    EXPECT_FALSE(second.tryLock(0));
    Startup::releaseInstanceLock();
    EXPECT_TRUE(second.tryLock(0));
}

}  // namespace
