// The product store against a real database: the rows each save leaves, the questions it asks,
// its refusals, and that a failing save leaves nothing behind.
#include <functional>

#include "ProductSaveFixture.h"
#include "common/RecordNotices.h"
#include "common/StoredNumber.h"
#include "master/products/ProductStore.h"

namespace {

// The closing message of a save that failed while writing. It follows the database's own error, or
// stands alone when an edit finds no row to change.
const QString kFailed = QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.");

// Adds the two ways the tests reach the store, as a new product and as an edit, and a writer of
// slip lines that carry a copied product name and size.
struct ProductStoreTest : ProductSaveTest {
    // Mode 1 saves as new. The context is local, so a test that needs to look at it afterwards, or
    // to set more than the mode, builds its own.
    bool saveNew(const ProductRecord& p) {
        ProductSaveContext ctx;
        ctx.mode = 1;
        return bool(store().save(p, ctx));
    }
    // Saves p as new and gives the edit context of it as loaded.
    ProductSaveContext stored(const ProductRecord& p) {
        EXPECT_TRUE(saveNew(p));
        ProductSaveContext ctx;
        ctx.mode = 2;
        ctx.orgName = p.name;
        ctx.orgNorm = p.norm;
        rec.clear();
        return ctx;
    }
    // The tables take different columns: aslist gets a customer code, buy and sale get a slip
    // code, and the others only the product columns. The table name is put into the text because
    // SQL cannot bind a name as a parameter; the values are bound.
    static void slipLine(const char* table, const QString& code, const QString& pname, const QString& pnorm) {
        // Keeps counting across calls and tests, so no two buy or sale lines get the same slip
        // code.
        static int line = 0;
        const QString t = QLatin1String(table);
        if (t == QLatin1String("aslist"))
            mainDb().exec(
                QStringLiteral("INSERT INTO aslist (ccode, pcode, pname, pnorm) VALUES ('C00001', ?, ?, ?)"),
                {code, pname, pnorm});
        else if (t == QLatin1String("buy") || t == QLatin1String("sale"))
            mainDb().exec(
                QStringLiteral("INSERT INTO %1 (code, pcode, pname, pnorm) VALUES (?, ?, ?, ?)").arg(t),
                {QString::number(++line), code, pname, pnorm});
        else
            mainDb().exec(QStringLiteral("INSERT INTO %1 (pcode, pname, pnorm) VALUES (?, ?, ?)").arg(t),
                          {code, pname, pnorm});
    }
};

// One save has to produce one product_m row, three product_d rows, one for each office, and six
// rows in each stock table, from 3 offices times 2 storehouses.
TEST_F(ProductStoreTest, NewProductWritesEveryOfficeAndStockRow) {
    ProductRecord p = sample(QStringLiteral("000001"));
    p.pics[0] = QStringLiteral("/pics/a.jpg");
    p.bmanage = 1;
    ASSERT_TRUE(saveNew(p));
    EXPECT_TRUE(rec.entries.empty());

    // All columns are tested in one WHERE, so a single wrong value turns the count from 1 to 0.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM product_m WHERE code = '000001' AND name = '콜라'"
                  " AND norm = '1.5L' AND regdate = date('now','localtime') AND pic1 = '/pics/a.jpg'"
                  " AND bmanage = 1 AND lastmodify IS NOT NULL")),
              1);
    // Sorted by office, so row r belongs to office r + 1 in the loop below.
    Recordset d =
        mainDb().query(QStringLiteral("SELECT ocode, buyprice, saleprice, safeqnt, safeqntmax, loadplace"
                                      " FROM product_d WHERE pcode = '000001' ORDER BY ocode"));
    ASSERT_EQ(d.rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(d.toInt(r, 0), r + 1);
        EXPECT_EQ(d.toDouble(r, 1), 1200);
        EXPECT_EQ(d.toDouble(r, 2), 1800);
        EXPECT_EQ(d.toDouble(r, 3), 10);
        EXPECT_EQ(d.toDouble(r, 4), 50);
        EXPECT_EQ(d.text(r, 5), QStringLiteral("A-1"));
    }
    // Opening rows are recognised by the month '000000' and the date '0000-00-00'. They start with
    // no quantity and take the purchase price, here 1200.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE pcode = '000001' AND yyyymm = '000000'"
                             " AND indate = '0000-00-00' AND qnt = 0 AND price = 1200")),
        6);
    // Counts distinct pairs of office and storehouse, so a repeated pair could not hide a missing
    // one. The dash keeps pairs such as 1 and 11 apart from 11 and 1.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT ocode || '-' || scode) FROM invn_real"
                                   " WHERE pcode = '000001' AND qnt = 0")),
              6);
}

