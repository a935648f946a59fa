// "재고조정 내역" as a person uses it: filters, the sort that keeps the total row last, and the
// deletion of one, several and all rows with the stock of each adjustment's own office.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>

#include "StockWindowFixture.h"
#include "money/ReceiptStore.h"
#include "money/StockAdjustStore.h"
#include "reports/ReportFrame.h"
#include "reports/stock/FrmRPT_invnedit.h"
#include "support/GridMouse.h"

namespace {

// Four adjustments are the data of these tests: one in January, outside the usual period, and
// three in March that differ in office, storehouse or sign. Their quantities 5, -3 and 4 add up to
// the total of 6 that the tests expect.
struct InvnEditTest : StockWindowTest {
    using Col = FrmRPT_invnedit::Col;
    std::unique_ptr<FrmRPT_invnedit> w;
    // The codes of the adjustments as the database gave them; the tests use them to find the rows
    // in the grid and in the table.
    qint64 jan = 0, cider = 0, cola = 0, other = 0;

    void SetUp() override {
        StockWindowTest::SetUp();
        // The last three arguments are quantity, office and storehouse, in the same order of
        // office and storehouse as stock() takes them.
        jan = adjustment(QStringLiteral("2026-01-15"), QStringLiteral("P00001"), 2, 1, 1);
        cider = adjustment(QStringLiteral("2026-03-10"), QStringLiteral("P00001"), 5, 1, 1);
        cola = adjustment(QStringLiteral("2026-03-11"), QStringLiteral("P00002"), -3, 1, 2);
        other = adjustment(QStringLiteral("2026-03-12"), QStringLiteral("P00003"), 4, 2, 1);
    }
    void TearDown() override {
        // The window goes first, while what the base fixture set up is still there.
        w.reset();
        StockWindowTest::TearDown();
    }
    // The period starts in March unless a test asks for January, and the first entry of both boxes
    // stands for no restriction. A failed assertion in here leaves only this helper, not the test
    // that called it.
    void open(const char* from = "2026-03-01") {
        w = std::make_unique<FrmRPT_invnedit>();
        ASSERT_TRUE(showActive(w.get()));
        setPeriod(w->hmDate, from, "2026-03-31");
        choose(w->hcmbSHouse, 0);
        choose(w->hcmbBPlace, 0);
    }
    void query() { QTest::keyClick(w.get(), Qt::Key_F5); }
    SpreadGrid& g() { return *w->spList; }
    static int c(Col col) { return int(col); }
    // Reads the codes in the order shown and stops before the last row, which is the total. An
    // empty grid gives an empty list.
    QStringList codes() {
        QStringList out;
        for (int r = 1; r < g().maxRows(); ++r) out << g().getText(c(Col::Code), r);
        return out;
    }
    static QString s(qint64 code) { return QString::number(code); }
    // The grid counts rows and columns from 1 and its model from 0, hence both subtractions.
    QRect cell(int row) { return g().visualRect(g().model()->index(row - 1, c(Col::PName) - 1)); }
    void clickRow(int row, Qt::KeyboardModifiers m = {}) {
        // The click goes to the viewport, which is the widget that receives the mouse in an item
        // view.
        QTest::mouseClick(g().viewport(), Qt::LeftButton, m, cell(row).center());
    }
    // Deletes through F4 with the confirmation answered Yes.
    void deleteAnswered(int answer = 6) {
        rec.answer(answer);
        QTest::keyClick(w.get(), Qt::Key_F4);
    }
    // Asks the table and not the grid, so a row that merely vanished from the list does not pass
    // for deleted.
    static bool exists(qint64 code) {
        return num(QStringLiteral("SELECT COUNT(*) FROM invn_edit WHERE code = ?"), {code}) > 0;
    }
};

// The filters are tried one after another, each set back before the next, so every list has a
// single cause.
TEST_F(InvnEditTest, ListsThePeriodWithItsFiltersAndATotalRow) {
    open();
    query();
    EXPECT_EQ(codes(), QStringList({s(cider), s(cola), s(other)}));
    EXPECT_EQ(g().getText(c(Col::Date), g().maxRows()), QStringLiteral("[합 계]"));
    EXPECT_EQ(g().getNumber(c(Col::Qty), g().maxRows()), 6);
    EXPECT_EQ(g().getText(c(Col::SName), 2), QStringLiteral("제2창고"));
    EXPECT_EQ(g().getText(c(Col::Bigo), 1), QStringLiteral("실사"));
    // Entry 1 keeps the adjustments that added stock (5 and 4), entry 2 the one that took stock
    // away (-3).
    w->cboFilter->setCurrentIndex(1);
    query();
    EXPECT_EQ(codes(), QStringList({s(cider), s(other)}));
    w->cboFilter->setCurrentIndex(2);
    query();
    EXPECT_EQ(codes(), QStringList({s(cola)}));
    w->cboFilter->setCurrentIndex(0);
    choose(w->hcmbSHouse, 2);
    query();
    EXPECT_EQ(codes(), QStringList({s(cola)}));
    choose(w->hcmbSHouse, 0);
    choose(w->hcmbBPlace, 2);
    query();
    EXPECT_EQ(codes(), QStringList({s(other)}));
    setPeriod(w->hmDate, "2025-01-01", "2025-01-31");
    // A period without adjustments gives the notice and no total row, not a total of 0.
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(rec.lastText(), noResultText());
}

// The user is set before the window is built, since the office box is already disabled when it
// shows. open() is not used because it would set that box. The adjustment of office 2 must be
// missing from the list.
TEST_F(InvnEditTest, AUserOtherThanTheAdministratorListsHisOwnOfficeOnly) {
    appState().loginUserCode = QStringLiteral("05");
    w = std::make_unique<FrmRPT_invnedit>();
    ASSERT_TRUE(showActive(w.get()));
    EXPECT_FALSE(w->hcmbBPlace->isEnabled());
    setPeriod(w->hmDate, "2026-03-01", "2026-03-31");
    choose(w->hcmbSHouse, 0);
    query();
    EXPECT_EQ(codes(), QStringList({s(cider), s(cola)}));
}

TEST_F(InvnEditTest, ASortByAColumnKeepsTheTotalRowLast) {
    open();
    query();
    clickHeader(g(), c(Col::Qty));
    EXPECT_EQ(g().getText(c(Col::Date), g().maxRows()), QStringLiteral("[합 계]"));
    EXPECT_EQ(g().getNumber(c(Col::Qty), g().maxRows()), 6);
    QList<double> q;
    for (int r = 1; r < g().maxRows(); ++r) q << g().getNumber(c(Col::Qty), r);
    // Either direction is accepted, because the test is about the total row: the three data rows
    // must be in order among themselves and the total must stay below them.
    EXPECT_TRUE(q == QList<double>({-3, 4, 5}) || q == QList<double>({5, 4, -3}));
}

// A deletion without a selection falls back on the active row and takes its quantity out of the
// stock again, here 5 pieces.
TEST_F(InvnEditTest, WithNothingSelectedTheActiveRowIsDeletedAndItsStockTakenBack) {
    open();
    query();
    const double before = stock(1, 1, QStringLiteral("P00001"));
    clickRow(1);
    // Clearing the selection leaves the clicked row as the active one, which is the state this
    // test needs.
    g().clearSelection();
    deleteAnswered();
    EXPECT_EQ(rec.entries.front().text, QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"));
    EXPECT_FALSE(exists(cider));
    EXPECT_EQ(stock(1, 1, QStringLiteral("P00001")), before - 5);
    EXPECT_EQ(codes(), QStringList({s(cola), s(other)}));
    // The total is worked out again after the deletion: -3 + 4 = 1.
    EXPECT_EQ(g().getNumber(c(Col::Qty), g().maxRows()), 1);  // the total over what is left
    EXPECT_EQ(rec.lastText(), QStringLiteral("1건의 자료를 삭제하였습니다."));
}

TEST_F(InvnEditTest, NoLeavesEverythingAndAnEmptyListAsksForASelection) {
    open();
    // Nothing has been queried yet, so there is neither a selected nor an active data row to
    // delete.
    click(w->btnRecDel);
    EXPECT_EQ(rec.lastText(), invnEditNothingChosenText());
    query();
    clickRow(1);
    deleteAnswered(7);
    EXPECT_TRUE(exists(cider));
    // Three adjustments and the total row are still there.
    EXPECT_EQ(g().maxRows(), 4);
}

// The selection decides, not the active row. Rows 1 and 3 must go, and row 2 must stay although it
// is the active one.
TEST_F(InvnEditTest, SeveralSelectedRowsAreDeletedAndASelectedRowAboveTheActiveOneToo) {
    open();
    query();
    const double cola0 = stock(1, 2, QStringLiteral("P00002"));
    clickRow(1);
    clickRow(3, Qt::ControlModifier);  // rows 1 and 3, the active row 3
    // The first click with Ctrl adds row 2 to the selection and the second takes it out again, but
    // the row stays active. The two assertions below confirm this state before anything is
    // deleted.
    clickRow(2, Qt::ControlModifier);
    clickRow(2, Qt::ControlModifier);  // row 2 active but not selected
    ASSERT_EQ(g().activeRow(), 2);
    ASSERT_FALSE(g().isRowSelected(2));
    deleteAnswered();
    EXPECT_FALSE(exists(cider));
    EXPECT_FALSE(exists(other));
    EXPECT_TRUE(exists(cola));
    EXPECT_EQ(stock(1, 2, QStringLiteral("P00002")), cola0);
    EXPECT_EQ(codes(), QStringList({s(cola)}));
    EXPECT_EQ(rec.lastText(), QStringLiteral("2건의 자료를 삭제하였습니다."));
}

TEST_F(InvnEditTest, SelectAllDeletesEveryDataRowAndKeepsTheTotal) {
    open();
    query();
    click(w->ChkAll);
    deleteAnswered();
    // Selecting all rows must not delete the total row; it stays as the only one.
    EXPECT_EQ(g().maxRows(), 1);
    EXPECT_EQ(g().getText(c(Col::Date), 1), QStringLiteral("[합 계]"));
    EXPECT_EQ(rec.lastText(), QStringLiteral("3건의 자료를 삭제하였습니다."));
    EXPECT_EQ(num(QStringLiteral("SELECT COUNT(*) FROM invn_edit")), 1);  // January's, outside the period
}

// The month is checked for each selected row and not only for the active one. January is closed
// and March is open, so a check of the active row alone would let the run through.
TEST_F(InvnEditTest, AnySelectedRowOfAClosedMonthRefusesTheWholeRun) {
    closeMonth(QStringLiteral("202601"));
    open("2026-01-01");
    query();
    ASSERT_EQ(g().getText(c(Col::Code), 1), s(jan));
    clickRow(1);
    clickRow(2, Qt::ControlModifier);  // the active row in March, January selected above it
    deleteAnswered();
    EXPECT_EQ(rec.lastText(), closedMonthText());
    EXPECT_TRUE(exists(jan));
    EXPECT_TRUE(exists(cider));
    // All four adjustments and the total are still listed.
    EXPECT_EQ(g().maxRows(), 5);
}

// The stock moves in the office stored with the adjustment. Row 3 belongs to office 2, which loses
// 4 pieces, while the same product in office 1 keeps its quantity.
TEST_F(InvnEditTest, TheAdministratorDeletingAnotherOfficesAdjustmentMovesThatOfficesStock) {
    open();
    query();
    const double office2 = stock(2, 1, QStringLiteral("P00003")),
                 office1 = stock(1, 1, QStringLiteral("P00003"));
    clickRow(3);
    deleteAnswered();
    EXPECT_FALSE(exists(other));
    EXPECT_EQ(stock(2, 1, QStringLiteral("P00003")), office2 - 4);
    EXPECT_EQ(stock(1, 1, QStringLiteral("P00003")), office1);
}

// The list still shows an adjustment that has meanwhile been deleted elsewhere. The ciders come
// before it in the run, so their deletion has to be undone when the missing row is met.
TEST_F(InvnEditTest, ARowAnotherPcDeletedFirstIsReportedAndNoneIsDeleted) {
    open();
    query();
    const double before = stock(1, 2, QStringLiteral("P00002"));
    const double cider0 = stock(1, 1, QStringLiteral("P00001"));
    ASSERT_EQ(StockAdjustStore(mainDb()).remove(cola), StockAdjustStore::Removal::Removed);  // the other PC
    // The adjustment was -3, so deleting it gives 3 pieces back. A second deletion would make it
    // 6.
    EXPECT_EQ(stock(1, 2, QStringLiteral("P00002")), before + 3);
    click(w->ChkAll);
    deleteAnswered();
    EXPECT_TRUE(rec.texts().contains(invnEditGoneText()));
    EXPECT_TRUE(exists(cider));  // the rows around the missing one stay: one run, one transaction
    EXPECT_TRUE(exists(other));
    EXPECT_EQ(stock(1, 2, QStringLiteral("P00002")), before + 3);  // taken back once only
    EXPECT_EQ(stock(1, 1, QStringLiteral("P00001")), cider0);
    // Nothing was deleted by this run, so the list stays as it was, with the missing row still in
    // it.
    EXPECT_EQ(codes(), QStringList({s(cider), s(cola), s(other)}));
    EXPECT_EQ(rec.lastText(), QStringLiteral("0건의 자료를 삭제하였습니다."));
}

// This test calls the store without the window. Each refused list must leave all rows and both
// stocks as they were, so the stocks are read once before the loop and compared after every case.
TEST_F(InvnEditTest, TheStoreDeletesEveryRowOrNone) {
    closeMonth(QStringLiteral("202601"));
    StockAdjustStore store(mainDb());
    const double p1 = stock(1, 1, QStringLiteral("P00001")), p2 = stock(1, 2, QStringLiteral("P00002"));
    struct Case {
        const char* name;
        std::vector<qint64> codes;
        StockAdjustStore::Removal result;
        // The position of the row that stopped the run, counted from 0.
        size_t at;
    };
    const std::vector<Case> refused = {
        {"a missing row last", {cider, cola, 999}, StockAdjustStore::Removal::Missing, 2},
        {"a closed month's row between", {cider, jan, cola}, StockAdjustStore::Removal::ClosedMonth, 1},
        {"the same row twice", {cola, cola}, StockAdjustStore::Removal::Missing, 1},
    };
    for (const Case& c : refused) {
        const StockAdjustStore::Removals done = store.removeAll(c.codes);
        EXPECT_EQ(done.result, c.result) << c.name;
        EXPECT_EQ(done.at, c.at) << c.name;
        EXPECT_TRUE(exists(cider) && exists(cola) && exists(jan)) << c.name;
        EXPECT_EQ(stock(1, 1, QStringLiteral("P00001")), p1) << c.name;
        EXPECT_EQ(stock(1, 2, QStringLiteral("P00002")), p2) << c.name;
    }
    // A valid list still goes through after the refusals, which shows that none of them left a
    // transaction open.
    EXPECT_EQ(store.removeAll({cider, cola}).result, StockAdjustStore::Removal::Removed);
    EXPECT_FALSE(exists(cider));
    EXPECT_FALSE(exists(cola));
    EXPECT_EQ(stock(1, 2, QStringLiteral("P00002")), p2 + 3);
}

// remove() gets nothing but the code, so it has to look up the row and its month itself and cannot
// rely on a check made by the window.
TEST_F(InvnEditTest, TheStoreReadsTheRowAndTheClosingMonthItself) {
    closeMonth(QStringLiteral("202601"));
    StockAdjustStore store(mainDb());
    const double before = stock(1, 1, QStringLiteral("P00001"));
    EXPECT_EQ(store.remove(jan), StockAdjustStore::Removal::ClosedMonth);
    EXPECT_EQ(store.remove(999), StockAdjustStore::Removal::Missing);
    EXPECT_EQ(stock(1, 1, QStringLiteral("P00001")), before);
    EXPECT_TRUE(exists(jan));
}

TEST_F(InvnEditTest, AListQueryThatFailsLeavesAnEmptyGridWithoutATotalRow) {
    open();
    query();
    // The grid must hold rows before the query fails; otherwise an empty grid would not show that
    // the old result was removed.
    ASSERT_GT(g().maxRows(), 0);
    exec(QStringLiteral("ALTER TABLE invn_edit RENAME TO invn_edit_gone"));
    query();
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_FALSE(rec.entries.empty());
    // The table gets its name back, so the teardown meets the usual tables.
    exec(QStringLiteral("ALTER TABLE invn_edit_gone RENAME TO invn_edit"));
}

}  // namespace
