/*
 * Gives the tests of these report windows a database filled with known books, a recorder for
 * messages, and helpers that insert rows or fill a find box. Before each test the books are
 * opened, the windows registered and the rows seeded; afterwards the windows go first and the
 * database last. The insert helpers write straight to mainDb() with bound values, so a test can
 * add its own rows once the base SetUp has run. Expected results are worked out from seed(), so a
 * row changed there has to be followed through the tests.
 */
#pragma once
// Books for the dormant-customer, last-price and special price lists: two offices and
// storehouses, persons, groups, classes, sales customers of both offices (shared, hidden, without
// person or group), a supplier, sales lines of several types, returns and free text, special
// prices and discounts of both sides.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

#include "common/AppState.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadLayout.h"
#include "reports/other/OtherReportWindows.h"
#include "support/ModalAnswer.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/ReportBooks.h"
#include "support/TempDir.h"
#include "support/WindowActions.h"

// A derived fixture that overrides SetUp or TearDown has to call the base version: SetUp first, as
// its own rows need the open database, and TearDown last, as that closes it.
struct OtherReportTest : ::testing::Test, WindowActions {
    TestFolder folder;
    // Collects what the windows report and hands out the answers a test has queued, so a test can
    // check both.
    RecordingPresenter rec;

    void SetUp() override {
        openReportBooks();
        registerOtherReportWindows();
        seed();
    }
    void TearDown() override {
        closeOpenWindows();
        // SetUp registers the windows again for the next test, so their names are taken out here.
        for (const char* n : {"FrmRPT_NoSaleList", "FrmRPT_lastprice", "FrmRPT_spec_price"})
            windowRegistry().unregister(QLatin1String(n));
        mainDb().close();
    }

    static void exec(const QString& sql, const QVariantList& p = {}) { mainDb().exec(sql, p); }

