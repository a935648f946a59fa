// Worker processes on one database file: killed at random moments while saving or copying, two
// saving lines for the same customer at once, and one typing lines while this process closes and
// reopens months. The running values always equal a recount, and a closed base its rebuild.
#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <cstdio>

#include "SlipStoreFixture.h"
#include "services/MonthBase.h"
#include "services/MonthClosing.h"
#include "support/WorkerLines.h"

namespace {

// The worker program is built beside the test program.
QString workerProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/slip_line_worker");
}

// Differences between the running values and a recount from the lines (every opening value is 0).
QStringList recountDifferences(Connection& db) {
    QStringList out;
    const char* checks[] = {
        // customer balances of both sides; provisional sales never count
        "SELECT 'balance ' || c.code FROM customer c WHERE abs(IFNULL(c.curn_baln_sale, 0) -"
        " (SELECT TOTAL(total) FROM sale s WHERE s.ccode = c.code AND s.gatype <> 2)) > 1e-6"
        " OR abs(IFNULL(c.curn_baln_buy, 0) - (SELECT TOTAL(total) FROM buy b WHERE b.ccode = c.code AND "
        "b.gatype <> 2)) > 1e-6",
        // stock: purchases in, sales out, set components out through the makings; sets keep none
        "SELECT 'stock ' || r.ocode || '/' || r.scode || '/' || r.pcode || ' ' || r.qnt FROM invn_real r"
        " JOIN product_m p ON p.code = r.pcode WHERE abs(r.qnt - CASE WHEN p.bmanage = 2 THEN 0 ELSE"
        " (SELECT TOTAL(qnt) FROM buy b WHERE b.ocode = r.ocode AND b.scode = r.scode AND b.pcode = r.pcode "
        "AND b.gatype <> 1)"
        " - (SELECT TOTAL(qnt) FROM sale s WHERE s.ocode = r.ocode AND s.scode = r.scode AND s.pcode = "
        "r.pcode AND s.gatype <> 1)"
        " - (SELECT TOTAL(d.qnt) FROM makelist_d d JOIN makelist_m m ON m.code = d.code"
        "    WHERE m.ocode = r.ocode AND m.scode = r.scode AND d.pcode = r.pcode) END) > 1e-6",
        // one making per day, office, storehouse and set: the sets sold
        "SELECT 'making ' || g.dealdate || '/' || g.ocode || '/' || g.scode FROM"
        " (SELECT dealdate, ocode, scode, pcode, TOTAL(qnt) AS q FROM sale WHERE gatype <> 1 AND pcode = "
        "'000301'"
        "  GROUP BY dealdate, ocode, scode, pcode) g WHERE abs(g.q - (SELECT TOTAL(qnt) FROM makelist_m m"
        "  WHERE m.dealdate = g.dealdate AND m.ocode = g.ocode AND m.scode = g.scode AND m.pcode = g.pcode)) "
        "> 1e-6",
        "SELECT 'making head ' || m.code FROM makelist_m m WHERE m.qnt <> (SELECT TOTAL(qnt) FROM sale s"
        " WHERE s.gatype <> 1 AND s.pcode = m.pcode AND s.dealdate = m.dealdate AND s.ocode = m.ocode AND "
        "s.scode = m.scode)",
        "SELECT 'component ' || d.code || '/' || d.pcode FROM makelist_d d JOIN makelist_m m ON m.code = "
        "d.code"
        " WHERE abs(d.qnt - d.unitqnt * m.qnt) > 1e-6",
    };
    for (const char* sql : checks) {
        Recordset rs = db.query(QString::fromUtf8(sql));
        for (int i = 0; i < rs.rowCount(); ++i) out << rs.text(i, 0);
    }
    return out;
}

// The rows of a base month of cust_base and invn_base, each as text, sorted.
QStringList baseRows(Connection& db, const QString& month) {
    QStringList out;
    for (const char* table : {"cust_base", "invn_base"}) {
        Recordset rs =
            db.query(QStringLiteral("SELECT * FROM %1 WHERE yyyymm = ?").arg(QLatin1String(table)), {month});
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells{QLatin1String(table)};
            for (int c = 0; c < rs.columnCount(); ++c)
                if (rs.columns()[c] != QLatin1String("code")) cells << rs.text(r, c);
            out << cells.join(QLatin1Char('|'));
        }
    }
    out.sort();
    return out;
}

