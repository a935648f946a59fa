// Moving an estimate into sales lines or a customer order on a real database: the stored
// lines, the running balance, the stock and the set making, and a failed move leaving
// everything as it was.
#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QSet>

#include "EstimateFixture.h"
#include "estimates/EstimateMove.h"
#include "support/WorkerLines.h"

namespace {
// A null result reads as 0, so a sum over no rows can be compared as a number.
double num(const QString& sql, const QVariantList& p = {}) { return mainDb().scalar(sql, p).toDouble(); }
// The quantity the moves draw on, in office 1 under scode 1. A product without a stock row counts
// as 0.
double stock(const char* pcode) {
    return num(QStringLiteral(
                   "SELECT IFNULL(SUM(qnt), 0) FROM invn_real WHERE pcode = ? AND ocode = 1 AND scode = 1"),
               {QLatin1String(pcode)});
}
// The running balance stored with the customer, which the tests hold against a fresh sum of the
// sales lines.
double balance(const char* cust) {
    return num(QStringLiteral("SELECT curn_baln_sale FROM customer WHERE code = ?"), {QLatin1String(cust)});
}
// Everything a move may touch, as text.
QString everything() {
    // Wider than the fixture's snapshot(), as a move also writes sales, balances, stock, set
    // making and orders. The estimate's lines are not included.
    QString s;
    for (const char* t : {"sale", "customer", "invn_real", "makelist_m", "makelist_d", "ordbook_m",
                          "ordbook_d", "estimate_m"}) {
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(QLatin1String(t)));
        for (int r = 0; r < rs.rowCount(); ++r) {
            for (int c = 0; c < rs.columnCount(); ++c) s += rs.text(r, c) + QLatin1Char('|');
            s += QLatin1Char('\n');
        }
    }
    return s;
}
}  // namespace

// Adds a set product, P00009, made of two P00001 and one P00003, and a site whose person is 03
// where its customer's is 07, so the two can be told apart. The stock starts at 100 for each
// product that has a stock row, and one open estimate is stored in code.
struct EstimateMoveTest : EstimateTest {
    QString code;
    void SetUp() override {
        EstimateTest::SetUp();
        mainDb().execScript(QStringLiteral(
            "INSERT INTO product_m (code, name, norm, taxmode, unit, bmanage, hidden, classcode) VALUES"
            " ('P00009', '세트', '', 1, 'SET', 2, 0, '0001');"
            "INSERT INTO prodset (pcode, pscode, qnt) VALUES ('P00009', 'P00001', 2), ('P00009', 'P00003', "
            "1);"
            "UPDATE invn_real SET qnt = 100;"
            "INSERT INTO constrt (code, ocode, ccode, constname, charge) VALUES (5, 1, 'S00001', '현장', "
            "'03');"));
        code = stored(1);
    }
    // The row number goes into the name, which lets a trigger pick out one line: the failure test
    // refuses the one named for row 3.
    static EstimateMoveRow row(int r, const char* pcode, double qty, double price, double amount, double vat,
                               const char* remark = "") {
        EstimateMoveRow m;
        m.row = r;
        m.productCode = QLatin1String(pcode);
        m.name = QStringLiteral("품명") + QString::number(r);
        m.spec = QStringLiteral("규격");
        m.quantity = qty;
        m.price = price;
        m.amount = amount;
        m.vat = vat;
        m.remark = QString::fromUtf8(remark);
        return m;
    }
    // Four rows that exercise different paths: an ordinary product, a free-text line under 000000,
    // a row of zero quantity, and a quantity without a price. The stored estimate has a single
    // line, so four written lines show that the move takes them from this input.
    EstimateMoveInput input(const QString& date = QStringLiteral("2024-04-10")) const {
        EstimateMoveInput in;
        in.estimateCode = code;
        in.customerCode = QStringLiteral("S00001");
        in.date = date;
        in.deliveryDate = QStringLiteral("2024-04-20");
        in.userCode = QStringLiteral("07");
        in.vatKind = EstimateVatKind::Added;
        in.rows = {row(1, "P00001", 3, 500, 1500, 150), row(2, "000000", 2, 100, 200, 20),
                   row(3, "P00003", 0, 0, 0, 0), row(4, "P00003", 1, 0, 0, 0)};
        return in;
    }
};

