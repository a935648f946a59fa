// Products through the import window: new products with every table they write, the class by
// name and the placeholder class, skip and overwrite by code and by barcode, the code stop, and
// a statement failing inside a row.
#include "ImportFixture.h"
#include "tools/import/ImportFields.h"

using namespace dataimport;

namespace {

const QString kNotSaved = QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.");

struct ProductImport : ImportTest {
    static double num(const QString& sql, const QVariantList& params = {}) {
        return scalar(sql, params).toDouble();
    }
    static QString txt(const QString& sql, const QVariantList& params = {}) {
        return scalar(sql, params).toString();
    }
};

TEST_F(ProductImport, NewProductsWriteEveryTable) {
    load(0, {{"상품명", "규격", "바코드", "분류명", "매입가", "매출가", "기초재고", "비고", "단위",
              "부가세(0=면세,1=과세)", "적정재고량(최소)", "상품코드", "내품수량", "재고관리", "기준입고가",
              "다중단가2", "다중단가5", "적정재고량(최대)"},
             {"콜라", "500ml", "8801", "음료", 1000, 1500, 12, "비고's", "EA", "과세", 3, "123", 24, 5, 950,
              1800, 1400, 30},
             {"과자", "", "", "과자류", "2,000", 2500, "3박스", "", "", "0", 0, "", 0, "", 0, 0, 0, 0},
             {"사탕", "", "", "과자류", 300, 0, 0, "", "", "", 0, "", 0, 1, 0, 0, 0, 0},
             {"껌", "", "", "", 100, 0, 0, "", "", "", 0, "", 0, 0, 0, 0, 0, 0}});
    run({MsgYes});  // the opening stock of row 2 is logged; its thousands separator is read
    EXPECT_TRUE(log().contains(QStringLiteral("2행의 기초재고 값이 숫자가 아닙니다. -> 3박스")));
    EXPECT_FALSE(log().contains(QStringLiteral("2,000")));
    const QString c1 = QStringLiteral("123"), c2 = QStringLiteral("000001");
    struct Field {
        const char* sql;
        QVariantList params;
        QVariant want;
    };
    const Field fields[] = {
        {"SELECT name || '/' || norm || '/' || bcode || '/' || bigo || '/' || unit FROM product_m WHERE code "
         "= ?",
         {c1},
         QStringLiteral("콜라/500ml/8801/비고's/EA")},
        {"SELECT taxmode * 100 + bmanage * 10 + qcode FROM product_m WHERE code = ?", {c1}, 111},
        {"SELECT taxmode * 10 + bmanage FROM product_m WHERE code = ?", {c2}, 0},
        {"SELECT packqnt FROM product_m WHERE code = ?", {c1}, 24},
        {"SELECT classcode FROM product_m WHERE code = ?",
         {c1},
         QStringLiteral("0001")},  // the renamed placeholder
        {"SELECT name FROM pclass WHERE code = '0001'", {}, QStringLiteral("음료")},
        {"SELECT classcode FROM product_m WHERE name = '과자'", {}, QStringLiteral("0004")},
        {"SELECT classcode FROM product_m WHERE name = '사탕'", {}, QStringLiteral("0004")},
        {"SELECT classcode FROM product_m WHERE name = '껌'", {}, QStringLiteral("0001")},
        {"SELECT name || '/' || plevel || '/' || fullpath FROM pclass WHERE code = '0004'",
         {},
         QStringLiteral("과자류/2/01010004")},
        {"SELECT COUNT(*) FROM pclass", {}, 4},
        {"SELECT COUNT(*) FROM product_d WHERE pcode = ?", {c1}, 2},
        {"SELECT SUM(buyprice + saleprice + baseprice + safeqnt + safeqntmax) FROM product_d WHERE pcode = ?",
         {c1},
         2 * (1000 + 1500 + 950 + 3 + 30)},
        {"SELECT buyprice FROM product_d WHERE pcode = ? AND ocode = 1", {c2}, 2000},
        {"SELECT SUM(qnt) FROM invn_base WHERE pcode = ?", {c2}, 0},  // not from the leading digits
        {"SELECT SUM(qnt) FROM invn_real WHERE pcode = ?", {c2}, 0},
        {"SELECT COUNT(*) FROM invn_base WHERE pcode = ? AND yyyymm = '000000' AND price = 1000", {c1}, 6},
        {"SELECT qnt FROM invn_base WHERE pcode = ? AND ocode = 2 AND scode = 1", {c1}, 12},
        {"SELECT SUM(qnt) FROM invn_base WHERE pcode = ?", {c1}, 12},
        {"SELECT COUNT(*) FROM invn_real WHERE pcode = ?", {c1}, 6},
        {"SELECT qnt FROM invn_real WHERE pcode = ? AND ocode = 2 AND scode = 1", {c1}, 12},
        {"SELECT group_concat(pseq || ':' || price || ':' || ocode, ',') FROM (SELECT * FROM multy_price "
         "WHERE pcode = ?"
         " ORDER BY pseq)",
         {c1},
         QStringLiteral("1:0.0:2,2:1800.0:2,3:0.0:2,4:0.0:2,5:1400.0:2")},
        {"SELECT COUNT(*) FROM multy_price WHERE pcode = ?", {c2}, 0},
    };
    for (const Field& f : fields)
        EXPECT_EQ(scalar(QString::fromUtf8(f.sql), f.params).toString(), f.want.toString()) << f.sql;
    EXPECT_TRUE(log().contains(QStringLiteral("4건의 자료를 가져오기 하였습니다.")));
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(bold(r)) << r;
}

TEST_F(ProductImport, PlaceholderClassKeepsItsNameWhenTheSheetNamesIt) {
    const struct {
        std::vector<const char*> classes;
        const char* name;
    } cases[] = {
        {{"", "음료", "과자"}, "음료"},
        {{"음료", " 기본 소분류 "}, "기본 소분류"},
        {{"", ""}, "기본 소분류"},
    };
    for (const auto& c : cases) {
        mainDb().exec(QStringLiteral("UPDATE pclass SET name = '기본 소분류' WHERE code = '0001'"));
        // a price the check pass logs, so the run asks and stops after it; its renaming stays
        Rows rows = {{"상품명", "분류명", "매입가"}};
        for (const char* cls : c.classes) rows.push_back({"x", cls, "1.5원"});
        load(0, rows);
        run({MsgNo});
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m")), 1);
        EXPECT_EQ(txt(QStringLiteral("SELECT name FROM pclass WHERE code = '0001'")),
                  QString::fromUtf8(c.name));
        w.reset();
    }
}

TEST_F(ProductImport, ExistingProductsAreSkippedOrOverwrittenByCode) {
    product(QStringLiteral("000001"), QStringLiteral("옛이름"), QString(), 0);
    product(QStringLiteral("000002"), QStringLiteral("재고있음"), QString(), 10);
    mainDb().exec(QStringLiteral("UPDATE invn_base SET price = 55 WHERE pcode = '000002'"));
    // a line of each table that names products, with its own key columns (their slips left out)
    mainDb().execScript(QStringLiteral("PRAGMA foreign_keys = OFF"));
    for (const char* insert :
         {"buy (code, pcode, pname, pnorm) VALUES ('1', ", "sale (code, pcode, pname, pnorm) VALUES ('1', ",
          "estimate_d (mcode, pcode, pname, pnorm) VALUES ('1', ",
          "ordbook_d (ordno, seq, pcode, pname, pnorm) VALUES (1, 1, ",
          "aslist (pcode, pname, pnorm) VALUES ("})
        mainDb().exec(QStringLiteral("INSERT INTO ") + QString::fromLatin1(insert) +
                      QStringLiteral("'000001', '옛이름', '옛규격')"));
    mainDb().execScript(QStringLiteral("PRAGMA foreign_keys = ON"));
    const Rows rows = {{"상품코드", "상품명", "매입가", "기초재고", "다중단가2", "다중단가3"},
                       {"000001", "새이름", 300, 7, 880, 990},
                       {"000002", "새재고", "5O0", 5, 0, 0},
                       {"000000", "임의", 0, 0, 0, 0}};
    load(0, rows);
    run({MsgYes, MsgYes});  // the price of 000002 is no number; products exist
    EXPECT_TRUE(log().contains(QStringLiteral("2행의 매입가 값이 숫자가 아닙니다. -> 5O0")));
    EXPECT_TRUE(log().contains(QStringLiteral("존재하는 상품코드 입니다. 코드:000001")));
    EXPECT_TRUE(log().contains(QStringLiteral("0건의 자료를 가져오기 하였습니다.")));
    EXPECT_EQ(txt(QStringLiteral("SELECT name FROM product_m WHERE code = '000001'")),
              QStringLiteral("옛이름"));
    EXPECT_FALSE(bold(1));

    w->cmbEditMode->setCurrentIndex(1);
    EXPECT_TRUE(w->lblCol1[prod::Name]->font().bold());
    EXPECT_FALSE(w->lblCol1[prod::Code]->font().bold());
    rec.clear();
    run({MsgYes, MsgYes});
    EXPECT_TRUE(log().contains(QStringLiteral("임의상품은 변경이 불가합니다. 코드:000000")));
    EXPECT_TRUE(log().contains(QStringLiteral("2건의 자료를 가져오기 하였습니다.")));
    const struct {
        const char* sql;
        const char* want;
    } checks[] = {
        {"SELECT name || '/' || norm || '/' || unit || '/' || packqnt FROM product_m WHERE code = '000001'",
         "새이름/옛규격/EA/6.0"},  // unmapped fields stay
        {"SELECT group_concat(DISTINCT buyprice || ':' || saleprice) FROM product_d WHERE pcode = '000001'",
         "300.0:200.0"},
        {"SELECT COUNT(*) FROM invn_base WHERE pcode = '000001' AND price = 300", "6"},
        {"SELECT qnt FROM invn_base WHERE pcode = '000001' AND ocode = 2 AND scode = 1", "7"},
        {"SELECT qnt FROM invn_real WHERE pcode = '000001' AND ocode = 2 AND scode = 1", "7"},
        {"SELECT qnt FROM invn_base WHERE pcode = '000002' AND ocode = 2 AND scode = 1",
         "10"},  // not 0: kept
        {"SELECT qnt FROM invn_real WHERE pcode = '000002' AND ocode = 2 AND scode = 1", "10"},
        {"SELECT COUNT(*) FROM invn_base WHERE pcode = '000002' AND price = 55", "6"},
        {"SELECT group_concat(DISTINCT buyprice) FROM product_d WHERE pcode = '000002'",
         "100.0"},  // its price cell held no number: the stored price stays
        {"SELECT group_concat(pseq || ':' || price, ',') FROM (SELECT * FROM multy_price WHERE pcode = "
         "'000001'"
         " ORDER BY pseq)",
         "1:0.0,2:880.0,3:990.0"},
        {"SELECT COUNT(*) FROM multy_price WHERE pcode = '000001'", "3"},
        {"SELECT name FROM product_m WHERE code = '000000'", ""},
    };
    for (const auto& c : checks) EXPECT_EQ(txt(QString::fromUtf8(c.sql)), QString::fromUtf8(c.want)) << c.sql;
    for (const char* table : {"buy", "sale", "estimate_d", "ordbook_d", "aslist"})
        EXPECT_EQ(txt(QStringLiteral("SELECT pname || '/' || pnorm FROM %1").arg(QLatin1String(table))),
                  QStringLiteral("새이름/옛규격"))
            << table;
    EXPECT_TRUE(bold(1) && bold(2));
    EXPECT_FALSE(bold(3));
}

TEST_F(ProductImport, BarcodeModeFindsByBarcodeAndAnEmptyBarcodeIsANewProduct) {
    product(QStringLiteral("000005"), QStringLiteral("바코드상품"), QStringLiteral("880001"), 0);
    product(QStringLiteral("000006"), QStringLiteral("바코드없음"), QString(), 0);
    load(0, {{"상품명", "바코드", "상품코드"},
             {"덮음", "880001", "999"},
             {"새것", "", "000006"},
             {"또새것", "7", "000005"}});
    w->cmbEditMode2->setCurrentIndex(1);
    w->cmbEditMode->setCurrentIndex(1);
    run({MsgYes});
    EXPECT_EQ(txt(QStringLiteral("SELECT name FROM product_m WHERE code = '000005'")),
              QStringLiteral("덮음"));
    EXPECT_EQ(txt(QStringLiteral("SELECT name FROM product_m WHERE code = '000006'")),
              QStringLiteral("바코드없음"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code = '999'")), 0);
    // new products take generated codes whatever the sheet says
    EXPECT_EQ(
        txt(QStringLiteral("SELECT group_concat(code || ':' || bcode, ',') FROM (SELECT * FROM product_m"
                           " WHERE name LIKE '%새것' ORDER BY code)")),
        QStringLiteral("000007:,000008:7"));
    EXPECT_TRUE(bold(1) && bold(2) && bold(3));
}

TEST_F(ProductImport, TooLongCodeStopsBothPassesAtItsRow) {
    load(0, {{"상품명", "상품코드"}, {"첫째", "A1"}, {"둘째", "가나다라"}, {"셋째", "A3"}});
    run({MsgYes});
    const QString stop = QStringLiteral("2행의 코드 길이가 너무 길어 가져오기 작업이 중단됩니다.(최대 6자)");
    EXPECT_EQ(log().count(stop), 2);
    EXPECT_TRUE(log().contains(QStringLiteral("1건의 자료를 가져오기 하였습니다.")));
    EXPECT_EQ(txt(QStringLiteral("SELECT group_concat(code) FROM product_m WHERE code <> '000000'")),
              QStringLiteral("A1"));
}

// Row 2 (code BAD) is refused by the books; rows 1 and 3 are written.
void importWithBadRow(ProductImport& t) {
    t.load(0, {{"상품명", "상품코드", "분류명", "다중단가1", "다중단가2", "다중단가3", "기초재고"},
               {"첫째", "A1", "음료", 10, 11, 12, 1},
               {"나쁨", "BAD", "새분류", 20, 21, 22, 2},
               {"셋째", "A3", "새분류", 30, 31, 32, 3}});
    t.run();
    EXPECT_TRUE(t.shown(kNotSaved));
    for (const char* sql : {"SELECT COUNT(*) FROM product_m WHERE code = 'BAD'",
                            "SELECT COUNT(*) FROM product_d WHERE pcode = 'BAD'",
                            "SELECT COUNT(*) FROM invn_base WHERE pcode = 'BAD'",
                            "SELECT COUNT(*) FROM invn_real WHERE pcode = 'BAD'"})
        EXPECT_EQ(t.count(QString::fromUtf8(sql)), 0) << sql;
    EXPECT_EQ(t.count(QStringLiteral("SELECT COUNT(*) FROM multy_price WHERE pcode IN ('A1', 'A3')")), 6);
}

// A price level the books hold already under a unique key: the conflict refuses the whole row,
// the levels before it included, and the price there stays as it was.
TEST_F(ProductImport, APriceLevelTheBooksRefuseLeavesNothingOfItsRow) {
    mainDb().exec(QStringLiteral("CREATE UNIQUE INDEX one_level ON multy_price (ocode, part, pcode, pseq)"));
    mainDb().exec(
        QStringLiteral("INSERT INTO multy_price (ocode, part, pcode, pseq, price, pricetype, bigo)"
                       " VALUES (2, 1, 'BAD', 3, 777, 0, '')"));
    importWithBadRow(*this);
    EXPECT_EQ(txt(QStringLiteral("SELECT group_concat(pseq || ':' || price) FROM multy_price"
                                 " WHERE pcode = 'BAD'")),
              QStringLiteral("3:777.0"));
    EXPECT_TRUE(log().contains(QStringLiteral("2건의 자료를 가져오기 하였습니다.")));
    EXPECT_FALSE(bold(2));
}

TEST_F(ProductImport, StatementFailingInsideARowLeavesNothingOfIt) {
    mainDb().exec(
        QStringLiteral("CREATE TRIGGER refuse_price BEFORE INSERT ON multy_price WHEN NEW.pcode = 'BAD'"
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    importWithBadRow(*this);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM multy_price WHERE pcode = 'BAD'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE pcode IN ('A1', 'A3')")), 4);
    // the class the failed row made went with it; the next row makes it again
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM pclass WHERE name = '새분류'")), 1);
    EXPECT_EQ(txt(QStringLiteral("SELECT classcode FROM product_m WHERE code = 'A3'")),
              txt(QStringLiteral("SELECT code FROM pclass WHERE name = '새분류'")));
    EXPECT_TRUE(log().contains(QStringLiteral("2건의 자료를 가져오기 하였습니다.")));
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(2));
    EXPECT_TRUE(bold(3));
}

}  // namespace
