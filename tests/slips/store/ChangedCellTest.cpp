// Saving a changed value of a stored line: the UPDATE by difference, the kind-change table,
// product, date, frame and size changes, the edit log and failures.
#include "SlipStoreFixture.h"

namespace {
// Writes up to 15 significant digits without trailing zeros, so 8 becomes "8" and not "8.000000".
// The tests use it for the old and new cell texts and for the expected frame size, such as
// "30x40".
QString num(double v) { return QString::number(v, 'g', 15); }
}  // namespace

struct ChangedCellTest : SlipStoreTest {
    // Stores a new line and answers its row as the grid shows it.
    SlipRow stored(const SlipContext& ctx, const QString& pcode, double qty, int kind = 0,
                   const QString& date = QStringLiteral("2024-03-05")) {
        SlipRow r = entry(pcode, qty, date);
        r.kind = kind;
        const SlipSaveResult s = add(ctx, r);
        return s.row;
    }
    // Changes the quantity the way the grid does: the row already carries the new value, and the
    // old and new texts go along with it. The row is taken by value, so the caller's copy keeps
    // its old quantity and can be used for another try.
    SlipSaveResult setQty(const SlipContext& ctx, SlipRow row, double q) {
        const QString old = num(row.quantity);
        row.quantity = q;
        return store.saveChange(ctx, row, SlipField::Quantity, old, num(q));
    }
};

TEST_F(ChangedCellTest, QuantityChangeAddsDifferences) {
    for (int side : {1, 0}) {
        SCOPED_TRACE(side);
        SlipContext ctx = context(side);
        // Gives the purchase the price of the sale, so that one set of expected amounts serves
        // both sides.
        mainDb().exec(QStringLiteral("UPDATE product_d SET buyprice = 1000 WHERE pcode = '000101'"));
        const SlipRow row = stored(ctx, "000101", 5);
        // Read after the line with 5 pieces is stored. Going from 5 to 8 must then add only the
        // difference: 3 x 1100 = 3300 to the balance and 3 pieces to the stock movement, not the
        // full 8800 and 8.
        const double bal = balance("000001", side), st = stock("000101");
        const SlipSaveResult r = setQty(ctx, row, 8);
        ASSERT_TRUE(r.ok);
        EXPECT_DOUBLE_EQ(r.stored->qnt, 8);
        EXPECT_DOUBLE_EQ(r.stored->amount, 8000);
        EXPECT_DOUBLE_EQ(r.stored->tax, 800);
        EXPECT_DOUBLE_EQ(r.stored->total, 8800);
        EXPECT_DOUBLE_EQ(r.row.total, 8800);
        EXPECT_DOUBLE_EQ(balance("000001", side) - bal, 3300);
        EXPECT_DOUBLE_EQ(stock("000101") - st, side == 1 ? -3 : 3);
    }
}

