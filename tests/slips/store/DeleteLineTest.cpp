// Deleting a stored line: the reversal by side and kind from the stored line, the checks on
// issued statements and tax invoices, the edit log and failures.
#include "SlipStoreFixture.h"

using DeleteLineTest = SlipStoreTest;

// Each case saves a line of 3, then deletes it and compares the books before and after the delete.
// The amounts are the line totals with 10 % VAT: 3 x 600 + 180 = 1980 on the purchase side, 3 x
// 1000 + 300 = 3300 on the sales side.
TEST_F(DeleteLineTest, ReversalBySideAndKind) {
    enableSets();
    struct Case {
        int side;
        int kind;
        const char* pcode;
        double balanceMove;  // of the delete
        double stockMove;    // of the line's product
    } cases[] = {
        {0, 0, "000101", -1980, -3},  // purchase: balance and stock fall
        {1, 0, "000101", -3300, 3},
        {1, 1, "000101", -3300, 0},  // provisional delivery: stock unchanged
        {1, 2, "000101", 0, 3},      // provisional sale: balance unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("side %1 kind %2").arg(c.side).arg(c.kind).toStdString());
        SlipContext ctx = context(c.side);
        // Needed for kinds 1 and 2: with the option off a line is stored as ordinary, and the last
        // two cases would move both balance and stock.
        ctx.useProvisionalSales = true;
        SlipRow row = entry(QString::fromUtf8(c.pcode), 3);
        row.kind = c.kind;
        const SlipSaveResult s = add(ctx, row);
        // Read after the add, so that the differences below hold the effect of the delete alone.
        // The cases share a customer and a product, which makes absolute values useless here.
        const double bal = balance("000001", c.side), st = stock(QString::fromUtf8(c.pcode));
        rec.clear();
        const SlipSaveResult r = store.remove(ctx, s.row.code);
        ASSERT_TRUE(r.ok);
        // A delete that succeeds shows no box.
        EXPECT_TRUE(rec.entries.empty());
        EXPECT_FALSE(loadSlipLine(mainDb(), c.side, s.row.code));
        EXPECT_DOUBLE_EQ(balance("000001", c.side) - bal, c.balanceMove);
        EXPECT_DOUBLE_EQ(stock(QString::fromUtf8(c.pcode)) - st, c.stockMove);
    }
}

// Two sales of the set, 3 and 2, share one day's making in office 2. Each set uses two of 000201
// and one of 000202, hence 5 x 2 = 10 taken. Deleting the sale of 3 gives back six and three,
// which leaves -4 and -2 with 2 sets made.
TEST_F(DeleteLineTest, SetLineUndoesItsMakingInItsOwnOffice) {
    enableSets();
    SlipContext ctx = context();
    ctx.office = 2;
    const SlipSaveResult a = add(ctx, entry("000301", 3));
    add(ctx, entry("000301", 2));
    ASSERT_DOUBLE_EQ(stock("000201", 2), -10);
    // The reversal has to take its office from the stored line. If it used the context, the parts
    // would come back to office 1 and the check on that office's stock would fail.
    ctx.office = 1;  // deleted from a PC of office 1, with grid values that are wrong
    ASSERT_TRUE(store.remove(ctx, a.row.code).ok);
    EXPECT_DOUBLE_EQ(madeSets("2024-03-05", "000301", 2), 2);
    EXPECT_DOUBLE_EQ(stock("000201", 2), -4);
    EXPECT_DOUBLE_EQ(stock("000202", 2), -2);
    EXPECT_DOUBLE_EQ(stock("000201", 1), 0);
    EXPECT_DOUBLE_EQ(stock("000301", 2), 0);
    // 27,500 for five sets less 16,500 for the three deleted.
    EXPECT_DOUBLE_EQ(balance("000001"), 11000);
}