// Sets fields that the sample leaves at their defaults, among them a text with quotes and a file
// name in Korean, so a column left out of either the save or the load shows up as a difference.
TEST_F(ProductStoreTest, SavedValuesLoadBack) {
    ProductRecord p = sample(QStringLiteral("A00001"));
    p.code2 = QStringLiteral("M-7");
    p.bcode = QStringLiteral("8801234567893");
    p.moreBarcodes[4] = QStringLiteral("B6");
    p.taxmode = 0;
    p.packqnt = 12;
    p.bigo = QStringLiteral("비고 'quoted'");
    p.ccode = QStringLiteral("C00001");
    p.pics[5] = QStringLiteral("/x/그림.bmp");
    p.color = 255;
    p.hidden = 1;
    p.onlinehidden = 1;
    p.maker = QStringLiteral("메이커");
    p.attachedfile = QStringLiteral("/docs/spec.pdf");
    p.salecharge = QStringLiteral("01");
    ASSERT_TRUE(saveNew(p));
    // Loads for office 2 although the user belongs to office 1: the prices come from the product_d
    // row of the office asked for, and a new product has one in each office.
    const auto back = store().load(QStringLiteral("A00001"), 2);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->code2, p.code2);
    EXPECT_EQ(back->bcode, p.bcode);
    EXPECT_EQ(back->moreBarcodes[4], QStringLiteral("B6"));
    EXPECT_EQ(back->taxmode, 0);
    EXPECT_EQ(back->packqnt, 12);
    EXPECT_EQ(back->bigo, p.bigo);
    EXPECT_EQ(back->ccode, p.ccode);
    EXPECT_EQ(back->pics[5], p.pics[5]);
    EXPECT_EQ(back->color, 255);
    EXPECT_EQ(back->hidden, 1);
    EXPECT_EQ(back->onlinehidden, 1);
    EXPECT_EQ(back->maker, p.maker);
    EXPECT_EQ(back->attachedfile, p.attachedfile);
    EXPECT_EQ(back->salecharge, QStringLiteral("01"));
    EXPECT_EQ(back->saleprice, 1800);
    EXPECT_FALSE(back->lastmodify.isEmpty());
}

// A load needs both the product and its row for the office. With office 2's row gone the result is
// empty rather than a record without prices, while office 1 still loads.
TEST_F(ProductStoreTest, ProductWithoutRowOfTheOfficeLoadsNothing) {
    ASSERT_TRUE(saveNew(sample(QStringLiteral("000001"))));
    mainDb().exec(QStringLiteral("DELETE FROM product_d WHERE ocode = 2"));
    EXPECT_FALSE(store().load(QStringLiteral("000001"), 2).has_value());
    EXPECT_FALSE(store().load(QStringLiteral("999999"), 1).has_value());
    EXPECT_TRUE(store().load(QStringLiteral("000001"), 1).has_value());
}

// A write late in the save fails: the save says so and no row of the product remains.
TEST_F(ProductStoreTest, NewProductFailingLateLeavesNothing) {
    // RAISE(ABORT) undoes only the statement that failed and leaves the transaction open. The rows
    // written before it go away only if the save rolls back itself.
    mainDb().execScript(
        QStringLiteral("CREATE TRIGGER no_stock BEFORE INSERT ON invn_real"
                       " BEGIN SELECT RAISE(ABORT, 'stock refused'); END;"));
    EXPECT_FALSE(saveNew(sample(QStringLiteral("000001"))));
    EXPECT_EQ(rowsOf(QStringLiteral("000001")), 0);
    ASSERT_FALSE(rec.entries.empty());
    // The database's reason is shown as well as the general message, and the general one comes
    // last.
    EXPECT_TRUE(rec.texts().join('|').contains(QStringLiteral("stock refused")));
    EXPECT_EQ(rec.lastText(), kFailed);
    // A depth above 0 would mean the failed save left its transaction open, and later writes would
    // become part of it.
    EXPECT_EQ(mainDb().transactionDepth(), 0);
}