// Outside the VAT-free mode the grid's amount and VAT are kept and only added up. In that mode the
// grid's VAT is 0 and is worked out from the choice: an included 10000 splits into 9091 and 909,
// an added 1239 has 123.9, which setting 0 cuts to 123 and setting 2 lifts to 124, and setting 1
// takes the 123.5 on 1235 to 124. A negative amount is cut toward zero, -123.9 to -123.
TEST(EstimateSaleAmounts, TheVatChoiceAndTheVatFreeModeGiveTheLinesAmounts) {
    struct Case {
        EstimateVatKind kind;
        bool hide;
        int rounding;
        double amount, vat;  // the grid's
        double expAmount, expTax, expTotal;
    } cases[] = {
        {EstimateVatKind::Added, false, 0, 10000, 1000, 10000, 1000, 11000},
        {EstimateVatKind::Included, false, 0, 9091, 909, 9091, 909, 10000},
        {EstimateVatKind::Exempt, false, 0, 5000, 0, 5000, 0, 5000},
        {EstimateVatKind::Added, true, 0, 10000, 0, 10000, 1000, 11000},
        {EstimateVatKind::Included, true, 0, 10000, 0, 9091, 909, 10000},
        {EstimateVatKind::Exempt, true, 0, 10000, 0, 10000, 0, 10000},
        {EstimateVatKind::Added, true, 0, 1239, 0, 1239, 123, 1362},
        {EstimateVatKind::Added, true, 1, 1235, 0, 1235, 124, 1359},
        {EstimateVatKind::Added, true, 2, 1239, 0, 1239, 124, 1363},
        {EstimateVatKind::Added, true, 0, -1239, 0, -1239, -123, -1362},
    };
    for (const Case& c : cases) {
        EstimateMoveRow r;
        r.amount = c.amount;
        r.vat = c.vat;
        const SaleAmounts a = saleAmountsOf(r, c.kind, c.hide, 0, c.rounding);
        EXPECT_EQ(a.amount, c.expAmount) << int(c.kind) << c.hide << c.amount;
        EXPECT_EQ(a.tax, c.expTax) << int(c.kind) << c.hide << c.amount;
        EXPECT_EQ(a.total, c.expTotal) << int(c.kind) << c.hide << c.amount;
    }
}

// Month and day may lack their leading zero, the separator may be a hyphen, dot or slash or be
// missing, and blanks around the text are ignored. A day the calendar does not have, such as
// 2023-02-29, gives an empty text just as words do.
TEST(EstimateMoveDate, TextsOfADateAreTakenAndOthersAreNot) {
    for (auto [text, date] : {std::pair{"2024-1-5", "2024-01-05"},
                              {"2024-01-05", "2024-01-05"},
                              {" 20240105 ", "2024-01-05"},
                              {"2024.1.5", "2024-01-05"},
                              {"2024/12/31", "2024-12-31"},
                              {"2024-13-45", ""},
                              {"2023-02-29", ""},
                              {"abc", ""},
                              {"", ""}})
        EXPECT_EQ(parseMoveDate(QString::fromUtf8(text)), QString::fromUtf8(date)) << text;
}

TEST_F(EstimateMoveTest, EachLineBecomesASaleLineWithItsBalanceAndStock) {
    const EstimateMoveReport r = moveEstimateToSale(mainDb(), input());
    ASSERT_TRUE(r.ok) << r.why.toStdString();
    ASSERT_EQ(r.codes.size(), 4);
    // Each code is the sale's date, a four-digit serial and the user: 240410, 0001 to 0004, 07.
    // The date is the one given in the input, not today's.
    EXPECT_EQ(r.codes, (QStringList{"240410000107", "240410000207", "240410000307", "240410000407"}));
    // The checks below read the columns by position, so a column added or moved here shifts their
    // numbers: 9 is the amount, 10 the tax, 12 the total.
    const Recordset rs = mainDb().query(QStringLiteral(
        "SELECT code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount, tax, dc, total, dealdate,"
        " charge, regucode, gcode, input_type FROM sale ORDER BY code"));
    ASSERT_EQ(rs.rowCount(), 4);
    EXPECT_EQ(rs.text(0, 4), QStringLiteral("P00001"));
    EXPECT_EQ(rs.text(1, 4), QStringLiteral("000000"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rs.toInt(i, 3), 1);
        EXPECT_EQ(rs.toInt(i, 17), 42);
        EXPECT_EQ(rs.text(i, 13), QStringLiteral("2024-04-10"));
        EXPECT_EQ(rs.text(i, 14), QStringLiteral("07"));  // the customer's person
        EXPECT_EQ(rs.text(i, 15), QStringLiteral("07"));
        EXPECT_EQ(rs.toDouble(i, 12), rs.toDouble(i, 9) + rs.toDouble(i, 10));
    }
    EXPECT_EQ(rs.toDouble(0, 12), 1650);
    // the balance by the sum of totals; the stock by the quantities, not for the free text
    EXPECT_EQ(balance("S00001"), num(QStringLiteral("SELECT SUM(total) FROM sale WHERE ccode = 'S00001'")));
    // Only the first two rows carry money, 1500 + 150 and 200 + 20. The zero quantity and the zero
    // price still become sales lines but add nothing.
    EXPECT_EQ(balance("S00001"), 1650 + 220);
    // The first row takes 3 of the 100. Of P00003 one row takes nothing and the other takes 1,
    // which leaves 99.
    EXPECT_EQ(stock("P00001"), 97);
    EXPECT_EQ(stock("P00003"), 99);
    EXPECT_EQ(value(QStringLiteral("SELECT state FROM estimate_m WHERE code = ?"), {code}).toInt(), 1);
}

