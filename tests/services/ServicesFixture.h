/*
 * Gives a test the shared connection mainDb(), opened on a new file in a temporary folder,
 * together with a login in appState(). SetUp creates the schema before its first inserts. The
 * static helpers write customers and products through the same connection, so they work only
 * between SetUp and TearDown. stockOf then reads the quantity held in invn_real for one product,
 * office and storehouse.
 */
#pragma once
// A business database file in a temporary folder with a few master rows.
#include <gtest/gtest.h>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct ServicesTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        mainDb().execScript(QStringLiteral(
            "INSERT INTO office (code, compname) VALUES (2, '지점');"
            "INSERT INTO storehouse (code, name) VALUES (2, '제2창고');"
            "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('01', 'kim', '김영업', 1);"));
        // The login is the user inserted just above, whose ocode is the same office 1.
        appState().loginUserCode = QStringLiteral("01");
        appState().loginOffice = 1;
    }
    // The connection is closed while the folder still exists: folder is a member and is destroyed
    // with the fixture, after TearDown.
    void TearDown() override { mainDb().close(); }

    static void addCustomer(const QString& code, const QString& name, int taxmode = 2, double saleDc = 0,
                            int bonus = 1) {
        // The alias is the name plus a suffix, so compname and compalias always differ.
        mainDb().exec(
            QStringLiteral("INSERT INTO customer (code, compname, compalias, taxmode, sale_dc, bonuscode)"
                           " VALUES (?, ?, ?, ?, ?, ?)"),
            {code, name, name + QStringLiteral("약칭"), taxmode, saleDc, bonus});
    }
    // A product with a product_d row in each office; stock rows only when withStock.
    static void addProduct(const QString& code, const QString& name, const QString& norm = QString(),
                           int bmanage = 1, int taxmode = 1, double buy = 0, double sale = 0,
                           bool withStock = true) {
        Connection& db = mainDb();
        db.exec(QStringLiteral(
                    "INSERT INTO product_m (code, name, norm, taxmode, bmanage) VALUES (?, ?, ?, ?, ?)"),
                {code, name, norm, taxmode, bmanage});
        for (int o : {1, 2})
            db.exec(QStringLiteral(
                        "INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES (?, ?, ?, ?)"),
                    {code, o, buy, sale});
        // The cross join writes one zero row for each pairing of office and storehouse present at
        // this moment. An office or storehouse added later gets no row for this product.
        if (withStock)
            db.exec(
                QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) SELECT o.code, s.code, ?, 0"
                               " FROM office o, storehouse s"),
                {code});
    }
    static double stockOf(const QString& code, int office = 1, int storehouse = 1) {
        return mainDb()
            .scalar(QStringLiteral("SELECT qnt FROM invn_real WHERE pcode = ? AND ocode = ? AND scode = ?"),
                    {code, office, storehouse})
            .toDouble();
    }
};