// A name change also updates the slip lines, so the product, its prices and the lines of all
// tables must succeed or fail together. Here only the aslist update is refused, and the sale line
// must still read as before.
TEST_F(ProductStoreTest, EditFailingInTheNameCarryLeavesTheProductAsItWas) {
    ProductRecord p = sample(QStringLiteral("000001"));
    ProductSaveContext ctx = stored(p);
    slipLine("sale", p.code, p.name, p.norm);
    mainDb().execScript(
        QStringLiteral("CREATE TRIGGER no_as BEFORE UPDATE ON aslist"
                       " BEGIN SELECT RAISE(ABORT, 'as refused'); END;"));
    // The trigger fires on UPDATE only, so this insert is let through and the refusal waits for
    // the save.
    slipLine("aslist", p.code, p.name, p.norm);
    p.name = QStringLiteral("사이다");
    p.saleprice = 2500;
    EXPECT_FALSE(bool(store().save(p, ctx)));
    EXPECT_EQ(rec.lastText(), kFailed);
    EXPECT_EQ(value(QStringLiteral("SELECT name FROM product_m WHERE code = '000001'")).toString(),
              QStringLiteral("콜라"));
    // All three offices still have 1800, so the new price of 2500 did not stay in any of them.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE saleprice = 1800")), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT pname FROM sale")).toString(), QStringLiteral("콜라"));
    // The context must keep the stored name after a failure. If it already held the new one,
    // another try with the same context would no longer see a name change.
    EXPECT_EQ(ctx.orgName, QStringLiteral("콜라"));
}

// The office comes from the context, not from the login: the user is in office 1 and the edit is
// made for office 2. Without allOffices one row changes, with it all three.
TEST_F(ProductStoreTest, EditChangesTheUsersOfficeOrEveryOffice) {
    struct Case {
        bool allOffices;
        qint64 changedRows;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 3}}) {
        const QString code = c.allOffices ? QStringLiteral("000002") : QStringLiteral("000001");
        ProductRecord p = sample(code);
        // Makes the names of the two products differ, so saving the second one does not raise the
        // question about a repeated name.
        p.name += code;
        ProductSaveContext ctx = stored(p);
        ctx.office = 2;
        ctx.allOffices = c.allOffices;
        p.buyprice = 900;
        p.saleprice = 1500;
        p.loadplace = QStringLiteral("B-2");
        ASSERT_TRUE(bool(store().save(p, ctx)));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE pcode = ? AND buyprice = 900"
                                       " AND saleprice = 1500 AND loadplace = 'B-2'"),
                        {code}),
                  c.changedRows);
        // The count above does not tell which row changed; this one makes sure that office 2 is
        // among them in both cases.
        EXPECT_EQ(
            count(QStringLiteral(
                      "SELECT COUNT(*) FROM product_d WHERE pcode = ? AND ocode = 2 AND buyprice = 900"),
                  {code}),
            1);
    }
}

// With the switch off the save still succeeds, but the base price is left out without a message.
TEST_F(ProductStoreTest, BasePricesAreWrittenOnlyWithTheirSwitch) {
    for (bool on : {false, true}) {
        const QString code = on ? QStringLiteral("000002") : QStringLiteral("000001");
        appState().options.useBasePrice.set(on);
        ProductRecord p = sample(code, QStringLiteral("기준") + code);
        ProductSaveContext ctx = stored(p);
        // Set only after the product is stored, so a 700 in the table can come only from the edit.
        p.baseprice = 700;
        ASSERT_TRUE(bool(store().save(p, ctx)));
        EXPECT_EQ(
            count(QStringLiteral(
                      "SELECT COUNT(*) FROM product_d WHERE pcode = ? AND ocode = 1 AND baseprice = 700"),
                  {code}),
            on ? 1 : 0);
    }
}