TEST_F(ChangedCellTest, DiscountAndPriceChanges) {
    SlipContext ctx = context();
    SlipRow row = stored(ctx, "000101", 5);  // 5000 + 500
    // The discount lowers the total and leaves the amount alone: 5000 + 500 tax - 500 = 5000.
    row.dc = 500;
    SlipSaveResult r =
        store.saveChange(ctx, row, SlipField::Discount, QStringLiteral("0"), QStringLiteral("500"));
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.stored->dc, 500);
    EXPECT_DOUBLE_EQ(r.stored->amount, 5000);
    EXPECT_DOUBLE_EQ(r.stored->total, 5000);
    EXPECT_DOUBLE_EQ(balance("000001"), 5000);

    // Without a customer discount rate, a price change clears the discount.
    row = r.row;
    // The row answered by the previous save is edited further, as it holds the values now stored.
    // At 1200 the line becomes 6000 + 600 = 6600, and the balance equals that because it is the
    // customer's only line.
    row.price = 1200;
    r = store.saveChange(ctx, row, SlipField::Price, QStringLiteral("1000"), QStringLiteral("1200"));
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.stored->price, 1200);
    EXPECT_DOUBLE_EQ(r.stored->amount, 6000);
    EXPECT_DOUBLE_EQ(r.stored->tax, 600);
    EXPECT_DOUBLE_EQ(r.stored->dc, 0);
    EXPECT_DOUBLE_EQ(r.stored->total, 6600);
    EXPECT_DOUBLE_EQ(balance("000001"), 6600);

    // With 10 % the discount follows the new amount (VAT included: 3 x 1100 = 3300 -> 330).
    SlipContext c2 = context(1, QStringLiteral("000002"));
    row = stored(c2, "000101", 3);
    ASSERT_DOUBLE_EQ(row.dc, 300);
    row.price = 1100;
    r = store.saveChange(c2, row, SlipField::Price, QStringLiteral("1000"), QStringLiteral("1100"));
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.stored->dc, 330);
    // Only the sum is checked, since the price of this customer includes the tax: 3 x 1100 = 3300,
    // less the discount of 330, leaves 2970.
    EXPECT_DOUBLE_EQ(r.stored->amount + r.stored->tax, 3300);
    EXPECT_DOUBLE_EQ(r.stored->total, 2970);
    EXPECT_DOUBLE_EQ(balance("000002"), 2970);
}

TEST_F(ChangedCellTest, KindChangeTable) {
    struct Case {
        // The expected moves follow from what each kind books: 0 moves stock and balance, 1 moves
        // only the balance, 2 moves only the stock. A change takes back the old kind's part and
        // books the new one's. From 2 to 1, for example, the five pieces return (+5) and the
        // customer is charged 5 x 1100 = 5500.
        int oldKind, newKind;
        double stockMove, balanceMove;
    } cases[] = {
        {1, 0, -5, 0},    {2, 0, 0, 5500},   {0, 1, 5, 0}, {2, 1, 5, 5500},
        {0, 2, 0, -5500}, {1, 2, -5, -5500}, {0, 0, 0, 0},
    };
    SlipContext ctx = context();
    ctx.useProvisionalSales = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.oldKind).arg(c.newKind).toStdString());
        SlipRow row = stored(ctx, "000101", 5, c.oldKind);
        // Each round leaves its line in the books, so the moves are measured from here and not
        // from zero.
        const double bal = balance("000001"), st = stock("000101");
        row.kind = c.newKind;
        const SlipSaveResult r = store.saveChange(ctx, row, SlipField::Kind, num(c.oldKind), num(c.newKind));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.stored->gatype, c.newKind);
        EXPECT_DOUBLE_EQ(stock("000101") - st, c.stockMove);
        EXPECT_DOUBLE_EQ(balance("000001") - bal, c.balanceMove);
    }
}

TEST_F(ChangedCellTest, ProductChangeMovesTheStock) {
    SlipContext ctx = context();
    ctx.useProvisionalSales = true;
    // The order matters for the message count: round 0 is the customer's first deal of 000102 and
    // brings the notice, and by round 1 that deal exists.
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        SlipRow row = stored(ctx, "000101", 3, kind);
        const double bal = balance("000001"), s1 = stock("000101"), s2 = stock("000102");
        // Drops whatever storing the line had shown, so that only messages of the product change
        // are counted.
        rec.clear();
        row.productCode = QStringLiteral("000102");
        row.productName = QStringLiteral("볼트");
        row.spec = QStringLiteral("M10");
        const SlipSaveResult r =
            store.saveChange(ctx, row, SlipField::Product, QStringLiteral("상품000101"), row.productName);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.stored->pcode, QStringLiteral("000102"));
        EXPECT_DOUBLE_EQ(r.stored->qnt, 3);
        // The new product brings its own price: 3 x 2000 plus tax is 6600 where the line stood at
        // 3300, so the balance rises by 3300. The quantity is kept.
        EXPECT_DOUBLE_EQ(r.stored->price, 2000);
        EXPECT_DOUBLE_EQ(r.stored->total, 6600);
        EXPECT_DOUBLE_EQ(balance("000001") - bal, 3300);
        EXPECT_DOUBLE_EQ(stock("000101") - s1, kind == 1 ? 0 : 3);
        EXPECT_DOUBLE_EQ(stock("000102") - s2, kind == 1 ? 0 : -3);
        EXPECT_EQ(rec.texts().size(), kind == 0 ? 1 : 0);  // first deal of the new product, once
    }
}

