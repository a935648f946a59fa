// The multiple-price picker and the price history, as a person uses them, and the price
// history as the special-price look-up opens it.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "ProductListFixture.h"
#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "controls/windows/MultiPricePick.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "master/products/FrmProd_MBonusSel.h"
#include "master/products/FrmSPrice_list.h"
#include "master/products/ProductWindows.h"
#include "services/Prices.h"
#include "support/ModalAnswer.h"

namespace {

using S = FrmProd_MBonusSel;
using H = FrmSPrice_list;

// Adds prices that differ by office, side and price number, together with helpers for sale lines
// dated relative to today. The tests drive the windows directly or through the functions that open
// them modally and hand back the chosen price.
struct PriceWindowsTest : ProdListTest {
    void SetUp() override {
        ProdListTest::SetUp();
        // The pick and look-up functions open their windows through the registry, so the windows
        // must be registered before a test calls them.
        registerProductWindows();
        addProduct(QStringLiteral("P00001"), QStringLiteral("사이다"), QStringLiteral("0003"), 0, 0, 0,
                   QStringLiteral("500ml"), 2000);
        addProduct(QStringLiteral("P00002"), QStringLiteral("콜라"), QStringLiteral("0003"));
        // Price type 2 is a percentage of the basis, 1 an amount added to it and 0 a price of its
        // own. With a basis of 1000, 90 gives 900 and 50 gives 1050. Only two names are stored, so
        // the third price shows a name made from its number.
        mainDb().execScript(QStringLiteral(
            "UPDATE product_d SET buyprice = 1000, baseprice = 1500 WHERE pcode = 'P00001' AND ocode = 1;"
            "UPDATE product_d SET buyprice = 3000 WHERE pcode = 'P00001' AND ocode = 2;"
            // three sales prices: P00001 holds 1 and 3, P00002 the third
            "INSERT INTO multy_price (ocode, part, pcode, pseq, price, pricetype, bigo) VALUES"
            " (1, 1, 'P00001', 1, 90, 2, ''), (1, 1, 'P00001', 3, 50, 1, ''), (2, 1, 'P00001', 2, 700, 0, "
            "''),"
            " (1, 1, 'P00002', 3, 10, 0, ''), (1, 0, 'P00001', 1, 700, 0, '');"
            "INSERT INTO options (optname, optvalue) VALUES ('다중단가명_001', '도매가'), ('다중단가명_002', "
            "'소매가');"
            "INSERT INTO customer (code, compname, part, ocode) VALUES ('C00001', '가나상회', 1, 1);"));
    }
    void TearDown() override {
        // Takes the two windows out of the registry again, so that they do not stay registered for
        // the next test.
        windowRegistry().unregister(wn::MultiPricePicker);
        windowRegistry().unregister(wn::PriceHistory);
        ProdListTest::TearDown();
    }
    static QStringList column(const SpreadGrid& g, int col) {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.getText(col, r);
        return l;
    }
    // Writes a line for P00001 in office 1. The quantity is bound before the price, the reverse of
    // the parameter order.
    static void sale(const QString& code, const QString& date, double price, double qnt = 1,
                     const QString& cust = QStringLiteral("C00001")) {
        mainDb().exec(
            QStringLiteral("INSERT INTO sale (code, ocode, ccode, scode, pcode, qnt, price, dealdate)"
                           " VALUES (?, 1, ?, 1, 'P00001', ?, ?, ?)"),
            {code, cust, qnt, price, date});
    }
    // The history period is counted back from today, so fixed dates would drop out of it as time
    // passes.
    static QString daysAgo(int n) { return QDate::currentDate().addDays(-n).toString(Qt::ISODate); }
};

}  // namespace

