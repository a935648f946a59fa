/*
 * Checks the values kept up to date beside the slips: customer balances and points, stock per
 * office and storehouse, opening rows, the user log, the makings of set products and the stock
 * alerts. Balances, points and stock move by differences, so the tests chain calls and compare the
 * state after a step with a number worked out by hand. RunningTest turns the stock alert off;
 * SetMakingTest adds a set with its parts on top, and AlertTest switches the alert on again. Both
 * need the base SetUp first, since it creates product 000010 and sets the options they then
 * change.
 */
#include "ServicesFixture.h"
#include "services/RunningValues.h"
#include "services/SetMaking.h"
#include "services/StockAlert.h"

namespace {

struct RunningTest : ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        // A stock change can itself raise an alert box, which would upset the tests that expect
        // rec.entries to be empty or to hold one error.
        appState().options.safetyStockAlert.set(0);
        addCustomer("000001", "가나상사");
        addProduct("000010", "볼트", "M8");
    }
    // A column name cannot be bound as a parameter, so it is joined into the SQL; the callers pass
    // literals.
    static double balance(const char* column) {
        return mainDb()
            .scalar(QStringLiteral("SELECT ") + QLatin1String(column) +
                    QStringLiteral(" FROM customer WHERE code = '000001'"))
            .toDouble();
    }
    // One sales line as the slip window writes it: the line, then balance, points and stock.
    static bool saveLine(const QString& code, double qty, double price, double oldQty, double oldPrice) {
        // The early returns below leave the transaction uncommitted, which rolls back the line and
        // any value already moved.
        Transaction t(mainDb());
        // The old line is needed because the running values move by the difference: going from 3
        // at 1000 to 5 at 1100 raises the balance by 5500 - 3000 = 2500.
        const double total = qty * price, oldTotal = oldQty * oldPrice;
        if (qty == 0)
            mainDb().exec("DELETE FROM sale WHERE code = ?", {code});
        else if (oldQty == 0)
            mainDb().exec(
                "INSERT INTO sale (code, ocode, ccode, scode, pcode, qnt, price, total) VALUES"
                " (?, 1, '000001', 1, '000010', ?, ?, ?)",
                {code, qty, price, total});
        else
            mainDb().exec("UPDATE sale SET qnt = ?, price = ?, total = ? WHERE code = ?",
                          {qty, price, total, code});
        if (!addCustBalance("000001", total - oldTotal, 1)) return false;
        // One point for each 100 of sales; a falling total takes points away again.
        if (!addCustPoint("000001", (total - oldTotal) / 100)) return false;
        // Sold goods leave the stock, hence the minus: 3 to 5 takes out 2, and 5 to -2 puts 7
        // back.
        if (!addStock("000010", -(qty - oldQty), 1)) return false;
        t.commit();
        return true;
    }
};

TEST_F(RunningTest, SaleChangeAndDeletionMoveBalancePointsAndStockExactly) {
    // Starting values other than zero reveal a step that sets a value instead of adding to it.
    mainDb().exec("UPDATE customer SET curn_baln_sale = 5000, curn_baln_buy = 700, curnpoint = 3");
    mainDb().exec("UPDATE invn_real SET qnt = 40 WHERE pcode = '000010'");
    struct Step {
        double qty, price, oldQty, oldPrice;
        double sale, points, stock;
    };
    // Third step traced: the total falls from 5500 to -2200, so the balance drops by 7700 to 2800,
    // the points drop by 77 to -19 and the stock rises by 7 to 42. Points may go below zero.
    const Step steps[] = {
        {3, 1000, 0, 0, 8000, 33, 37},       // sale
        {5, 1100, 3, 1000, 10500, 58, 35},   // quantity and price changed
        {-2, 1100, 5, 1100, 2800, -19, 42},  // turned into a return
        {0, 0, -2, 1100, 5000, 3, 40},       // deleted: back where it started
    };
    for (const Step& s : steps) {
        // The code is the same in all steps, so a step works on the row the one before it left.
        ASSERT_TRUE(saveLine("100101000101", s.qty, s.price, s.oldQty, s.oldPrice));
        EXPECT_DOUBLE_EQ(balance("curn_baln_sale"), s.sale) << s.qty;
        EXPECT_DOUBLE_EQ(balance("curn_baln_buy"), 700) << s.qty;
        EXPECT_DOUBLE_EQ(balance("curnpoint"), s.points) << s.qty;
        EXPECT_DOUBLE_EQ(stockOf("000010"), s.stock) << s.qty;
        EXPECT_DOUBLE_EQ(stockOf("000010", 1, 2), 40) << "other storehouse untouched";
    }
    // Side 0 moves the purchase balance, which the sales above must have left at 700.
    EXPECT_TRUE(addCustBalance("000001", -700, 0));
    EXPECT_DOUBLE_EQ(balance("curn_baln_buy"), 0);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(RunningTest, AFailedStepLeavesTheSaveUndone) {
    // addStock is the last write in saveLine, so when it fails the line, the balance and the
    // points are already written and have to be undone.
    mainDb().exec("DROP TABLE invn_real");
    EXPECT_FALSE(saveLine("100101000101", 3, 1000, 0, 0));
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM sale").toInt(), 0);
    EXPECT_DOUBLE_EQ(balance("curn_baln_sale"), 0);
    EXPECT_DOUBLE_EQ(balance("curnpoint"), 0);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.startsWith("Error "));
}

