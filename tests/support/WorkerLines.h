#pragma once
// Reading the output of a helper program that plays another PC.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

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