TEST_F(PriceWindowsTest, MultiplePricesListNamesRulesAndUnitPrices) {
    S w;
    // Three rows come back although the product has only two sales prices in office 1. Price 2
    // keeps its row with an empty sign and price, so the row number stays equal to the price
    // number.
    EXPECT_EQ(w.FindRecords(3, QStringLiteral("P00001"), 1), 3);
    EXPECT_EQ(column(*w.spList, S::CName), (QStringList{"도매가", "소매가", "3번 단가"}));
    EXPECT_EQ(column(*w.spList, S::CSign), (QStringList{"%", "", "+"}));
    // basis: the buy price of the user's office; the other office's price 2 is not this office's
    EXPECT_EQ(column(*w.spList, S::CPrice), (QStringList{"900", "", "1,050"}));
    EXPECT_EQ(w.lblPName->text(), QStringLiteral("사이다(500ml)"));
    EXPECT_EQ(w.lblPrice->text(), QStringLiteral("1,000"));
    // The first argument of FindRecords is the price number to start on, here the third.
    EXPECT_EQ(w.spList->activeRow(), 3);

    // the basis of the multiple prices is its own option, not the incentive basis
    appState().options.incentiveBasis.set(2);
    // With this option at 1 the basis is the sale price of 2000: 90 percent gives 1800 and adding
    // 50 gives 2050. The base price of 1500 would give 1350 and 1550.
    appState().options.multiPriceBasis.set(1);
    S sale;
    sale.FindRecords(1, QStringLiteral("P00001"), 1);
    EXPECT_EQ(column(*sale.spList, S::CPrice), (QStringList{"1,800", "", "2,050"}));
}

TEST_F(PriceWindowsTest, WonRoundingAppliesToEveryUnitPrice) {
    mainDb().exec(QStringLiteral(
        "UPDATE multy_price SET price = 1234 WHERE pcode = 'P00001' AND pseq = 3 AND ocode = 1"));
    appState().options.wonRounding.set(3);
    // The digits count places left of the decimal point, so -2 works on hundreds and 2234 becomes
    // 2200. Both options are set before the window lists its rows.
    appState().options.wonRoundingDigits.set(-2);
    S w;
    w.FindRecords(1, QStringLiteral("P00001"), 1);
    EXPECT_EQ(w.spList->getText(S::CPrice, 3), QStringLiteral("2,200"));  // 1000 + 1234, cut to hundreds
}

TEST_F(PriceWindowsTest, ASideWithoutPricesGivesAnEmptyListAndNoPick) {
    // Removes the rows of side 0 only. Side 1 still has prices, so an empty list also shows that
    // the two sides are not mixed.
    mainDb().exec(QStringLiteral("DELETE FROM multy_price WHERE part = 0"));
    S w;
    EXPECT_EQ(w.FindRecords(1, QStringLiteral("P00001"), 0), 0);
    EXPECT_EQ(w.spList->maxRows(), 0);
    // No answer for a modal window is prepared here, so the call has to return on its own when
    // there is nothing to pick.
    EXPECT_EQ(pickMultiPrice(QStringLiteral("P00001"), 1, 0), std::nullopt);
}

