// A PC typing slip lines (a worker process) while this one repairs the stock and the balances
// round after round, every row put wrong before each round: a repair never writes a total that
// a save made stale, so a recount afterwards agrees with the rows.
#include <QDir>
#include <QProcess>

#include "RepairFixture.h"
#include "slips/store/SlipStoreFixture.h"
#include "support/WorkerLines.h"
#include "tools/repair/RepairPasses.h"
#include "tools/repair/RepairRun.h"

namespace {

struct RepairRaceTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;
    QString path;

    void SetUp() override {
        path = folder.path(QStringLiteral("shared.db"));
        mainDb().open(path, Connection::Mode::Create);
        createMainSchema(mainDb());
        addSlipMasterRows(mainDb());
        // many rows before the typed ones, so that a pass spends long between reading a total
        // and writing the typed products' and customers' rows
        Transaction t(mainDb());
        for (int i = 1; i <= 1500; ++i) {
            const QString code = QStringLiteral("-%1").arg(i, 5, 10, QLatin1Char('0'));
            mainDb().exec(QStringLiteral("INSERT INTO product_m (code, name, bmanage) VALUES (?, ?, 1)"),
                          {code, code});
            mainDb().exec(
                QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, ?, 0)"),
                {code});
            mainDb().exec(QStringLiteral("INSERT INTO customer (code, compname, part) VALUES (?, ?, 2)"),
                          {code, code});
        }
        mainDb().exec(QStringLiteral("UPDATE customer SET part = 2"));
        t.commit();
        appState().loginUserCode = QStringLiteral("00");
        appState().loginOffice = 1;
    }
    void TearDown() override { mainDb().close(); }

    // Every stock row and running balance one off.
    static void putEveryRowWrong() {
        Transaction t(mainDb());
        mainDb().exec(QStringLiteral("UPDATE invn_real SET qnt = qnt + 1"));
        mainDb().exec(
            QStringLiteral("UPDATE customer SET curn_baln_sale = curn_baln_sale + 1,"
                           " curn_baln_buy = curn_baln_buy + 1"));
        t.commit();
    }
};

TEST_F(RepairRaceTest, ARepairWhileAnotherPcTypesLeavesEveryTotalRight) {
    QProcess worker;
    worker.start(QStringLiteral(SLIP_LINE_WORKER),
                 {path, QStringLiteral("typing"), QStringLiteral("01"), QStringLiteral("91")});
    ASSERT_TRUE(worker.waitForStarted(60000));
    int writes = 0, refused = 0;
    auto count = [&](const QString& line) { ++(line == QLatin1String("OK") ? writes : refused); };
    const int rounds = 6;
    for (int round = 0; round < rounds; ++round) {
        // the other PC has typed a few lines since the last round
        for (const QString& l : readWorkerLines(worker, 3)) count(l);
        putEveryRowWrong();
        RecordingSink sink;
        ASSERT_TRUE(repair::runItem(sink, repair::CVorn));
        ASSERT_TRUE(repair::runItem(sink, repair::CBaln));
        EXPECT_TRUE(rec.entries.empty()) << rec.lastText().toStdString();
    }
    worker.write("stop\n");
    for (;;) {
        const QStringList l = readWorkerLines(worker, 1);
        ASSERT_EQ(l.size(), 1);
        if (l[0] == QLatin1String("END")) break;
        count(l[0]);
    }
    ASSERT_TRUE(worker.waitForFinished(60000));
    std::printf("[ repair race ] %d writes of the typing PC during %d repair rounds (%d refused)\n", writes,
                rounds, refused);
    EXPECT_GE(writes + refused, 3 * rounds);

    // the recount finds nothing to repair
    RecordingSink recount;
    ASSERT_TRUE(repair::runItem(recount, repair::CVorn));
    ASSERT_TRUE(repair::runItem(recount, repair::CBaln));
    EXPECT_EQ(recount.lines, QStringList({QStringLiteral("[○정상] 모든 상품의 현재고가 정상입니다."),
                                          QStringLiteral("[○정상] 모든 미불자료가 정상입니다."),
                                          QStringLiteral("[○정상] 모든 미수자료가 정상입니다.")}));
}

}  // namespace
