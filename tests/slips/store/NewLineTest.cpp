// Saving a new slip line: computed values, code, balance, stock, set making and notices, and
// failures that leave everything as it was.
#include "SlipStoreFixture.h"
#include "slips/store/LineCode.h"

using NewLineTest = SlipStoreTest;

// Checks one save from end to end: the computed amounts, the code, the row handed back to the
// grid, and the balance and stock moved by it. The purchase raises its balance as the sale does,
// since each side keeps a balance of its own; only the stock moves the opposite way.
TEST_F(NewLineTest, StoresComputedLineAndMovesBalanceAndStock) {
    struct Case {
        int side;
        const char* cust;
        double qty;
        double price, amount, tax, total;
        double stockMove;
    } cases[] = {
        {1, "000001", 3, 1000, 3000, 300, 3300, -3},  // sales, VAT separate
        {0, "000001", 3, 600, 1800, 180, 1980, 3},    // purchase adds to the stock
        {1, "000003", 2, 1000, 2000, 0, 2000, -2},    // no VAT
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const QString cust = QString::fromUtf8(c.cust);
        // The cases run on the same books and share product 000101, so each one is measured from
        // where the last one left off.
        const double before = balance(cust, c.side), stockBefore = stock("000101");
        const SlipSaveResult r = add(context(c.side, cust), entry("000101", c.qty));
        ASSERT_TRUE(r.stored);
        const SlipLine& l = *r.stored;
        // Six characters of date, four of serial and two of suffix.
        EXPECT_EQ(l.code.size(), 12);
        EXPECT_TRUE(l.code.startsWith(QStringLiteral("240305")));
        EXPECT_TRUE(l.code.endsWith(QStringLiteral("01")));
        EXPECT_EQ(r.row.code, l.code);
        EXPECT_DOUBLE_EQ(l.qnt, c.qty);
        EXPECT_DOUBLE_EQ(l.price, c.price);
        EXPECT_DOUBLE_EQ(l.amount, c.amount);
        EXPECT_DOUBLE_EQ(l.tax, c.tax);
        EXPECT_DOUBLE_EQ(l.total, c.total);
        EXPECT_DOUBLE_EQ(r.row.total, c.total);
        EXPECT_EQ(l.ccode, cust);
        EXPECT_EQ(l.ocode, 1);
        EXPECT_EQ(l.tcode, 1);
        EXPECT_EQ(l.input_type, 1);
        EXPECT_EQ(l.regucode, QStringLiteral("01"));
        EXPECT_EQ(l.dealtime.size(), 4);
        // The time is stored as four digits and shown with a colon: 1405 becomes 14:05 in the
        // returned row.
        EXPECT_EQ(r.row.time, l.dealtime.left(2) + QLatin1Char(':') + l.dealtime.mid(2));
        EXPECT_DOUBLE_EQ(balance(cust, c.side) - before, c.total);
        EXPECT_DOUBLE_EQ(stock("000101") - stockBefore, c.stockMove);
    }
    // The serial goes on per table and date.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sale WHERE code LIKE '2403050002%'")), 1);
}

// The kind chooses which of the two books a line of 3 moves: 3300 of balance, three pieces of
// stock, or both. The delete relies on the stored kind to take back the same parts, so the kind
// kept in the row must match what was moved.
TEST_F(NewLineTest, LineKindDecidesWhatMoves) {
    struct Case {
        bool provisional;
        int kind;
        int storedKind;
        double balanceMove, stockMove;
    } cases[] = {
        {true, 0, 0, 3300, -3},
        {true, 1, 1, 3300, 0},    // provisional delivery: money only
        {true, 2, 2, 0, -3},      // provisional sale: stock only
        {false, 2, 0, 3300, -3},  // without provisional sales every line is ordinary
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SlipContext ctx = context();
        // The option outranks the row: with it off, kind 2 is stored as 0 and the line moves
        // balance and stock like any other.
        ctx.useProvisionalSales = c.provisional;
        SlipRow row = entry("000101", 3);
        row.kind = c.kind;
        const double before = balance("000001"), stockBefore = stock("000101");
        const SlipSaveResult r = add(ctx, row);
        ASSERT_TRUE(r.stored);
        EXPECT_EQ(r.stored->gatype, c.storedKind);
        EXPECT_DOUBLE_EQ(balance("000001") - before, c.balanceMove);
        EXPECT_DOUBLE_EQ(stock("000101") - stockBefore, c.stockMove);
    }
}

