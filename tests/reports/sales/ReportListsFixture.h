#pragma once
// The sales books with what the other report lists need beside them (persons, classes, receipts,
// a customer without sales, cash entries, stock and a minimum), and the report windows opened on
// them.
#include <memory>

#include "GroupedFixture.h"
#include "controls/HCTerm.h"
#include "db/ReportDb.h"
#include "grid/SpreadLayout.h"
#include "reports/ReportFrame.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/WindowActions.h"

struct ReportListsTest : SalesBooksTest, WindowActions {
    RecordingPresenter rec;

    void SetUp() override {
        SalesBooksTest::SetUp();
        ASSERT_TRUE(createRPTFile(appState().dbFolder));
        appState().options.officeCount.set(2);
        installSpreadLayoutLoader();
        seedGroupedBooks();  // persons, classes: rows on every tab of the sales report
        exec(
            QStringLiteral("INSERT INTO receive (code, ocode, ccode, dealdate, amount, dc, type, charge, "
                           "regucode) VALUES (1, 1, 'K1', '2026-03-05', 5000, 0, 1, '01', '01')"));
        // what the other lists need: K1's opening balance, a customer without sales, cash entries
        // both ways, stock of the three products and a minimum for the cider
        exec(
            QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_sale, baln_buy) VALUES "
                           "('000000', 'K1', 70000, 0)"));
        exec(
            QStringLiteral("INSERT INTO customer (code, compname, compalias, ocode, part, hidden, gcode) "
                           "VALUES ('K9', '사아상사', '사아', 1, 1, 0, 2)"));
        exec(QStringLiteral(
            "INSERT INTO cashbook (ocode, sdate, ctype, subcode, acntname, detail, income, "
            "outlay, transfer) VALUES (1, '2026-03-02', 1, 0, '복리후생비', '간식', 0, 12000, 0),"
            " (1, '2026-03-05', 1, 0, '이자수익', '예금이자', 3000, 0, 0)"));
        exec(
            QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, 'P1', 30), "
                           "(1, 1, 'P2', 0), (1, 1, 'P3', 5)"));
        exec(QStringLiteral("UPDATE product_m SET bmanage = 1"));
        exec(QStringLiteral("UPDATE product_d SET safeqnt = 50 WHERE pcode = 'P1' AND ocode = 1"));
    }
    void TearDown() override {
        closeOpenWindows();
        closeRPTFile();
        SalesBooksTest::TearDown();
    }
};

// The period of the books' sales: March 2026.
inline void setMarch(HCTerm* t) {
    t->setText1(QStringLiteral("2026-03-01"));
    t->setText2(QStringLiteral("2026-03-31"));
}

// A report window of a side, and one without sides.
template <class W>
std::unique_ptr<ReportFrame> opened(int side) {
    auto w = std::make_unique<W>();
    w->InitForm(side);
    return w;
}

template <class W>
std::unique_ptr<ReportFrame> made() {
    return std::make_unique<W>();
}