TEST_F(RunningTest, StockChangesByOfficeWithMissingRowsMade) {
    // The marker makes a write visible: a change of 0 and product 000000 must succeed without
    // stamping or creating a row.
    mainDb().exec("UPDATE invn_real SET lastmodify = 'old'");
    EXPECT_TRUE(addStock("000010", 0, 1));
    EXPECT_TRUE(addStock("000000", 5, 1));
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM invn_real WHERE lastmodify <> 'old'").toInt(), 0);
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM invn_real WHERE pcode = '000000'").toInt(), 0);

    appState().loginOffice = 2;
    // Without a fourth argument the login user's office is booked, with it the given one. Using
    // storehouse 2 in both offices shows that their rows stay apart.
    EXPECT_TRUE(addStock("000010", 4, 2));
    EXPECT_DOUBLE_EQ(stockOf("000010", 2, 2), 4);
    EXPECT_TRUE(addStock("000010", 6, 2, 1));
    EXPECT_DOUBLE_EQ(stockOf("000010", 1, 2), 6);
    EXPECT_DOUBLE_EQ(stockOf("000010", 2, 2), 4);

    // The first change creates the missing row with -3; the second must find that row instead of
    // adding another, which leaves one row with -5.
    mainDb().exec("DELETE FROM invn_real WHERE pcode = '000010' AND ocode = 1 AND scode = 1");
    EXPECT_TRUE(addStock("000010", -3, 1, 1));
    EXPECT_TRUE(addStock("000010", -2, 1, 1));
    Recordset rs =
        mainDb().query("SELECT qnt FROM invn_real WHERE pcode = '000010' AND ocode = 1 AND scode = 1");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 0), -5);

    rec.clear();
    // Creating a missing row has a limit: the storehouse must exist. Otherwise the call fails with
    // 19, SQLite's code for a constraint error, and leaves no row behind.
    EXPECT_FALSE(addStock("000010", 1, 9, 1)) << "no such storehouse";
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text,
              "Error 19: 재고를 기록할 사업장(1), 창고(9) 또는 상품(000010)이 없습니다.");
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM invn_real WHERE scode = 9").toInt(), 0);
}

TEST_F(RunningTest, SetProductsKeepNoStockWhileMakingsReplaceIt) {
    // Kind 2 makes the product a set. Its stock stays put only while useSetGoods is on and
    // setGoodsMode is 1; changing either one lets addStock book it, first to -3 and then to -4.
    addProduct("000020", "세트", "", 2);
    appState().options.useSetGoods.set(true);
    appState().options.setGoodsMode.set(1);
    EXPECT_TRUE(addStock("000020", -3, 1));
    EXPECT_DOUBLE_EQ(stockOf("000020"), 0);
    appState().options.setGoodsMode.set(0);
    EXPECT_TRUE(addStock("000020", -3, 1));
    EXPECT_DOUBLE_EQ(stockOf("000020"), -3);
    appState().options.setGoodsMode.set(1);
    appState().options.useSetGoods.set(false);
    EXPECT_TRUE(addStock("000020", -1, 1));
    EXPECT_DOUBLE_EQ(stockOf("000020"), -4);
}

