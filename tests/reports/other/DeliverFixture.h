/*
 * Opens the report books, registers the report windows and fills a small database that the
 * delivery report tests share. The expected results in those tests are worked out from these rows,
 * so changing a seeded value changes what they should find. customer() and line() write the rows
 * through exec(), december() gives the starting filter, and codesOf() runs the report's query with
 * a filter. TearDown closes the windows first, then unregisters them, then closes the database.
 */
#pragma once
// Books for the delivery report: two offices and storehouses, persons with addresses, a product
// with and one without a box size, customers of both offices (one shared, one whose person row is
// gone), sales lines of December with recipients, free text, provisional lines of both kinds,
// a return, marked, unmarked and unmarked-by-NULL waybills, and lines the report never lists.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "common/AppState.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadLayout.h"
#include "reports/other/DeliverQuery.h"
#include "reports/other/OtherReportWindows.h"
#include "support/ModalAnswer.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/ReportBooks.h"
#include "support/TempDir.h"
#include "support/WindowActions.h"

// One sale line to insert. The seeds fill it by position and leave off the trailing fields that
// keep their defaults, so a member inserted in the middle would shift the values of existing seeds
// without an error wherever the types still convert.
struct DeliverLineSeed {
    const char* code;
    const char* ccode;
    const char* date;
    const char* pcode;
    const char* pname;
    double qnt, price;
    // gatype is 0 for an ordinary line, 1 for a provisional delivery and 2 for a provisional sale.
    int office = 1, store = 1, gatype = 0;
    // receipt 2 is freight collect. kind is 1 courier, 2 direct, 3 own; 0 and 4 both count as
    // unspecified.
    int receipt = 1, kind = 1;
    // A QVariant, so that a seed can store NULL as well as 0 and 1; the report treats NULL as not
    // issued.
    QVariant printOx = 0;
    const char* dename = "";
    const char* deaddr2 = "";
    const char* memo = "";
    const char* time = "0900";
    // A line with tcode 2 is a sample, which the report leaves out.
    int tcode = 1;
    // The person of the sale itself, which may differ from the person of the customer.
    const char* charge = "01";
    const char* pnorm = "";
};

// Test base with the temporary folder, the recorder for presented messages and the helpers that
// act on windows. The data helpers are static and work on mainDb(), so they need the database that
// SetUp opens.
struct DeliverTest : ::testing::Test, WindowActions {
    TestFolder folder;
    RecordingPresenter rec;

    void SetUp() override {
        // The database has to be open before seed() inserts into it.
        openReportBooks();
        registerOtherReportWindows();
        seed();
    }
    void TearDown() override {
        // Windows are closed while the registry entries and the database they work with still
        // exist.
        closeOpenWindows();
        for (const char* n : {"FrmRPT_Deliver", "FrmRPT_NoSaleList", "FrmRPT_lastprice", "FrmRPT_spec_price"})
            windowRegistry().unregister(QLatin1String(n));
        mainDb().close();
    }

    static void exec(const QString& sql, const QVariantList& p = {}) { mainDb().exec(sql, p); }

    static void customer(const char* code, const char* name, const char* alias, int office,
                         const char* charge, int shared = 0, const char* compsn = "") {
        // Address and phone numbers are the same for all customers, so a search cannot tell
        // customers apart by them. Names go through fromUtf8 because QLatin1String would garble
        // Korean; the codes are plain ASCII.
        exec(QStringLiteral(
                 "INSERT INTO customer (code, compname, compalias, compsn, ocode, part, hidden, custshare, "
                 "charge,"
                 " gcode, addr1, addr2, telno1, hpno, curn_baln_sale, curn_baln_buy)"
                 " VALUES (?, ?, ?, ?, ?, 1, 0, ?, ?, 1, '부산시', '중구', '051-000', '010-000', 0, 0)"),
             {QLatin1String(code), QString::fromUtf8(name), QString::fromUtf8(alias), QLatin1String(compsn),
              office, shared, QLatin1String(charge)});
    }
    static void line(const DeliverLineSeed& l) {
        // Tax is a tenth and the discount 0: 24 pieces at 1000 give amount 24000, tax 2400 and
        // total 26400. A negative quantity makes all three negative.
        const double amount = l.qnt * l.price;
        // The statement and invoice numbers are stored empty, so these lines count as not issued
        // for both.
        exec(QStringLiteral(
                 "INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount, tax, "
                 "dc,"
                 " total, dealdate, charge, regucode, tcode, gatype, dename, denick, dezip, deaddr1, deaddr2,"
                 " detel, dehp, receipttype, delivertype, message, prnbigo, dealtime, print_ox, deallistno,"
                 " taxlistno) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, '00', ?, ?, ?, '약칭', "
                 "'12345',"
                 " '서울시 강남구', ?, '02-111', '010-222', ?, ?, '문앞', ?, ?, ?, '', '')"),
             {QLatin1String(l.code),
              l.office,
              QLatin1String(l.ccode),
              l.store,
              QLatin1String(l.pcode),
              QString::fromUtf8(l.pname),
              QString::fromUtf8(l.pnorm),
              l.qnt,
              l.price,
              amount,
              amount / 10,
              amount * 1.1,
              QLatin1String(l.date),
              QLatin1String(l.charge),
              l.tcode,
              l.gatype,
              QString::fromUtf8(l.dename),
              QString::fromUtf8(l.deaddr2),
              l.receipt,
              l.kind,
              QString::fromUtf8(l.memo),
              QLatin1String(l.time),
              l.printOx});
    }