// A new name replaces the name on all lines of the product, even those where someone typed another
// one. This differs from a change of size alone, which the next test covers.
TEST_F(ProductStoreTest, NameChangeIsCarriedIntoEverySlipLine) {
    ProductRecord p = sample(QStringLiteral("000001"));
    ProductSaveContext ctx = stored(p);
    for (const char* t : {"buy", "sale", "estimate_d", "ordbook_d", "aslist"}) {
        slipLine(t, p.code, p.name, p.norm);
        slipLine(t, p.code, QStringLiteral("손으로 고친 이름"), p.norm);
    }
    // A line with the same name but another product code. It must stay, because lines are matched
    // by code and not by name.
    slipLine("sale", QStringLiteral("000009"), p.name, p.norm);
    p.name = QStringLiteral("콜라 제로");
    ASSERT_TRUE(bool(store().save(p, ctx)));
    // Both lines of each table now have the new name: the one copied from the product and the one
    // altered by hand.
    for (const char* t : {"buy", "sale", "estimate_d", "ordbook_d", "aslist"})
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE pcode = '000001' AND pname = '콜라 제로'")
                      .arg(QLatin1String(t))),
            2)
            << t;
    EXPECT_EQ(value(QStringLiteral("SELECT pname FROM sale WHERE pcode = '000009'")).toString(),
              QStringLiteral("콜라"));
    // After a successful save the context holds the new name, so a second save with it starts from
    // what is stored.
    EXPECT_EQ(ctx.orgName, QStringLiteral("콜라 제로"));
}

// When only the size changes, a line is updated only if its name and size both equal the old ones,
// upper and lower case included. Of the three lines in each table just the first qualifies; the
// second has another name and the third another size.
TEST_F(ProductStoreTest, SizeChangeKeepsLinesTypedByHand) {
    ProductRecord p = sample(QStringLiteral("000001"));
    ProductSaveContext ctx = stored(p);
    for (const char* t : {"buy", "sale", "estimate_d", "ordbook_d", "aslist"}) {
        slipLine(t, p.code, p.name, p.norm);
        slipLine(t, p.code, QStringLiteral("손으로 고친 이름"), p.norm);
        slipLine(t, p.code, p.name, QStringLiteral("1.5l"));  // differs in case only
    }
    p.norm = QStringLiteral("500ml");
    ASSERT_TRUE(bool(store().save(p, ctx)));
    for (const char* t : {"buy", "sale", "estimate_d", "ordbook_d", "aslist"}) {
        const QString table = QLatin1String(t);
        // COLLATE BINARY makes the comparison exact whatever collation the column has. Otherwise
        // '1.5L' and '1.5l' could count as equal and the checks below would not tell the lines
        // apart.
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM %1 WHERE pnorm = '500ml' AND pname = '콜라' COLLATE BINARY")
                            .arg(table)),
                  1)
            << t;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE pname = '손으로 고친 이름' AND pnorm = "
                                       "'1.5L' COLLATE BINARY")
                            .arg(table)),
                  1)
            << t;
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE pnorm = '1.5l' COLLATE BINARY").arg(table)),
            1)
            << t;
    }
    EXPECT_EQ(ctx.orgNorm, QStringLiteral("500ml"));
}

// A purchase price entered later is filled into opening rows whose price is still 0. Rows that
// already have a price, and rows of a real month, are left alone.
TEST_F(ProductStoreTest, OpeningPriceFillsOnlyUnpricedOpeningRows) {
    ProductRecord p = sample(QStringLiteral("000001"));
    p.buyprice = 0;
    ProductSaveContext ctx = stored(p);
    // One of the six opening rows gets its own price. Five unpriced opening rows remain, and the
    // January row added next is a sixth row with price 0.
    mainDb().exec(QStringLiteral("UPDATE invn_base SET price = 300 WHERE ocode = 2 AND scode = 1"));
    mainDb().exec(
        QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt)"
                       " VALUES ('202401', 1, 1, '000001', 0, '2024-01-31', 5)"));
    ASSERT_TRUE(bool(store().save(p, ctx)));  // purchase price still 0
    // Five opening rows and the January row: saving with a purchase price of 0 fills in nothing.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE price = 0")), 6);
    p.buyprice = 1000;
    ASSERT_TRUE(bool(store().save(p, ctx)));
    // The five unpriced opening rows take 1000. The checks after this show that the 300 and the
    // January row's 0 are untouched.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE indate = '0000-00-00' AND price = 1000")),
        5);
    EXPECT_EQ(
        value(QStringLiteral(
                  "SELECT price FROM invn_base WHERE ocode = 2 AND scode = 1 AND indate = '0000-00-00'"))
            .toDouble(),
        300);
    EXPECT_EQ(value(QStringLiteral("SELECT price FROM invn_base WHERE yyyymm = '202401'")).toDouble(), 0);
}

