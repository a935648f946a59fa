// Worker processes on one database file: killed at random moments while saving or copying, and
// two saving lines for the same customer at once. The running values always equal a recount.
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>

#include "SlipStoreFixture.h"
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
        // Killed after a random number of finished saves, in the middle of the next one.
        const QStringList lines = readWorkerLines(worker, 1 + int(QRandomGenerator::global()->bounded(6)));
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
    for (int k = 0; k < 5; ++k)
        cases.push_back({"while it runs on", 0, 1 + int(QRandomGenerator::global()->bounded(n))});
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
        if (c.pauseAt > 0) EXPECT_EQ(now, copied);
        if (c.killedAt == 0) EXPECT_EQ(now, copied + n);
        EXPECT_TRUE(now == copied || now == copied + n) << now - copied << " of " << n << " lines";
        copied = now;
        const QStringList diff = recountDifferences(db);
        EXPECT_TRUE(diff.isEmpty()) << diff.join(QStringLiteral("; ")).toStdString();
    }
}

}  // namespace
