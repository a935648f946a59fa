// The gate's rules for a test program's run (support/GateRun.h), seen from outside: this program
// started again with one child test, as ctest starts it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Children (disabled in the program's own run), started by the tests below.
TEST(GateRunChild, DISABLED_Skips) { GTEST_SKIP() << "a server is not there"; }
// The counterpart of the skipping child: a gate run without a skip has to end with 0 and leave
// nothing in the skip log.
TEST(GateRunChild, DISABLED_Passes) { SUCCEED(); }
// ChildRun by its own name only: the program leaves it out unless a screenshot folder is named.
TEST(GateRunShotsChild, TakesAScreenshot) { std::puts("SCREENSHOT TAKEN"); }

// What a finished child left behind; out holds its standard output and error output together.
struct ChildRun {
    int exitCode = -1;
    QString out;
};

// Starts this same executable with a filter for the child test and waits up to a minute for its
// end. Disabled tests have to be allowed on the command line, because the DISABLED_ children would
// otherwise not run even when the filter names them.
ChildRun runChild(const QString& filter, const QMap<QString, QString>& env) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // The outer run may itself be in the gate. Its variables are taken out before those of the
    // case go in; otherwise the case outside the gate would inherit ZORIM_GATE and the plain
    // picture run a screenshot folder.
    for (const QString& k : {QStringLiteral("ZORIM_GATE"), QStringLiteral("ZORIM_SKIP_LOG"),
                             QStringLiteral("ZORIM_SCREENSHOT_DIR")})
        e.remove(k);
    for (auto it = env.cbegin(); it != env.cend(); ++it) e.insert(it.key(), it.value());
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + filter});
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
}

// A file that cannot be opened reads as an empty text, so a log that was never created equals the
// empty log expected when nothing was skipped.
QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(GateRun, ASkippedTestFailsItsProgramInTheGateAndIsCountedEverywhere) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("skips.txt"));
    const struct {
        const char* what;
        QString filter;
        bool gate;
        int exitCode;
        QString logged;
    } cases[] = {
        {"a skip in the gate", QStringLiteral("GateRunChild.DISABLED_Skips"), true, 1,
         QStringLiteral("GateRunChild.DISABLED_Skips\n")},
        {"a skip outside the gate", QStringLiteral("GateRunChild.DISABLED_Skips"), false, 0,
         QStringLiteral("GateRunChild.DISABLED_Skips\n")},
        {"no skip in the gate", QStringLiteral("GateRunChild.DISABLED_Passes"), true, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one log path, so a name left by the case before would show up in the
        // next one's comparison.
        QFile::remove(log);
        QMap<QString, QString> env{{QStringLiteral("ZORIM_SKIP_LOG"), log}};
        if (c.gate) env.insert(QStringLiteral("ZORIM_GATE"), QStringLiteral("1"));
        const ChildRun r = runChild(c.filter, env);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out.toStdString();
        EXPECT_EQ(fileText(log), c.logged);
        // A failed exit alone does not tell why, so the output must also name the skip as the
        // reason.
        if (c.exitCode != 0)
            EXPECT_TRUE(r.out.contains(QStringLiteral("skipped in the gate"))) << r.out.toStdString();
    }
}

// Both runs end with 0, whether or not the child ran, so only the text it prints tells them apart.
TEST(GateRun, PictureTestsRunOnlyWhenAFolderIsNamed) {
    QTemporaryDir dir;
    const ChildRun plain = runChild(QStringLiteral("GateRunShotsChild.*"), {});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_FALSE(plain.out.contains(QStringLiteral("SCREENSHOT TAKEN"))) << plain.out.toStdString();
    const ChildRun asked = runChild(QStringLiteral("GateRunShotsChild.*"),
                                    {{QStringLiteral("ZORIM_SCREENSHOT_DIR"), dir.path()}});
    EXPECT_EQ(asked.exitCode, 0);
    EXPECT_TRUE(asked.out.contains(QStringLiteral("SCREENSHOT TAKEN"))) << asked.out.toStdString();
}

}  // namespace