// Name with size, management code and barcode may each repeat, but only after the user agrees. No
// ends the save with nothing written; Yes stores the repeated product.
TEST_F(ProductStoreTest, RepeatedValuesAskAndNoStopsTheSave) {
    ASSERT_TRUE(saveNew(sample(QStringLiteral("000001"))));
    struct Case {
        const char* field;
        QString question;
    };
    const QString tail = QStringLiteral("\r\n\r\n그래도, 등록하시겠습니까?");
    // 'm1' is typed while 'M1' is stored, so the comparison ignores case, and the question quotes
    // the text as typed.
    const Case cases[] = {
        {"name", QStringLiteral("『콜라(1.5L)』는 이미 등록된 상품명(규격)입니다.") + tail},
        {"code2", QStringLiteral("『m1』는 이미 등록된 관리코드입니다.") + tail},
        {"bcode", QStringLiteral("『880』는 이미 등록된 바코드입니다.") + tail},
    };
    mainDb().exec(QStringLiteral("UPDATE product_m SET code2 = 'M1', bcode = '880' WHERE code = '000001'"));
    for (const Case& c : cases) {
        // Starts with a name of its own, so each case repeats exactly one value and raises exactly
        // one question.
        ProductRecord p = sample(QStringLiteral("000002"), QStringLiteral("다른이름"));
        const QString field = QLatin1String(c.field);
        if (field == QLatin1String("name")) p.name = QStringLiteral("콜라");
        if (field == QLatin1String("code2")) p.code2 = QStringLiteral("m1");
        if (field == QLatin1String("bcode")) p.bcode = QStringLiteral("880");
        rec.clear();
        // The answer is set up before the save, because the question is asked and answered inside
        // it.
        rec.answer(MsgNo);
        EXPECT_FALSE(saveNew(p)) << c.field;
        ASSERT_EQ(rec.entries.size(), 1u) << c.field;
        EXPECT_EQ(rec.entries[0].kind, QStringLiteral("ask"));
        EXPECT_EQ(rec.entries[0].text, c.question);
        EXPECT_EQ(rowsOf(QStringLiteral("000002")), 0);
    }
    rec.clear();
    rec.answer(MsgYes);
    // The same name and size again, this time with Yes, which leaves two products that share them.
    ASSERT_TRUE(saveNew(sample(QStringLiteral("000002"))));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE name = '콜라' AND norm = '1.5L'")),
              2);
}

// The search for repeated values must leave out the product being edited. Otherwise each edit of a
// product with a barcode would ask about its own barcode. Saving without any change also counts as
// a success.
TEST_F(ProductStoreTest, EditDoesNotCompareTheProductWithItself) {
    ProductRecord p = sample(QStringLiteral("000001"));
    p.code2 = QStringLiteral("M1");
    p.bcode = QStringLiteral("880");
    ProductSaveContext ctx = stored(p);
    ASSERT_TRUE(bool(store().save(p, ctx)));
    EXPECT_TRUE(rec.entries.empty());
}

// With this option on, code2 holds an expiry date, which many products can share, so a repeat is
// stored without the question. The names differ to keep the name question out of the test.
TEST_F(ProductStoreTest, ImplantTrackingRepeatsTheExpiryDateWithoutAsking) {
    appState().options.useImplantTracking.set(true);
    ProductRecord a = sample(QStringLiteral("000001"));
    a.code2 = QStringLiteral("2025-12-31");
    ASSERT_TRUE(saveNew(a));
    ProductRecord b = sample(QStringLiteral("000002"), QStringLiteral("다른것"));
    b.code2 = a.code2;
    ASSERT_TRUE(saveNew(b));
    EXPECT_TRUE(rec.entries.empty());
}

// Unlike a repeated name, a repeated code is refused outright, with no question. Case is ignored,
// so 'a1' collides with 'A1'. '000000' is refused although no product has it, because free-entry
// slips use it.
TEST_F(ProductStoreTest, ExistingAndReservedCodesAreRefused) {
    ASSERT_TRUE(saveNew(sample(QStringLiteral("A1"))));
    struct Case {
        QString code;
        QString message;
    };
    for (const Case& c :
         {Case{QStringLiteral("a1"), QStringLiteral("『a1』는 이미 존재하는 코드입니다.")},
          Case{QStringLiteral("000000"),
               QStringLiteral("『000000』는 자유입력 전표용 코드이므로 사용할 수 없습니다.")}}) {
        rec.clear();
        EXPECT_FALSE(saveNew(sample(c.code, QStringLiteral("새것") + c.code)));
        EXPECT_EQ(rec.texts(), QStringList{c.message});
    }
    // Three rows are those of A1 in the three offices, so neither refused save added a price row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_d")), 3);
}