    void seed() {
        exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '둘째상사')"));
        exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, '둘째창고', 0)"));
        // Person 02 has an empty address, which differs from customer A8's person 99, who has no
        // row at all.
        exec(
            QStringLiteral("INSERT INTO local_user (code, loginid, name, ocode, hidden, addr1, addr2, telno, "
                           "hpno, zipcode) VALUES"
                           " ('01', 'KIM', '김담당', 1, 0, '대구시', '북구', '053-1', '010-1', '41000'),"
                           " ('02', 'LEE', '이실적', 1, 0, '', '', '', '', '')"));
        exec(
            QStringLiteral("INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES"
                           " ('0003', '음료', 0, 2, '01010100'), ('0004', '과자', 0, 2, '01010200')"));
        // P00001 is taxed and packed by 12; P00002 is exempt and has box size 0, so no boxes can
        // be worked out for it.
        exec(QStringLiteral(
            "INSERT INTO product_m (code, name, norm, code2, bcode, unit, packqnt, classcode, taxmode)"
            " VALUES ('P00001', '사이다', '250ml', 'M1', '880001', 'EA', 12, '0003', 1),"
            " ('P00002', '새우깡', '90g', 'M2', '880002', '봉', 0, '0004', 0)"));
        // Just office 1 has these rows. Load place and product person are looked up at the user's
        // office, so a line sold in office 2 can match them too.
        exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, loadplace, salecharge) VALUES"
                           " ('P00001', 1, 'A-1', '02'), ('P00002', 1, 'B-2', '01')"));
        customer("A1", "가가상사(주)", "가가", 1, "01", 0, "123-45-67890");
        customer("A2", "나나상사(주)", "나나", 2, "02");
        customer("A3", "다다공유(주)", "다다", 2, "01", 1);
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        customer("A8", "아아고아(주)", "아아", 1, "99");
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        line({"261201000101", "A1", "2026-12-01", "P00001", "사이다", 24, 1000, 1, 1, 0, 1, 1, 0, "홍길동",
              "101호"});
        // free text without a product row, collect, direct, no mark at all
        line({"261201000201", "A1", "2026-12-01", "", "O'Neil 선물", 1, 500, 1, 1, 0, 2, 2, QVariant(),
              "김철수", "", "", "1010"});
        // a customer whose person is gone; a waybill issued; the second storehouse
        line({"261201000301", "A8", "2026-12-01", "P00002", "새우깡", 2, 800, 1, 2, 0, 0, 0, 1, "박영희", "",
              "", "0930"});
        // office 2: provisional delivery, own delivery
        line({"261202000101", "A2", "2026-12-02", "P00001", "사이다", 5, 1000, 2, 2, 1, 1, 3, 0, "이나나", "",
              "", "1100", 1, "02"});
        // office 2, shared customer: provisional sale, unspecified kind 4, a memo with a wildcard
        line({"261202000201", "A3", "2026-12-02", "P00002", "새우깡", 3, 800, 2, 1, 2, 1, 4, 0, "최다다", "",
              "50%할인", "1200"});
        // a return
        line({"261203000101", "A1", "2026-12-03", "P00001", "사이다", -30, 1000, 1, 1, 0, 1, 1, 0, "홍길동",
              "101호", "반품", "1300"});
        // a customer of office 2 bought in office 1
        line({"261204000101", "A2", "2026-12-04", "P00002", "새우깡", 1, 800, 1, 1, 0, 1, 1, 0, "이나나", "",
              "", "0800"});
        // never listed: a sample line and a line of November
        line({"261203000201", "A1", "2026-12-03", "P00001", "사이다", 1, 1000, 1, 1, 0, 1, 1, 0, "", "", "",
              "1400", 2});
        // Its tcode is the ordinary 1, so the date alone keeps it out of the December lists.
        line({"261130000101", "A1", "2026-11-30", "P00001", "사이다", 1, 1000});
    }

    static void choose(ucFindBox* box, const QString& code, const QString& name) {
        box->setText(name);
        box->setCode(code);
    }
    // The December filter as the window starts it: every office (administrator), no other choice.
    static DeliverFilter december() {
        DeliverFilter f;
        f.lines.from = QStringLiteral("2026-12-01");
        f.lines.to = QStringLiteral("2026-12-31");
        f.lines.userCode = QStringLiteral("00");
        // The office the user works in, used for load places and product persons. It does not
        // narrow the list; lines.office would, and stays unset.
        f.lines.currentOffice = 1;
        f.sort = -1;
        return f;
    }
    static QStringList codesOf(const DeliverFilter& f) {
        // Keeps the query's order and any repeated line, so that callers can check both.
        QStringList out;
        for (const DeliverLine& l : readDeliverLines(mainDb(), f)) out << l.code;
        return out;
    }
    static QVariant mark(const char* code) {
        // Returned as a QVariant, so a NULL mark can be told from a stored 0.
        return mainDb().scalar(QStringLiteral("SELECT print_ox FROM sale WHERE code = ?"),
                               {QLatin1String(code)});
    }
    int count(const char* kind) const {
        int n = 0;
        // Counts the presenter's recorded entries of one kind, so a test can check that a message
        // came, or came once.
        for (const auto& e : rec.entries) n += e.kind == QLatin1String(kind) ? 1 : 0;
        return n;
    }
};
