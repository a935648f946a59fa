// The codes the product import gives new products, row by row as the largest numeric code then
// stands, across batches, codes from the sheet and a row rolled back; and the connection's
// settings of the write pass, in force while it writes and put back after.
#include "ImportFixture.h"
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
