#pragma once
// The PDF printer queue of the CUPS test server (scripts/cups-test-server.sh): its name, its
// output folder, and waiting for the PDF file a job writes there.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <optional>

struct CupsQueue {
    QString server = qEnvironmentVariable("ZORIM_TEST_CUPS_SERVER");
    QString name = qEnvironmentVariable("ZORIM_TEST_CUPS_QUEUE");
    QString outFolder = qEnvironmentVariable("ZORIM_TEST_CUPS_OUT");

    bool available() const { return !server.isEmpty() && !name.isEmpty() && QDir(outFolder).exists(); }
    static const char* missing() {
        return "the CUPS test server is not running: run the tests through scripts/test.sh, or "
               "`source scripts/cups-test-server.sh` first (it needs cups and printer-driver-cups-pdf, as "
               "root)";
    }
    QStringList pdfFiles() const {
        QStringList files;
        for (const QFileInfo& f : QDir(outFolder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            files << f.absoluteFilePath();
        return files;
    }
    // The numbers of the queue's jobs ("<queue>-<n>") that lpstat lists: with `which` "all", every
    // job so far; else those still pending or printing. Nothing when lpstat fails.
    std::optional<QList<int>> jobs(const char* which = "not-completed") const {
        QProcess p;
        p.start(QStringLiteral("lpstat"), {QStringLiteral("-h"), server, QStringLiteral("-W"),
                                           QLatin1String(which), QStringLiteral("-o"), name});
        if (!p.waitForFinished(10000) || p.exitCode() != 0) return std::nullopt;
        QList<int> ids;
        const QString prefix = name + QLatin1Char('-');
        for (const QString& line :
             QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (!line.startsWith(prefix)) continue;
            bool ok = false;
            const int id = line.mid(prefix.size()).section(QLatin1Char(' '), 0, 0).toInt(&ok);
            if (ok) ids << id;
        }
        return ids;
    }
    // The number of the newest job the queue has taken (0 before the first, -1 when lpstat fails).
    int lastJob() const {
        const auto all = jobs("all");
        if (!all) return -1;
        return all->isEmpty() ? 0 : *std::max_element(all->begin(), all->end());
    }
    // True when every job up to number `last` has finished (later jobs of other tests may still run).
    bool finishedUpTo(int last) const {
        const auto pending = jobs();
        return pending && std::none_of(pending->begin(), pending->end(), [&](int id) { return id <= last; });
    }
    // The number of the job that wrote the PDF file (named "...-job_<n>.pdf"); -1 for another name.
    static int jobOf(const QString& file) {
        const QString base = QFileInfo(file).completeBaseName();
        bool ok = false;
        const int id = base.mid(base.lastIndexOf(QStringLiteral("-job_")) + 5).toInt(&ok);
        return ok ? id : -1;
    }
    // True when the job that wrote the PDF file has finished.
    bool finished(const QString& file) const {
        const int id = jobOf(file);
        if (id < 0) return false;
        const auto pending = jobs();
        return pending && !pending->contains(id);
    }
    // A job title of its own for a test (the queue names its files by the title).
    static QString uniqueTitle(const QString& stem) {
        static int n = 0;
        return QStringLiteral("%1_%2_%3").arg(stem).arg(QCoreApplication::applicationPid()).arg(++n);
    }
    // The PDF file that the job titled `title` wrote, once the queue has finished it; "" when none
    // came within the time limit.
    QString waitForPdf(const QString& title, int timeoutMs = 120000) const {
        QString found;
        const bool done = QTest::qWaitFor(
            [&] {
                for (const QString& f : pdfFiles())
                    if (QFileInfo(f).fileName().contains(title) && QFileInfo(f).size() > 0 && finished(f)) {
                        found = f;
                        return true;
                    }
                return false;
            },
            timeoutMs);
        return done ? found : QString();
    }
};
