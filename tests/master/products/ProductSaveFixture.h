/*
 * Gives each test a freshly created database file and shared application state to save products
 * into. SetUp opens the file, builds the schema, adds the rows and then resets the options and
 * logs in the seeded user. The static helpers all work on that same global database, so a test can
 * save through the store and then check the rows with plain SQL.
 */
#pragma once
// A business database with three offices, two storehouses and two product classes.
#include <gtest/gtest.h>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "master/products/ProductRecord.h"
#include "master/products/ProductStore.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct ProductSaveTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        mainDb().execScript(QStringLiteral(
            "INSERT INTO office (code, compname) VALUES (2, '지점'), (3, '공장');"
            "INSERT INTO storehouse (code, name, hidden) VALUES (2, '제2창고', 0);"
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0003', '음료', 0, 2, "
            "'01010001');"
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0004', '과자', 0, 2, "
            "'01010002');"
            "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('01', 'kim', '김영업', 1);"
            "INSERT INTO customer (code, compname, compalias, taxmode) VALUES ('C00001', '대한상사', '대한', "
            "1);"));
        appState().options.reset();
        appState().loginUserCode = QStringLiteral("01");
        appState().loginUserName = QStringLiteral("김영업");
        appState().loginOffice = 1;
        // Matches the three offices in the database and has to follow the reset of the options
        // above.
        appState().options.officeCount.set(3);
    }
    // Runs before the members are destroyed, so the database file is closed while its folder still
    // exists.
    void TearDown() override { mainDb().close(); }

    // Builds a new store on each call, so an option a test has just switched is there for the next
    // save.
    static ProductStore store() { return ProductStore(mainDb(), appState().options); }

    // Two samples with the default name and size count as repeated products and make the save ask;
    // pass another name to avoid the question.
    static ProductRecord sample(const QString& code, const QString& name = QStringLiteral("콜라"),
                                const QString& norm = QStringLiteral("1.5L")) {
        ProductRecord p;
        p.code = code;
        p.name = name;
        p.norm = norm;
        p.classcode = QStringLiteral("0003");
        p.unit = QStringLiteral("EA");
        p.buyprice = 1200;
        p.saleprice = 1800;
        p.safeqnt = 10;
        p.safeqntmax = 50;
        p.loadplace = QStringLiteral("A-1");
        return p;
    }
    static qint64 count(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params).toLongLong();
    }
    static QVariant value(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params);
    }
    // Rows of every table a product save writes, for one code.
    static qint64 rowsOf(const QString& code) {
        // ?1 is bound once and used four times. A complete new product gives 1 + 3 + 6 + 6 = 16.
        return count(QStringLiteral("SELECT (SELECT COUNT(*) FROM product_m WHERE code = ?1)"
                                    " + (SELECT COUNT(*) FROM product_d WHERE pcode = ?1)"
                                    " + (SELECT COUNT(*) FROM invn_base WHERE pcode = ?1)"
                                    " + (SELECT COUNT(*) FROM invn_real WHERE pcode = ?1)"),
                     {code});
    }
};