TEST_F(RunningTest, OpeningRowsOfCustomersAndProducts) {
    // These months, entered out of order for one customer, are what initCustBase finds when
    // customer 000002 comes later. The new customer gets a row for both of them and one for
    // 000000.
    EXPECT_TRUE(insertCustBase("000001", 10, 20, "201003"));
    EXPECT_TRUE(insertCustBase("000001", 10, 20, "201001"));
    addCustomer("000002", "새거래처");
    EXPECT_TRUE(initCustBase("000002", 100, 200));
    Recordset rs = mainDb().query(
        "SELECT yyyymm, baln_buy, baln_sale FROM cust_base WHERE ccode = '000002' ORDER BY yyyymm");
    ASSERT_EQ(rs.rowCount(), 3);
    EXPECT_EQ(rs.text(0, 0), "000000");
    EXPECT_EQ(rs.text(1, 0), "201001");
    EXPECT_EQ(rs.text(2, 0), "201003");
    EXPECT_DOUBLE_EQ(rs.toDouble(2, 1), 100);
    EXPECT_DOUBLE_EQ(rs.toDouble(2, 2), 200);
    // With no month given, the row lands in the current local month, the same one strftime works
    // out below.
    EXPECT_TRUE(insertCustBase("000001", 0, 0));
    EXPECT_EQ(
        mainDb()
            .scalar("SELECT COUNT(*) FROM cust_base WHERE yyyymm = strftime('%Y%m', 'now', 'localtime')")
            .toInt(),
        1);

    // The third storehouse brings the pairs of office and storehouse to six. The product goes
    // straight into product_m rather than through addProduct, so initProductStock has all its
    // stock rows to make.
    mainDb().exec("INSERT INTO storehouse (code, name) VALUES (3, '제3창고')");
    mainDb().exec("INSERT INTO product_m (code, name) VALUES ('000030', '신상품')");
    appState().loginOffice = 2;
    QList<QPair<int, int>> calls;
    EXPECT_TRUE(
        initProductStock("000030", 450, 12, [&](int done, int total) { calls << qMakePair(done, total); }));
    EXPECT_EQ(calls, (QList<QPair<int, int>>{{0, 6}, {6, 6}}));
    EXPECT_EQ(mainDb()
                  .scalar("SELECT COUNT(*) FROM invn_base WHERE pcode = '000030' AND yyyymm = '000000'"
                          " AND indate = '0000-00-00' AND price = 450")
                  .toInt(),
              6);
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM invn_real WHERE pcode = '000030'").toInt(), 6);
    // The opening quantity of 12 is booked once, in storehouse 1 of the login office; the other
    // five rows stay at 0. Office 2 is logged in to show that the place follows the user.
    EXPECT_EQ(mainDb()
                  .scalar("SELECT group_concat(ocode || '-' || scode) FROM invn_real WHERE pcode = '000030' "
                          "AND qnt <> 0")
                  .toString(),
              "2-1");
    EXPECT_EQ(mainDb()
                  .scalar("SELECT SUM(qnt) FROM invn_base WHERE pcode = '000030' AND ocode = 2 AND scode = 1")
                  .toDouble(),
              12);

    // Unlike addStock, insertInvnReal adds a row without looking for one to raise, so the count
    // goes from six to seven.
    EXPECT_TRUE(insertInvnBase("000030", 1, 3, "201004", "2010-03-15", 500, 7));
    EXPECT_TRUE(insertInvnReal("000030", 1, 3, 2));
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM invn_real WHERE pcode = '000030'").toInt(), 7);
}