TEST_F(ChangedCellTest, DayChangeGivesNewCodeAndMovesSetMaking) {
    enableSets();
    SlipContext ctx = context();
    SlipRow row = stored(ctx, "000301", 2);
    ASSERT_DOUBLE_EQ(madeSets("2024-03-05"), 2);
    // The new code takes the user who makes the change, hence its ending 02. The full new date
    // travels in the row, while the cell texts hold only the day.
    ctx.userCode = QStringLiteral("02");
    row.dealDate = QStringLiteral("2024-03-09");
    const SlipSaveResult r =
        store.saveChange(ctx, row, SlipField::Day, QStringLiteral("05"), QStringLiteral("09"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.row.code, QStringLiteral("240309000102"));
    EXPECT_EQ(r.stored->code, r.row.code);
    EXPECT_EQ(r.stored->dealdate, QStringLiteral("2024-03-09"));
    // The line is given its new code in place: one row remains, with no copy left under the old
    // code.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sale")), 1);
    EXPECT_DOUBLE_EQ(madeSets("2024-03-05"), 0);
    // A sum of 0 could also come from a leftover row with quantity 0, so the rows of the old day
    // are counted as well.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM makelist_m WHERE dealdate = '2024-03-05'")), 0);
    EXPECT_DOUBLE_EQ(madeSets("2024-03-09"), 2);
    // Two sets use up two pieces of 000201 each. The part stock stays at -4 and the balance at 2 x
    // 5500 = 11000, so making the sets anew on the other day books nothing twice.
    EXPECT_DOUBLE_EQ(stock("000201"), -4);
    EXPECT_DOUBLE_EQ(balance("000001"), 11000);
}

TEST_F(ChangedCellTest, LineOfAnotherOfficeMovesThatOffice) {
    SlipContext ctx = context();
    ctx.office = 2;
    ctx.storehouse = 2;
    SlipRow row = stored(ctx, "000101", 2);
    // Only the office changes; the context keeps storehouse 2. The last check, office 1 with
    // storehouse 2, therefore catches a save that takes the office from the context and not from
    // the stored line.
    ctx.office = 1;  // changed from a PC of office 1
    ASSERT_TRUE(setQty(ctx, row, 6).ok);
    EXPECT_DOUBLE_EQ(stock("000101", 2, 2), -6);
    EXPECT_DOUBLE_EQ(stock("000101", 1, 1), 0);
    EXPECT_DOUBLE_EQ(stock("000101", 1, 2), 0);
}

TEST_F(ChangedCellTest, SupplyFrameAndSizeChanges) {
    // A gross amount typed on a line without a price, VAT included.
    SlipContext c2 = context(1, QStringLiteral("000002"));
    // Switches off this customer's 10 % discount, so that the typed 11000 splits into 10000 and
    // 1000 tax with nothing taken off.
    c2.discountRate = 0;
    SlipRow row = stored(c2, "000000", 1);
    ASSERT_DOUBLE_EQ(row.price, 0);
    row.amount = 11000;
    SlipSaveResult r =
        store.saveChange(c2, row, SlipField::Amount, QStringLiteral("0"), QStringLiteral("11000"));
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.stored->amount, 10000);
    EXPECT_DOUBLE_EQ(r.stored->tax, 1000);
    EXPECT_DOUBLE_EQ(balance("000002"), 11000);

    // Picture frames: the perimeter prices the line, with the surcharge outside the bounds.
    mainDb().exec(QStringLiteral("UPDATE product_d SET saleprice = 100 WHERE pcode = '000101'"));
    SlipContext c3 = context(1, QStringLiteral("000003"));
    c3.businessType = 1;
    row = stored(c3, "000101", 1);
    struct Frame {
        double w, h, price;
        bool outside;
    } frames[] = {{30, 40, 14000, false}, {20, 30, 11500, true}};
    // The price is the perimeter times the product price of 100: 2 x (30 + 40) x 100 = 14000. The
    // smaller frame gives 2 x (20 + 30) x 100 = 10000 and lies outside the bounds, which adds
    // 1500.
    for (const Frame& f : frames) {
        row.frameWidth = f.w;
        row.frameHeight = f.h;
        r = store.saveChange(c3, row, SlipField::FrameHeight, QString(), num(f.h));
        ASSERT_TRUE(r.ok);
        EXPECT_DOUBLE_EQ(r.stored->price, f.price);
        EXPECT_DOUBLE_EQ(r.stored->total, f.price);
        EXPECT_EQ(r.stored->pnorm, num(f.w) + QLatin1Char('x') + num(f.h));
        EXPECT_EQ(r.row.perimeterOutside, f.outside);
        // The second frame changes the line as the first one left it. The balance therefore ends
        // at 11500, the price of the last frame, and not at the sum of both.
        row = r.row;
    }
    EXPECT_DOUBLE_EQ(balance("000003"), 11500);

    // A size naming another product of the same name moves the line to it.
    row = stored(context(), "000101", 2);
    // Name and size together lead to 000102. Unlike a change of the product cell, which brings in
    // the new product's price, this one keeps the 100 of the line.
    row.productName = QStringLiteral("볼트");
    row.unit = QStringLiteral("EA");
    row.spec = QStringLiteral("M10");
    rec.clear();
    r = store.saveChange(context(), row, SlipField::Spec, QStringLiteral("M8"), QStringLiteral("M10"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.stored->pcode, QStringLiteral("000102"));
    EXPECT_DOUBLE_EQ(r.stored->price, 100);  // the price stays
    EXPECT_DOUBLE_EQ(stock("000101"), -1);   // -1 - 2 + 2 (the frame line took 1)
    EXPECT_DOUBLE_EQ(stock("000102"), -2);
    // The row takes over the unit of the product found, and the message names both units because
    // EA was in the row before.
    EXPECT_EQ(r.row.unit, QStringLiteral("BOX"));
    EXPECT_TRUE(
        rec.texts().contains(QStringLiteral("수정된 상품은 단위가 다르니 확인바랍니다.\r\nEA → BOX")));
}

TEST_F(ChangedCellTest, EditLogRows) {
    SlipContext ctx = context();
    ctx.editLog = 1;
    SlipRow row = stored(ctx, "000101", 2);
    row.price = 1500;
    ASSERT_TRUE(
        store.saveChange(ctx, row, SlipField::Price, QStringLiteral("1000"), QStringLiteral("1500")).ok);
    // One change writes two rows under the same log number and time: part 0 holds the line before
    // it, part 1 the line after it. Sorting by part puts the old price 1000 in row 0 and the new
    // 1500 in row 1, where the total is 2 x 1500 plus tax = 3300.
    Recordset rs = mainDb().query(QStringLiteral(
        "SELECT logno, part, saleno, price, total, regucode, logtime FROM sale_log ORDER BY part"));
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.toInt(0, 0), 1);
    EXPECT_EQ(rs.toInt(1, 0), 1);
    EXPECT_EQ(rs.toInt(0, 1), 0);
    EXPECT_EQ(rs.toInt(1, 1), 1);
    EXPECT_EQ(rs.text(0, 2), row.code);
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 3), 1000);
    EXPECT_DOUBLE_EQ(rs.toDouble(1, 3), 1500);
    EXPECT_DOUBLE_EQ(rs.toDouble(1, 4), 3300);
    EXPECT_EQ(rs.text(0, 5), QStringLiteral("01"));
    EXPECT_EQ(rs.text(0, 6).size(), 10);
    EXPECT_EQ(rs.text(0, 6), rs.text(1, 6));

    // The quantity typed into the last stored line whose quantity was 0: not logged.
    ctx.lastStoredRow = true;
    SlipRow zero = stored(ctx, "000101", 0);  // edit log on: an empty quantity stays 0
    ASSERT_DOUBLE_EQ(zero.quantity, 0);
    ASSERT_TRUE(setQty(ctx, zero, 4).ok);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sale_log")), 2);
    // With the flag off again the next change is logged under number 2, which also shows that the
    // unlogged one used up no number.
    ctx.lastStoredRow = false;
    ASSERT_TRUE(setQty(ctx, row, 3).ok);
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(logno) FROM sale_log")), 2);

    // Purchases are never logged.
    SlipContext buy = context(0);
    buy.editLog = 1;
    ASSERT_TRUE(setQty(buy, stored(buy, "000101", 1), 2).ok);
    // Still the four rows of the two logged sales changes, two for each.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sale_log")), 4);
}

