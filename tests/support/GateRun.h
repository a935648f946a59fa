// What every test program's main does around its run, so that the gate tests what it claims:
// - the screenshot tests (names holding "Screenshot" or "Shots") run only when a screenshot
//   folder or file is named (ZORIM_SCREENSHOT..., ZORIM_SHOTS...): the gate never runs them;
// - a test program sees no printer of the PC it runs on (CUPS_SERVER names no server unless the
//   caller or the program's own environment names the suite's server);
// - in the gate (ZORIM_GATE=1) a skipped test fails its program: a skip passes without testing.
//   Every skip is also counted in the file ZORIM_SKIP_LOG names, one line per skipped test.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <cstdio>
#include <string>

namespace gate_run {

inline bool screenshotsAsked() {
    const QStringList keys = QProcessEnvironment::systemEnvironment().keys();
    for (const QString& k : keys)
        if ((k.startsWith(QLatin1String("ZORIM_SCREENSHOT")) || k.startsWith(QLatin1String("ZORIM_SHOTS"))) &&
            !qEnvironmentVariableIsEmpty(k.toLatin1().constData()))
            return true;
    return false;
}

// Called after InitGoogleTest (the command line's filter is parsed by then).
inline void beforeRun() {
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER")) qputenv("CUPS_SERVER", "/nonexistent/zorim-no-cups.sock");
    if (screenshotsAsked()) return;
    std::string filter = GTEST_FLAG_GET(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    filter += "*Screenshot*:*Shots.*";
    GTEST_FLAG_SET(filter, filter);
}

// The names of the tests that were skipped in this run.
inline QStringList skippedTests() {
    QStringList names;
    const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < u.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& s = *u.GetTestSuite(i);
        for (int j = 0; j < s.total_test_count(); ++j) {
            const ::testing::TestInfo& t = *s.GetTestInfo(j);
            if (t.should_run() && t.result()->Skipped())
                names << QStringLiteral("%1.%2").arg(QString::fromUtf8(s.name()),
                                                     QString::fromUtf8(t.name()));
        }
    }
    return names;
}

inline int afterRun(int rc) {
    const QStringList skipped = skippedTests();
    if (skipped.isEmpty()) return rc;
    const QString log = qEnvironmentVariable("ZORIM_SKIP_LOG");
    if (!log.isEmpty()) {
        QFile f(log);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((skipped.join(QLatin1Char('\n')) + '\n').toUtf8());
    }
    if (qEnvironmentVariable("ZORIM_GATE") != QLatin1String("1")) return rc;
    std::fprintf(stderr, "%lld test(s) skipped in the gate, where every test must run:\n  %s\n",
                 static_cast<long long>(skipped.size()),
                 skipped.join(QStringLiteral("\n  ")).toLocal8Bit().constData());
    return rc == 0 ? 1 : rc;
}

}  // namespace gate_run