// The row comes with VAT 0, as the grid has it in this mode, so the tax found in the sale must
// have been worked out by the move.
TEST_F(EstimateMoveTest, TheVatFreeModeComputesTheVatByTheChoice) {
    struct Case {
        EstimateVatKind kind;
        double amount, tax, total;
    } cases[] = {{EstimateVatKind::Added, 10000, 1000, 11000},
                 {EstimateVatKind::Included, 9091, 909, 10000},
                 {EstimateVatKind::Exempt, 10000, 0, 10000}};
    for (const Case& c : cases) {
        // The case before left the estimate moved, and a move is refused when the stored state is
        // not the one shown. Deleting the sales leaves exactly one row to read afterwards.
        mainDb().execScript(QStringLiteral("DELETE FROM sale; UPDATE estimate_m SET state = 0;"));
        EstimateMoveInput in = input();
        in.vatHide = true;
        in.vatKind = c.kind;
        in.rows = {row(1, "P00001", 20, 500, 10000, 0)};
        const EstimateMoveReport r = moveEstimateToSale(mainDb(), in);
        ASSERT_TRUE(r.ok);
        const Recordset rs = mainDb().query(QStringLiteral("SELECT amount, tax, total FROM sale"));
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.toDouble(0, 0), c.amount);
        EXPECT_EQ(rs.toDouble(0, 1), c.tax);
        EXPECT_EQ(rs.toDouble(0, 2), c.total);
    }
}

// With a site given, its person 03 takes the place of the customer's 07.
TEST_F(EstimateMoveTest, ASiteGivesItsPersonAndItsCode) {
    EstimateMoveInput in = input();
    in.siteCode = 5;
    ASSERT_TRUE(moveEstimateToSale(mainDb(), in));
    const Recordset rs = mainDb().query(QStringLiteral("SELECT DISTINCT charge, gcode FROM sale"));
    // DISTINCT folds the four sales lines into one row only if they all carry the same person and
    // site.
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0, 0), QStringLiteral("03"));
    EXPECT_EQ(rs.toInt(0, 1), 5);
}

// Four sets use 4 x 2 of P00001 and 4 x 1 of P00003. The customer is charged for the set alone,
// 4000 + 400.
TEST_F(EstimateMoveTest, ASetProductIsMadeFromItsComponents) {
    appState().options.useSetGoods.set(true);
    appState().options.setGoodsMode.set(1);
    EstimateMoveInput in = input();
    in.rows = {row(1, "P00009", 4, 1000, 4000, 400)};
    const EstimateMoveReport r = moveEstimateToSale(mainDb(), in);
    // Put back before the assertions, because a failed ASSERT leaves the test at once and these
    // options live in the shared application state, where later tests would find them switched on.
    appState().options.useSetGoods.set(false);
    appState().options.setGoodsMode.set(0);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(
        num(QStringLiteral("SELECT qnt FROM makelist_m WHERE dealdate = '2024-04-10' AND maketype = 3")), 4);
    EXPECT_EQ(num(QStringLiteral("SELECT qnt FROM makelist_d WHERE pcode = 'P00001'")), 8);
    EXPECT_EQ(num(QStringLiteral("SELECT qnt FROM makelist_d WHERE pcode = 'P00003'")), 4);
    EXPECT_EQ(balance("S00001"), 4400);
}

