/*
 * Opens a new main database for each test, fills it with the rows the customer tests count on, and
 * logs in user 01 of office 1. The value, count and insertCustomer helpers work on mainDb(), so a
 * derived fixture has to run this SetUp before it inserts or reads. TearDown closes the database
 * again.
 */
#pragma once
// A business database with two offices, two users, a second customer group and two closed
// months, opened as mainDb().
#include <gtest/gtest.h>

#include <QDir>
#include <ostream>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "master/customers/CustomerOptions.h"
#include "master/customers/CustomerRecord.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct CustomerTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        openNewMainDb();
        // OLD001 has bases for 000000, 202501 and 202502, the months a newly saved customer is
        // expected to get as well. Office 2 has "(주)" in its name so that the list test can see it
        // dropped.
        mainDb().execScript(QStringLiteral(
            "INSERT INTO office (code, compname) VALUES (2, '부산 (주)지점');"
            "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('01', 'KIM', '김영업', 1);"
            "INSERT INTO custgroup (code, name) VALUES (5, '서울');"
            "INSERT INTO bankbook (code, name) VALUES (3, '국민');"
            "INSERT INTO customer (code, compname, compalias, part, ocode, custshare, hidden, gcode)"
            " VALUES ('OLD001', '기존상사', '기존', 1, 1, 0, 0, 1);"
            "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES"
            " ('000000', 'OLD001', 0, 0), ('202501', 'OLD001', 0, 0), ('202502', 'OLD001', 0, 0);"));
        appState().loginUserCode = QStringLiteral("01");
        appState().loginOffice = 1;
    }
    void TearDown() override { mainDb().close(); }

    static CustomerOptions options() {
        CustomerOptions o;
        o.office = 1;
        return o;
    }
    static QVariant value(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params);
    }
    // A null result turns into 0 here.
    static qint64 count(const QString& sql, const QVariantList& params = {}) {
        return value(sql, params).toLongLong();
    }
    // A customer row written straight into the table.
    static void insertCustomer(const QString& code, const QString& name, const QString& alias, int part,
                               int office, int share = 0, const QString& more = QString()) {
        // Group 1 and hidden 0 are fixed; a test that needs others sets them through more.
        mainDb().exec(
            QStringLiteral("INSERT INTO customer (code, compname, compalias, part, ocode, custshare, hidden,"
                           " gcode) VALUES (?, ?, ?, ?, ?, ?, 0, 1)"),
            {code, name, alias, part, office, share});
        // The text goes into the statement as it stands, so string values bring their own quotes,
        // as in "hidden = 1, charge = '01'".
        if (!more.isEmpty())
            mainDb().exec(QStringLiteral("UPDATE customer SET ") + more + QStringLiteral(" WHERE code = ?"),
                          {code});
    }
};
