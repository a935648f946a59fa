// The list windows on the report frame, each queried with F5, a row of its list clicked and F5
// pressed again: the windows that keep the active row over a new query have the clicked row
// active again, the others start on the first row.
#include <QTest>
#include <functional>
#include <memory>

#include "ReportListsFixture.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadGrid.h"
#include "reports/ledger/FrmRPT_baln.h"
#include "reports/ledger/FrmRPT_ledger.h"
#include "reports/money/FrmRPT_billnote.h"
#include "reports/money/FrmRPT_cashbook.h"
#include "reports/money/FrmRPT_recv_cust.h"
#include "reports/other/FrmRPT_Deliver.h"
#include "reports/other/FrmRPT_NoSaleList.h"
#include "reports/other/FrmRPT_lastprice.h"
#include "reports/other/FrmRPT_spec_price.h"
#include "reports/sales/FrmRPT_sales.h"
#include "reports/sales/GroupedQuery.h"
#include "reports/stock/FrmRPT_InvnFast.h"
#include "reports/stock/FrmRPT_invn.h"
#include "reports/stock/FrmRPT_invnIO.h"
#include "reports/stock/FrmRPT_invnedit.h"
#include "reports/stock/FrmRPT_safeInvn.h"
#include "reports/stock/FrmRPT_todayInvn.h"
#include "support/GridMouse.h"

namespace {

// Adds rows to the shared books until the lists have enough to click, then puts a table of windows
// through one loop. Each table entry makes its window, sets the filter and hands back the grid to
// watch, and the loop does the same clicks and keys for all of them. The row clicked is the
// second, so a kept row (2) can be told from a fresh start (1). A new list window needs an entry
// in the table and, if its list is short, more rows in SetUp().
struct ListActiveRowTest : ReportListsTest {
    void SetUp() override {
        // The base books come first: the rows below refer to customers K1 to K3 and products P1 to
        // P3, which are not inserted here.
        ReportListsTest::SetUp();
        // more of what the lists show, three rows or more in each: receipts, cash entries,
        // customers without sales, notes, balances, minimums, special prices, stock adjustments
        exec(QStringLiteral(
            "INSERT INTO receive (code, ocode, ccode, dealdate, amount, dc, type, charge, regucode) VALUES"
            " (2, 1, 'K2', '2026-03-06', 6000, 0, 1, '01', '01'),"
            " (3, 1, 'K3', '2026-03-07', 7000, 0, 1, '01', '01')"));
        exec(QStringLiteral(
            "INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, detail, income, outlay, transfer)"
            " VALUES (1, '2026-03-09', 1, 0, '소모품비', '복사지', 0, 8000, 0)"));
        exec(QStringLiteral(
            "INSERT INTO customer (code, compname, compalias, ocode, part, hidden, gcode) VALUES"
            " ('K7', '자차상사', '자차', 1, 1, 0, 2), ('K8', '카타상사', '카타', 1, 1, 0, 2)"));
        // One arg(i) fills all three dates, while the code and the amount are bound: i = 2 gives
        // note N2 over 2000, issued and dealt on 2026-03-02 and due on 2026-03-22. The dates stay
        // in March, the period the windows ask for.
        for (int i = 1; i <= 3; ++i)
            exec(QStringLiteral(
                     "INSERT INTO billnote (code, ocode, part, type, bkname, amount, publisher, expiredate,"
                     " issuedate, ccode, dealdate, bigo, hidden, backsign, outtype, outdate, outamount, "
                     "outbigo)"
                     " VALUES (?, 1, 1, 1, '국민', ?, '발행', '2026-03-2%1', '2026-03-0%1', 'K1', "
                     "'2026-03-0%1', '',"
                     " 0, '', 0, '', 0, '')")
                     .arg(i),
                 {QStringLiteral("N%1").arg(i), 1000 * i});
        exec(
            QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_sale, baln_buy) VALUES"
                           " ('000000', 'K2', 30000, 0), ('000000', 'K3', 20000, 0)"));
        // Changes the rows that are there and adds none, so the length of the minimum list depends
        // on the products the books already have for place 1.
        exec(QStringLiteral("UPDATE product_d SET safeqnt = 50 WHERE ocode = 1"));
        // One price for each of three products, since one product alone would give too few rows.
        // The period runs from March 1 far into the future.
        for (const char* p : {"P1", "P2", "P3"})
            exec(QStringLiteral("INSERT INTO special_price (pcode, ccode, part, amount, sdate, edate) VALUES"
                                " (?, 'K1', 1, 900, '2026-03-01', '2099-12-31')"),
                 {QLatin1String(p)});
        for (const char* p : {"P1", "P2", "P3"})
            exec(QStringLiteral("INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) VALUES"
                                " ('2026-03-08', 1, 1, ?, 2, 0)"),
                 {QLatin1String(p)});
    }
};

// One window of the table. The loop calls make, shows the window, then calls prepare, and only
// then presses F5, so prepare may count on a window that is shown.
struct ListCase {
    const char* window;
    // The caller becomes the window's only owner. The grid that prepare answers belongs to the
    // window and must not be used after it is gone.
    std::function<std::unique_ptr<ReportFrame>()> make;
    // after it is shown: the filter that lists three rows or more; answers the list's grid
    std::function<SpreadGrid*(ReportFrame*)> prepare;
    bool keeps;  // the clicked row stays active over a new query
};

template <class W>
W* asWindow(ReportFrame* f) {
    // The cast is not checked at run time: W has to be the class that make of the same table entry
    // builds.
    return static_cast<W*>(f);
}