TEST_F(RunningTest, UserLogOnlyForOtherUsersWhileOn) {
    auto rows = [] { return mainDb().scalar("SELECT COUNT(*) FROM userlog").toInt(); };
    EXPECT_TRUE(writeUserLog("◈로그인"));
    EXPECT_EQ(rows(), 0) << "log off";
    appState().options.keepUserLog.set(true);
    // User 00 is not logged even while the log is on. Both skipped entries return true, so a
    // caller cannot tell them from a written one.
    appState().loginUserCode = "00";
    EXPECT_TRUE(writeUserLog("◈로그인"));
    EXPECT_EQ(rows(), 0) << "administrator";
    appState().loginUserCode = "01";
    // The apostrophe would end an SQL string literal, so it proves that the text reaches the table
    // unchanged. Date and time are stored in 10 and 5 characters.
    EXPECT_TRUE(writeUserLog("it's ◈로그아웃"));
    Recordset rs = mainDb().query("SELECT ucode, logdate, logtime, bigo FROM userlog");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0, 0), "01");
    EXPECT_EQ(rs.text(0, 1).size(), 10);
    EXPECT_EQ(rs.text(0, 2).size(), 5);
    EXPECT_EQ(rs.text(0, 3), "it's ◈로그아웃");
}

struct SetMakingTest : RunningTest {
    void SetUp() override {
        RunningTest::SetUp();
        appState().options.useSetGoods.set(true);
        appState().options.setGoodsMode.set(1);
        addProduct("000020", "세트", "", 2);
        addProduct("000021", "부품A", "", 1, 1, 100);
        addProduct("000022", "부품B", "", 1, 1, 50);
        addProduct("000023", "부품C", "", 1, 1, 10);
        // Without a product_d row in office 1 this part is left out of the makings: it adds no
        // parts row, its 4 * 10 is missing from the price and its stock stays at 0.
        mainDb().exec("DELETE FROM product_d WHERE pcode = '000023' AND ocode = 1");
        mainDb().exec(
            "INSERT INTO prodset (pcode, pscode, qnt) VALUES ('000020', '000021', 2), ('000020', '000022', "
            "1),"
            " ('000020', '000023', 4)");
    }
    // Flattens the heads into one string in order of code, so a single comparison covers both the
    // number of rows and their contents. No rows give an empty string.
    static QString heads() {
        QStringList l;
        Recordset rs = mainDb().query(
            "SELECT dealdate, scode, qnt, price, maketype, bigo, ccode FROM makelist_m ORDER BY code");
        for (int i = 0; i < rs.rowCount(); ++i)
            l << QStringList{rs.text(i, 0), rs.text(i, 1), rs.text(i, 2), rs.text(i, 3),
                             rs.text(i, 4), rs.text(i, 5), rs.text(i, 6)}
                     .join("/");
        return l.join(" ");
    }
    static QString parts() {
        QStringList l;
        Recordset rs =
            mainDb().query("SELECT pcode, unitqnt, qnt, price FROM makelist_d ORDER BY code, pcode");
        for (int i = 0; i < rs.rowCount(); ++i)
            l << QStringList{rs.text(i, 0), rs.text(i, 1), rs.text(i, 2), rs.text(i, 3)}.join("/");
        return l.join(" ");
    }
};