// The triggers stop the move at different depths: at the third line, when two lines with their
// balance and stock are already written, at the first line's stock, and at the estimate's state
// after all lines. Each time the earlier writes must be gone as well.
TEST_F(EstimateMoveTest, AFailingLineOrAClosedMonthLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        // The input is dated 2024-04-10, so 202404 closes its month, while 000000 lies before any
        // real month and closes none.
        const char* closed;   // stored 마감년월
        const char* trigger;  // a statement that fails
        // The row number of the line that failed, counted from 1, or 0 when the cause belongs to
        // no line, as with the closed month or the estimate's state.
        int failedRow;
    } cases[] = {
        {"closed month", "202404", nullptr, 0},
        {"third line", "000000",
         "CREATE TRIGGER t BEFORE INSERT ON sale WHEN NEW.pname = '품명3' BEGIN SELECT RAISE(ABORT, 'x'); "
         "END",
         3},
        {"stock of the first", "000000",
         "CREATE TRIGGER t BEFORE UPDATE ON invn_real BEGIN SELECT RAISE(ABORT, 'x'); END", 1},
        {"the state", "000000",
         "CREATE TRIGGER t BEFORE UPDATE ON estimate_m BEGIN SELECT RAISE(ABORT, 'x'); END", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().exec(
            QStringLiteral("INSERT OR REPLACE INTO options (optname, optvalue) VALUES ('마감년월', ?)"),
            {QLatin1String(c.closed)});
        if (c.trigger) mainDb().exec(QString::fromUtf8(c.trigger));
        // Taken after the option and the trigger are in place, right before the move, so a
        // difference can come only from the move.
        const QString before = everything();
        const EstimateMoveReport r = moveEstimateToSale(mainDb(), input());
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.why.isEmpty());
        EXPECT_EQ(r.failedRow, c.failedRow);
        EXPECT_TRUE(r.codes.isEmpty());
        EXPECT_EQ(everything(), before);
        // The next case creates its trigger under the same name, and the move at the end has to
        // run without one.
        if (c.trigger) mainDb().exec(QStringLiteral("DROP TRIGGER t"));
    }
    // a month after the closed one is taken
    mainDb().exec(QStringLiteral("UPDATE options SET optvalue = '202403' WHERE optname = '마감년월'"));
    // April is past the closed 202403. This move succeeds on the same estimate, which also shows
    // that the failed ones left it open.
    EXPECT_TRUE(moveEstimateToSale(mainDb(), input()));
}

// An order is one head and its lines joined by the order number. It changes neither the balance
// nor the stock and writes no sale, but sets the estimate's state to 2 where a sale sets 1.
TEST_F(EstimateMoveTest, AnOrderHasItsHeadAndLinesNumberedByRow) {
    EstimateMoveInput in = input();
    in.siteCode = 5;
    in.rows = {row(1, "P00001", 3, 500, 1500, 150, "it's 비고"), row(2, "000000", 2, 100, 200, 20),
               row(3, "P00003", 1, 2000, 2000, 200)};
    const double balanceBefore = balance("S00001");
    const EstimateMoveReport r = moveEstimateToOrder(mainDb(), in);
    ASSERT_TRUE(r.ok) << r.why.toStdString();
    const Recordset m = mainDb().query(QStringLiteral(
        "SELECT ordno, part, ocode, ccode, orddate, deldate, ordtime, bigo, gcode, ucode FROM ordbook_m"));
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.toInt(0, 0), r.orderNo);
    EXPECT_EQ(m.toInt(0, 1), 1);
    EXPECT_EQ(m.text(0, 3), QStringLiteral("S00001"));
    EXPECT_EQ(m.text(0, 4), QStringLiteral("2024-04-10"));
    EXPECT_EQ(m.text(0, 5), QStringLiteral("2024-04-20"));
    // Ten characters that begin with today's date as yyMMdd, although the order itself is dated
    // 2024-04-10.
    EXPECT_EQ(m.text(0, 6).size(), 10);
    EXPECT_TRUE(m.text(0, 6).startsWith(QDate::currentDate().toString(QStringLiteral("yyMMdd"))));
    EXPECT_EQ(m.toInt(0, 8), 5);
    EXPECT_EQ(m.text(0, 9), QString());
    const Recordset d = mainDb().query(QStringLiteral(
        "SELECT ordno, seq, pcode, pname, ordqnt, price, bigo, parentseq FROM ordbook_d ORDER BY seq"));
    ASSERT_EQ(d.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.toInt(i, 0), r.orderNo);
        EXPECT_EQ(d.toInt(i, 1), i + 1);
        // Each line names its own seq as its parent.
        EXPECT_EQ(d.toInt(i, 7), i + 1);
    }
    EXPECT_EQ(d.text(0, 6), QStringLiteral("it's 비고"));
    EXPECT_EQ(d.toDouble(2, 4), 1);
    EXPECT_EQ(balance("S00001"), balanceBefore);
    EXPECT_EQ(stock("P00001"), 100);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM sale")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT state FROM estimate_m WHERE code = ?"), {code}).toInt(), 2);

    // a failed line takes the head back too
    in.shownState = EstimateState::MovedToOrder;
    // Refuses the second line, when the head and the first line are already in. The shown state
    // was set to the stored one beforehand, since otherwise the move would be refused for its
    // state and never reach this trigger.
    mainDb().exec(QStringLiteral(
        "CREATE TRIGGER t BEFORE INSERT ON ordbook_d WHEN NEW.seq = 2 BEGIN SELECT RAISE(ABORT, 'x'); END"));
    // Holds the order made above, so the failed move must take back its own rows and leave that
    // one.
    const QString before = everything();
    const EstimateMoveReport failed = moveEstimateToOrder(mainDb(), in);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.failedRow, 2);
    EXPECT_EQ(everything(), before);
}

