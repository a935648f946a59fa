// Two processes processing the same notes at once on one database file: every note is
// processed by exactly one of them and books exactly one income row.
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

#include "NoteProcessFixture.h"
#include "support/WorkerLines.h"

namespace {
// The worker program is built beside the test program.
QString workerProgram() {
    // The path is taken from the test program and not from the current directory, so the test can
    // be started from anywhere.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/note_process_worker");
}
}  // namespace

TEST_F(NoteProcessTest, TwoProcessesProcessingTheSameNotesBookOneIncomeEach) {
    // The numbers are padded to three digits, R001 to R030. Both workers get the same count, so
    // they compete for the same notes.
    const int n = 30;
    for (int i = 1; i <= n; ++i)
        addHeld(QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), 10000000,
                QStringLiteral("2026-04-30"));
    const QString path = mainDb().path();
    for (const char* mode : {"mature", "discount"}) {
        // The second pass needs held notes again: after "mature" they stand at state 1, which a
        // discount would refuse. The cash rows and links go as well, or the counts below would
        // include those of the first pass.
        mainDb().exec(
            QStringLiteral("UPDATE billnote SET outtype = 0, outdate = '', outamount = 0, outbigo = ''"));
        mainDb().exec(QStringLiteral("DELETE FROM cashbook"));
        mainDb().exec(QStringLiteral("DELETE FROM billnote_cash"));
        QProcess a, b;
        for (QProcess* p : {&a, &b}) {
            p->start(workerProgram(),
                     {path, QStringLiteral("07"), QString::number(n), QString::fromLatin1(mode)});
            ASSERT_TRUE(p->waitForStarted(60000));
        }
        // The start signal is sent only once both processes are running, so that the start-up time
        // of the second does not let the first finish alone.
        for (QProcess* p : {&a, &b}) p->write("go\n");
        const QStringList lines = readWorkerLines(a, n) + readWorkerLines(b, n);
        for (QProcess* p : {&a, &b}) ASSERT_TRUE(p->waitForFinished(60000));
        int done = 0;
        for (const QString& l : lines) {
            EXPECT_TRUE(l.startsWith(QLatin1String("DONE ")) || l.startsWith(QLatin1String("SKIP ")))
                << l.toStdString();
            // The bool counts as 1 or 0, so done is the number of notes processed by both workers
            // together.
            done += l.startsWith(QLatin1String("DONE "));
        }
        EXPECT_EQ(done, n) << mode;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cashbook")), n) << mode;
        // The detail of a booked row is the note's number. With 30 rows and 30 different details
        // no note is booked twice while another is missed; a double booking beside a gap would
        // give 30 rows but only 29 details.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT detail) FROM cashbook")), n) << mode;
        // The join counts only links whose cash row exists, so a link left at 0 or pointing to a
        // row that was rolled back makes the count fall short.
        EXPECT_EQ(count(QStringLiteral(
                      "SELECT COUNT(*) FROM billnote_cash b JOIN cashbook c ON c.code = b.cashcode")),
                  n)
            << mode;
        // A matured note brings its face amount. A discounted one brings 10,000,000 less a fee of
        // 98,630, which is 12% over 30 days rounded half up, so 30 notes sum to 297,041,100.
        const double income = std::string(mode) == "mature" ? 10000000 : 9901370;
        EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT SUM(income) FROM cashbook")), n * income) << mode;
    }
}

TEST_F(NoteProcessTest, TwoProcessesHandingOverTheSameNotesPayWithEachOnce) {
    const int n = 40;
    for (int i = 1; i <= n; ++i) addHeld(QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), 10000000);
    // The balance is read before the workers start, so the check at the end measures only what
    // their payments changed.
    const double opening =
        mainDb()
            .scalar(QStringLiteral("SELECT curn_baln_buy FROM customer WHERE code = 'S00001'"))
            .toDouble();
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
        p->start(workerProgram(),
                 {mainDb().path(), QStringLiteral("07"), QString::number(n), QStringLiteral("pay")});
        ASSERT_TRUE(p->waitForStarted(60000));
    }
    for (QProcess* p : {&a, &b}) p->write("go\n");
    QStringList lines;
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        // Message lines are dropped, which leaves one result line per attempt for the count that
        // follows.
        for (const QString& l : QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n')))
            if (!l.isEmpty() && !l.startsWith(QLatin1String("MSG "))) lines << l;
    }
    // Both workers try all 40 notes, giving 80 results, of which 40 must be stored and 40 refused.
    // A missing line would mean an attempt that ended without an answer.
    ASSERT_EQ(lines.size(), 2 * n);
    int paid = 0;
    for (const QString& l : lines) {
        EXPECT_TRUE(l.startsWith(QLatin1String("DONE ")) || l.startsWith(QLatin1String("SKIP ")))
            << l.toStdString();
        paid += l.startsWith(QLatin1String("DONE "));
    }
    std::printf("[note race] %lld payments tried, %d stored, %lld refused\n", qint64(lines.count()), paid,
                qint64(lines.filter(QStringLiteral("SKIP ")).count()));
    EXPECT_EQ(paid, n);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM payment")), n);
    // The sub-code of a note payment is the note's number, so this catches one note paid twice
    // even when the total is right.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT subcode) FROM payment")), n);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM billnote WHERE outtype = 2")), n);
    // The balance must fall by 40 times 10,000,000, that is 400,000,000. An update lost between
    // the two processes would leave it higher although all payments are stored.
    EXPECT_DOUBLE_EQ(mainDb()
                         .scalar(QStringLiteral("SELECT curn_baln_buy FROM customer WHERE code = 'S00001'"))
                         .toDouble(),
                     opening - n * 10000000.0);
}
