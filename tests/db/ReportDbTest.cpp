/*
 * Takes the report database through its life: createRPTFile makes it in the DBS folder, rptUpdate
 * adds amounts from a source query to its keyed rows, and closeRPTFile deletes the file. The
 * fixture opens the business database first and the report file after it; source tables are made
 * with executeSQL, report rows through rptDb(). In the failures tried here the helpers return
 * false and leave a box in rec, whose closing words trapped() rebuilds. A last test, outside the
 * fixture, builds the Post schema and counts the archive tables.
 */
#include <QDir>
#include <QFile>

#include "DbFixture.h"
#include "db/SchemaFiles.h"

namespace {

struct ReportDb : DbFixture {
    QString dbs;
    void SetUp() override {
        DbFixture::SetUp();
        dbs = folder.path("DBS");
        ASSERT_TRUE(createRPTFile(dbs));
    }
    // The tail of an error box, naming the procedure that caught the error. Tests compare it word
    // for word, so the names passed in must match the program's texts and not its function names:
    // RPTExistData for rptExistData.
    QString trapped(const char* proc) const {
        return QStringLiteral("in procedure ") + QString::fromLatin1(proc) +
               QStringLiteral(" of Module MduReportDB");
    }
};

TEST_F(ReportDb, CreatedAfreshAndDeletedAtClose) {
    const QString path = QDir(dbs).filePath(QStringLiteral("dbReport.db"));
    EXPECT_EQ(appState().rptFilePath, path);
    // The RPT folder lies beside DBS, not inside it.
    EXPECT_EQ(appState().rptFolder, QDir(folder.path()).filePath(QStringLiteral("RPT")));
    ASSERT_TRUE(rptDb().isOpen());
    for (const char* t :
         {"balnlist", "invnlist", "tmp_product", "tmp_shouse", "prevbaln", "tmp_customer", "salerecv"})
        EXPECT_TRUE(rptDb().tableExists(QString::fromLatin1(t))) << t;
    // Leaves a row behind, so that the empty table found after the file is made again means
    // something.
    rptDb().exec(QStringLiteral("INSERT INTO tmp_shouse (code, name) VALUES (1, 'a')"));
    // a left-over copy of an earlier run is replaced by an empty one
    closeRPTFile();
    EXPECT_FALSE(QFile::exists(path));
    {
        QFile junk(path);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        // SQLite cannot read this as a database, so createRPTFile only succeeds if it gets rid of
        // the file instead of opening it.
        junk.write("left over, not a database");
    }
    ASSERT_TRUE(createRPTFile(dbs));
    EXPECT_FALSE(rptExistData(QStringLiteral("tmp_shouse")));
    EXPECT_TRUE(rec.entries.empty());
    closeRPTFile();
    EXPECT_FALSE(QFile::exists(path));
    closeRPTFile();  // nothing left to do, nothing shown
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(ReportDb, NumberColumnsStartAtZeroAndSeqFollowsInsertion) {
    rptDb().exec(QStringLiteral("INSERT INTO balnlist (ccode) VALUES ('000001')"));
    EXPECT_EQ(rptDb().scalar(QStringLiteral("SELECT prebaln + tot + recv + baln FROM balnlist")).toDouble(),
              0.0);
    // Inserted out of alphabetical order, so BAC can only come from seq counting up with each
    // insertion.
    for (const char* p : {"B", "A", "C"})
        rptDb().exec(QStringLiteral("INSERT INTO invnlist (pcode) VALUES (?)"), {p});
    EXPECT_EQ(rptDb()
                  .scalar(QStringLiteral(
                      "SELECT group_concat(pcode, '') FROM (SELECT pcode FROM invnlist ORDER BY seq)"))
                  .toString(),
              QStringLiteral("BAC"));
}

TEST_F(ReportDb, ExistDataAndClearTable) {
    EXPECT_FALSE(rptExistData(QStringLiteral("tmp_product")));
    // Clearing a table that is already empty counts as success.
    EXPECT_TRUE(clearTable(QStringLiteral("tmp_product")));
    rptDb().exec(QStringLiteral("INSERT INTO tmp_product (code, name) VALUES ('000001', '상품')"));
    EXPECT_TRUE(rptExistData(QStringLiteral("tmp_product")));
    EXPECT_TRUE(clearTable(QStringLiteral("tmp_product")));
    EXPECT_FALSE(rptExistData(QStringLiteral("tmp_product")));
    EXPECT_TRUE(rec.entries.empty());

    // A missing table gives the same false as an empty one; only the box tells them apart.
    EXPECT_FALSE(rptExistData(QStringLiteral("nowhere")));
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("Zorim 판매관리"));
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral("Error 1 (no such table: nowhere) ") + trapped("RPTExistData"));
    EXPECT_FALSE(clearTable(QStringLiteral("nowhere")));
    EXPECT_TRUE(rec.lastText().endsWith(trapped("ClearTable")));
}

