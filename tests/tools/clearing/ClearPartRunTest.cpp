// The run of the clearing of old slips on real books: every figure from the cut-off on stays,
// the archive holds the cleared rows, and a failing step leaves its target as it was.
#include <gtest/gtest.h>

#include <QFile>

#include "ClearPartFixture.h"
#include "db/SqlExec.h"

namespace {

using namespace clearpart;

// Each test fills fresh books, works out from the still complete tables what the clearing should
// leave or carry, runs it through the fixture and then queries the main database, and in places
// the archive, for the result. The wanted figures have to be read before the run, because the run
// deletes the rows they come from. The tests share the program's main database, the recorded
// message boxes in rec and the log lines in runLog, so a test that loops over cases rebuilds the
// books for each one.
struct ClearPartRun : ClearPartFixture {};

// Reads the first value of the query as a whole number. A NULL reads as 0 and a fractional sum
// loses its fraction, so it suits counts and tests for zero, not the comparison of exact amounts.
qint64 rows(const QString& sql, const QVariantList& p = {}) { return mainDb().scalar(sql, p).toLongLong(); }

TEST_F(ClearPartRun, EveryFigureFromTheCutOffOnStaysForEachSelection) {
    struct Case {
        const char* cutOff;
        QList<int> targets;
        const char* cust;
    };
    // An empty customer means the clearing covers all customers. The dates include a first of a
    // month and a mid-month day, since monthly opening figures have to be split when the cut-off
    // falls inside a month.
    const Case cases[] = {
        {"2024-03-01", {Slips}, ""},
        {"2024-03-15", {Slips}, ""},
        {"2024-03-01", {Slips, CashBook}, ""},
        {"2024-03-15", {Orders, Estimates, Slips, CashBook}, ""},
        {"2024-03-01", {Slips}, "C00002"},
        {"2024-03-15", {Slips}, "C00002"},
        {"2024-03-15", {Slips, CashBook}, "C00001"},
        {"2024-04-01", {Slips, CashBook}, "C00003"},
        {"2024-03-15", {CashBook}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cutOff) + " " + c.cust + " targets " + std::to_string(c.targets.size()));
        // The order matters: the connection is closed before its file is removed, and the new
        // database exists before books() fills it. Without the reset a case would start from books
        // that the previous case had already cleared.
        mainDb().close();
        QFile::remove(QDir(appState().dbFolder).filePath(QStringLiteral("dbMain.db")));
        openNewMainDb();
        books();
        const QString cut = QLatin1String(c.cutOff);
        const auto before = figures(cut);
        // The cut-off day itself belongs to what stays. With a cut-off of 2024-03-15, a sale of
        // the 14th goes and one of the 15th must still be counted after the run.
        const qint64 onTheDay = rows(QStringLiteral("SELECT COUNT(*) FROM sale WHERE dealdate = ?"), {cut});
        const RunResult res = run(request(cut, c.targets, QLatin1String(c.cust)));
        EXPECT_TRUE(res.failed.isEmpty());
        EXPECT_EQ(figures(cut), before);
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM sale WHERE dealdate = ?"), {cut}), onTheDay);
        if (c.targets.contains(Slips)) {
            QString left = QStringLiteral("SELECT COUNT(*) FROM sale WHERE dealdate < ?");
            QVariantList p{cut};
            // With a customer given, only that customer's old sales have to be gone. The stock
            // moves checked next are counted without a customer, so they must be gone in either
            // case.
            if (*c.cust) {
                left += QStringLiteral(" AND ccode = ?");
                p << QLatin1String(c.cust);
            }
            EXPECT_EQ(rows(left, p), 0);
            EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM invn_move WHERE dealdate < ?"), {cut}), 0);
            // Detail rows carry no date in this check; they are found as orphans, lines whose
            // master row was deleted without them.
            EXPECT_EQ(rows(QStringLiteral(
                          "SELECT COUNT(*) FROM makelist_d WHERE code NOT IN (SELECT code FROM makelist_m)")),
                      0);
        }
        if (c.targets.contains(Orders))
            EXPECT_EQ(rows(QStringLiteral(
                          "SELECT COUNT(*) FROM ordbook_d WHERE ordno NOT IN (SELECT ordno FROM ordbook_m)")),
                      0);
        if (c.targets.contains(Estimates))
            EXPECT_EQ(
                rows(QStringLiteral(
                    "SELECT COUNT(*) FROM estimate_d WHERE mcode NOT IN (SELECT code FROM estimate_m)")),
                0);
        // Slips and the cash book share one archive, so the case with four targets still expects 1
        // file, not 2.
        EXPECT_EQ(archives().size(), c.targets.contains(Slips) || c.targets.contains(CashBook) ? 1 : 0);
        // The archives are separate files that outlast the reset of the books; one left here would
        // make the next case count 2.
        for (const QString& a : archives()) QFile::remove(QDir(archiveFolder()).filePath(a));
        EXPECT_TRUE(rec.entries.empty()) << rec.lastText().toStdString();
    }
}