// The base months (ascending) whose stored rows differ from a rebuild from the documents now;
// read and rebuilt under one lock, nothing kept.
QStringList basesUnlikeARebuild(Connection& db, const QStringList& months) {
    Transaction t(db);
    QList<QStringList> stored;
    for (const QString& m : months) stored << baseRows(db, m);
    QStringList differing;
    for (qsizetype i = 0; i < months.size(); ++i) {
        monthbase::rebuildCustBase(db, months[i]);
        monthbase::rebuildInvnBase(db, months[i], {});
        if (baseRows(db, months[i]) != stored[i]) differing << months[i];
    }
    return differing;
}

struct SharedFileTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    QString path;
    void SetUp() override {
        path = folder.path(QStringLiteral("dbMain.db"));
        Connection db;
        db.open(path, Connection::Mode::Create);
        createMainSchema(db);
        addSlipMasterRows(db);
    }
};

TEST_F(SharedFileTest, KilledWorkerLeavesRunningValuesEqualToTheLines) {
    int saves = 0;
    for (int kill = 0; kill < 50; ++kill) {
        QProcess worker;
        worker.start(workerProgram(),
                     {path, QStringLiteral("crash"), QStringLiteral("01"), QString::number(1000 + kill)});
        ASSERT_TRUE(worker.waitForStarted(60000));
        // Killed after one to six finished saves, in turn, in the middle of the next one.
        const QStringList lines = readWorkerLines(worker, 1 + kill % 6);
        for (const QString& l : lines) {
            EXPECT_TRUE(l == QLatin1String("OK") || l == QLatin1String("NO")) << l.toStdString();
            saves += l == QLatin1String("OK");
        }
        worker.kill();
        ASSERT_TRUE(worker.waitForFinished(60000));
        Connection db;
        db.open(path);
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const QStringList diff = recountDifferences(db);
        ASSERT_TRUE(diff.isEmpty()) << "after kill " << kill << ": "
                                    << diff.join(QStringLiteral("; ")).toStdString();
    }
    Connection db;
    db.open(path);
    EXPECT_GT(saves, 25);
    EXPECT_GT(db.scalar(QStringLiteral("SELECT COUNT(*) FROM sale")).toLongLong() +
                  db.scalar(QStringLiteral("SELECT COUNT(*) FROM buy")).toLongLong(),
              0);
}