TEST_F(PriceWindowsTest, PickingAMultiplePriceByKeysAndButtons) {
    {
        // Each answer is prepared before the call that blocks and lives only in its own block, so
        // it cannot reach into the next case.
        auto a = answerNextModal<S>([](S* d) {
            // The list starts on row 1 when no price number is passed, so two steps down reach the
            // third price, 1000 + 50.
            QTest::keyClick(d->spList, Qt::Key_Down);
            QTest::keyClick(d->spList, Qt::Key_Down);
            QTest::keyClick(d->spList, Qt::Key_Return);
        });
        EXPECT_EQ(pickMultiPrice(QStringLiteral("P00001"), 1, 1), 1050.0);
    }
    {
        // Price 3 is preselected, yet Escape still gives no value: the active row alone does not
        // count as a choice.
        auto a = answerNextModal<S>([](S* d) { QTest::keyClick(d, Qt::Key_Escape); });
        EXPECT_EQ(pickMultiPrice(QStringLiteral("P00001"), 1, 1, 3), std::nullopt);
    }
    {
        auto a = answerNextModal<S>([](S* d) { QTest::mouseClick(d->btnClose, Qt::LeftButton); });
        EXPECT_EQ(pickMultiPrice(QStringLiteral("P00001"), 1, 1), std::nullopt);
    }
    {
        // the office passed, not the user's: office 2 holds only price 2
        auto a = answerNextModal<S>([](S* d) {
            // The last argument of pickMultiPrice sets the starting row, so the button can choose
            // price 2 at once. It is of type 0, so 700 is returned as stored and office 2's buy
            // price of 3000 plays no part.
            EXPECT_EQ(d->spList->activeRow(), 2);
            QTest::mouseClick(d->btnSel, Qt::LeftButton);
        });
        EXPECT_EQ(pickMultiPrice(QStringLiteral("P00001"), 2, 1, 2), 700.0);
    }
    {
        // a price the product lacks is chosen as 0
        auto a = answerNextModal<S>([](S* d) { QTest::mouseClick(d->btnSel, Qt::LeftButton); });
        // A chosen 0 is a real answer and must stay distinct from nullopt, which means that
        // nothing was picked.
        EXPECT_EQ(pickMultiPrice(QStringLiteral("P00001"), 1, 1, 2), 0.0);
    }
    // None of these ways of choosing or leaving may show a message.
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(PriceWindowsTest, PriceHistoryWithAndWithoutOnlyChanges) {
    // newest first: 1000, 1000, 900, 900, 1000; two lines on one date by line code
    sale(QStringLiteral("S5"), daysAgo(1), 1000, 2);
    sale(QStringLiteral("S4"), daysAgo(1), 1000, 3);
    sale(QStringLiteral("S3"), daysAgo(10), 900);
    sale(QStringLiteral("S2"), daysAgo(20), 900);
    // Lies exactly on the first day of the default period, which is included. The line one day
    // older is not.
    sale(QStringLiteral("S1"), daysAgo(365), 1000, 7);
    sale(QStringLiteral("S0"), daysAgo(366), 800);                           // before the period
    sale(QStringLiteral("S9"), daysAgo(2), 5, 1, QStringLiteral("C00002"));  // another customer
    H w;
    EXPECT_EQ(w.htDate->Text1(), daysAgo(365));
    EXPECT_EQ(w.htDate->Text2(), daysAgo(0));
    // Five of the seven lines remain: S0 is too old and S9 belongs to another customer.
    EXPECT_EQ(w.FindRecords(QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 0), 5);
    EXPECT_EQ(column(*w.spList, H::CPrice), (QStringList{"1,000", "1,000", "900", "900", "1,000"}));
    EXPECT_EQ(column(*w.spList, H::CQnt), (QStringList{"2", "3", "1", "1", "7"}));
    EXPECT_EQ(w.lblPName->text(), QStringLiteral("사이다(500ml)"));
    EXPECT_EQ(w.lblPrice->text(), QStringLiteral("2,000"));
    const QColor blue(0x00, 0x50, 0xFA);
    // A row is blue when its price differs from the row above it, and the first row is blue as
    // well. With 1000, 1000, 900, 900, 1000 these are rows 1, 3 and 5.
    for (int r : {1, 3, 5}) EXPECT_EQ(w.spList->foreColor(H::CDate, r), blue) << r;
    for (int r : {2, 4}) EXPECT_NE(w.spList->foreColor(H::CDate, r), blue) << r;

    show(w);
    // One click ticks the box, stores the setting and lists again without the query button. The
    // window is shown first so that it can take real mouse input.
    QTest::mouseClick(w.chkOnlyCngView, Qt::LeftButton);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("단가변동표_변동만보기")),
              QStringLiteral("1"));
    // The newest line of each run of equal prices stays: S5, S3 and S1, with quantities 2, 1 and
    // 7.
    EXPECT_EQ(column(*w.spList, H::CPrice), (QStringList{"1,000", "900", "1,000"}));
    EXPECT_EQ(column(*w.spList, H::CQnt), (QStringList{"2", "1", "7"}));
    // the period is the user's to change
    w.htDate->setText1(daysAgo(15));
    // From 15 days ago only S5, S4 and S3 are left. S4 repeats the price of S5, so two rows
    // remain.
    QTest::mouseClick(w.btnQuery, Qt::LeftButton);
    EXPECT_EQ(column(*w.spList, H::CPrice), (QStringList{"1,000", "900"}));
    w.close();

    // the saved state comes back at load without being written again or listing
    saveSetting(QStringLiteral("Config"), QStringLiteral("단가변동표_변동만보기"), QStringLiteral("1"));
    H again;
    EXPECT_TRUE(again.chkOnlyCngView->isChecked());
    // Restoring the tick must not start a query, since no customer or product has been given yet.
    EXPECT_EQ(again.spList->maxRows(), 0);
    // The new window starts with the full default period again, so all three price changes are
    // back.
    EXPECT_EQ(again.FindRecords(QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 0), 3);
}

