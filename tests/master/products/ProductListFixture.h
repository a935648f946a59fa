/*
 * Gives each test its own main database file, filled with a second office, a second storehouse and
 * five more classes, and logs in user 00 at office 1, storehouse 1. The static helpers add
 * products and read stock figures through the shared mainDb() connection, so they work only
 * between SetUp and TearDown. A product gets rows for the offices and storehouses that exist when
 * it is added, and the readers then pick one figure by product, office and storehouse. A derived
 * fixture that overrides SetUp has to call this one before it adds data.
 */
#pragma once
// A business database with classes, products, their per-office rows and opening stock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct ProdListTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        mainDb().open(folder.path(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        // The tables must exist before the script below fills them. A fullpath has eight digits:
        // two for the big class, two for the medium class and four for the small class's own code,
        // so 02010007 is class 0007 under 02 and 01. Unused parts are zeros, as in 02000000, and
        // plevel runs from 0 (big) to 2 (small).
        createMainSchema(mainDb());
        // base big class 0001 and base medium class 0002 come with the schema
        mainDb().execScript(
            QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '지점');"
                           "INSERT INTO storehouse (code, name, hidden) VALUES (2, '제2창고', 0);"
                           "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0003', "
                           "'음료', 0, 2, '01010003');"
                           "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0004', "
                           "'과자', 0, 2, '01010004');"
                           "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0005', "
                           "'둘째 대분류', 0, 0, "
                           "'02000000');"
                           "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0006', "
                           "'둘째 중분류', 0, 1, "
                           "'02010000');"
                           "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0007', "
                           "'문구', 0, 2, '02010007');"));
        appState().loginUserCode = QStringLiteral("00");
        appState().loginOffice = 1;
        appState().loginStorehouse = 1;
    }
    // Runs before the members are destroyed, so the file is closed while folder still exists.
    void TearDown() override { mainDb().close(); }

    // A product with rows for every office and storehouse (opening quantity qnt in office 1, storehouse 1).
    static void addProduct(const QString& code, const QString& name, const QString& cls, double qnt = 0,
                           double price = 0, int hidden = 0, const QString& norm = QString(),
                           double sale = 0) {
        Connection& db = mainDb();
        db.exec(QStringLiteral(
                    "INSERT INTO product_m (code, name, norm, classcode, hidden, bmanage, taxmode, unit, "
                    "bigo, code2, bcode, color, packqnt) VALUES (?, ?, ?, ?, ?, 1, 1, 'EA', '', '', '', "
                    "16777215, 0)"),
                {code, name, norm, cls, hidden});
        // One row for each office, all with the same sale price and a buying price of 0.
        db.exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice, safeqnt, safeqntmax) "
                           "SELECT ?, code, 0, ?, 0, 0 FROM office"),
            {code, sale});
        // The join without a condition pairs each office with each storehouse: two of each give
        // four rows, all starting at 0.
        db.exec(QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) SELECT o.code, s.code, ?, 0"
                               " FROM office o, storehouse s"),
                {code});
        db.exec(
            QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt) SELECT "
                           "'000000', o.code, s.code, ?, 0, '0000-00-00', 0 FROM office o, storehouse s"),
            {code});
        // The WHERE names no yyyymm, so closeAMonth, which adds a 200902 row for P00001, belongs
        // after that product has been added.
        db.exec(QStringLiteral(
                    "UPDATE invn_base SET qnt = ?, price = ? WHERE pcode = ? AND ocode = 1 AND scode = 1"),
                {qnt, price, code});
        // Current stock starts equal to the opening quantity; the other offices and storehouses
        // stay at 0.
        db.exec(QStringLiteral("UPDATE invn_real SET qnt = ? WHERE pcode = ? AND ocode = 1 AND scode = 1"),
                {qnt, code});
    }
    static double num(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params).toDouble();
    }
    // Reads the opening row, kept under 000000, so rows of closed months don't disturb the result.
    static double baseQnt(const QString& code, int office = 1, int house = 1) {
        return num(QStringLiteral(
                       "SELECT qnt FROM invn_base WHERE pcode = ? AND ocode = ? AND scode = ? AND yyyymm = "
                       "'000000'"),
                   {code, office, house});
    }
    static double realQnt(const QString& code, int office = 1, int house = 1) {
        return num(QStringLiteral("SELECT qnt FROM invn_real WHERE pcode = ? AND ocode = ? AND scode = ?"),
                   {code, office, house});
    }
    static double basePrice(const QString& code, int office = 1, int house = 1) {
        return num(
            QStringLiteral("SELECT price FROM invn_base WHERE pcode = ? AND ocode = ? AND scode = ? AND "
                           "yyyymm = '000000'"),
            {code, office, house});
    }
    // One row with a month other than 000000 stands for the closed month; its quantity is 0, and
    // baseQnt and basePrice pass over it.
    static void closeAMonth() {
        mainDb().exec(
            QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt) "
                           "VALUES ('200902', 1, 1, 'P00001', 0, '2009-01-31', 0)"));
    }
    static void show(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};
