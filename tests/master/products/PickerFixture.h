/*
 * Gives each test a newly created database file in a temporary folder of its own, filled before
 * the test body runs and closed after it. All rows go in through mainDb(), the connection the
 * tests also hand to the code they check, so a test can add more rows at any time with the static
 * helpers or plain SQL. The login fields are set at the end of the setup and make user 01 of
 * office 1 the current user. The seeded figures differ by office, storehouse and customer, so a
 * look-up with a wrong key gives a visibly different result.
 */
#pragma once
// A business database with two small classes, a few products (one a set, one hidden), stock in two
// offices and storehouses, trades of two customers.
#include <gtest/gtest.h>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "master/products/FrmProd_sel.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct PickerTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        // Called on the class before any picker exists, so that nothing kept outside the objects
        // carries over from an earlier test.
        FrmProd_sel::resetRemembered();
        Connection& db = mainDb();
        db.open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(db);
        // Both class paths begin with 0101, so that prefix finds the two together. C009 gets no
        // trades and no assignments in this setup.
        db.execScript(QStringLiteral(
            "INSERT INTO office (code, compname) VALUES (2, '지점');"
            "INSERT INTO storehouse (code, name, hidden) VALUES (2, '제2창고', 0);"
            "INSERT INTO customer (code, compname) VALUES ('C001', '가나상사'), ('C002', '다라상사'),"
            " ('C009', '빈상사');"
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES"
            " ('A001', '볼트류', 0, 2, '01010001'), ('A002', '너트류', 0, 2, '01010002');"));
        addProduct("P00001", "육각볼트", "M10", "A001", 1, 800, 1200, "C001", 12, "K1", "880001");
        addProduct("P00002", "접시볼트", "M8", "A001", 1, 600, 900, "C002", 0, "K2", "880002");
        addProduct("P00003", "육각너트", "M10", "A002", 1, 200, 300, "C001", 0, "K3", "880003");
        addProduct("P00004", "볼트세트", "", "A001", 2, 0, 2500, "", 0, "K4", "");
        // The set product: its kind is 2 and it has no supplier. Its components are the prodset
        // rows below.
        addProduct("P00005", "숨김볼트", "", "A001", 1, 0, 100, "", 0, "K5", "", 1);
        // The components are inserted against their seq order, so a reader that does not sort
        // would give P00003 first. P00001 has stock 25 in storehouse 1 of office 1, 28 in both its
        // storehouses and 128 over both offices, which tells the possible scopes apart.
        db.execScript(QStringLiteral(
            "INSERT INTO prodset (pcode, seq, pscode, qnt) VALUES ('P00004', 2, 'P00003', 0.5),"
            " ('P00004', 1, 'P00001', 2);"
            "INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES"
            " (1, 1, 'P00001', 25), (1, 1, 'P00002', 5), (1, 1, 'P00003', 7), (1, 1, 'P00004', 0),"
            " (2, 1, 'P00001', 100), (1, 2, 'P00001', 3), (2, 2, 'P00003', 4);"
            "INSERT INTO custprodmatch (ccode, pcode, btype) VALUES ('C001', 'P00003', 1);"
            "INSERT INTO custpclassmatch (ccode, pccode, btype, lastmodify) VALUES ('C001', 'A002', 1, "
            "'2026-01-01');"));
        // C001 has two lines for P00001 on different dates, which shows whether a look-up repeats
        // a product or names it once.
        addLine("sale", "S1", "C001", "P00001", "육각볼트", 3, 1200, "2026-01-05");
        addLine("sale", "S2", "C001", "P00001", "육각볼트", 1, 1200, "2026-02-05");
        addLine("sale", "S3", "C001", "P00003", "육각너트", 2, 300, "2026-03-05");
        addLine("sale", "S4", "C002", "P00002", "접시볼트", 2, 900, "2026-03-06");
        appState().loginUserCode = QStringLiteral("01");
        appState().loginOffice = 1;
    }
    // Closes the database while its folder still exists: the folder member is destroyed only after
    // TearDown has run.
    void TearDown() override { mainDb().close(); }

    // Writes one master row and a price row for each of the two offices, so the schema must
    // already exist. Kind goes into bmanage; tax mode 1 and unit EA are the same for every
    // product.
    static void addProduct(const char* code, const char* name, const char* norm, const char* cls, int kind,
                           double buy, double sale, const char* supplier, double pack, const char* code2,
                           const char* barcode, int hidden = 0) {
        Connection& db = mainDb();
        // The values are bound by position in the order of the column list, which differs from the
        // order of the parameters.
        db.exec(
            QStringLiteral(
                "INSERT INTO product_m (code, code2, bcode, name, norm, taxmode, packqnt, classcode,"
                " unit, bmanage, ccode, hidden, bigo) VALUES (?, ?, ?, ?, ?, 1, ?, ?, 'EA', ?, ?, ?, '')"),
            {QString::fromUtf8(code), QString::fromUtf8(code2), QString::fromUtf8(barcode),
             QString::fromUtf8(name), QString::fromUtf8(norm), pack, QString::fromUtf8(cls), kind,
             QString::fromUtf8(supplier), hidden});
        // Office 2 sells 50 dearer: P00001 costs 1200 in office 1 and 1250 in office 2. The load
        // places become A-1 and A-2.
        for (int office : {1, 2})
            db.exec(QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, loadplace)"
                                   " VALUES (?, ?, ?, ?, ?)"),
                    {QString::fromUtf8(code), office, buy, sale + (office == 2 ? 50 : 0),
                     QStringLiteral("A-%1").arg(office)});
    }
    // Adds a trade line for office 1 and storehouse 1. The table name is placed into the SQL text
    // because a name cannot be bound as a value, so the table must have all these columns, as sale
    // and buy do.
    static void addLine(const char* table, const char* code, const char* cust, const char* prod,
                        const char* name, double qnt, double price, const char* date) {
        mainDb().exec(
            QStringLiteral("INSERT INTO %1 (code, ocode, ccode, scode, pcode, pname, qnt, price, dealdate)"
                           " VALUES (?, 1, ?, 1, ?, ?, ?, ?, ?)")
                .arg(QString::fromLatin1(table)),
            {QString::fromUtf8(code), QString::fromUtf8(cust), QString::fromUtf8(prod),
             QString::fromUtf8(name), qnt, price, QString::fromUtf8(date)});
    }
    // A string of length one that holds U+0000, not an empty string.
    static QString nul() { return QString(QChar(0)); }
    // Joins parameter fields with U+0000.
    static QString param(std::initializer_list<const char*> fields) {
        // Empty fields keep their separator, so {"0", "C001", ""} ends in U+0000 and differs from
        // {"0", "C001"}. The parameter tests depend on this difference.
        QStringList l;
        for (const char* f : fields) l << QString::fromUtf8(f);
        return l.join(QChar(0));
    }
};