// The log is the only place where the line can still be read after its delete, so the row must
// carry the line's own code, quantity and total: 4 x 1000 + 400 VAT = 4400.
TEST_F(DeleteLineTest, EditLogKeepsTheDeletedSalesLine) {
    SlipContext ctx = context();
    ctx.editLog = 1;
    const SlipSaveResult s = add(ctx, entry("000101", 4));
    ASSERT_TRUE(store.remove(ctx, s.row.code).ok);
    Recordset rs =
        mainDb().query(QStringLiteral("SELECT logno, part, saleno, qnt, total, pcode FROM sale_log"));
    // One row after both the add and the delete: a new line and its removal do not each leave an
    // entry.
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.toInt(0, 0), 1);
    EXPECT_EQ(rs.toInt(0, 1), 2);
    EXPECT_EQ(rs.text(0, 2), s.row.code);
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 3), 4);
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 4), 4400);
    EXPECT_EQ(rs.text(0, 5), QStringLiteral("000101"));
}

// Two checks in order: the issued statement refuses an ordinary user outright, and only a user who
// passes it is asked about the tax invoice. Both numbers are written straight into the row, so one
// line meets both checks.
TEST_F(DeleteLineTest, IssuedStatementAndTaxInvoiceChecks) {
    SlipContext ctx = context();
    ctx.allowEditSale = 1;
    const SlipSaveResult s = add(ctx, entry("000101", 1));
    mainDb().exec(
        QStringLiteral("UPDATE sale SET deallistno = '240305000101', taxlistno = 'T0001' WHERE code = ?"),
        {s.row.code});
    rec.clear();
    EXPECT_FALSE(store.remove(ctx, s.row.code).ok);
    EXPECT_EQ(
        rec.texts(),
        QStringList{QStringLiteral("환경설정에 의해 명세표 발행된 자료는 관리자만 삭제할 수 있습니다.")});

    ctx.userCode = QStringLiteral("00");  // the administrator is asked about the tax invoice
    rec.clear();
    // Answering no must keep the line. No is also the default of the box, so a careless Enter
    // deletes nothing.
    rec.answer(MsgNo);
    EXPECT_FALSE(store.remove(ctx, s.row.code).ok);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("계산서번호:T0001"));
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgNo);
    EXPECT_TRUE(loadSlipLine(mainDb(), 1, s.row.code));
    rec.answer(MsgYes);
    EXPECT_TRUE(store.remove(ctx, s.row.code).ok);
    EXPECT_DOUBLE_EQ(balance("000001"), 0);
}

// Breaks the delete at each table it touches: log, line, balance, set making and stock. Whichever
// step fails, the steps already done must be rolled back and the user told exactly once.
TEST_F(DeleteLineTest, FailuresAndMissingLines) {
    enableSets();
    SlipContext ctx = context();
    ctx.editLog = 1;
    const SlipSaveResult s = add(ctx, entry("000301", 2));
    const char* tables[][2] = {{"sale_log", "INSERT"},
                               {"sale", "DELETE"},
                               {"customer", "UPDATE"},
                               {"makelist_m", "DELETE"},
                               {"invn_real", "UPDATE"}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t[0]);
        failOn(t[0], t[1]);
        const QString before = snapshot();
        rec.clear();
        const SlipSaveResult r = store.remove(ctx, s.row.code);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(rec.entries.size(), 1u);
        EXPECT_TRUE(rec.lastText().startsWith(slipDeleteFailedText()));
        // Without the drop the trigger would still fire in the next case, and the final delete
        // could not succeed.
        mainDb().exec(QStringLiteral("DROP TRIGGER fail_%1").arg(QLatin1String(t[0])));
    }
    // The same line now deletes normally, so the failed tries left it usable. It was the day's
    // only set sale, so its making row goes away instead of staying with a count of zero.
    ASSERT_TRUE(store.remove(ctx, s.row.code).ok);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM makelist_m")), 0);
    EXPECT_DOUBLE_EQ(stock("000201"), 0);
    // Deleted already (another PC): told, nothing moves.
    rec.clear();
    const QString before = snapshot();
    EXPECT_FALSE(store.remove(ctx, s.row.code).ok);
    EXPECT_EQ(rec.texts(), QStringList{slipDeleteFailedText()});
    EXPECT_EQ(snapshot(), before);
    rec.clear();
    // An empty code gets a message of its own, unlike a code whose line is gone.
    EXPECT_FALSE(store.remove(ctx, QString()).ok);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("전표번호를 찾을 수 없는 줄(행)입니다.")});
}
