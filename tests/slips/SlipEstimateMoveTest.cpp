// An open slip window and an estimate moved into sales in the same program: the window shows
// the new lines of its customer and day without being opened again.
#include <QInputDialog>
#include <QPushButton>

#include "SlipWindowFixture.h"
#include "estimates/EstimateStore.h"
#include "estimates/FrmSlip_esti.h"
#include "support/ModalAnswer.h"

namespace {
// The estimate is dated 2024-04-01, a day that neither test opens or moves to, so the sales day
// can only come from the date typed when it is moved.
EstimateHead estimateHead(const char* customer) {
    EstimateHead h;
    h.customerCode = QLatin1String(customer);
    h.estimateDate = QStringLiteral("2024-04-01");
    h.title = QStringLiteral("견적");
    h.vatKind = EstimateVatKind::Added;
    return h;
}
// VAT is a tenth of the amount and comes on top of it, in step with the head's VAT kind: 2 at 500
// give an amount of 1000 and VAT of 100.
EstimateLine estimateLine(const char* pcode, double qty, double price) {
    EstimateLine l;
    l.productCode = QLatin1String(pcode);
    l.name = QStringLiteral("견적품목");
    l.quantity = qty;
    l.price = price;
    l.amount = qty * price;
    l.vat = qty * price / 10;
    return l;
}
}  // namespace

struct SlipEstimateMoveTest : SlipWindowTest {
    std::unique_ptr<FrmSlip_esti> esti;
    // The estimate window goes first, while everything the base teardown closes is still there.
    void TearDown() override {
        esti.reset();
        SlipWindowTest::TearDown();
    }
    // The loop stops before the last row, which is the empty entry row; an empty list means no
    // stored lines are shown.
    QStringList shownCodes() {
        QStringList l;
        for (int r = 1; r < grid().maxRows(); ++r) l << text(slipcol::SaleNo, r).trimmed();
        return l;
    }
    // Moves a stored estimate of the customer into sales at the date through the estimate window.
    QStringList moveEstimate(const char* customer, const char* date) {
        EstimateStore store(mainDb());
        const EstimateWriteResult r = store.insertFirstLine(
            estimateHead(customer), estimateLine("P00001", 2, 500), QStringLiteral("01"));
        EXPECT_TRUE(r.ok);
        EXPECT_TRUE(store.insertLine(r.code, estimateLine("P00002", 1, 2000)));
        esti = std::make_unique<FrmSlip_esti>();
        esti->show();
        esti->DispData(r.code);
        settle();
        // Run only after the move. It filters by neither customer nor day, so a second call in one
        // test also returns the lines of the first.
        const QString before = QStringLiteral("SELECT code FROM sale WHERE input_type = 42 ORDER BY code");
        // The answer is prepared before the click, because the modal date box keeps the click from
        // returning until it is closed.
        auto dateBox = answerNextModal<QInputDialog>([&](QInputDialog* d) {
            d->setTextValue(QLatin1String(date));
            d->accept();
        });
        QTest::mouseClick(esti->btnMoveSale[0], Qt::LeftButton);
        dateBox.wait();
        settle();
        QStringList made;
        const Recordset rs = mainDb().query(before);
        for (int i = 0; i < rs.rowCount(); ++i) made << rs.text(i, 0);
        return made;
    }
};

TEST_F(SlipEstimateMoveTest, TheSlipWindowOfTheCustomerAndDayShowsTheMovedLines) {
    open(1, QStringLiteral("2024-04-02"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    ASSERT_EQ(shownCodes(), QStringList{"240402000101"});
    const QStringList made = moveEstimate("S00001", "2024-04-02");
    ASSERT_EQ(made.size(), 2);
    // The moved lines follow the stored one in code order, the order in which the query returned
    // them.
    EXPECT_EQ(shownCodes(), (QStringList{"240402000101"} + made));
    EXPECT_EQ(text(slipcol::SaleNo, grid().maxRows()).trimmed(), QString());  // the entry row stays last
}

// First the right customer on another day, then another customer on the right day. The sizes 2 and
// 4 are running totals, two lines for each move.
TEST_F(SlipEstimateMoveTest, LinesOfAnotherCustomerOrDayLeaveTheShownLinesAlone) {
    open(1, QStringLiteral("2024-04-02"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    EXPECT_EQ(moveEstimate("S00001", "2024-04-03").size(), 2);
    EXPECT_EQ(shownCodes(), QStringList{"240402000101"});
    EXPECT_EQ(moveEstimate("S00002", "2024-04-02").size(), 4);
    EXPECT_EQ(shownCodes(), QStringList{"240402000101"});
}