// The edit finds no product_m row to update. That is not a database error, so the general failure
// message is the only one.
TEST_F(ProductStoreTest, EditOfAProductDeletedMeanwhileSaysSo) {
    ProductRecord p = sample(QStringLiteral("000001"));
    ProductSaveContext ctx = stored(p);
    mainDb().exec(QStringLiteral("DELETE FROM product_m"));
    EXPECT_FALSE(bool(store().save(p, ctx)));
    EXPECT_EQ(rec.texts(), QStringList{kFailed});
}

TEST_F(ProductStoreTest, QuotesAndLikeMarksInCodesAreData) {
    // The quote would end the text early if the code were pasted into SQL. As a LIKE pattern this
    // code would also match A'X_1, since % can stand for X, so codeExists must compare it as plain
    // text.
    const QString code = QStringLiteral("A'%_1");
    ASSERT_TRUE(saveNew(sample(code, QStringLiteral("따옴표'상품"))));
    ASSERT_TRUE(store().load(code, 1).has_value());
    EXPECT_FALSE(store().codeExists(QStringLiteral("A'X_1")));
    EXPECT_TRUE(store().remove(code));
    EXPECT_EQ(rowsOf(code), 0);
}

// A product that any of these six tables refers to cannot be deleted, and the message names the
// place of use. The prodset case has it as a part of set 000002, found through pscode rather than
// pcode.
TEST_F(ProductStoreTest, ProductInUseIsNotDeleted) {
    struct Case {
        const char* sql;
        const char* label;
    };
    const Case cases[] = {
        {"INSERT INTO sale (code, pcode) VALUES ('1', '000001')", "매출전표"},
        {"INSERT INTO estimate_d (pcode) VALUES ('000001')", "견적서"},
        {"INSERT INTO makelist_m (pcode) VALUES ('000001')", "세트상품 생산"},
        {"INSERT INTO prodset (pcode, pscode) VALUES ('000002', '000001')", "세트상품 구성"},
        {"INSERT INTO invn_chk (pcode) VALUES ('000001')", "재고실사"},
        {"INSERT INTO ordbook_d (pcode) VALUES ('000001')", "주문서"},
    };
    ASSERT_TRUE(saveNew(sample(QStringLiteral("000001"))));
    ASSERT_TRUE(saveNew(sample(QStringLiteral("000002"), QStringLiteral("세트"))));
    const qint64 before = rowsOf(QStringLiteral("000001"));
    for (const Case& c : cases) {
        // The referring row lives only in this transaction, so the rollback takes it away and the
        // next case starts with no other reference that could be reported instead.
        mainDb().begin();
        mainDb().exec(QString::fromUtf8(c.sql));
        rec.clear();
        EXPECT_FALSE(store().remove(QStringLiteral("000001"))) << c.label;
        // Checked before the rollback, which would bring deleted rows back and hide a partial
        // deletion.
        EXPECT_EQ(rowsOf(QStringLiteral("000001")), before);
        mainDb().rollback();  // the refusal's box comes once the books' transaction has ended
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("해당 데이터가 「") + QString::fromUtf8(c.label) +
                                           QStringLiteral("」에서 사용중이기 때문에 삭제할 수 없습니다.")});
    }
}

// Special prices, quantity prices and stock do not block a deletion; they are deleted with the
// product. Rows left behind would attach themselves to the next product that gets the code.
TEST_F(ProductStoreTest, DeletedProductLeavesNothingForALaterOneOfTheSameCode) {
    ProductRecord p = sample(QStringLiteral("000001"));
    ASSERT_TRUE(saveNew(p));
    mainDb().execScript(QStringLiteral(
        "INSERT INTO special_price (pcode, ccode, part, amount) VALUES ('000001', 'C00001', 1, 900);"
        "INSERT INTO special_dc (pcode, ccode, part, amount) VALUES ('000001', 'C00001', 1, 5);"
        "INSERT INTO multy_price (ocode, part, pcode, pseq, price) VALUES (1, 2, '000001', 1, 1000);"
        "INSERT INTO multy_bonus (ocode, part, pcode, pseq, price) VALUES (1, 2, '000001', 1, 10);"
        "UPDATE invn_real SET qnt = 7 WHERE pcode = '000001';"));
    ASSERT_TRUE(store().remove(p.code));
    EXPECT_TRUE(rec.entries.empty());
    for (const char* t :
         {"product_d", "invn_real", "invn_base", "special_price", "special_dc", "multy_price", "multy_bonus"})
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE pcode = '000001'").arg(QLatin1String(t))), 0)
            << t;
    ASSERT_TRUE(saveNew(sample(QStringLiteral("000001"), QStringLiteral("새 상품"))));
    // The old product had 7 in stock. The new one with the same code must start at 0.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_real WHERE pcode = '000001' AND qnt <> 0")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE pcode = '000001'")), 3);
}