    // A part of 0 is a purchase customer; 1 and 2 both occur as candidates of the sales list. Both
    // balances start at 0, and a test that needs another value updates the row.
    static void customer(const char* code, const char* alias, int office, int part, const char* charge = "01",
                         int group = 1, int shared = 0, int hidden = 0, const char* hp = "") {
        exec(
            QStringLiteral(
                "INSERT INTO customer (code, compname, compalias, ocode, part, hidden, custshare, charge, "
                "gcode,"
                " hpno, curn_baln_sale, curn_baln_buy) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
            {QLatin1String(code), QString::fromUtf8(alias) + QStringLiteral("(주)"), QString::fromUtf8(alias),
             office, part, hidden, shared, QLatin1String(charge), group, QLatin1String(hp)});
    }
    // A slip line of a side ("sale" or "buy").
    static void line(const char* table, const char* code, const char* ccode, const char* date,
                     const char* pcode, const char* pname, double qnt, double price, int type = 1,
                     int office = 1, int store = 1, const char* charge = "01", const char* pnorm = "") {
        // Tax and discount are 0, so amount and total both equal quantity times price: a return of
        // -1 at 1000 gives -1000. The values follow the column list and not the parameters: the
        // type, which precedes office and storehouse among the parameters, is bound last, as
        // tcode.
        exec(QStringLiteral(
                 "INSERT INTO %1 (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount,"
                 " tax, dc, total, dealdate, charge, regucode, tcode) VALUES"
                 " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, '00', ?)")
                 .arg(QLatin1String(table)),
             {QLatin1String(code), office, QLatin1String(ccode), store, QLatin1String(pcode),
              QString::fromUtf8(pname), QString::fromUtf8(pnorm), qnt, price, qnt * price, qnt * price,
              QLatin1String(date), QLatin1String(charge), type});
    }
    // The end date is fixed far ahead, so the start date alone decides how rows differ in time. A
    // part of 1 is a sales price, 0 a purchase price.
    static void special(const char* table, const char* pcode, const char* ccode, int part, double amount,
                        const char* sdate) {
        exec(
            QStringLiteral("INSERT INTO %1 (pcode, ccode, part, amount, sdate, edate) VALUES (?, ?, ?, ?, ?, "
                           "'2099-12-31')")
                .arg(QLatin1String(table)),
            {QLatin1String(pcode), QLatin1String(ccode), part, amount, QLatin1String(sdate)});
    }

    // Rows that others refer to go in first: offices, persons, groups and classes before products,
    // customers and lines.
    void seed() {
        exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '둘째상사')"));
        exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, '둘째창고', 0)"));
        exec(
            QStringLiteral("INSERT INTO local_user (code, loginid, name, ocode, hidden) VALUES"
                           " ('01', 'KIM', '김담당', 1, 0), ('02', 'LEE', '이실적', 1, 0)"));
        exec(QStringLiteral("INSERT INTO custgroup (code, name) VALUES (2, '서울'), (3, '부산')"));
        // Products carry the class code, such as 0003, while the class choice in a window is
        // looked up by the full path, 01010100. This row links the two.
        exec(
            QStringLiteral("INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES"
                           " ('0003', '음료', 0, 2, '01010100'), ('0004', '과자', 0, 2, '01010200')"));
        exec(QStringLiteral(
            "INSERT INTO product_m (code, name, norm, classcode, taxmode) VALUES"
            " ('P00001', '사이다', '250ml', '0003', 1), ('P00002', '새우깡', '90g', '0004', 1),"
            " ('P00003', '콜라', '1.5L', '0003', 1)"));
        // A1 and A2 match in office, person and group, so a difference between them in the dormant
        // list comes from their sales lines.
        customer("A1", "가가상사", 1, 1, "01", 2);
        customer("A2", "나나상사", 1, 1, "01", 2);
        customer("A3", "다다상사", 1, 2, "02");
        customer("A4", "라라상사", 2, 1);
        // Belongs to office 2 but is shared, so lists for office 1 show it too, unlike A4.
        customer("A5", "마마공유", 2, 1, "02", 3, 1);
        customer("A6", "바바숨김", 1, 1, "01", 1, 0, 1);
        customer("A7", "사사매입", 1, 0);
        // a customer whose person and group rows are gone
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        customer("A8", "아아고아", 1, 1, "99", 9, 0, 0, "010-5555-1234");
        // Switched on again so that later inserts run under the usual key checks.
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        customer("A9", "자자과자", 1, 1);
        // November: A1 bought in the other office, A3 only returned, A9 bought crackers in
        // storehouse 2 recorded by 02 and a free-text product
        line("sale", "261110000101", "A1", "2026-11-10", "P00001", "사이다", 5, 1000, 1, 2);
        line("sale", "261112000101", "A3", "2026-11-12", "P00001", "사이다", -1, 1000);
        // After quantity and price come type 1, office 1, storehouse 2 and person 02. The other
        // seeded lines have storehouse 1 and person 01, so a condition on either one picks out
        // this line.
        line("sale", "261115000101", "A9", "2026-11-15", "P00002", "새우깡", 2, 800, 1, 1, 2, "02");
        // Code 000000 has no product row here, so the line is found by the name it carries and
        // belongs to no class.
        line("sale", "261115000201", "A9", "2026-11-15", "000000", "O'Neil", 1, 500);
        // October: A2 bought cola, outside November
        line("sale", "261005000101", "A2", "2026-10-05", "P00003", "콜라", 1, 1500);
    }

    // The code is set after the text: tests drop a choice by emptying the text alone, so a text
    // set last could lose the code.
    static void choose(ucFindBox* box, const QString& code, const QString& name) {
        box->setText(name);
        box->setCode(code);
    }
    // Counts the passing notices alone; questions and the help text are recorded under other
    // kinds.
    int floats() const {
        int n = 0;
        for (const auto& e : rec.entries) n += e.kind == QLatin1String("float") ? 1 : 0;
        return n;
    }
};