// A missing product, a missing customer and a day that does not exist (April has 30 days) are each
// refused with one message.
TEST_F(NewLineTest, EntryRefusalsStoreNothing) {
    struct Case {
        const char* pcode;
        const char* cust;
        const char* date;
        const char* message;
    } cases[] = {
        {"", "000001", "2024-03-05", "상품은(는) 공백이 허용되지 않습니다."},
        {"000101", "", "2024-03-05", "거래처은(는) 공백이 허용되지 않습니다."},
        {"000101", "000001", "2024-04-31", "존재하지 않는 날짜입니다."},
    };
    for (const Case& c : cases) {
        rec.clear();
        const SlipSaveResult r =
            store.saveNew(context(1, QString::fromUtf8(c.cust)),
                          entry(QString::fromUtf8(c.pcode), 1, QString::fromUtf8(c.date)));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(rec.texts(), QStringList{QString::fromUtf8(c.message)});
    }
    // Checked once after the loop, so a row or a balance left by any of the three refusals would
    // show.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sale")), 0);
    EXPECT_DOUBLE_EQ(balance("000001"), 0);
}

// How an empty or typed quantity becomes the stored quantity, boxes and pieces. With boxes on, the
// quantity is split by the pack: 25 with a pack of 12 is 2 boxes and 1 piece. An empty cell takes
// its value from the options: one full pack, 0, the last deal or simply 1.
TEST_F(NewLineTest, QuantityRules) {
    // The earlier deal that the last case looks up: customer 000003 took 7 of product 000102. It
    // is inserted directly, so no balance or stock moves with it.
    mainDb().exec(
        QStringLiteral("INSERT INTO sale (code, ccode, pcode, qnt, dealdate, tcode) VALUES"
                       " ('240301000101', '000003', '000102', 7, '2024-03-01', 1)"));
    struct Case {
        int useBoxes, editLog, lastDeal;
        double pack;
        bool blank;
        double typed;
        const char* cust;
        const char* pcode;
        double qty, boxes, pieces;
    } cases[] = {
        {0, 0, 0, 0, true, 0, "000001", "000101", 1, 0, 0},      // empty cell, boxes off: 1
        {1, 0, 0, 12, true, 0, "000001", "000101", 12, 1, 0},    // empty cell, pack 12: one box
        {1, 0, 0, 12, false, 25, "000001", "000101", 25, 2, 1},  // 25 = 2 boxes and 1 piece
        {0, 1, 0, 0, true, 0, "000001", "000101", 0, 0, 0},      // edit log on, sales: 0
        {0, 0, 1, 0, true, 0, "000003", "000102", 7, 0, 0},      // the customer's last deal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty);
        SlipContext ctx = context(1, QString::fromUtf8(c.cust));
        ctx.useBoxes = c.useBoxes;
        ctx.editLog = c.editLog;
        ctx.lastDealQty = c.lastDeal;
        SlipRow row = entry(QString::fromUtf8(c.pcode), c.typed);
        // Tells an empty cell from a typed 0. The number alone cannot, since both arrive as 0.
        row.quantityBlank = c.blank;
        row.packQty = c.pack;
        const SlipSaveResult r = add(ctx, row);
        ASSERT_TRUE(r.stored);
        EXPECT_DOUBLE_EQ(r.stored->qnt, c.qty);
        EXPECT_DOUBLE_EQ(r.row.quantity, c.qty);
        EXPECT_DOUBLE_EQ(r.stored->boxqnt, c.boxes);
        EXPECT_DOUBLE_EQ(r.stored->piceqnt, c.pieces);
    }
}