TEST_F(SetMakingTest, MakingsMergeByDayAndDisappearAtZero) {
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000020", 3, 1, "100315000101"));
    // The price per set is 2 * 100 + 1 * 50 = 250. The parts leave the stock at unit quantity
    // times 3, while the set's own stock is not booked.
    EXPECT_EQ(heads(), "2010-03-15/1/3/250/3//");
    EXPECT_EQ(parts(), "000021/2/6/100 000022/1/3/50");
    EXPECT_DOUBLE_EQ(stockOf("000021"), -6);
    EXPECT_DOUBLE_EQ(stockOf("000022"), -3);
    EXPECT_DOUBLE_EQ(stockOf("000023"), 0);
    EXPECT_DOUBLE_EQ(stockOf("000020"), 0);

    // Merging raises the quantities of the stored making and keeps its prices. With the new 999 a
    // set would cost 2 * 999 + 50 = 2048, but 250 and 100 must remain.
    mainDb().exec("UPDATE product_d SET buyprice = 999 WHERE pcode = '000021'");
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000020", 2, 1));
    EXPECT_EQ(heads(), "2010-03-15/1/5/250/3//");
    EXPECT_EQ(parts(), "000021/2/10/100 000022/1/5/50");
    EXPECT_DOUBLE_EQ(stockOf("000021"), -10);
    EXPECT_DOUBLE_EQ(stockOf("000022"), -5);

    // Another storehouse or another day starts a making of its own. Both are reversed below, so
    // that the first making alone is left for the last steps.
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000020", 1, 2));
    ASSERT_TRUE(autoMakingSetProd("2010-03-16", "000020", 1, 1));
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM makelist_m").toInt(), 3);
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000020", -1, 2));
    ASSERT_TRUE(autoMakingSetProd("2010-03-16", "000020", -1, 1));

    // 5 - 2 - 3 = 0: at zero the head and its parts are deleted rather than kept with quantity 0,
    // and the parts are back in stock.
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000020", -2, 1));
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000020", -3, 1));
    EXPECT_EQ(heads(), "");
    EXPECT_EQ(parts(), "");
    EXPECT_DOUBLE_EQ(stockOf("000021"), 0);
    EXPECT_DOUBLE_EQ(stockOf("000022"), 0);
    EXPECT_DOUBLE_EQ(stockOf("000021", 1, 2), 0);
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(SetMakingTest, ReversalsNothingToDoAndEmptySets) {
    // With no making to reduce, a negative quantity creates a negative one and its parts return to
    // stock: 2 sets of 2 give 4.
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000020", -2, 1));
    EXPECT_EQ(heads(), "2010-03-15/1/-2/250/3//");
    EXPECT_EQ(parts(), "000021/2/-4/100 000022/1/-2/50");
    EXPECT_DOUBLE_EQ(stockOf("000021"), 4);
    // Clears the makings but not the stock they moved; the checks that follow read the two making
    // tables only.
    mainDb().exec("DELETE FROM makelist_m");
    mainDb().exec("DELETE FROM makelist_d");

    // Having nothing to make counts as success: quantity 0, product 000000, and 000021, which is
    // not a set.
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000020", 0, 1));
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000000", 2, 1));
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000021", 2, 1));
    EXPECT_EQ(heads(), "");

    // A set without parts still gets a head, at price 0.
    addProduct("000024", "빈세트", "", 2);
    ASSERT_TRUE(autoMakingSetProd("2010-03-15", "000024", 2, 1));
    EXPECT_EQ(heads(), "2010-03-15/1/2/0/3//");
    EXPECT_EQ(parts(), "");
}

TEST_F(SetMakingTest, AFailedWriteStopsTheMakingAndUndoesIt) {
    // The making cannot be completed without the parts table. The test opens no transaction, so
    // the undoing checked below is the work of autoMakingSetProd itself.
    mainDb().exec("DROP TABLE makelist_d");
    EXPECT_FALSE(autoMakingSetProd("2010-03-15", "000020", 3, 1));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries[0].text.startsWith("Error "));
    EXPECT_EQ(heads(), "");
    EXPECT_DOUBLE_EQ(stockOf("000021"), 0);
}

struct AlertTest : RunningTest {
    void SetUp() override {
        RunningTest::SetUp();
        appState().options.safetyStockAlert.set(3);
        // The condition names no office or storehouse, so office 1 holds 10 in both of its
        // storehouses, 20 together.
        mainDb().exec("UPDATE invn_real SET qnt = 10 WHERE pcode = '000010'");
    }
    // Stock part of the box when no open orders are counted. With orders it has more lines, which
    // the last test writes out itself.
    static QString block(const QString& current) {
        return QStringLiteral("현재 재고량: ") + current + QStringLiteral("\r\n\r\n");
    }
    static QString outOfStock(const QString& blockText) {
        return QStringLiteral("『볼트(M8)』의 재고가 없습니다!\r\n\r\n") + blockText +
               QStringLiteral(
                   "※이 메시지를 숨기고 싶을 경우 [환경설정]의 [전표]탭 부분에 있는\r\n[재고가 없을 경우 "
                   "알림]의 체크를 해제하세요.");
    }
    static QString outOfRange(const QString& blockText, const QString& range, const QString& diff) {
        return QStringLiteral("『볼트(M8)』의 재고가 적정 보유량을 벗어납니다!\r\n\r\n") + blockText +
               QStringLiteral("적정 보유량: ") + range + QStringLiteral("\r\n\r\n차이 재고량: ") + diff +
               QStringLiteral(
                   "\r\n\r\n※이 메시지를 숨기고 싶을 경우 [환경설정]의 [전표]탭 부분에 있는\r\n"
                   "[재고량이 적정보유량을 벗어날 경우 알림]의 체크를 해제하세요.");
    }
};

