/*
 * Gives each test a freshly filled database and a logged-in user, and closes the database again
 * afterwards. Tests build their data with head(), line() and stored(), write through the store,
 * and read back with value() and seqs(). For a write that must fail, refuse() plants a trigger and
 * snapshot() is taken before and after. A derived fixture has to run this SetUp before inserting
 * rows of its own, because the connection is not open until then.
 */
#pragma once
// A business database in a temporary folder with sales customers (one stopped), products and a
// site, opened as mainDb(), and the estimate store over it.
#include <gtest/gtest.h>

#include <ostream>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "estimates/EstimateStore.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct EstimateTest : ::testing::Test {
    // Declared first and so destroyed last, after TearDown has closed the database.
    TestFolder folder;
    RecordingPresenter rec;
    // Built together with the fixture, before SetUp opens the database, so it may not be used
    // until SetUp has run.
    EstimateStore store{mainDb()};

    void SetUp() override {
        openNewMainDb();
        mainDb().execScript(QStringLiteral(
            "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('07', 'KIM', '김영업', 1),"
            " ('03', 'LEE', '이담당', 1);"
            "INSERT INTO customer (code, compname, compalias, part, ocode, taxmode, salestop, telno1, fax,"
            " sale_dc, multypriceno, charge, curn_baln_sale, curn_baln_buy) VALUES"
            " ('S00001', '한빛상사', '한빛', 1, 1, 2, 0, '02-111-2222', '02-111-3333', 0, 0, '07', 0, 0),"
            " ('S00002', '중지상회', '중지', 1, 1, 1, 1, '', '', 0, 0, '', 0, 0),"
            " ('S00003', '면세유통', '면세', 1, 1, 0, 0, '031-1', '', 10, 0, '03', 0, 0),"
            " ('S00004', '포함상사', '포함', 1, 1, 1, 0, '', '', 0, 0, '', 0, 0);"
            "INSERT OR IGNORE INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0001', '문구', "
            "0, 0,"
            " '01000000');"
            "INSERT INTO product_m (code, name, norm, taxmode, unit, bmanage, hidden, classcode) VALUES"
            " ('P00001', '볼펜', '흑색', 1, 'EA', 0, 0, '0001'), ('P00002', '볼펜', '적색', 1, 'EA', 0, 0, "
            "'0001'),"
            " ('P00003', '공책', 'A4', 1, '권', 0, 0, '0001');"
            "INSERT INTO product_d (pcode, ocode, saleprice, buyprice) VALUES ('P00001', 1, 500, 300),"
            " ('P00002', 1, 600, 300), ('P00003', 1, 2000, 1200);"
            "INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, 'P00001', 0), (1, 1, 'P00002', "
            "0),"
            " (1, 1, 'P00003', 0);"));
        // User 07 and office 1 match a row inserted above, and the customers, prices and stock
        // rows belong to the same office.
        appState().loginUserCode = QStringLiteral("07");
        appState().loginOffice = 1;
    }
    void TearDown() override { mainDb().close(); }

    static EstimateHead head(const QString& date = QStringLiteral("2024-03-05"),
                             const QString& cust = QStringLiteral("S00001")) {
        EstimateHead h;
        h.customerCode = cust;
        h.estimateDate = date;
        h.deliveryDate = date;
        h.title = QStringLiteral("사무용품");
        h.vatKind = EstimateVatKind::Added;
        return h;
    }
    // The VAT is a tenth on top of the amount, in keeping with the VAT choice head() sets: 3 at
    // 2000 gives 6000 and 600. Nothing is rounded here.
    static EstimateLine line(const QString& pcode, double qty, double price) {
        EstimateLine l;
        l.productCode = pcode;
        l.name = QStringLiteral("품목") + pcode;
        l.quantity = qty;
        l.price = price;
        l.amount = qty * price;
        l.vat = qty * price / 10;
        return l;
    }
    // A stored estimate of n lines (seq 1..n); its code.
    QString stored(int n = 1, const QString& user = QStringLiteral("07")) {
        const EstimateWriteResult r =
            store.insertFirstLine(head(), line(QStringLiteral("P00001"), 1, 500), user);
        EXPECT_TRUE(r.ok);
        for (int i = 2; i <= n; ++i)
            EXPECT_TRUE(store.insertLine(r.code, line(QStringLiteral("P00003"), i, 2000)));
        return r.code;
    }
    static QVariant value(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params);
    }
    static QList<int> seqs(const QString& code) {
        QList<int> out;
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT Seq FROM estimate_d WHERE mcode = ? ORDER BY Seq"), {code});
        for (int i = 0; i < rs.rowCount(); ++i) out << int(rs.toInt(i, 0));
        return out;
    }
    // Every estimate row as text, to compare the database before and after a refused write.
    static QString snapshot() {
        QString s;
        for (const char* table : {"estimate_m", "estimate_d"}) {
            // Sorted by the first two columns, so equal contents give equal text whatever order
            // the rows are stored in.
            const Recordset rs =
                mainDb().query(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(QLatin1String(table)));
            for (int r = 0; r < rs.rowCount(); ++r) {
                for (int c = 0; c < rs.columnCount(); ++c) s += rs.text(r, c) + QLatin1Char('|');
                s += QLatin1Char('\n');
            }
        }
        return s;
    }
    // Makes every statement of the kind on the table fail.
    static void refuse(const char* when, const char* table) {
        // ABORT undoes only the refused statement and leaves an open transaction standing, so
        // taking back earlier statements remains the work of the code under test. The trigger's
        // name, such as refuse_INSERT_estimate_m, is what a test needs to drop it.
        mainDb().execScript(
            QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT,"
                           " 'refused'); END;")
                .arg(QLatin1String(when), QLatin1String(table)));
    }
};
