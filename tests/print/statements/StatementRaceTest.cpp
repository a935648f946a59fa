// Two PCs with one user code numbering statements of one day at once never share a number.
#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QPushButton>
#include <QSet>

#include "RecordingBands.h"
#include "RegisteredBands.h"
#include "StatementWindowFixture.h"
#include "print/engine/PrnSurfaces.h"
#include "print/statements/FrmPrn_saleopt.h"
#include "print/statements/StatementNumbering.h"
#include "print/statements/StatementRun.h"
#include "print/statements/StatementSettings.h"
#include "support/WorkerLines.h"

TEST_F(StatementTest, TwoProcessesNumberingForOneUserCodeNeverShareANumber) {
    const int n = 90;  // 30 statements of three lines each
    for (int i = 1; i <= 2 * n; ++i)
        line(QStringLiteral("sale"), QStringLiteral("W%1").arg(i, 4, 10, QLatin1Char('0')),
             QStringLiteral("2026-03-09"), QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 100, 0, 0);
    const QString worker =
        QCoreApplication::applicationDirPath() + QStringLiteral("/statement_number_worker");
    QProcess a, b;
    a.start(worker, {mainDb().path(), QStringLiteral("07"), QStringLiteral("1"), QString::number(n)});
    b.start(worker, {mainDb().path(), QStringLiteral("07"), QString::number(n + 1), QString::number(n)});
    for (QProcess* p : {&a, &b}) ASSERT_TRUE(p->waitForStarted(60000));
    // both open and waiting before either starts
    for (QProcess* p : {&a, &b}) ASSERT_EQ(readWorkerLines(*p, 1), QStringList{"READY"});
    // this PC holds the write lock until both stand waiting in their first statement: whatever
    // either read before its transaction, it read while the other could read the same
    mainDb().begin();
    for (QProcess* p : {&a, &b}) p->write("go\n");
    for (QProcess* p : {&a, &b}) ASSERT_EQ(readWorkerLines(*p, 1), QStringList{"WAIT"});
    mainDb().commit();
    const QStringList lines = readWorkerLines(a, n) + readWorkerLines(b, n);
    for (QProcess* p : {&a, &b}) ASSERT_TRUE(p->waitForFinished(60000));
    QSet<QString> numbers;
    QHash<QString, QStringList> linesOf;
    for (const QString& l : lines) {
        const QStringList parts = l.split(QLatin1Char(' '));
        ASSERT_EQ(parts.size(), 3) << l.toStdString();
        EXPECT_NE(parts[2], "-") << l.toStdString();
        numbers.insert(parts[2]);
        linesOf[parts[2]] << parts[1];
        EXPECT_EQ(dealNoOf(QStringLiteral("sale"), parts[1]), parts[2]);
    }
    // each number on exactly the three lines of one statement of one worker
    EXPECT_EQ(numbers.size(), 2 * n / 3);
    for (auto it = linesOf.cbegin(); it != linesOf.cend(); ++it) {
        ASSERT_EQ(it.value().size(), 3) << it.key().toStdString();
        const int first = it.value()[0].mid(1).toInt();
        EXPECT_EQ(it.value()[2].mid(1).toInt(), first + 2) << it.key().toStdString();
        EXPECT_EQ((first - 1) % 3, 0) << it.key().toStdString();
    }
    EXPECT_EQ(mainDb()
                  .scalar(QStringLiteral("SELECT COUNT(DISTINCT deallistno) FROM sale WHERE code LIKE 'W%'"))
                  .toInt(),
              2 * n / 3);
}

namespace {
// A PC that numbers the lines W0001..W<n> as statements of three lines and ends.
void numberElsewhere(int n) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/statement_number_worker"),
            {mainDb().path(), QStringLiteral("08"), QStringLiteral("1"), QString::number(n)});
    ASSERT_TRUE(p.waitForStarted(60000));
    ASSERT_EQ(readWorkerLines(p, 1), QStringList{"READY"});
    p.write("go\n");
    const QStringList lines = readWorkerLines(p, n);
    ASSERT_TRUE(p.waitForFinished(60000));
    for (const QString& l : lines) EXPECT_FALSE(l.endsWith(QLatin1String(" -"))) << l.toStdString();
}

int unnumbered() {
    return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE deallistno = ''")).toInt();
}
}  // namespace

struct StatementLosingRaceTest : StatementWindowTest {
    RegisteredBands bands{RegisteredBands::all(), recordingBands()};
    RecordingOutput printer{true};
    void SetUp() override {
        StatementWindowTest::SetUp();
        saveStatementSetting(stmtset::skipPreview, QStringLiteral("1"));
        // three lines of a customer of their own in the listed month, numbered by the other PC
        for (int i = 1; i <= 3; ++i)
            line(QStringLiteral("sale"), QStringLiteral("W%1").arg(i, 4, 10, QLatin1Char('0')),
                 QStringLiteral("2026-03-09"), QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 100, 0,
                 0);
        open();
        w->printRun().printerTarget = &printer;
        w->rightsCheck = [](const QString&, const QString&) { return true; };
        query();
        click(w->chkAllSel);
        ASSERT_TRUE(column(stmt::Col::SlipCode).contains(QStringLiteral("W0001")));
        rec.clear();
    }
    bool listed(const char* code) { return column(stmt::Col::SlipCode).contains(QLatin1String(code)); }
};

TEST_F(StatementLosingRaceTest, ThePcLosingANumberingRaceIsToldAndListsAgainWithoutPrinting) {
    const int before = unnumbered();
    numberElsewhere(3);
    {
        auto a = answerNextModal<FrmPrn_saleopt>(
            [](FrmPrn_saleopt* d) { QTest::mouseClick(d->btnPrint, Qt::LeftButton); });
        click(w->btnPrint);
    }
    EXPECT_EQ(rec.texts(), QStringList{statementTakenElsewhereText()});
    EXPECT_EQ(w->printRun().printed.documents, 0);
    // this PC's own numbers of the run went back; the other's stand
    EXPECT_EQ(unnumbered(), before - 3);
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("W0001")).right(2), QStringLiteral("08"));
    // the list was read again: the lines numbered elsewhere are no longer offered
    EXPECT_FALSE(listed("W0001"));
    EXPECT_TRUE(listed("260301000107"));
}

TEST_F(StatementLosingRaceTest, NumberingWithoutPrintingTellsTheLoserAndListsAgain) {
    numberElsewhere(3);
    w->IssueDealListNo();
    EXPECT_EQ(rec.texts(), QStringList{statementTakenElsewhereText()});
    EXPECT_FALSE(listed("W0001"));
    EXPECT_EQ(dealNoOf(QStringLiteral("sale"), QStringLiteral("W0003")).right(2), QStringLiteral("08"));
}