TEST_F(AlertTest, OutOfStockAndSafetyRange) {
    // A shortage means that more is needed than available: 10 out of 10 passes, 10.5 does not.
    EXPECT_FALSE(alertStock("000010", 1, 1, 10));
    EXPECT_TRUE(rec.entries.empty()) << "available equals needed";
    EXPECT_TRUE(alertStock("000010", 1, 1, 10.5));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, "info");
    EXPECT_EQ(rec.entries[0].title, "Zorim 판매관리");
    EXPECT_EQ(rec.entries[0].text, outOfStock(block("10")));

    mainDb().exec(
        "UPDATE product_d SET safeqnt = 12, safeqntmax = 1500 WHERE pcode = '000010' AND ocode = 1");
    rec.clear();
    // The box appears, yet the result is false: leaving the safety range is not a shortage. The
    // difference is taken from the limit that was crossed, here 10 - 12 = -2 and further down 10 -
    // 5 = 5.
    EXPECT_FALSE(alertStock("000010", 1, 1, 0));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, outOfRange(block("10"), "12 ~ 1,500", "-2"));
    rec.clear();
    EXPECT_FALSE(alertStock("000010", 1, 0, 0)) << "both storehouses: 20";
    EXPECT_TRUE(rec.entries.empty());

    // A lower limit of 0 is printed as a blank, so the range reads " ~ 5".
    mainDb().exec("UPDATE product_d SET safeqnt = 0, safeqntmax = 5 WHERE pcode = '000010' AND ocode = 1");
    rec.clear();
    EXPECT_FALSE(alertStock("000010", 1, 1, 0));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, outOfRange(block("10"), " ~ 5", "5"));

    struct Case {
        int setting;
        bool shortageCheck;
        double needed;
        const char* kind;  // "" no box
        bool answer;
    };
    // Stock is 10 and the upper limit 5 throughout, so both alerts could fire. The setting works
    // like two bits: 1 allows the range box, 2 the shortage box, 0 neither. With 3, a need of 11
    // shows the shortage box alone, and stockShortageCheck keeps the range box away when nothing
    // is short.
    const Case cases[] = {{1, false, 11, "range", false}, {2, false, 11, "out", true},
                          {2, false, 0, "", false},       {3, false, 11, "out", true},
                          {3, true, 0, "", false},        {0, false, 11, "", false},
                          {3, true, 11, "out", true}};
    for (const Case& c : cases) {
        appState().options.safetyStockAlert.set(c.setting);
        appState().options.stockShortageCheck.set(c.shortageCheck);
        rec.clear();
        EXPECT_EQ(alertStock("000010", 1, 1, c.needed), c.answer) << c.setting << c.shortageCheck << c.needed;
        const QString kind = QString::fromLatin1(c.kind);
        ASSERT_EQ(rec.entries.size(), kind.isEmpty() ? 0u : 1u) << c.setting << c.shortageCheck << c.needed;
        if (!kind.isEmpty()) {
            EXPECT_TRUE(rec.entries[0].text.contains(kind == "out" ? "재고가 없습니다!"
                                                                   : "적정 보유량을 벗어납니다!"));
        }
    }
}