TEST_F(ReportDb, UpdateAddsSourceAmountsToTheKeyedRows) {
    // The quote in A'1 would break a statement that pasted the key in unescaped.
    for (const char* c : {"A'1", "B2", "C3"})
        rptDb().exec(QStringLiteral("INSERT INTO prevbaln (ccode, baln_sale, baln_buy) VALUES (?, 100, 0)"),
                     {c});
    executeSQL(QStringLiteral("CREATE TABLE src (ccode TEXT, amt REAL, amt2 REAL)"));
    executeSQL(
        QStringLiteral("INSERT INTO src VALUES ('A''1', 1500, 1), ('A''1', -300, 2), ('B2', 12.5, 3),"
                       " ('ZZ', 7, 4), ('C3', NULL, 5)"));
    // Each target column is paired with its place in the source row: baln_sale takes column 1, and
    // ccode is matched on column 0. The last argument is true for these text keys and false for
    // the integer keys of the next test.
    EXPECT_TRUE(rptUpdate(QStringLiteral("SELECT ccode, amt FROM src"), QStringLiteral("prevbaln"),
                          QStringLiteral("baln_sale"), 1, QStringLiteral("ccode"), 0, QString(), 0, QString(),
                          0, true));
    Recordset rs = rptDb().query(QStringLiteral("SELECT ccode, baln_sale FROM prevbaln ORDER BY ccode"));
    // ZZ has no row in prevbaln and none is made for it, so there are still three.
    ASSERT_EQ(rs.rowCount(), 3);
    // 100 + 1500 - 300.
    EXPECT_DOUBLE_EQ(rs.toDouble(0, 1), 1300);  // two rows of one key both add
    EXPECT_DOUBLE_EQ(rs.toDouble(1, 1), 112.5);
    EXPECT_DOUBLE_EQ(rs.toDouble(2, 1), 100);  // null amount skipped
    // second amount and numeric second key
    rptDb().exec(QStringLiteral("INSERT INTO balnlist (ccode, gcode) VALUES ('A''1', 0), ('A''1', 7)"));
    executeSQL(QStringLiteral("CREATE TABLE src2 (ccode TEXT, g INTEGER, a REAL, b REAL)"));
    executeSQL(QStringLiteral("INSERT INTO src2 VALUES ('A''1', 7, 10, 1)"));
    // Source row ('A''1', 7, 10, 1) is matched on ccode from column 0 and gcode from column 1,
    // then adds column 2 to prebaln and column 3 to recv. Of the two A'1 rows only the one with
    // gcode 7 changes.
    EXPECT_TRUE(rptUpdate(QStringLiteral("SELECT ccode, g, a, b FROM src2"), QStringLiteral("balnlist"),
                          QStringLiteral("prebaln"), 2, QStringLiteral("ccode"), 0, QStringLiteral("recv"), 3,
                          QStringLiteral("gcode"), 1, true));
    EXPECT_EQ(rptDb()
                  .scalar(QStringLiteral(
                      "SELECT group_concat(gcode || ':' || prebaln || ':' || recv, ' ') FROM balnlist"))
                  .toString(),
              QStringLiteral("0:0.0:0.0 7:10.0:1.0"));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(ReportDb, UpdateNumericKeyAndFailures) {
    rptDb().exec(QStringLiteral("INSERT INTO tmp_shouse (code, name) VALUES (1, 'a'), (2, 'b')"));
    // The table has no amount column of its own; qty starts at 0, so the sums below are the added
    // amounts alone.
    rptDb().execScript(QStringLiteral("ALTER TABLE tmp_shouse ADD COLUMN qty DOUBLE DEFAULT 0;"));
    executeSQL(QStringLiteral("CREATE TABLE s (code INTEGER, q REAL, q2 REAL)"));
    // Both rows have a null q2. As a second amount that is an error, unlike a null first amount,
    // which is passed over.
    executeSQL(QStringLiteral("INSERT INTO s VALUES (2, 5, NULL), (1, 3, NULL)"));
    // a null second amount fails that row: the rows before it stay applied
    EXPECT_FALSE(rptUpdate(QStringLiteral("SELECT code, q, q2 FROM s ORDER BY code DESC"),
                           QStringLiteral("tmp_shouse"), QStringLiteral("qty"), 1, QStringLiteral("code"), 0,
                           QStringLiteral("name"), 2, QString(), 0, false));
    EXPECT_EQ(rec.lastText(), QStringLiteral("Error 94 (Invalid use of Null) ") + trapped("RPTUpdate"));
    rec.clear();
    EXPECT_TRUE(rptUpdate(QStringLiteral("SELECT code, q FROM s"), QStringLiteral("tmp_shouse"),
                          QStringLiteral("qty"), 1, QStringLiteral("code"), 0, QString(), 0, QString(), 0,
                          false));
    // Code 2 came first in the failed call, with q 5. Had that amount been applied, this would
    // read 2=10.0, so a failing row leaves its first amount out too.
    EXPECT_EQ(rptDb()
                  .scalar(QStringLiteral("SELECT group_concat(code || '=' || qty, ' ') FROM tmp_shouse"))
                  .toString(),
              QStringLiteral("1=3.0 2=5.0"));
    EXPECT_TRUE(rec.entries.empty());
    // a failing source query: the query's box first, then the update's
    EXPECT_FALSE(rptUpdate(QStringLiteral("SELECT * FROM nowhere"), QStringLiteral("tmp_shouse"),
                           QStringLiteral("qty"), 1, QStringLiteral("code"), 0, QString(), 0, QString(), 0,
                           false));
    // Two layers report the one failure, and the size is asserted because both entries are read by
    // index below.
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("Query"));
    EXPECT_TRUE(rec.entries[1].text.endsWith(trapped("RPTUpdate")));
}

TEST(OtherDbFiles, PostAndReportSchemasBuild) {
    TestFolder f;
    Connection post;
    post.open(f.path("dbPost.db"), Connection::Mode::Create);
    createPostSchema(post);
    post.exec(
        QStringLiteral("INSERT INTO Post (ZIPCODE, SIDO, GUGUN, DONG, BUNJI) VALUES ('123-456', '서울', "
                       "'종로구', '청운동', '1-5')"));
    EXPECT_EQ(post.query(QStringLiteral("SELECT ZIPCODE, SIDO, GUGUN, DONG, BUNJI FROM Post WHERE DONG LIKE "
                                        "'청운%' ORDER BY ZIPCODE"))
                  .rowCount(),
              1);
    // Pins the number of archive tables, so a table added to or taken from the list has to be
    // counted here as well.
    EXPECT_EQ(archiveTables().size(), 26);
}

}  // namespace
