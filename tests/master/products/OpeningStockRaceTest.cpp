// Opening stock edited on a second PC (another process on the same file) while this one closes
// months: the closed month's base always equals a recomputation, every edit is stored or refused.
#include <QCoreApplication>
#include <QProcess>
#include <array>

#include "ProductListFixture.h"
#include "db/SqlExec.h"
#include "services/MonthBase.h"
#include "services/MonthClosing.h"

namespace {

struct OpeningStockRaceTest : ProdListTest {
    QProcess editor;

    void SetUp() override {
        ProdListTest::SetUp();
        addProduct(QStringLiteral("P00001"), QStringLiteral("사이다"), QStringLiteral("0003"), 10, 500);
    }
    void TearDown() override {
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished(10000);
        }
        ProdListTest::TearDown();
    }

    void send(const char* command) {
        editor.write(command);
        editor.write("\n");
        ASSERT_TRUE(editor.waitForBytesWritten(30000));
    }
    // Pauses the editor and answers its counts: stored, refused with the closed-month message, other.
    std::array<long, 3> pause() {
        send("p");
        while (!editor.canReadLine())
            if (!editor.waitForReadyRead(30000)) {
                ADD_FAILURE() << "the editor did not answer: " << editor.readAllStandardError().toStdString();
                return {-1, -1, -1};
            }
        const QList<QByteArray> f = editor.readLine().trimmed().split(' ');
        if (f.size() != 4 || f[0] != "P") {
            ADD_FAILURE() << "unexpected answer";
            return {-1, -1, -1};
        }
        return {f[1].toLong(), f[2].toLong(), f[3].toLong()};
    }
    static QStringList baseRows(const QString& month) {
        const Recordset rs = mainDb().query(
            QStringLiteral("SELECT ocode, scode, pcode, indate, price, qnt FROM invn_base WHERE yyyymm = ?"
                           " ORDER BY ocode, scode, pcode, indate, price, qnt"),
            {month});
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i) {
            QStringList f;
            for (int c = 0; c < 6; ++c) f << rs.text(i, c);
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
    // The month's base as a rebuild from the current data writes it (nothing kept).
    static QStringList recomputed(const QString& month) {
        Transaction tr(mainDb());
        monthbase::rebuildInvnBase(mainDb(), month, {});
        return baseRows(month);
    }
};

TEST_F(OpeningStockRaceTest, ClosingAgainstOpeningEditsOnAnotherPc) {
    const QString dbPath = folder.path(QStringLiteral("dbMain.db"));
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/opening_stock_editor");
    editor.start(program, {dbPath, QStringLiteral("P00001")});
    ASSERT_TRUE(editor.waitForStarted(30000));
    MonthClosing closing(mainDb());
    const QString base = QStringLiteral("202602");
    int mismatches = 0;
    for (int round = 0; round < 20; ++round) {
        send("r");
        ASSERT_TRUE(closing.closeMonths(QStringLiteral("2026-01"), QStringLiteral("2026-01")));
        const auto counts = pause();
        ASSERT_EQ(counts[2], 0) << "an edit neither stored nor refused with the message";
        const QStringList rows = baseRows(base);
        ASSERT_FALSE(rows.isEmpty());
        if (rows != recomputed(base)) ++mismatches;
        EXPECT_EQ(closing.reopen(QStringLiteral("202601")), monthbase::kOpeningMonth);
    }
    const auto counts = pause();
    send("q");
    ASSERT_TRUE(editor.waitForFinished(30000));
    EXPECT_EQ(editor.exitCode(), 0) << editor.readAllStandardError().toStdString();

    EXPECT_EQ(mismatches, 0) << "closed month bases that differ from a recomputation";
    EXPECT_EQ(counts[2], 0);
    EXPECT_GE(counts[0] + counts[1], 20);
    // every stored edit moved the opening quantity and the current stock by one
    EXPECT_EQ(baseQnt(QStringLiteral("P00001")), 10 + counts[0]);
    EXPECT_EQ(realQnt(QStringLiteral("P00001")), 10 + counts[0]);
}

}  // namespace
