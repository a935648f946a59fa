#pragma once
// A PC starting the business program on the data folder (the restore_pc_worker program, built
// beside the test program), and the rows it saves into.
#include <QCoreApplication>
#include <QProcess>

#include "db/Connection.h"
#include "slips/store/SlipStoreFixture.h"
#include "support/WorkerLines.h"

// A PC started as a worker program (built beside the test program).
struct Pc {
    QProcess p;
    Pc(const QString& db, const QString& mode) {
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/restore_pc_worker"), {db, mode});
    }
    ~Pc() {
        if (p.state() == QProcess::NotRunning) return;
        p.write("quit\n");
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) p.kill();
    }
    // Lines up to and including the first one that ends a step (connect or save).
    QStringList step() {
        QStringList got;
        for (;;) {
            const QStringList l = readWorkerLines(p, 1);
            if (l.isEmpty()) return got;
            got << l;
            const QString& s = l.first();
            if (s == QLatin1String("REFUSED") || s == QLatin1String("CONNECTED") ||
                s.startsWith(QLatin1String("SAVED ")) || s.startsWith(QLatin1String("FAIL ")))
                return got;
        }
    }
    QStringList save() {
        p.write("save\n");
        return step();
    }
};

// The master rows the PC's lines need.
inline void withMasterRows(const QString& path) {
    Connection c;
    c.open(path);
    addSlipMasterRows(c);
}

// Sales lines in a database file (of the code, when one is given).
inline int salesLines(const QString& path, const QString& code = {}) {
    Connection c;
    c.open(path, Connection::Mode::ReadOnly);
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE ? = '' OR code = ?"), {code, code})
        .toInt();
}
