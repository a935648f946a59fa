#pragma once
// The PDF printer queue of the CUPS test server (scripts/cups-test-server.sh): its name, its
// output folder, and waiting for the PDF file a job writes there.
#include <QDir>
#include <QProcess>
#include <QTest>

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
    // True when the queue holds no job that is still pending or printing.
    bool idle() const {
        QProcess p;
        p.start(QStringLiteral("lpstat"), {QStringLiteral("-h"), server, QStringLiteral("-o"), name});
        return p.waitForFinished(10000) && p.exitCode() == 0 && p.readAllStandardOutput().trimmed().isEmpty();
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
                if (!idle()) return false;
                for (const QString& f : pdfFiles())
                    if (QFileInfo(f).fileName().contains(title) && QFileInfo(f).size() > 0) {
                        found = f;
                        return true;
                    }
                return false;
            },
            timeoutMs);
        return done ? found : QString();
    }
};
