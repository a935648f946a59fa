#pragma once
// A bash script standing in for the .xls reading helper while it lives; then the helper of this
// build again, with its time limit as before.
#include <QFile>

#include "grid/Workbook.h"

struct XlsHelperStandIn {
    QByteArray before = qgetenv("ZORIM_XLS_READER");
    // A script at path with the body, or (body null) a path that names no program at all.
    XlsHelperStandIn(const QString& path, const char* body) {
        if (body) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) f.write(QByteArray("#!/bin/bash\n") + body + '\n');
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("ZORIM_XLS_READER", QFile::encodeName(path));
    }
    ~XlsHelperStandIn() {
        qputenv("ZORIM_XLS_READER", before);
        workbook::setXlsTimeLimit(60000);
    }
};