// The first column a person sees.
int shownColumn(SpreadGrid& g) {
    // The sheet counts columns from 1 and columnWidth() from 0, so sheet column 3 has the width at
    // 2. The width is tested too, because a column of width 0 can't be clicked even if it is not
    // marked hidden.
    for (int c = 1; c <= g.maxCols(); ++c)
        if (!g.colHidden(c) && g.columnWidth(c - 1) > 0) return c;
    // With no column to be seen the first one is answered, so the caller always gets a valid
    // number.
    return 1;
}

}  // namespace

TEST_F(ListActiveRowTest, ANewQueryKeepsTheClickedRowInTheWindowsThatKeepIt) {
    // Lambdas wrap the windows that are opened with an argument, because make takes none.
    const ListCase cases[] = {
        {"FrmRPT_sales (거래처그룹별)", [] { return opened<FrmRPT_sales>(1); },
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_sales>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             // The date and the place are set before the switch, because switching to an empty tab
             // already queries with the filter of that moment.
             w->SSTab1->setCurrentIndex(sales::ByGroup);
             return w->grid(sales::ByGroup);
         },
         true},
        {"FrmRPT_Deliver", [] { return opened<FrmRPT_Deliver>(1); },
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_Deliver>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return w->spList;
         },
         false},
        {"FrmRPT_ledger", [] { return opened<FrmRPT_ledger>(1); },
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_ledger>(f);
             setMarch(w->hmDate);
             // The ledger is asked for one customer, so K1 is looked up before the query.
             w->fbCust->FindName(QStringLiteral("K1"));
             return w->spList;
         },
         false},
        {"FrmRPT_recv_cust", [] { return opened<FrmRPT_recv_cust>(1); },
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_recv_cust>(f);
             setMarch(w->hmDate);
             return w->spList;
         },
         true},
        {"FrmRPT_baln", [] { return opened<FrmRPT_baln>(1); },
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_baln>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return w->spList;
         },
         true},
        {"FrmRPT_billnote", made<FrmRPT_billnote>,
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_billnote>(f);
             setMarch(w->hmDate);
             return w->spList;
         },
         false},
        {"FrmRPT_cashbook", made<FrmRPT_cashbook>,
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_cashbook>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return w->spList;
         },
         false},
        {"FrmRPT_NoSaleList", made<FrmRPT_NoSaleList>,
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_NoSaleList>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             return w->spList;
         },
         true},
        {"FrmRPT_lastprice", made<FrmRPT_lastprice>,
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_lastprice>(f);
             setMarch(w->hmDate);
             return w->spList;
         },
         true},
        {"FrmRPT_spec_price",
         [] {
             // InitForm takes two values for this window, so it is made here, and its ownership
             // then moves into a pointer to the base class that the table works with.
             auto w = std::make_unique<FrmRPT_spec_price>();
             w->InitForm(1, 0);
             return std::unique_ptr<ReportFrame>(std::move(w));
         },
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_spec_price>(f);
             setMarch(w->hmDate);
             return w->spList;
         },
         true},
        {"FrmRPT_InvnFast", made<FrmRPT_InvnFast>,
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_InvnFast>(f);
             // No period is set for this list, only the place.
             w->hcmbBPlace->setListIndex(0);
             return w->spList;
         },
         true},
        {"FrmRPT_invn", made<FrmRPT_invn>,
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_invn>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             w->hcmbSHouse->setListIndex(0);
             return w->spList;
         },
         true},
        {"FrmRPT_invnIO", made<FrmRPT_invnIO>,
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_invnIO>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             w->hcmbSHouse->setListIndex(0);
             return w->spList;
         },
         true},
        {"FrmRPT_invnedit", made<FrmRPT_invnedit>,
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_invnedit>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             w->hcmbSHouse->setListIndex(0);
             return w->spList;
         },
         false},
        {"FrmRPT_safeInvn", made<FrmRPT_safeInvn>,
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_safeInvn>(f);
             // The place is the only filter set here. The rows come from the minimum of 50 that
             // SetUp() gives the products.
             w->hcmbBPlace->setListIndex(0);
             return w->spList;
         },
         true},
        {"FrmRPT_todayInvn", made<FrmRPT_todayInvn>,
         [](ReportFrame* f) {
             auto* w = asWindow<FrmRPT_todayInvn>(f);
             setMarch(w->hmDate);
             w->hcmbBPlace->setListIndex(0);
             w->hcmbSHouse->setListIndex(0);
             return w->spList;
         },
         true},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<ReportFrame> w = c.make();
        // A window that can't be shown ends the whole test, since the key presses below need an
        // active window. A list that is too short, further down, fails only its own entry.
        ASSERT_TRUE(showActive(w.get()));
        SpreadGrid* g = c.prepare(w.get());
        ASSERT_TRUE(g);
        QTest::keyClick(w.get(), Qt::Key_F5);
        // Row 2 needs to exist and not be the last, so that the expected 2 means neither the first
        // row nor the end of the list. With fewer rows the entry is reported and the loop goes on
        // to the next window.
        if (g->maxRows() < 3) {
            ADD_FAILURE() << g->maxRows() << " rows to click";
            continue;
        }
        const int col = shownColumn(*g);
        // The click goes to the viewport, the child widget in which an item view takes its mouse
        // events, and the cell's middle keeps it off the borders.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, gridCellRect(*g, col, 2).center());
        // Checked before the second query: if the click had missed, a first row found active later
        // would prove nothing for the windows that don't keep it.
        EXPECT_EQ(g->activeRow(), 2) << "clicked";
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_GE(g->maxRows(), 3);
        // The same click has two right answers: with keeps the active row is still 2, without it
        // the new query has put it back to 1.
        EXPECT_EQ(g->activeRow(), c.keeps ? 2 : 1);
        // The window goes before the next one is made, so two of them are never open together. g
        // points into it and is not used after this.
        w.reset();
    }
}
