/*
 * Starts each test on a newly opened main database filled by direct SQL, so that windows can be
 * compared with known rows. SetUp inserts the master rows, signs a user in through the shared
 * appState(), then adds the deal lines through line() and last the receipts and payments. line()
 * works out the amounts itself, independently of the slip window, and value() reads single results
 * back. TearDown closes the database, so a derived fixture adds its own rows after this SetUp and
 * drops its windows before this TearDown.
 */
#pragma once
// A business database for the slip window: two customers of each side (one stopped), products
// with and without boxes, two storehouses, two users, and lines of several days, months and
// both sides, opened as mainDb().
#include <gtest/gtest.h>

#include <QDir>
#include <ostream>

#include "common/AppState.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct SlipTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        openNewMainDb();
        // Balances and stock are set figures, not sums of the lines added below: S00001 starts at
        // 150000 although its sale lines total far less. The pen's stock is split on purpose, 40
        // in office 1 and storehouse 1, 5 in office 2 and 7 in storehouse 2, so a query that
        // forgets one of the two keys gives a different number.
        mainDb().execScript(QStringLiteral(
            "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('01', 'KIM', '김영업', 1);"
            "INSERT INTO local_user (code, loginid, name, ocode) VALUES ('02', 'LEE', '이담당', 1);"
            "INSERT INTO storehouse (code, name, hidden) VALUES (2, '가나창고', 0);"
            "INSERT INTO customer (code, compname, compalias, part, ocode, hidden, gcode, ceoname, telno1, "
            "hpno,"
            " fax, taxmode, salestop, limitbaln, charge, multypriceno, sale_dc, curn_baln_sale, "
            "curn_baln_buy,"
            " note, curnpoint)"
            " VALUES ('S00001', '한빛상사', '한빛', 1, 1, 0, 1, '김대표', '02-111-2222', '010-1234-5678',"
            " '02-111-3333', 2, 0, 5000000, '01', 0, 0, 150000, 7000, '외상 주의', 30),"
            " ('S00002', '중지상회', '중지', 1, 1, 0, 1, '박대표', '', '', '', 1, 1, 0, '', 12, 3, 0, 0, '', "
            "0),"
            " ('B00001', '대한물산', '대한', 0, 1, 0, 1, '최대표', '031-222-3333', '', '', 2, 0, 0, '02', 0, "
            "0,"
            " 0, 88000, '', 0);"
            "INSERT INTO product_m (code, code2, bcode, name, norm, taxmode, packqnt, unit, bmanage, hidden, "
            "pic1)"
            " VALUES ('P00001', 'M-1', '8801', '볼펜', '흑색', 1, 12, 'EA', 0, 0, 'pen.jpg'),"
            " ('P00002', '', '8802', '공책', 'A4', 1, 0, '권', 0, 0, ''),"
            " ('P00003', '', '', '철판', '2x1000x2000', 1, 0, 'EA', 0, 0, '');"
            "INSERT INTO product_d (pcode, ocode, saleprice, buyprice) VALUES ('P00001', 1, 500, 300),"
            " ('P00002', 1, 2000, 1200), ('P00003', 1, 90000, 70000);"
            "INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, 'P00001', 40), (2, 1, 'P00001', "
            "5),"
            " (1, 2, 'P00001', 7);"));
        // These must match seeded rows: user 01 exists above, and office 1 with storehouse 1 are
        // the values line() writes into its rows.
        appState().loginUserCode = QStringLiteral("01");
        appState().loginOffice = 1;
        appState().loginStorehouse = 1;
        // lines of S00001: two on 2024-03-15, one on 03-20, one in April and one in 2023
        line("sale",
             "2403150001"
             "01",
             "S00001", "P00001", "볼펜", "흑색", "2024-03-15", 30, 500, 0, "01", "1405", "240315000101", "",
             "", 0);
        // The one seeded line with a discount and a tax invoice number: 2 x 2000 = 4000, plus 400
        // tax, less 400 discount, leaves a total of 4000. It has no statement number, while the
        // line before it has one and no invoice number.
        line("sale",
             "2403150002"
             "01",
             "S00001", "P00002", "공책", "A4", "2024-03-15", 2, 2000, 400, "", "0930", "", "T24031500001",
             "빨리", 0);
        line("sale",
             "2403200001"
             "02",
             "S00001", "P00001", "볼펜", "흑색", "2024-03-20", 10, 500, 0, "02", "1100", "", "", "", 1);
        line("sale",
             "2403200002"
             "02",
             "S00001", "P00002", "공책", "A4", "2024-03-20", 5, 2000, 0, "", "1000", "", "", "", 2);
        // The only seeded sale of this day, so a slip opened for S00001 on it starts with exactly
        // one line.
        line("sale",
             "2404020001"
             "01",
             "S00001", "P00001", "볼펜", "흑색", "2024-04-02", 1, 500, 0, "", "0800", "", "", "", 0);
        line("sale",
             "2311300001"
             "01",
             "S00001", "P00001", "볼펜", "흑색", "2023-11-30", 3, 500, 0, "", "0800", "", "", "", 0);
        // The code equals that of the first sale line; the two do not clash because purchases are
        // kept in their own table.
        line("buy",
             "2403150001"
             "01",
             "B00001", "P00001", "볼펜", "흑색", "2024-03-15", 100, 300, 0, "02", "0900", "", "", "", 0);
        // Nothing is received on 2024-03-20, which lets a test see the day's receipts rise from 0.
        mainDb().execScript(QStringLiteral(
            "INSERT INTO receive (ocode, dealdate, ccode, amount, dc, regucode) VALUES"
            " (1, '2024-03-15', 'S00001', 10000, 500, '01'), (1, '2024-03-02', 'S00001', 3000, 0, '02');"
            "INSERT INTO payment (ocode, dealdate, ccode, amount, dc, regucode) VALUES"
            " (1, '2024-03-15', 'B00001', 20000, 0, '01');"));
    }
    void TearDown() override { mainDb().close(); }

    // A line with amount = qty x price, VAT 10 %, total = amount + tax - dc.
    static void line(const char* table, const char* code, const char* cust, const char* pcode,
                     const char* pname, const char* pnorm, const char* date, double qnt, double price,
                     double dc, const char* charge, const char* time, const char* dealNo, const char* taxNo,
                     const char* memo, int kind) {
        // For 30 pens at 500 this gives 15000, tax 1500 and, without a discount, a total of 16500.
        // The last two characters of the code become regucode, so 240320000102 is stored under
        // user 02. Names and memo are read as UTF-8 because they hold Korean text. The table name
        // is put into the SQL text, since a name cannot be bound as a parameter.
        const double amount = qnt * price, tax = amount / 10;
        mainDb().exec(
            QStringLiteral("INSERT INTO %1 (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, "
                           "amount, tax, dc, total, dealdate, charge, regucode, dealtime, deallistno, "
                           "taxlistno, prnbigo, gatype, tcode, delcarcode, cartage, gcode) VALUES (?, 1, ?, "
                           "1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 0, 0)")
                .arg(QString::fromLatin1(table)),
            {QString::fromLatin1(code), QString::fromLatin1(cust), QString::fromLatin1(pcode),
             QString::fromUtf8(pname), QString::fromUtf8(pnorm), qnt, price, amount, tax, dc,
             amount + tax - dc, QString::fromLatin1(date), QString::fromLatin1(charge),
             QString::fromLatin1(QByteArray(code).right(2)), QString::fromLatin1(time),
             QString::fromLatin1(dealNo), QString::fromLatin1(taxNo), QString::fromUtf8(memo), kind});
    }
    // Reads the database and not the grid, so a test can tell what was stored from what is merely
    // shown.
    static QVariant value(const QString& sql, const QVariantList& params = {}) {
        return mainDb().scalar(sql, params);
    }
};