// The move compares the state the user was shown with the stored one and goes on only if they
// agree. It is not limited to open estimates: one already moved can be moved again when it was
// shown as moved.
TEST_F(EstimateMoveTest, AMoveOfAnEstimateMovedSinceItWasShownWritesNothingAndTellsItsState) {
    // shown open, moved to an order meanwhile; shown as moved to sales, stored open
    ASSERT_TRUE(moveEstimateToOrder(mainDb(), input()).ok);
    const struct {
        EstimateState shown;
        int stored;
        EstimateState found;
    } cases[] = {{EstimateState::Open, 2, EstimateState::MovedToOrder},
                 {EstimateState::MovedToSale, 2, EstimateState::MovedToOrder},
                 {EstimateState::MovedToOrder, 0, EstimateState::Open}};
    for (const auto& c : cases) {
        // Sets the stored state directly, so each case has its mismatch whatever the one before
        // left.
        mainDb().exec(QStringLiteral("UPDATE estimate_m SET state = ?"), {c.stored});
        EstimateMoveInput in = input();
        in.shownState = c.shown;
        const QString before = everything();
        // Both moves have run before the first report is checked. As a refusal writes nothing, the
        // second meets the same stored state as the first.
        for (const EstimateMoveReport& r :
             {moveEstimateToSale(mainDb(), in), moveEstimateToOrder(mainDb(), in)}) {
            EXPECT_FALSE(r.ok);
            EXPECT_TRUE(r.movedElsewhere);
            EXPECT_EQ(r.foundState, c.found);
            // The reason is the question to put to the user, so a caller can ask and then move
            // again with the state found.
            EXPECT_EQ(r.why, moveAgainQuestion());
            EXPECT_TRUE(r.codes.isEmpty());
        }
        EXPECT_EQ(everything(), before);
    }
    // the state found moves
    EstimateMoveInput in = input();
    // The last case left the stored state at 0, so shown and stored agree here and the move goes
    // through, though an order was made from this estimate before.
    in.shownState = EstimateState::Open;
    const EstimateMoveReport r = moveEstimateToSale(mainDb(), in);
    EXPECT_TRUE(r.ok) << r.why.toStdString();
    EXPECT_EQ(r.codes.size(), 4);
}

namespace {
// What both workers printed, added together; the lists do not tell which worker a line came from.
struct WorkerRun {
    QStringList made;   // the sales line codes
    QStringList asked;  // the estimates asked about
    int stops = 0;
};

// Two PCs moving the given estimates at once, each the given number of times.
WorkerRun runTwoWorkers(const QStringList& codes, int moves, const char* answer) {
    // The worker is a program of its own, expected beside the test executable. It gets the
    // database path, the user, the codes joined by commas, the number of moves and the answer it
    // gives when asked.
    const QString worker = QCoreApplication::applicationDirPath() + QStringLiteral("/estimate_move_worker");
    QProcess p[2];
    WorkerRun run;
    for (QProcess& w : p) {
        w.start(worker, {mainDb().path(), QStringLiteral("07"), codes.join(QLatin1Char(',')),
                         QString::number(moves), QLatin1String(answer)});
        if (!w.waitForStarted(60000)) ADD_FAILURE() << "worker did not start";
    }
    // Both must be ready before either is told to go, or the first could finish while the second
    // is still starting and the two would not compete.
    for (QProcess& w : p) EXPECT_EQ(readWorkerLines(w, 1), QStringList{"READY"});
    for (QProcess& w : p) w.write("go\n");
    for (QProcess& w : p) {
        QStringList lines;
        while (lines.isEmpty() || lines.last() != QLatin1String("END")) {
            const QStringList got = readWorkerLines(w, 1);
            // No line back means the worker has ended or gone silent, and without this the loop
            // would wait for an END that does not come.
            if (got.isEmpty()) break;
            lines += got;
        }
        EXPECT_TRUE(w.waitForFinished(60000));
        for (const QString& l : lines) {
            // The cuts match the length of each word with its blank, 5 for "MADE " and 6 for
            // "ASKED ", leaving the bare code.
            if (l.startsWith(QLatin1String("MADE "))) run.made << l.mid(5);
            if (l.startsWith(QLatin1String("ASKED "))) run.asked << l.mid(6);
            if (l.startsWith(QLatin1String("STOP"))) ++run.stops;
        }
    }
    return run;
}
}  // namespace

