// The codes the product import gives new products, row by row as the largest numeric code then
// stands, across batches, codes from the sheet and a row rolled back; and the connection's
// settings of the write pass, in force while it writes and put back after.
#include "ImportFixture.h"
#include "tools/import/CustomerImport.h"
#include "tools/import/ImportFields.h"
#include "tools/import/ProductImport.h"

using namespace dataimport;

namespace {

workbook::SheetCells sheetOf(const std::vector<QStringList>& rows) {
    workbook::SheetCells cells;
    for (const QStringList& r : rows) cells.cells.push_back(r);
    return cells;
}

ProductSettings nameAndCode(int rows) {
    ProductSettings p;
    p.columns.assign(prod::FieldCount, -1);
    p.columns[prod::Name] = 0;
    p.columns[prod::Code] = 1;
    p.startRow = 1;
    p.endRow = rows;
    p.progressTotal = rows;
    p.office = 2;
    readDefaultClass(mainDb(), &p.defaultClassCode, &p.defaultClassPath);
    return p;
}

TEST_F(ImportTest, NewProductCodesFollowTheLargestCodeAsEachRowFindsIt) {
    Connection& db = mainDb();
    db.exec(
        QStringLiteral("INSERT INTO product_m (code, name) VALUES ('000003', '있음'), ('ABCDEF', '문자')"));
    db.exec(
        QStringLiteral("CREATE TRIGGER refuse_bad BEFORE INSERT ON product_d WHEN (SELECT name FROM product_m"
                       " WHERE code = NEW.pcode) = '실패' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const workbook::SheetCells cells = sheetOf({{"가", ""},
                                                {"나", "000010"},
                                                {"다", ""},
                                                {"실패", ""},
                                                {"라", ""},
                                                {"마", "12345"},
                                                {"바", ""},
                                                {"사", ""}});
    // batches of two and of three put their edges between every kind of row
    for (int batch : {2, 3}) {
        db.exec(QStringLiteral("DELETE FROM invn_base"));
        db.exec(QStringLiteral("DELETE FROM invn_real"));
        db.exec(QStringLiteral("DELETE FROM product_d"));
        db.exec(QStringLiteral("DELETE FROM product_m WHERE code NOT IN ('000000', '000003', 'ABCDEF')"));
        rec.clear();
        rec.answer(MsgYes);  // products exist
        ProductImport imp(db, cells, nameAndCode(int(cells.cells.size())));
        imp.batchSize = batch;
        imp.run(true);
        EXPECT_EQ(imp.written(), 7) << batch;
        EXPECT_EQ(scalar(QStringLiteral(
                             "SELECT group_concat(name || ':' || code, ',') FROM (SELECT * FROM product_m"
                             " WHERE code NOT IN ('000000', '000003', 'ABCDEF') ORDER BY rowid)"))
                      .toString(),
                  QStringLiteral("가:000004,나:000010,다:000011,라:000012,마:12345,바:000013,사:000014"))
            << batch;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE pcode = '000012'")), 2) << batch;
    }
}

TEST_F(ImportTest, TheWritePassKeepsItsJournalsInMemoryAndPutsTheSettingsBack) {
    Connection& db = mainDb();
    db.execScript(QStringLiteral("PRAGMA cache_size = -2000; PRAGMA temp_store = FILE"));
    const workbook::SheetCells cells = sheetOf({{"가", "A1"}, {"나", "A2"}});
    ProductImport imp(db, cells, nameAndCode(2));
    QStringList seen;
    imp.progress = [&](int done, int) {
        if (done > 0)
            seen << db.scalar(QStringLiteral("PRAGMA temp_store")).toString() + QLatin1Char('/') +
                        db.scalar(QStringLiteral("PRAGMA cache_size")).toString();
    };
    imp.run(false);
    EXPECT_EQ(seen, (QStringList{"1/-2000", "1/-2000"}));  // the check pass changes nothing
    seen.clear();
    imp.run(true);
    EXPECT_EQ(imp.written(), 2);
    EXPECT_EQ(seen, (QStringList{"2/-131072", "2/-131072"}));
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA temp_store")).toLongLong(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA cache_size")).toLongLong(), -2000);
}

}  // namespace