// Deleting a code that does not exist returns false with one warning, so a caller can tell it from
// a deletion that took place.
TEST_F(ProductStoreTest, DeletingAMissingProductWarns) {
    EXPECT_FALSE(store().remove(QStringLiteral("777777")));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("warn"));
    EXPECT_EQ(
        rec.entries[0].text,
        QStringLiteral(
            "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다."));
}

// Each case spoils one thing in a valid product. The save must return the same text that it shows,
// name the field concerned, and stop before the first row is written.
TEST_F(ProductStoreTest, RefusalsNameTheFieldAndWriteNothing) {
    struct Case {
        const char* label;
        std::function<void(ProductRecord&, ProductSaveContext&)> change;
        QString text;
        ProductField field;
    };
    const QString required = QStringLiteral("]은(는) 필수 입력 사항입니다.");
    // A typed supplier or staff text is refused while the record has no code for it. The unit is
    // measured with two bytes for a Korean syllable, so six syllables make 12, over the limit of
    // 10. Numbers are refused when they are NaN, infinite or finite but too large, such as a pack
    // count of 1e15; these report no field.
    const Case cases[] = {
        {"class", [](ProductRecord& p, ProductSaveContext&) { p.classcode.clear(); },
         QStringLiteral("[대분류") + required, ProductField::Class},
        {"name", [](ProductRecord& p, ProductSaveContext&) { p.name.clear(); },
         QStringLiteral("[상품명") + required, ProductField::Name},
        {"supplier typed, not confirmed",
         [](ProductRecord&, ProductSaveContext& c) { c.supplierText = QStringLiteral("대한"); },
         QStringLiteral(
             "주매입처 입력후 엔터를 치지 않아 코드를 알수 없습니다.\r\n주매입처에서 엔터를 치세요."),
         ProductField::Supplier},
        {"staff typed, not confirmed",
         [](ProductRecord&, ProductSaveContext& c) { c.staffText = QStringLiteral("김"); },
         QStringLiteral("담당자 입력후 엔터를 치지 않아 코드를 알수 없습니다.\r\n담당자에서 엔터를 치세요."),
         ProductField::Staff},
        {"unit of 12 bytes",
         [](ProductRecord& p, ProductSaveContext&) { p.unit = QStringLiteral("박스박스박스"); },
         QStringLiteral("단위의 최대길이는 영문10자(한글5자)입니다."), ProductField::Unit},
        {"no code", [](ProductRecord& p, ProductSaveContext&) { p.code.clear(); },
         QStringLiteral("[코드") + required, ProductField::Code},
        {"a sale price of 1e300", [](ProductRecord& p, ProductSaveContext&) { p.saleprice = 1e300; },
         unstorableNumberText(QStringLiteral("매출가")), ProductField::None},
        {"a buy price of NaN", [](ProductRecord& p, ProductSaveContext&) { p.buyprice = std::nan(""); },
         unstorableNumberText(QStringLiteral("매입가")), ProductField::None},
        {"an infinite safe stock", [](ProductRecord& p, ProductSaveContext&) { p.safeqntmax = -HUGE_VAL; },
         unstorableNumberText(QStringLiteral("적정재고(최대)")), ProductField::None},
        {"a pack count of 1e15", [](ProductRecord& p, ProductSaveContext&) { p.packqnt = 1e15; },
         unstorableNumberText(QStringLiteral("내품수량")), ProductField::None},
    };
    for (const Case& c : cases) {
        rec.clear();
        ProductRecord p = sample(QStringLiteral("000001"));
        // A context left at its defaults saves as a new product, as the successful save at the end
        // of this test shows.
        ProductSaveContext ctx;
        c.change(p, ctx);
        const ProductSaveResult r = store().save(p, ctx);
        EXPECT_FALSE(r) << c.label;
        EXPECT_EQ(r.refusal, c.text) << c.label;
        EXPECT_EQ(r.field, int(c.field)) << c.label;
        // Exactly one message: the save stops at the refusal and does not add the general failure
        // text.
        EXPECT_EQ(rec.texts(), QStringList{c.text}) << c.label;
        EXPECT_EQ(rowsOf(QStringLiteral("000001")), 0) << c.label;
    }
    // a unit of exactly 10 bytes and a confirmed supplier pass
    ProductRecord p = sample(QStringLiteral("000001"));
    // Four syllables of two bytes and two letters make 8 + 2 = 10, which is still allowed.
    p.unit = QStringLiteral("박스박스BX");
    p.ccode = QStringLiteral("C00001");
    ProductSaveContext ctx;
    // The same kind of typed text that was refused above passes here, because ccode is filled in.
    ctx.supplierText = QStringLiteral("대한상사");
    EXPECT_TRUE(store().save(p, ctx));
}

