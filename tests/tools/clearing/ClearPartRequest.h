#pragma once
// The request of a clearing the fixture's administrator makes (the checks' answers given), for
// the tests and for the worker program that clears as another process.
#include <QDate>

#include "tools/clearing/ClearPartRun.h"

inline const QString kAdminPassword = QStringLiteral("Adm'n1");

inline clearpart::RunRequest clearingRequest(const QString& cutOff, const QList<int>& targets,
                                             const QString& archiveFolder, const QString& cust = {}) {
    clearpart::RunRequest req;
    req.cutOff = cutOff;
    req.custCode = cust;
    req.selected = targets;
    req.userCode = QStringLiteral("00");
    req.archiveFolder = archiveFolder;
    req.usePoints = true;
    req.password = kAdminPassword;
    req.today = QDate::currentDate();
    req.connectedPcs = [](QString& names) {
        names = QStringLiteral("THISPC\r\n");
        return 1;
    };
    return req;
}
