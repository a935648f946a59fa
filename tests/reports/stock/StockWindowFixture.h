/*
 * Fills the main database with a small set of books before each test and opens the report scratch
 * file next to it. Stock is kept in two forms: as movements in invn_base, the slip tables and
 * invn_edit, and as a running quantity in invn_real. slip() and adjustment() write both, so a
 * report built from the movements can be compared with stock(). They update invn_real and never
 * insert into it, which is why seed() first creates its rows with 0. Message boxes are collected
 * in rec, where a test can count and read them.
 */
#pragma once
// Books for the stock report windows: two offices, two storehouses, two classes, products with
// a picture, slip lines and stock adjustments of March 2026 (January closed when asked), the
// report scratch database of this run, and the windows used as a person uses them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadLayout.h"
#include "master/products/ProductWindows.h"
#include "money/MoneyWindows.h"
#include "reports/stock/StockReportWindows.h"
#include "services/MonthClosing.h"
#include "services/Options.h"
#include "support/ModalAnswer.h"
#include "support/NewMainDb.h"
#include "support/RecordingPresenter.h"
#include "support/ReportBooks.h"
#include "support/TempDir.h"
#include "support/WindowActions.h"

struct StockWindowTest : ::testing::Test, WindowActions {
    // Declared first and so destroyed last, after TearDown has closed the databases.
    TestFolder folder;
    RecordingPresenter rec;
    // Shared by the slip tables, so no two slips of a test get the same code.
    int slipNo = 0;

    void SetUp() override {
        openReportBooks();
        // A failure here leaves SetUp() without seeding; the test body is then not run, but
        // TearDown() still is.
        ASSERT_TRUE(createRPTFile(appState().dbFolder));
        appState().loginStorehouse = 1;
        registerStockReportWindows();
        registerMoneyWindows();
        registerProductWindows();
        seed();
    }
    void TearDown() override {
        // Open windows are closed before the two databases they work on.
        closeOpenWindows();
        closeRPTFile();
        mainDb().close();
    }