// The same customer discount of 10 % is kept in two ways: as an amount on the line, or already
// taken off the unit price when typeBatchDC is 1.
TEST_F(NewLineTest, CustomerDiscountAndBatchDiscount) {
    // A price chosen to end in a half: 3 x 4115 = 12,345, and 10 % of it is 1234.5, which shows
    // the rounding direction. The total is then 12,345 - 1235 = 11,110.
    mainDb().exec(QStringLiteral("UPDATE product_d SET saleprice = 4115 WHERE pcode = '000101'"));
    SlipContext ctx = context(1, QStringLiteral("000002"));  // 10 %, VAT included
    SlipSaveResult r = add(ctx, entry("000101", 3));
    ASSERT_TRUE(r.stored);
    EXPECT_DOUBLE_EQ(r.stored->dc, 1235);  // RoundHalfUp(1234.5)
    // VAT is inside this customer's price, so amount and tax together must give back the 12,345
    // exactly, however the two are split.
    EXPECT_DOUBLE_EQ(r.stored->amount + r.stored->tax, 12345);
    EXPECT_DOUBLE_EQ(r.stored->total, 12345 - 1235);
    EXPECT_DOUBLE_EQ(balance("000002"), 12345 - 1235);

    mainDb().exec(QStringLiteral("UPDATE product_d SET saleprice = 1000 WHERE pcode = '000101'"));
    ctx.typeBatchDC = 1;
    r = add(ctx, entry("000101", 1));
    ASSERT_TRUE(r.stored);
    EXPECT_DOUBLE_EQ(r.stored->price, 900);
    // The discount is already in the price of 900; a second one here would be taken off twice.
    EXPECT_DOUBLE_EQ(r.stored->dc, 0);
}

// Two business types that change the computation, tried with a customer without VAT so that the
// amounts stay plain. Type 3 lowers the price from 1000 to 750, and type 7 charges by weight.
TEST_F(NewLineTest, BusinessTypesAdjustPriceAndWeight) {
    SlipContext ctx = context(1, QStringLiteral("000003"));
    ctx.businessType = 3;
    SlipSaveResult r = add(ctx, entry("000101", 1));
    ASSERT_TRUE(r.stored);
    EXPECT_DOUBLE_EQ(r.stored->price, 750);

    ctx.businessType = 7;
    SlipRow row = entry("000101", 3);
    row.spec = QStringLiteral("2x1000x2000");
    r = add(ctx, row);
    ASSERT_TRUE(r.stored);
    EXPECT_DOUBLE_EQ(r.stored->weight, 95);
    // The weight of 95 already covers the three pieces, so the amount is 1000 x 95. Multiplying by
    // the quantity again would charge three times as much.
    EXPECT_DOUBLE_EQ(r.stored->amount, 95000);  // price x weight
}

// Both notices inform and do not block: the line is saved, and the result lists the same texts in
// the order in which the boxes came. The credit notice belongs to the crossing of the limit, not
// to being above it.
TEST_F(NewLineTest, FirstDealAndCreditLimitNoticesAfterCommit) {
    // 990,000 + 11,000 = 1,001,000 passes the limit of 1,000,000 with the first line. The second
    // line starts above it and therefore stays silent.
    mainDb().exec(QStringLiteral(
        "UPDATE customer SET limitbaln = 1000000, curn_baln_sale = 990000 WHERE code = '000001'"));
    const QString firstDeal = QStringLiteral(
        "해당 거래처에 처음 거래되는 상품입니다.\r\n\r\n상품명: 상품000101\r\n\r\n"
        "※이 메시지를 숨기고 싶을 경우 [환경설정]의 [전표]탭 부분에 있는\r\n[첫 거래상품 알림]의 체크를 "
        "해제하세요.");
    const QString credit = QStringLiteral("『가나상사』의『한도(1,000,000)』가 초과되었습니다.");
    SlipRow row = entry("000101", 10);  // 11,000 crosses the limit
    SlipSaveResult r = add(context(), row);
    EXPECT_EQ(r.messages, (QStringList{credit, firstDeal}));
    EXPECT_EQ(rec.texts(), (QStringList{credit, firstDeal}));
    rec.clear();
    r = add(context(), row);  // above the limit already, not the first deal
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_TRUE(rec.entries.empty());
}

// Records whether a write transaction was open when a box came.
struct DepthPresenter : RecordingPresenter {
    // One depth for each box, in the order of the recorded entries; 0 means that no transaction
    // was open.
    std::vector<int> depths;
    void box(Icon icon, const QString& title, const QString& text) override {
        // The depth is read before the base class records the box, so it is the state at the
        // moment the box was raised.
        depths.push_back(mainDb().transactionDepth());
        RecordingPresenter::box(icon, title, text);
    }
};

// Stock is moved inside the transaction, but its alert has to wait until the commit. A box raised
// earlier would keep the write transaction open while the user reads it, and would speak of a sale
// that could still be rolled back.
TEST_F(NewLineTest, StockAlertIsShownAfterTheCommit) {
    // Made before the save because it is passed to nothing: the boxes of the add land in it once
    // it exists.
    DepthPresenter p;
    appState().options.safetyStockAlert.set(3);
    const SlipSaveResult r = add(context(), entry("000101", 2));
    ASSERT_EQ(p.entries.size(), 2u);  // out of stock, then the first deal
    EXPECT_TRUE(p.entries[0].text.startsWith(QStringLiteral("『볼트(M8)』의 재고가 없습니다!")))
        << p.entries[0].text.toStdString();
    EXPECT_EQ(p.depths, (std::vector<int>{0, 0}));
    EXPECT_EQ(r.messages.size(), 2);
}