TEST_F(EstimateMoveTest, TwoProcessesMovingAtOnceNeverShareACodeAndKeepTheRunningValues) {
    // three lines of 1 x 500 (P00001) and 2 x 2000, 3 x 2000 (P00003); each PC answers Yes
    const QString three = stored(3);
    constexpr int kMoves = 5;
    const WorkerRun run = runTwoWorkers({three}, kMoves, "yes");
    const QStringList& made = run.made;
    EXPECT_EQ(run.stops, 0);
    // Two workers, five moves each, three lines a move: 30 codes, which the set below must not
    // shrink.
    EXPECT_EQ(made.size(), 2 * kMoves * 3);
    EXPECT_EQ(QSet<QString>(made.begin(), made.end()).size(), made.size());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM sale")).toInt(), made.size());
    // A balance read by one process and written back after the other had changed it would lose a
    // sale and fall short of this sum.
    EXPECT_EQ(balance("S00001"), num(QStringLiteral("SELECT SUM(total) FROM sale")));
    EXPECT_EQ(stock("P00001"), 100 - 2 * kMoves * 1);
    // Each move takes 2 + 3 of P00003, so ten moves leave 50, and P00001 at one a move ends at 90.
    EXPECT_EQ(stock("P00003"), 100 - 2 * kMoves * 5);
}

// The check of the state and its change must be one step between processes. If both workers could
// find an estimate open, it would be sold twice and the question would be missing.
TEST_F(EstimateMoveTest, TwoProcessesMovingTheSameOpenEstimatesMoveEachOnceAndAskTheOther) {
    // two PCs showing the same 20 open estimates of two lines move each of them; the one that
    // comes second is asked and answers No
    constexpr int kEstimates = 20;
    QStringList codes;
    for (int i = 0; i < kEstimates; ++i) codes << stored(2);
    const WorkerRun run = runTwoWorkers(codes, 1, "no");
    EXPECT_EQ(run.stops, 0);
    EXPECT_EQ(run.made.size(), kEstimates * 2);
    QStringList asked = run.asked;
    // Which worker comes second, and when, differs from run to run, so both lists are sorted.
    // Equal lists mean each estimate was asked about exactly once.
    asked.sort();
    EXPECT_EQ(asked, [&] {
        QStringList c = codes;
        c.sort();
        return c;
    }());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM sale")).toInt(), kEstimates * 2);
    // The estimate stored by SetUp is not given to the workers and stays open, so 20 are counted
    // and not 21.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM estimate_m WHERE state = 1")).toInt(), kEstimates);
    // the running values agree with a recount of the lines
    EXPECT_EQ(balance("S00001"), num(QStringLiteral("SELECT SUM(total) FROM sale WHERE ccode = 'S00001'")));
    // One estimate is 500 + 2 x 2000 = 4500 and 450 VAT, 4950 in all.
    EXPECT_EQ(balance("S00001"), kEstimates * 4950.0);
    for (const char* p : {"P00001", "P00003"})
        EXPECT_EQ(stock(p),
                  100 - num(QStringLiteral("SELECT SUM(qnt) FROM sale WHERE pcode = ?"), {QLatin1String(p)}))
            << p;
    // Each estimate takes one P00001 and two P00003, leaving 80 and 60 after twenty.
    EXPECT_EQ(stock("P00001"), 100 - kEstimates);
    EXPECT_EQ(stock("P00003"), 100 - 2 * kEstimates);
}