namespace {

TEST_F(ImportTest, AFailedRowTakesItsBatchBackAndTheRowsBeforeItAreWrittenOnce) {
    Connection& db = mainDb();
    db.exec(QStringLiteral("INSERT INTO product_m (code, name) VALUES ('E1', '있음')"));
    db.exec(
        QStringLiteral("CREATE TRIGGER refuse_bad BEFORE INSERT ON product_d WHEN NEW.pcode = 'BAD'"
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const workbook::SheetCells cells = sheetOf({{"옛것", "E1", "새분류"},
                                                {"첫째", "N1", "새분류"},
                                                {"나쁨", "BAD", "셋분류"},
                                                {"둘째", "N2", "셋분류"}});
    ProductSettings p = nameAndCode(4);
    p.columns[prod::ClassName] = 2;
    rec.answer(MsgYes);  // products exist
    ProductImport imp(db, cells, p);
    imp.batchSize = 10;  // all four in one batch
    QStringList log;
    std::vector<int> told;
    imp.log = [&](const QString& line) { log << line; };
    imp.rowWritten = [&](int row) { told.push_back(row); };
    imp.run(true);
    EXPECT_EQ(log.count(QStringLiteral("존재하는 상품코드 입니다. 코드:E1")), 1)
        << log.join('\n').toStdString();
    EXPECT_EQ(imp.written(), 2);
    EXPECT_EQ(told, (std::vector<int>{2, 4}));
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code = 'BAD'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE pcode IN ('N1', 'N2')")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_real WHERE pcode IN ('N1', 'N2')")), 6 * 2);
    // each class once: the first made again after the batch went back, the second by the last row
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(x, ',') FROM (SELECT p.name || ':' || c.name AS x"
                                    " FROM product_m p JOIN pclass c ON c.code = p.classcode"
                                    " WHERE p.code IN ('N1', 'N2') ORDER BY p.code)"))
                  .toString(),
              QStringLiteral("첫째:새분류,둘째:셋분류"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM pclass WHERE name IN ('새분류', '셋분류')")), 2);
}

}  // namespace

namespace {

TEST_F(ImportTest, AFailedCustomerRowTakesItsBatchBackAndTheRowsBeforeItAreWrittenOnce) {
    Connection& db = mainDb();
    db.exec(
        QStringLiteral("INSERT INTO customer (code, ocode, compname, part) VALUES ('000007', 2, '옛', 1)"));
    db.exec(QStringLiteral(
        "CREATE TRIGGER refuse_bad BEFORE INSERT ON cust_base WHEN (SELECT compname FROM"
        " customer WHERE code = NEW.ccode) = '나쁨' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const workbook::SheetCells cells = sheetOf({{"옛것", "000007", "가그룹"},
                                                {"첫째", "", "가그룹"},
                                                {"나쁨", "", "나그룹"},
                                                {"둘째", "", "나그룹"}});
    CustomerSettings c;
    c.columns.assign(cust::FieldCount, -1);
    c.columns[cust::Name] = 0;
    c.columns[cust::Code] = 1;
    c.columns[cust::Group] = 2;
    c.startRow = 1;
    c.endRow = c.progressTotal = 4;
    c.office = 2;
    rec.answer(MsgYes);  // customers exist
    CustomerImport imp(db, cells, c);
    imp.batchSize = 10;
    QStringList log;
    imp.log = [&](const QString& line) { log << line; };
    imp.run(true);
    EXPECT_EQ(log.count(QStringLiteral("존재하는 거래처코드 입니다. 코드:000007")), 1)
        << log.join('\n').toStdString();
    EXPECT_EQ(imp.written(), 2);
    // the failed row's code is given again to the row after it
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(x, ',') FROM (SELECT compname || ':' || code || ':'"
                              " || gcode AS x FROM customer WHERE code <> '000007' ORDER BY code)"))
            .toString(),
        QStringLiteral("첫째:000008:%1,둘째:000009:%2")
            .arg(scalar(QStringLiteral("SELECT code FROM custgroup WHERE name = '가그룹'")).toString(),
                 scalar(QStringLiteral("SELECT code FROM custgroup WHERE name = '나그룹'")).toString()));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM custgroup WHERE name IN ('가그룹', '나그룹')")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cust_base WHERE ccode IN ('000008', '000009')")), 2);
}

}  // namespace