// A sale of a set makes the set from its parts on the spot. The second sale of the day adds to the
// making row of the first, so there is one row with 3 + 2 = 5 sets. Each set takes two of 000201
// and one of 000202.
TEST_F(NewLineTest, SetProductSaleMakesItsComponents) {
    enableSets();
    add(context(), entry("000301", 3));
    add(context(), entry("000301", 2));
    EXPECT_DOUBLE_EQ(madeSets("2024-03-05"), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM makelist_m")), 1);
    EXPECT_DOUBLE_EQ(stock("000201"), -10);
    EXPECT_DOUBLE_EQ(stock("000202"), -5);
    EXPECT_DOUBLE_EQ(stock("000301"), 0);  // the set keeps no stock of its own
    EXPECT_DOUBLE_EQ(balance("000001"), 5 * 5500);
}

// Office and storehouse of the context have to reach each stock movement, including the parts used
// by the set making. The zeros checked for office 1 would show a step that fell back on the
// default office.
TEST_F(NewLineTest, LineOfAnotherOfficeMovesThatOfficesStock) {
    enableSets();
    SlipContext ctx = context();
    ctx.office = 2;
    ctx.storehouse = 2;
    add(ctx, entry("000301", 1));
    add(ctx, entry("000101", 4));
    EXPECT_DOUBLE_EQ(stock("000101", 2, 2), -4);
    EXPECT_DOUBLE_EQ(stock("000201", 2, 2), -2);
    EXPECT_DOUBLE_EQ(madeSets("2024-03-05", "000301", 2), 1);
    EXPECT_DOUBLE_EQ(stock("000101", 1, 1), 0);
    EXPECT_DOUBLE_EQ(stock("000201", 1, 1), 0);
}

TEST_F(NewLineTest, FailureInTheMiddleLeavesEverythingAsBefore) {
    enableSets();
    // The first sale creates the making rows of the day, so the next one updates them. Without it
    // the save would insert those rows, and the triggers on UPDATE of the two making tables would
    // not fire.
    add(context(), entry("000301", 1));
    struct Case {
        const char* table;
        const char* op;
    } cases[] = {
        {"customer", "UPDATE"}, {"invn_real", "UPDATE"}, {"makelist_m", "UPDATE"}, {"makelist_d", "UPDATE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        failOn(c.table, c.op);
        const QString before = snapshot();
        rec.clear();
        const SlipSaveResult r = store.saveNew(context(), entry("000301", 2));
        EXPECT_FALSE(r.ok);
        // No stored line may come back from a failed save, or the caller would show a line that is
        // not in the books.
        EXPECT_FALSE(r.stored);
        EXPECT_EQ(snapshot(), before);
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_TRUE(rec.lastText().startsWith(slipSaveFailedText()));
        // The text raised by the trigger is passed on, so the user sees the cause and not only
        // that the save failed.
        EXPECT_TRUE(rec.lastText().contains(QStringLiteral("disk full")));
        mainDb().exec(QStringLiteral("DROP TRIGGER fail_%1").arg(QLatin1String(c.table)));
    }
    // With the triggers gone the same save goes through, so the failures left no open transaction
    // or half-made row in its way.
    EXPECT_TRUE(store.saveNew(context(), entry("000301", 2)).ok);
}

// The row planted here holds the last serial, FFFF, of the entry's date, so no code can be made.
// The save must stop on the empty code with a message of its own, and leave balance and stock
// untouched.
TEST_F(NewLineTest, NoCodeLeftStoresNothing) {
    mainDb().exec(
        QStringLiteral("INSERT INTO sale (code, dealdate, ccode, pcode, qnt, total) VALUES"
                       " ('240305FFFF01', '2024-03-05', '000003', '000101', 1, 1000)"));
    const QString before = snapshot();
    const SlipSaveResult r = store.saveNew(context(), entry("000101", 1));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(rec.texts(), QStringList{lineCodeFullText()});
    EXPECT_EQ(snapshot(), before);
}
