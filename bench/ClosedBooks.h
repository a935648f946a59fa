#pragma once
// The month reports' books with every month before the last closed: a copy of the unclosed books
// of that size, closed once when a benchmark first needs them (never timed), so that each
// benchmark finds the books it needs whatever ran before it. With ZORIM_BENCH_DATA naming a
// folder, the closed copy is kept there too.
#include <QDir>

#include "ClosingBooks.h"
#include "common/AppState.h"
#include "services/MonthClosing.h"

namespace closingbooks {

inline QString keptClosedName(qint64 lines, int months) {
    const QString folder = keptBooksFolder();
    return folder.isEmpty()
               ? QString()
               : QDir(folder).filePath(QStringLiteral("closing-%1-%2-closed-v2.db").arg(lines).arg(months));
}

// Closes the months of the books from the first still open up to the one before the last.
inline bool closeAllButLast(BenchDb& b) {
    if (b.closed >= b.months - 1) return true;
    const QString user = appState().loginUserCode;
    appState().loginUserCode = QStringLiteral("00");  // closings are the administrator's
    const QString from = kFirstDay.addMonths(b.closed).toString(QStringLiteral("yyyy-MM"));
    const QString to = kFirstDay.addMonths(b.months - 2).toString(QStringLiteral("yyyy-MM"));
    const bool ok = MonthClosing(b.db).closeMonths(from, to);
    appState().loginUserCode = user;
    if (ok) b.closed = b.months - 1;
    return ok;
}

// A fresh copy of the unclosed books of that size (for a benchmark that closes them itself).
inline std::unique_ptr<BenchDb> unclosedCopy(qint64 lines, int months = kReportMonths) {
    return std::make_unique<BenchDb>(BenchDb::CopyOf{bench(lines, months), QString()});
}

// The books of that size with every month before the last closed, made once.
inline BenchDb& closedBench(qint64 lines, int months = kReportMonths) {
    static std::map<std::pair<qint64, int>, std::unique_ptr<BenchDb>> dbs;
    std::unique_ptr<BenchDb>& b = dbs[{lines, months}];
    if (b) return *b;
    const QString kept = keptClosedName(lines, months);
    b = std::make_unique<BenchDb>(BenchDb::CopyOf{bench(lines, months), kept});
    if (b->keptCopy) {
        b->closed = months - 1;
        return *b;
    }
    closeAllButLast(*b);
    if (!kept.isEmpty() && b->closed == months - 1) {
        const QString part = kept + QStringLiteral(".part");
        QFile::remove(part);
        b->db.exec(QStringLiteral("VACUUM INTO ?"), {part});
        QFile::rename(part, kept);
    }
    return *b;
}

}  // namespace closingbooks
