#pragma once
// Reading the output of a helper program that plays another PC, and running several at once.
#include <gtest/gtest.h>

#include <QList>
#include <QProcess>
#include <QStringList>
#include <memory>
#include <vector>

// Reads lines of the worker until n of them came; fails the test when it stops or stays silent
// past the limit.
inline QStringList readWorkerLines(QProcess& p, int n) {
    QStringList lines;
    while (lines.size() < n) {
        if (p.canReadLine()) {
            lines << QString::fromUtf8(p.readLine()).trimmed();
            continue;
        }
        if (!p.waitForReadyRead(60000)) {
            ADD_FAILURE() << "worker stopped: " << p.readAllStandardError().toStdString();
            break;
        }
    }
    return lines;
}

// Starts program once per argument list, waits until every one says READY, lets them all go at
// once and reads each one's lines up to its END; fails the test when one does not start, stops
// early or does not finish. Answers the lines of each, in the order of the argument lists.
inline QList<QStringList> runWorkers(const QString& program, const QList<QStringList>& args) {
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const QStringList& a : args) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->start(program, a);
        if (!workers.back()->waitForStarted(60000)) {
            ADD_FAILURE() << "worker did not start: " << program.toStdString();
            return {};
        }
    }
    for (auto& w : workers)
        if (readWorkerLines(*w, 1) != QStringList{QStringLiteral("READY")}) {
            ADD_FAILURE() << "worker not ready";
            return {};
        }
    for (auto& w : workers) w->write("go\n");
    QList<QStringList> out;
    for (auto& w : workers) {
        QStringList lines;
        while (lines.isEmpty() || lines.last() != QLatin1String("END")) {
            const QStringList got = readWorkerLines(*w, 1);
            if (got.isEmpty()) break;
            lines += got;
        }
        if (!w->waitForFinished(60000)) ADD_FAILURE() << "worker did not finish";
        out << lines;
    }
    return out;
}

// The rest of every line that starts with tag, of all the workers' lines.
inline QStringList taggedLines(const QList<QStringList>& lines, const QString& tag) {
    QStringList out;
    for (const QStringList& worker : lines)
        for (const QString& l : worker)
            if (l.startsWith(tag)) out << l.mid(tag.size());
    return out;
}