TEST_F(ClearPartRun, CashOfClearedReceiptsAndPaymentsIsCarriedIntoTheCashBook) {
    books();
    const QString cut = QStringLiteral("2024-03-01");
    // Builds the expected carry rows from the receipts and payments: type 1 stays 1, 5 becomes 3,
    // 6 becomes 2, and a blank subcode becomes '1'. Grouping by k keeps receipts and payments in
    // separate rows. Two receipts of type 5 with a blank subcode, 100 and 50, give ctype 3,
    // subcode '1', income 150, outlay 0.
    const Recordset want = mainDb().query(
        QStringLiteral("SELECT ocode, CASE type WHEN 1 THEN 1 WHEN 5 THEN 3 ELSE 2 END, CASE TRIM(subcode) "
                       "WHEN '' THEN '1' ELSE"
                       " subcode END, SUM(CASE WHEN k = 'r' THEN amount ELSE 0 END), SUM(CASE WHEN k = 'p' "
                       "THEN amount ELSE 0 END)"
                       " FROM (SELECT 'r' AS k, * FROM receive UNION ALL SELECT 'p', * FROM payment) WHERE "
                       "dealdate < '2024-03-01'"
                       " AND type IN (1, 5, 6) GROUP BY k, ocode, type, subcode ORDER BY 1, 2, 3, 4, 5"));
    // Guards against an empty comparison: with no old receipts or payments in the books, the loop
    // below would pass without checking anything.
    ASSERT_GT(want.rowCount(), 2);
    run(request(cut, {Slips}));
    // The carried rows are dated on the cut-off day, so they count among the figures that stay.
    // Both queries sort by the same five columns, which lets the rows be compared by position.
    const Recordset got = mainDb().query(
        QStringLiteral(
            "SELECT ocode, ctype, subcode, income, outlay FROM cashbook WHERE acntname = '전기이월(입출전표)'"
            " AND sdate = ? AND regucode = '00' ORDER BY 1, 2, 3, 4, 5"),
        {cut});
    ASSERT_EQ(got.rowCount(), want.rowCount());
    for (int r = 0; r < want.rowCount(); ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(got.text(r, c), want.text(r, c)) << r << "/" << c;
    // notes and offsets make no row; old cash-book rows stay without the cash-book target
    EXPECT_GT(rows(QStringLiteral("SELECT COUNT(*) FROM cashbook WHERE sdate < ?"), {cut}), 0);
}

TEST_F(ClearPartRun, TheCashBookIsCarriedAsOneNetRowPerGroup) {
    books();
    cash(QStringLiteral("2024-02-01"), 2, 1, QStringLiteral("9"), 70, 70);  // nets to 0
    const QString cut = QStringLiteral("2024-03-01");
    // A group whose sums cancel, such as 70 in and 70 out, is still a row here with a net of 0, so
    // the run is expected to write a row for it too.
    const Recordset want = mainDb().query(QStringLiteral(
        "SELECT ocode, ctype, subcode, SUM(income) - SUM(outlay) FROM cashbook WHERE sdate < '2024-03-01'"
        " GROUP BY ocode, ctype, subcode ORDER BY 1, 2, 3"));
    run(request(cut, {CashBook}));
    const Recordset got =
        mainDb().query(QStringLiteral("SELECT ocode, ctype, subcode, income - outlay, income, outlay FROM "
                                      "cashbook WHERE acntname = '전기이월'"
                                      " ORDER BY 1, 2, 3"));
    ASSERT_EQ(got.rowCount(), want.rowCount());
    for (int r = 0; r < want.rowCount(); ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(got.text(r, c), want.text(r, c));
        // The net must stand on one side only: 100 in and 70 out is carried as 30 and 0, not as
        // 100 and 70, although both give the same difference.
        EXPECT_TRUE(got.toDouble(r, 4) == 0 || got.toDouble(r, 5) == 0);
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM cashbook WHERE sdate < ?"), {cut}), 0);
    // The count in the message is the three old rows of the books plus the one added above, so the
    // last log line must say 4.
    EXPECT_EQ(runLog.last(), QStringLiteral("[자료삭제]: 11건의 [경비]자료가 삭제되었습니다.")
                                 .replace(QStringLiteral("11"), QString::number(3 + 1)));
}

TEST_F(ClearPartRun, OpeningRowsOfStockAndBalancesAreTheCarriedOnes) {
    books();
    run(request(QStringLiteral("2024-03-15"), {Slips}));
    // one opening row per product and place: the second lot of P00001 at 1/1 is zero, not doubled
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT COUNT(*) FROM invn_base WHERE yyyymm = '000000' AND ocode = 1 AND scode = 1"
                  " AND pcode = 'P00001' AND qnt <> 0")),
              1);
    // the hidden product's stock in its hidden storehouse is carried
    EXPECT_NE(
        rows(QStringLiteral("SELECT TOTAL(qnt) FROM invn_base WHERE yyyymm = '000000' AND pcode = 'H00001'")),
        0);
    // Month keys are fixed-width text, so they compare in date order. A cut-off of 2024-03-15
    // removes the monthly rows up to and including 202403; the opening row keeps the key '000000'
    // and is left out of the count.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT COUNT(*) FROM invn_base WHERE yyyymm <> '000000' AND yyyymm <= '202403'")),
              0);
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT COUNT(*) FROM cust_base WHERE yyyymm <> '000000' AND yyyymm <= '202403'")),
              0);
    EXPECT_GT(rows(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE yyyymm = '202404'")), 0);
    // The opening balance is held twice, in the customer's own row and in its '000000' row, and
    // the two must agree. The count of 1 also catches a missing or doubled opening row.
    const Recordset c =
        mainDb().query(QStringLiteral("SELECT c.cust_base_buy, c.cust_base_sale, b.baln_buy, b.baln_sale "
                                      "FROM customer c JOIN cust_base b ON"
                                      " b.ccode = c.code AND b.yyyymm = '000000' WHERE c.code = 'C00002'"));
    ASSERT_EQ(c.rowCount(), 1);
    EXPECT_DOUBLE_EQ(c.toDouble(0, 0), c.toDouble(0, 2));
    EXPECT_DOUBLE_EQ(c.toDouble(0, 1), c.toDouble(0, 3));
    const QStringList words = {QStringLiteral("거래처 기초잔액"),
                               QStringLiteral("입금"),
                               QStringLiteral("출금"),
                               QStringLiteral("매입"),
                               QStringLiteral("매출"),
                               QStringLiteral("재고조정"),
                               QStringLiteral("재고이동"),
                               QStringLiteral("생산")};
    QStringList got;
    // Takes the word in the second pair of brackets. For "[자료삭제]: 7건의 [매출]자료가 …", the part after
    // the second '[' is "매출]자료가 …", and cutting it at ']' leaves "매출". The comparison then covers
    // the order of the messages as well as their presence.
    for (const QString& l : runLog)
        if (l.startsWith(QStringLiteral("[자료삭제]: ")))
            got << l.section(QLatin1Char('['), 2).section(QLatin1Char(']'), 0, 0);
    EXPECT_EQ(got, words);
    EXPECT_TRUE(runLog.contains(QStringLiteral("[자료삭제]: 7건의 [매출]자료가 삭제되었습니다.")
                                    .replace(QStringLiteral("7"), QString::number(6 * 3))));
}

TEST_F(ClearPartRun, TheArchiveHoldsTheClearedRowsAndNoSecrets) {
    books();
    // The password is set before the run because the archive is later expected to open with this
    // same password and to refuse another.
    setDatabasePassword(mainDb(), kDbPassword, 1000);
    exec(QStringLiteral("UPDATE customer SET loginpwd = 'secret'"));
    exec(QStringLiteral("UPDATE sale SET prnbigo = NULL WHERE code = 'T1'"));
    exec(QStringLiteral("INSERT INTO options (optname, optvalue) VALUES (?, 'tok')"), {lockTokenOption()});
    const QString cut = QStringLiteral("2024-03-15");
    const QString cust = QStringLiteral("C00002");
    struct Want {
        const char* table;
        QString where;
    };
    // The customer limits only the sales and receipts. Stock adjustments, cash book and production
    // are expected by date alone, even though only slips were selected, while balances and
    // customers are expected whole.
    const Want wants[] = {
        {"sale", QStringLiteral("dealdate < '2024-03-15' AND ccode = 'C00002'")},
        {"receive", QStringLiteral("dealdate < '2024-03-15' AND ccode = 'C00002'")},
        {"invn_edit", QStringLiteral("dealdate < '2024-03-15'")},
        {"cashbook", QStringLiteral("sdate < '2024-03-15'")},
        {"makelist_d", QStringLiteral("code IN (SELECT code FROM makelist_m WHERE dealdate < '2024-03-15')")},
        {"cust_base", QStringLiteral("1")},
        {"customer", QStringLiteral("1")},
        {"options", QStringLiteral("optname NOT LIKE '시스템차단%'")}};
    std::map<std::string, qint64> counts;
    for (const Want& w : wants)
        counts[w.table] =
            rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(w.table), w.where));
    const RunResult res = run(request(cut, {Slips}, cust));
    ASSERT_FALSE(res.archivePath.isEmpty());
    EXPECT_TRUE(QFileInfo(res.archivePath)
                    .fileName()
                    .contains(QRegularExpression(QStringLiteral("^dbDelete_\\d{12}\\.db$"))));
    EXPECT_EQ(QFile::permissions(res.archivePath) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              0);
    Connection wrong;
    EXPECT_FALSE(openJetConnectionReadOnly(wrong, res.archivePath, QStringLiteral("other")));
    rec.clear();
    Connection arc;
    ASSERT_TRUE(openJetConnectionReadOnly(arc, res.archivePath, kDbPassword));
    EXPECT_TRUE(arc.isReadOnly());
    // the options as they were (the run's own system lock, set by its checks, aside)
    for (const Want& w : wants)
        EXPECT_EQ(
            arc.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(w.table) +
                       (w.table == std::string("options") ? QStringLiteral(" WHERE ") + w.where : QString()))
                .toLongLong(),
            counts[w.table])
            << w.table;
    EXPECT_EQ(arc.scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE dealdate >= '2024-03-15'")).toInt(),
              0);
    // A NULL password is not counted by this comparison; what it rules out is a stored, non-empty
    // one.
    EXPECT_EQ(arc.scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE loginpwd <> ''")).toInt(), 0);
    EXPECT_EQ(arc.scalar(QStringLiteral("SELECT COUNT(*) FROM local_user WHERE loginpwd <> ''")).toInt(), 0);
    // This check tells NULL from empty text: the NULL set above must have arrived as ''. The next
    // line cannot show that, as a null QString equals an empty one.
    EXPECT_EQ(arc.scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE prnbigo IS NULL")).toInt(), 0);
    EXPECT_EQ(arc.scalar(QStringLiteral("SELECT prnbigo FROM sale WHERE code = 'T1'")).toString(), QString());
    EXPECT_EQ(QDir(archiveFolder()).entryList({QStringLiteral("*.part")}, QDir::Files).size(), 0);
}

// A failure at each step leaves the target's rows as they were; the other targets still run and an
// archive from which nothing was cleared goes.
TEST_F(ClearPartRun, AFailureAtAnyStepLeavesItsTargetAsItWas) {
    // Each name must match a step the run reports. A name that is never reached would throw
    // nothing, and the test would then fail because no target is listed as failed.
    const char* steps[] = {
        "archive",          "archive sale",      "archive makelist_d",   "Transfer_RecvPay",
        "Transfer_Baln",    "Transfer_Point",    "Transfer_Stock",       "delete receive",
        "delete payment",   "delete buy",        "delete sale",          "delete invn_edit",
        "delete invn_move", "delete makelist_m", "Transfer_Stock write", "commit 3"};
    for (const char* failing : steps) {
        SCOPED_TRACE(failing);
        mainDb().close();
        QFile::remove(QDir(appState().dbFolder).filePath(QStringLiteral("dbMain.db")));
        openNewMainDb();
        books();
        const QString before = dump();
        const qint64 orders =
            rows(QStringLiteral("SELECT COUNT(*) FROM ordbook_m WHERE orddate >= '2024-03-15'"));
        rec.clear();
        // The orders come before the failing slips and must stay done, which shows that a failure
        // undoes its own target and not the one finished earlier.
        const RunResult res =
            run(request(QStringLiteral("2024-03-15"), {Orders, Slips}), [&](const QString& step) {
                if (step == QLatin1String(failing))
                    throw DbError(DbError::Kind::Other, 1, QStringLiteral("injected"));
            });
        EXPECT_EQ(res.failed, QList<int>{Slips});
        EXPECT_EQ(res.done, QList<int>{Orders});
        // the run's larger page cache ends with it
        EXPECT_EQ(mainDb().scalar(QStringLiteral("PRAGMA cache_size")).toInt(), -32768);
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ordbook_m")), orders);
        exec(QStringLiteral("DELETE FROM ordbook_d WHERE ordno NOT IN (SELECT ordno FROM ordbook_m)"));
        // the orders aside, every row is as it was
        QString after = dump();
        // The orders were really cleared, so lines of tables whose names start with "ordbook" are
        // dropped from both dumps before they are compared.
        auto withoutOrders = [](const QString& d) {
            QStringList l = d.split(QLatin1Char('\n'));
            l.removeIf([](const QString& s) { return s.startsWith(QLatin1String("ordbook")); });
            return l;
        };
        EXPECT_EQ(withoutOrders(after), withoutOrders(before));
        EXPECT_TRUE(archives().isEmpty());
        // Stops the case when nothing was recorded, since back() on an empty list is undefined.
        ASSERT_FALSE(rec.entries.empty());
        EXPECT_EQ(rec.entries.back().kind, QStringLiteral("warn"));
    }
}

}  // namespace
