#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/OutsideProgram.h"
#include "support/StandInProgram.h"

namespace {

#ifndef Q_OS_WIN
// Arguments a shell would split, expand or run; each must arrive as it was given.
const QStringList kAwkwardArguments = {
    QStringLiteral("two words"),
    QStringLiteral("$(touch made-by-shell)"),
    QStringLiteral("`touch made-by-shell`"),
    QStringLiteral("a;touch made-by-shell"),
    QStringLiteral("x | y"),
    QStringLiteral("&&"),
    QStringLiteral("'single'"),
    QStringLiteral("\"double\""),
    QStringLiteral("*"),
    QStringLiteral(""),
    QStringLiteral("$HOME"),
    QStringLiteral("-n"),
    QStringLiteral("back\\slash"),
    QStringLiteral("한글 이름.txt"),
};

// Writes a shell script the owner may run. The file is closed before it is made executable and
// started, because Linux refuses to execute a file still open for writing.
void writeScript(const QString& path, const QByteArray& body) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

TEST(OutsideProgram, LeftRunningItGetsEachArgumentAsGiven) {
    QTemporaryDir dir;
    // The space in the program's own path checks that the path is not split either.
    const StandInProgram stand(dir.filePath(QStringLiteral("stand in")));
    const ProgramStart s = startProgram({stand.path, kAwkwardArguments, dir.path(), QString()});
    ASSERT_TRUE(s.started) << qPrintable(s.error);
    EXPECT_GT(s.pid, 0);
    EXPECT_EQ(stand.startedWith(10000),
              QStringList{QString::number(kAwkwardArguments.size())} + kAwkwardArguments);
    // The working folder is dir, so a touch run by a shell would have left its file here.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("made-by-shell"))));
}

TEST(OutsideProgram, WaitedItAnswersItsOutputAndExitCodeFromItsFolder) {
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("report"));
    // Prints its folder, then each argument on a line of its own, and exits with the first
    // argument as its code. printf with %s passes "-n" and backslashes through unchanged, which
    // echo might not.
    writeScript(script, "pwd\nprintf '%s\\n' \"$@\"\nexit \"$1\"\n");
    const QString folder = dir.filePath(QStringLiteral("a folder; with $(signs)"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        QString code;
        bool succeeded;
    } cases[] = {{QStringLiteral("0"), true}, {QStringLiteral("3"), false}};
    for (const Case& c : cases) {
        // The exit code goes in front as the first argument, so it is also the first line after
        // the folder in the output.
        const QStringList args = QStringList{c.code} + kAwkwardArguments;
        const ProgramRun r = runProgram({script, args, folder, QString()}, 10000);
        ASSERT_EQ(r.end, ProgramRun::End::Finished) << qPrintable(r.error);
        EXPECT_EQ(r.exitCode, c.code.toInt());
        // A run that finished with code 3 ended normally but did not succeed; the two are told
        // apart.
        EXPECT_EQ(r.succeeded(), c.succeeded);
        // canonicalPath resolves links in the temporary folder's path, as the folder printed by
        // the script may be resolved too.
        EXPECT_EQ(QString::fromUtf8(r.output), QDir(folder).canonicalPath() + QLatin1Char('\n') +
                                                   args.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/made-by-shell")));
    }
}

TEST(OutsideProgram, AProgramThatIsNotThereIsAFailure) {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("not runnable"));
    writeScript(plain, "exit 0\n");
    // Takes back the right to execute that writeScript gave, leaving a file that exists but cannot
    // be started.
    QFile::setPermissions(plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A missing path, a bare name not found in the search path, a file without the right to
    // execute, a folder and no program at all. Both ways of starting must refuse each of them with
    // a text.
    const QString programs[] = {dir.filePath(QStringLiteral("missing")),
                                QStringLiteral("zorim-no-such-program"), plain, dir.path(), QString()};
    for (const QString& program : programs) {
        const ProgramStart s = startProgram({program, {QStringLiteral("x")}, QString(), QString()});
        EXPECT_FALSE(s.started) << qPrintable(program);
        EXPECT_FALSE(s.error.isEmpty()) << qPrintable(program);
        const ProgramRun r = runProgram({program, {QStringLiteral("x")}, QString(), QString()}, 10000);
        EXPECT_EQ(r.end, ProgramRun::End::NotStarted) << qPrintable(program);
        EXPECT_FALSE(r.succeeded()) << qPrintable(program);
        EXPECT_FALSE(r.error.isEmpty()) << qPrintable(program);
    }
}

TEST(OutsideProgram, AWaitedRunThatDoesNotEndWellSaysHow) {
    QTemporaryDir dir;
    struct Case {
        // exec puts sleep in the place of the shell, so the process stopped at the time limit is
        // the sleep itself and none is left behind. In the second script the shell kills itself by
        // signal, which must not pass for a normal exit.
        QByteArray body;
        ProgramRun::End end;
    } cases[] = {{"exec sleep 60\n", ProgramRun::End::TimedOut},
                 {"kill -KILL $$\n", ProgramRun::End::Crashed}};
    for (const Case& c : cases) {
        const QString script = dir.filePath(QStringLiteral("ends badly"));
        // Both rows use the same path, so the script of the row before is removed first.
        QFile::remove(script);
        writeScript(script, c.body);
        // 500 ms is far below the 60 seconds of the sleep, and enough for the second script to end
        // by itself.
        const ProgramRun r = runProgram({script, {}, QString(), QString()}, 500);
        EXPECT_EQ(r.end, c.end) << c.body.constData();
        EXPECT_FALSE(r.succeeded());
    }
}
#endif

}  // namespace