// The final code and barcode are known only after the save, so callers must read them from the
// saved record in the result, not from what they passed in.
TEST_F(ProductStoreTest, AutomaticCodeAndBarcodeAreDrawnByTheSave) {
    ASSERT_TRUE(saveNew(sample(QStringLiteral("A00007"))));
    mainDb().exec(QStringLiteral("UPDATE product_m SET bcode = '000041' WHERE code = 'A00007'"));
    // With autoCode the typed 'A' serves as a prefix: A00007 exists, so the product becomes
    // A00008. The barcode follows 000041 in the same way and keeps its leading zeros.
    ProductRecord p = sample(QStringLiteral("A"), QStringLiteral("사이다"));
    ProductSaveContext ctx;
    ctx.autoCode = true;
    ctx.autoBarcode = true;
    const ProductSaveResult r = store().save(p, ctx);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.saved->code, QStringLiteral("A00008"));
    EXPECT_EQ(r.saved->bcode, QStringLiteral("000042"));
    EXPECT_EQ(value(QStringLiteral("SELECT bcode FROM product_m WHERE code = 'A00008'")).toString(),
              QStringLiteral("000042"));

    // a 12-character barcode gets its check digit
    ProductRecord q = sample(QStringLiteral("B00001"), QStringLiteral("환타"));
    // The digits in odd places add up to 28 and those in even places to 33, so 28 + 3 * 33 = 127.
    // The check digit 3 brings this to 130, the next multiple of ten.
    q.bcode = QStringLiteral("880123456789");
    ProductSaveContext withDigit;
    withDigit.checkDigit = true;
    const ProductSaveResult d = store().save(q, withDigit);
    ASSERT_TRUE(d);
    EXPECT_EQ(d.saved->bcode, QStringLiteral("8801234567893"));
}

// Other windows can follow product changes through these notices, so each successful save or
// removal must send exactly one, and a refused save none.
TEST_F(ProductStoreTest, SavesAndRemovalsAreAnnounced) {
    std::vector<RecordChange> heard;
    // Connected before the product is first stored, so the notice of that save is the first one
    // heard.
    QObject::connect(&recordNotices(), &RecordNotices::saved, &recordNotices(),
                     [&](const RecordChange& c) { heard.push_back(c); });
    QObject::connect(&recordNotices(), &RecordNotices::removed, &recordNotices(),
                     [&](const RecordChange& c) { heard.push_back(c); });
    ProductRecord p = sample(QStringLiteral("000001"));
    ProductSaveContext ctx = stored(p);
    p.name = QStringLiteral("제로콜라");
    ASSERT_TRUE(store().save(p, ctx));
    p.classcode.clear();
    EXPECT_FALSE(store().save(p, ctx));  // refused: not announced
    ASSERT_TRUE(store().remove(QStringLiteral("000001")));
    // The lambdas hold a reference to the local vector, while recordNotices() outlives the test.
    // They are disconnected before the checks below, which may leave the function early.
    QObject::disconnect(&recordNotices(), nullptr, &recordNotices(), nullptr);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].mode, ChangeMode::Added);
    EXPECT_EQ(heard[1].mode, ChangeMode::Edited);
    EXPECT_EQ(heard[2].mode, ChangeMode::Removed);
    for (const RecordChange& c : heard) {
        EXPECT_EQ(c.kind, RecordKind::Product);
        EXPECT_EQ(c.code, QStringLiteral("000001"));
    }
}

}  // namespace