TEST_F(AlertTest, OnlyStockManagedProductsWithAStockRowAlert) {
    // The last argument keeps addProduct from making stock rows. Of the three kinds used here, 1
    // is the one managed in stock.
    addProduct("000011", "비관리", "", 0, 1, 0, 0, false);
    addProduct("000012", "세트", "", 2, 1, 0, 0, false);
    addProduct("000013", "신상품", "", 1, 1, 0, 0, false);
    // If a missing row were taken as a stock of 0, it would fall below this limit and raise the
    // range box.
    mainDb().exec("UPDATE product_d SET safeqnt = 5 WHERE pcode = '000013'");
    EXPECT_FALSE(alertStock("000011", 1, 1, 5));
    EXPECT_FALSE(alertStock("000012", 1, 1, 5));
    EXPECT_FALSE(alertStock("000013", 1, 1, 5)) << "no stock row: no out-of-stock box";
    EXPECT_FALSE(alertStock("000013", 1, 1, 0)) << "no stock row: no safety-range box";
    EXPECT_TRUE(rec.entries.empty()) << rec.lastText().toStdString();

    // a row elsewhere: alerts only where the call counts it
    mainDb().exec("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (2, 2, '000013', 0)");
    struct Case {
        int shared;
        int storehouse;
        bool alerts;
    };
    // The row lies in storehouse 2 of office 2, while the calls ask for office 1. It counts only
    // when stock is shared and the storehouse is 2, or 0 for all of them.
    const Case cases[] = {{0, 1, false}, {0, 2, false}, {0, 0, false},
                          {1, 1, false}, {1, 2, true},  {1, 0, true}};
    for (const Case& c : cases) {
        appState().options.shareOfficeStock.set(c.shared);
        rec.clear();
        EXPECT_EQ(alertStock("000013", 1, c.storehouse, 5), c.alerts) << c.shared << "/" << c.storehouse;
        EXPECT_EQ(rec.entries.size(), c.alerts ? 1u : 0u) << c.shared << "/" << c.storehouse;
    }
    appState().options.shareOfficeStock.set(0);

    rec.clear();
    // addStock makes the missing row and the alert follows, but the result stays true because the
    // change was written. -2 is also below the limit of 5, yet only the shortage box appears. An
    // empty specification leaves no brackets after the name.
    EXPECT_TRUE(addStock("000013", -2, 1));
    ASSERT_EQ(rec.entries.size(), 1u) << "the alert after a stock change";
    EXPECT_TRUE(rec.entries[0].text.startsWith("『신상품』의 재고가 없습니다!\r\n\r\n현재 재고량: -2\r\n"));
    rec.clear();
    EXPECT_FALSE(alertStock("000013", 3, 1, 5)) << "no product row for the office";
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(AlertTest, OpenOrdersAndSharedStock) {
    // Order 1 counts 8 - 3 = 5: its second line has a parentseq and its third a deltype, and
    // neither is added. The line of order 2 has a parentseq as well, but with part 1 its 30 does
    // count. Order 3 belongs to office 2 and stays out until stock is shared.
    mainDb().execScript(
        "INSERT INTO ordbook_m (ordno, part, ocode) VALUES (1, 0, 1), (2, 1, 1), (3, 1, 2);"
        "INSERT INTO ordbook_d (ordno, seq, pcode, ordqnt, delqnt, parentseq, deltype) VALUES"
        " (1, 1, '000010', 8, 3, 0, 0), (1, 2, '000010', 100, 0, 1, 0), (1, 3, '000010', 50, 0, 0, 1),"
        " (2, 1, '000010', 30, 0, 1, 0), (3, 1, '000010', 4, 0, 0, 0);");
    appState().options.orderQtyInStock0.set(1);
    appState().options.orderQtyInStock1.set(1);
    // Available are 10 + 5 - 30 = -15, so even a need of 0 is a shortage.
    EXPECT_TRUE(alertStock("000010", 1, 1, 0));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text,
              outOfStock("현재 재고량: 10\r\n발주량: 5\r\n수주량: 30\r\n\r\n가용 재고량: -15\r\n\r\n"));

    // Sharing brings in storehouse 1 and the orders of office 2: 10 + 20 + 5 - 30 - 4 = 1. A need
    // of 1 is therefore met, and a need of 2 is not.
    appState().options.shareOfficeStock.set(1);
    mainDb().exec("UPDATE invn_real SET qnt = 20 WHERE ocode = 2");
    rec.clear();
    EXPECT_FALSE(alertStock("000010", 1, 1, 1));
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_TRUE(alertStock("000010", 1, 1, 2));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text,
              outOfStock("현재 재고량: 30\r\n발주량: 5\r\n수주량: 34\r\n\r\n가용 재고량: 1\r\n\r\n"));
}

}  // namespace