    static void exec(const QString& sql, const QVariantList& p = {}) { mainDb().exec(sql, p); }
    // A NULL result reads as 0.
    static double num(const QString& sql, const QVariantList& p = {}) {
        return mainDb().scalar(sql, p).toDouble();
    }
    // Reads the running quantity, not the movements. A missing row gives 0 just like a row holding
    // 0.
    static double stock(int office, int storehouse, const QString& pcode) {
        return num(
            QStringLiteral("SELECT COALESCE(SUM(qnt), 0) FROM invn_real WHERE ocode = ? AND scode = ? AND "
                           "pcode = ?"),
            {office, storehouse, pcode});
    }
    void product(const QString& code, const QString& name, const QString& cls, double buy, double sale,
                 double pack = 0, int manage = 1, const QString& pic = QString(),
                 const QString& place = QString()) {
        exec(QStringLiteral(
                 "INSERT INTO product_m (code, code2, bcode, name, norm, taxmode, packqnt, classcode, unit,"
                 " bmanage, hidden, pic1) VALUES (?, '', '', ?, '', 1, ?, ?, 'EA', ?, 0, ?)"),
             {code, name, pack, cls, manage, pic});
        // Prices and loading place are kept per office; both offices get the same ones.
        for (int o : {1, 2})
            exec(QStringLiteral(
                     "INSERT INTO product_d (pcode, ocode, buyprice, saleprice, loadplace) VALUES (?, ?, ?, "
                     "?, ?)"),
                 {code, o, buy, sale, place});
    }
    // Writes one untaxed slip line, with amount and total both qnt * price: 10 at 130 gives 1300.
    // The code is the running number padded to twelve digits.
    void slip(const char* table, const QString& date, const QString& pcode, double qnt, double price,
              int ocode = 1, int scode = 1) {
        // The table name is put into the text because a placeholder can stand for a value but not
        // for a table.
        exec(QStringLiteral(
                 "INSERT INTO %1 (code, ocode, ccode, scode, pcode, qnt, price, amount, tax, dc, total, "
                 "dealdate, gatype, deallistno) VALUES (?, ?, 'K1', ?, ?, ?, ?, ?, 0, 0, ?, ?, 0, '')")
                 .arg(QLatin1String(table)),
             {QStringLiteral("%1").arg(++slipNo, 12, 10, QLatin1Char('0')), ocode, scode, pcode, qnt, price,
              qnt * price, qnt * price, date});
        // A buy adds to the stock and any other table takes from it. Where invn_real has no row
        // for the office, storehouse and product, the UPDATE changes nothing and reports nothing.
        exec(QStringLiteral("UPDATE invn_real SET qnt = qnt + ? WHERE ocode = ? AND scode = ? AND pcode = ?"),
             {QLatin1String(table) == QLatin1String("buy") ? qnt : -qnt, ocode, scode, pcode});
    }
    // The quantity carries its sign and is added as it is: -3 lowers the stock by 3. Returns the
    // key of the new row.
    static qint64 adjustment(const QString& date, const QString& pcode, double qnt, int ocode = 1,
                             int scode = 1, double price = 100, const QString& why = QStringLiteral("실사")) {
        mainDb().exec(
            QStringLiteral("INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price, bigo) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?)"),
            {date, ocode, scode, pcode, qnt, price, why});
        // Read right after the INSERT, so it belongs to the adjustment just written.
        const qint64 code = mainDb().lastInsertId();
        mainDb().exec(
            QStringLiteral("UPDATE invn_real SET qnt = qnt + ? WHERE ocode = ? AND scode = ? AND pcode = ?"),
            {qnt, ocode, scode, pcode});
        return code;
    }
    void seed() {
        // Only number 2 of offices and storehouses is added; the slips and the opening stock rely
        // on number 1 being there already.
        exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '둘째상사')"));
        exec(QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, '제2창고', 0)"));
        exec(QStringLiteral(
            "INSERT INTO customer (code, compname, compalias, ocode, part, charge) VALUES ('K1', "
            "'거래처', '거래처', 1, 2, '')"));
        exec(
            QStringLiteral("INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES"
                           " ('0101', '음료', 0, 2, '01010100'), ('0102', '과자', 0, 2, '01010200')"));
        // The folder must exist before the picture is saved into it. The file name is the one
        // given to P00001 below.
        QDir().mkpath(folder.path(QStringLiteral("DBS/상품이미지")));
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(folder.path(QStringLiteral("DBS/상품이미지/cider.png")));
        product(QStringLiteral("P00001"), QStringLiteral("사이다"), QStringLiteral("0101"), 100, 150, 12, 1,
                QStringLiteral("cider.png"), QStringLiteral("A-01"));
        product(QStringLiteral("P00002"), QStringLiteral("콜라"), QStringLiteral("0101"), 50, 80);
        product(QStringLiteral("P00003"), QStringLiteral("새우깡"), QStringLiteral("0102"), 200, 300);
        // Not stock-managed (manage is 0), so it gets no invn_real row in the loop below.
        product(QStringLiteral("P00004"), QStringLiteral("배송료"), QStringLiteral("0102"), 0, 3000, 0, 0);
        // Twelve rows, 2 offices by 2 storehouses by 3 products. They have to come before the
        // slips, whose UPDATE needs a row to change.
        for (int o : {1, 2})
            for (int s : {1, 2})
                for (const char* p : {"P00001", "P00002", "P00003"})
                    exec(QStringLiteral(
                             "INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (?, ?, ?, 0)"),
                         {o, s, QLatin1String(p)});
        // the opening stock: 30 ciders at 100 in office 1, storehouse 1
        exec(
            QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt) VALUES "
                           "('000000', 1, 1, 'P00001', 100, '0000-00-00', 30)"));
        // The opening stock is inserted directly, so the running quantity is set to match it by
        // hand.
        exec(QStringLiteral(
            "UPDATE invn_real SET qnt = 30 WHERE ocode = 1 AND scode = 1 AND pcode = 'P00001'"));
        // After these slips P00001 stands at 30 + 10 - 4 = 36 in office 1, storehouse 1; P00002 at
        // 20 in office 1, storehouse 2; P00003 at 5 in office 2, storehouse 1.
        slip("buy", QStringLiteral("2026-03-05"), QStringLiteral("P00001"), 10, 130);
        slip("sale", QStringLiteral("2026-03-06"), QStringLiteral("P00001"), 4, 200);
        slip("buy", QStringLiteral("2026-03-05"), QStringLiteral("P00002"), 20, 50, 1, 2);
        slip("buy", QStringLiteral("2026-03-07"), QStringLiteral("P00003"), 5, 200, 2, 1);
    }
    // Sets the month in the running state and in the stored option, so both agree. It carries no
    // stock into invn_base.
    static void closeMonth(const QString& month) {
        appState().closingMonth = month;
        setOption(kClosingMonthOption, month);
    }
    // Picks by the entry's code, not by its place in the list.
    static void choose(HCCombo* c, int code) { c->FindCODE(QString::number(code), true); }
    // The grid's texts of one column over its rows.
    static int rowOf(const SpreadGrid& g, int col, const QString& text) {
        // The first row with exactly this text wins; -1 when there is none.
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.getText(col, r) == text) return r;
        return -1;
    }
};

// A report whose carried stock's build stops (its table gone) after lines were found: the build
// has told why in its own box, alone, and the list is left without a row.
template <class Test>
void expectAStoppedBuildShowsItsOwnBoxAlone(Test& t) {
    t.open();
    t.query();
    // Proves that the books do give rows, so the empty grid later comes from the stopped build.
    ASSERT_GT(t.g().maxRows(), 0);
    // Renamed and not dropped, so the table can come back with its rows.
    Test::exec(QStringLiteral("ALTER TABLE invn_base RENAME TO invn_base_gone"));
    // Forgets earlier boxes, so the count below covers the second query alone.
    t.rec.clear();
    t.query();
    EXPECT_EQ(t.g().maxRows(), 0);
    EXPECT_EQ(t.rec.entries.size(), 1u);
    EXPECT_TRUE(t.rec.lastText().contains(QStringLiteral(" in procedure ")))
        << t.rec.lastText().toStdString();
    // Reached even when a check above fails, because those are EXPECTs that do not return.
    Test::exec(QStringLiteral("ALTER TABLE invn_base_gone RENAME TO invn_base"));
}