TEST_F(PriceWindowsTest, PriceHistoryListsANewestLinePricedMinusOne) {
    // A price of -1 is valid data. A filter that used -1 to mean "no price seen yet" would take
    // this newest line for unchanged and drop it.
    sale(QStringLiteral("S2"), daysAgo(1), -1);
    sale(QStringLiteral("S1"), daysAgo(2), 500);
    saveSetting(QStringLiteral("Config"), QStringLiteral("단가변동표_변동만보기"), QStringLiteral("1"));
    H w;
    EXPECT_EQ(w.FindRecords(QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 0), 2);
    EXPECT_EQ(column(*w.spList, H::CPrice), (QStringList{"-1", "500"}));
}

TEST_F(PriceWindowsTest, ViewModeNeverChoosesAndPickModeAsksForARow) {
    sale(QStringLiteral("S1"), daysAgo(1), 1200);
    H view;
    // The last argument of 1 opens the history for viewing only. The 0 used elsewhere lets the
    // user pick a row.
    EXPECT_EQ(view.FindRecords(QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 1), 1);
    show(view);
    EXPECT_FALSE(view.btnSel->isVisible());
    // Return would choose the row in pick mode. Here the window must stay open and its result must
    // stay 0.
    QTest::keyClick(view.spList, Qt::Key_Return);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.Result(), 0);
    view.close();

    H empty;
    // This customer has no sales, so the list is empty and no row can be chosen.
    EXPECT_EQ(empty.FindRecords(QStringLiteral("C00009"), QStringLiteral("P00001"), 1, 0), 0);
    EXPECT_TRUE(rec.entries.empty());  // no notice before the window shows
    show(empty);
    // Choosing without a row gives a notice and leaves the window open.
    QTest::mouseClick(empty.btnSel, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("리스트에서 자료를 선택하세요."));
    EXPECT_TRUE(empty.isVisible());
    // The same empty search that was silent before the window was shown now reports that nothing
    // was found.
    QTest::mouseClick(empty.btnQuery, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("검색된 결과가 없습니다."));
}

TEST_F(PriceWindowsTest, SpecialPriceLookUpOpensThePriceHistoryToPick) {
    appState().options.useSpecialPrice.set(1);
    appState().options.specialPriceMethod.set(1);
    // The stored special price of 1500 differs from every history price, so a result taken from it
    // would be noticed.
    mainDb().exec(
        QStringLiteral("INSERT INTO special_price (pcode, ccode, part, amount, sdate) VALUES"
                       " ('P00001', 'C00001', 1, 1500, '2026-01-01')"));
    // The newer line, 1300, is on the first row, so one step down selects 1250.
    sale(QStringLiteral("S2"), daysAgo(1), 1300);
    sale(QStringLiteral("S1"), daysAgo(3), 1250);
    {
        auto a = answerNextModal<H>([](H* d) {
            EXPECT_TRUE(d->btnSel->isVisible());
            QTest::keyClick(d->spList, Qt::Key_Down);
            QTest::mouseClick(d->btnSel, Qt::LeftButton);
        });
        // The final false allows the look-up to open a window. The picked 1250 is returned, not
        // the stored 1500.
        EXPECT_EQ(getSpecialPrice(QStringLiteral("C00001"), QStringLiteral("P00001"), daysAgo(0), 1,
                                  QString(), false),
                  1250);
    }
    {
        auto a = answerNextModal<H>([](H* d) { QTest::mouseClick(d->btnClose, Qt::LeftButton); });
        // Closing without a choice gives 0 and does not fall back to the special price.
        EXPECT_EQ(getSpecialPrice(QStringLiteral("C00001"), QStringLiteral("P00001"), daysAgo(0), 1,
                                  QString(), false),
                  0);
    }
    // silent look-ups and customers without history open nothing
    EXPECT_EQ(
        getSpecialPrice(QStringLiteral("C00001"), QStringLiteral("P00001"), daysAgo(0), 1, QString(), true),
        0);
}