TEST_F(SharedFileTest, TwoWorkersSavingForOneCustomerShareNoCode) {
    const int n = 40;
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
        p->start(workerProgram(), {path, QStringLiteral("race"), QStringLiteral("01"), QStringLiteral("1"),
                                   QString::number(n)});
        ASSERT_TRUE(p->waitForStarted(60000));
    }
    QStringList lines = readWorkerLines(a, n) + readWorkerLines(b, n);
    for (QProcess* p : {&a, &b}) ASSERT_TRUE(p->waitForFinished(60000));
    QSet<QString> codes;
    for (const QString& l : lines) {
        ASSERT_TRUE(l.startsWith(QLatin1String("SAVED "))) << l.toStdString();
        codes.insert(l.mid(6));
    }
    EXPECT_EQ(codes.size(), 2 * n);
    Connection db;
    db.open(path);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE ccode = '000001'")).toLongLong(),
              2 * n);
    EXPECT_TRUE(recountDifferences(db).isEmpty());
    EXPECT_GT(
        db.scalar(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = '000001'")).toDouble(), 0);
}

TEST_F(SharedFileTest, MonthsClosedWhileAnotherPcTypesKeepTheirBases) {
    appState().loginUserCode = QStringLiteral("00");
    QProcess worker;
    worker.start(workerProgram(),
                 {path, QStringLiteral("typing"), QStringLiteral("01"), QStringLiteral("44")});
    ASSERT_TRUE(worker.waitForStarted(60000));
    int ok = 0, closed = 0, other = 0;
    const auto tally = [&](const QStringList& lines) {
        for (const QString& l : lines) {
            ok += l == QLatin1String("OK");
            closed += l == QLatin1String("CLOSED");
            other += l == QLatin1String("NO");
        }
    };
    tally(readWorkerLines(worker, 20));  // lines in all three months first
    Connection db;
    db.open(path);
    MonthClosing closing(db);
    QStringList differing;
    const int rounds = 24;
    for (int round = 0; round < rounds; ++round) {
        const bool two = round % 2 == 1;
        ASSERT_TRUE(closing.closeMonths(QStringLiteral("2024-01"),
                                        two ? QStringLiteral("2024-02") : QStringLiteral("2024-01")));
        // the other PC keeps typing into the months just closed
        tally(readWorkerLines(worker, 8));
        // Lines it printed before the closing may still wait in the pipe: until one write was
        // refused as closed, read on while the month is closed (every third write goes to January).
        for (int more = 0; closed == 0 && more < 3000; ++more) {
            const QStringList l = readWorkerLines(worker, 1);
            if (l.isEmpty()) break;
            tally(l);
        }
        const QStringList bases = two ? QStringList{QStringLiteral("202402"), QStringLiteral("202403")}
                                      : QStringList{QStringLiteral("202402")};
        differing += basesUnlikeARebuild(db, bases);
        ASSERT_EQ(closing.reopen(QStringLiteral("202401")), monthbase::kOpeningMonth);
    }
    worker.write("q\n");
    for (;;) {
        const QStringList l = readWorkerLines(worker, 1);
        if (l.isEmpty() || l.first() == QLatin1String("END")) break;
        tally(l);
    }
    ASSERT_TRUE(worker.waitForFinished(60000));
    std::printf(
        "[closing race] %d rounds, %d writes: %d stored, %d refused as closed, %d other; %lld "
        "closed bases unlike a rebuild\n",
        rounds, ok + closed + other, ok, closed, other, qint64(differing.size()));
    EXPECT_TRUE(differing.isEmpty()) << differing.join(QLatin1Char(' ')).toStdString();
    EXPECT_GT(ok, 0);
    EXPECT_GT(closed, 0);
    EXPECT_TRUE(recountDifferences(db).isEmpty());
}

// A copy killed while it writes its lines leaves all of them or none: killed inside its
// transaction after the first, the middle and the last line, killed while it runs on, and run
// to its end.
TEST_F(SharedFileTest, KilledCopyLeavesAllLinesOrNone) {
    const int n = 40;
    struct Case {
        const char* name;
        int pauseAt;   // the worker waits after this line (0: never)
        int killedAt;  // the lines read before the kill (0: no kill)
    };
    std::vector<Case> cases = {{"after the first line", 1, 1},
                               {"after half the lines", n / 2, n / 2},
                               {"after the last line, before the commit", n, n}};
    for (const int at : {3, 11, 17, 29, 37}) cases.push_back({"while it runs on", 0, at});
    cases.push_back({"not killed", 0, 0});
    qint64 copied = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess worker;
        worker.start(workerProgram(), {path, QStringLiteral("copy"), QStringLiteral("01"),
                                       QString::number(c.pauseAt), QString::number(n)});
        ASSERT_TRUE(worker.waitForStarted(60000));
        const QStringList lines = readWorkerLines(worker, c.killedAt > 0 ? c.killedAt : n + 1);
        if (c.killedAt > 0) {
            EXPECT_EQ(lines.value(c.killedAt - 1), QStringLiteral("LINE %1").arg(c.killedAt));
            worker.kill();
        } else {
            EXPECT_EQ(lines.value(n), QStringLiteral("DONE %1").arg(n));
        }
        ASSERT_TRUE(worker.waitForFinished(60000));
        Connection db;
        db.open(path);
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const qint64 now =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE input_type = 40")).toLongLong();
        if (c.pauseAt > 0) {
            EXPECT_EQ(now, copied);
        }
        if (c.killedAt == 0) {
            EXPECT_EQ(now, copied + n);
        }
        EXPECT_TRUE(now == copied || now == copied + n) << now - copied << " of " << n << " lines";
        copied = now;
        const QStringList diff = recountDifferences(db);
        EXPECT_TRUE(diff.isEmpty()) << diff.join(QStringLiteral("; ")).toStdString();
    }
}

}  // namespace