TEST_F(ChangedCellTest, FailureInTheMiddleLeavesEverythingAsBefore) {
    enableSets();
    SlipContext ctx = context();
    // Log and sets are both on so that one quantity change writes to all five tables below;
    // otherwise the triggers on sale_log and makelist_d would have nothing to stop.
    ctx.editLog = 1;
    const SlipRow row = stored(ctx, "000301", 2);
    const char* tables[][2] = {{"sale_log", "INSERT"},
                               {"sale", "UPDATE"},
                               {"customer", "UPDATE"},
                               {"invn_real", "UPDATE"},
                               {"makelist_d", "UPDATE"}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t[0]);
        // Makes the given statement on this one table fail. Wherever the save breaks off, the
        // writes it made to the other tables must be undone too, and exactly one message shown.
        failOn(t[0], t[1]);
        const QString before = snapshot();
        rec.clear();
        const SlipSaveResult r = setQty(ctx, row, 7);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(rec.entries.size(), 1u);
        EXPECT_TRUE(rec.lastText().startsWith(slipSaveFailedText()));
        // The row shows the stored line again, so the next difference starts from it.
        EXPECT_DOUBLE_EQ(r.row.quantity, 2);
        EXPECT_DOUBLE_EQ(r.row.total, 11000);
        // Each trigger goes before the next is set, so that every round fails at its own table and
        // the last save can succeed.
        mainDb().exec(QStringLiteral("DROP TRIGGER fail_%1").arg(QLatin1String(t[0])));
    }
    // The same row is saved once more without a trigger. Exactly 7 sets and 7 x 5500 = 38500 show
    // that none of the five failed tries left a part of its difference behind.
    ASSERT_TRUE(setQty(ctx, row, 7).ok);
    EXPECT_DOUBLE_EQ(madeSets("2024-03-05"), 7);
    EXPECT_DOUBLE_EQ(balance("000001"), 38500);
}

TEST_F(ChangedCellTest, LineThatIsGoneChangesNothing) {
    SlipContext ctx = context();
    SlipRow row = stored(ctx, "000101", 2);
    // Removes the line behind the store's back, while the balance and stock it had booked remain.
    // With no stored line to take a difference from, the save must fail and leave both untouched.
    mainDb().exec(QStringLiteral("DELETE FROM sale"));
    const QString before = snapshot();
    rec.clear();
    const SlipSaveResult r = setQty(ctx, row, 5);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(rec.texts(), QStringList{slipSaveFailedText()});
    EXPECT_EQ(snapshot(), before);
}
