// The electronic issue through the window: the options dialog offers each way only where its
// service is there; the relay's count question declined or its request refused takes the run
// back, an accepted request leaves "전자신고" and the issue codes.
#include <QPushButton>

#include "ETaxFixture.h"
#include "TaxWindowFixture.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

using tax::Col;

namespace {
struct FrmPrnTaxSendTest : TaxWindowTest {
    KeepingRelay relay;

    void SetUp() override {
        TaxWindowTest::SetUp();
        completeForETax();
        setRelayService(&relay);
    }
    void TearDown() override {
        setRelayService(nullptr);
        TaxWindowTest::TearDown();
    }
    // Ticks the first two rows (two customers), presses "발행 F7" and answers "전자발행(신) F8".
    void issueThroughTheRelay() {
        clickCell(Col::Mark, 1);
        clickCell(Col::Mark, 2);
        auto opt = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) {
            ASSERT_TRUE(d->btnPrint[2]->isVisible());
            EXPECT_FALSE(d->btnPrint[1]->isVisible());  // no sign-in window of the maker's service here
            QTest::keyClick(d, Qt::Key_F8);
        });
        QTest::mouseClick(w->btnPrint, Qt::LeftButton);
        opt.wait();
    }
    int invoices() { return count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")); }
};
}  // namespace

TEST_F(FrmPrnTaxSendTest, DecliningTheCountQuestionTakesTheRunBack) {
    open();
    query();
    rec.answer(MsgNo);
    issueThroughTheRelay();
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_TRUE(rec.entries[0].text.startsWith(QStringLiteral("총 [ 2 ]건 의 전자계산서가 발행됩니다.")));
    EXPECT_TRUE(relay.requests.empty());
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(text(Col::InvoiceCode, 1), "미발행");
    EXPECT_EQ(markOf(QStringLiteral("260302000107")), "");
}

TEST_F(FrmPrnTaxSendTest, ARefusedRequestTakesTheRunBack) {
    relay.accept = false;
    open();
    query();
    rec.answer(MsgYes);
    issueThroughTheRelay();
    EXPECT_EQ(relay.requests.size(), 1u);
    EXPECT_TRUE(rec.texts().contains(processingErrorText()));
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(text(Col::InvoiceCode, 2), "미발행");
}

TEST_F(FrmPrnTaxSendTest, AnAcceptedRequestLeavesTheCodesOnTheInvoicesAndRows) {
    open();
    query();
    rec.answer(MsgYes);  // the count
    rec.answer(MsgNo);   // no paper copy
    rec.answer(MsgNo);   // not the management window now
    issueThroughTheRelay();
    ASSERT_EQ(relay.requests.size(), 1u);
    EXPECT_EQ(relay.requests[0].size(), 2u);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE etaxpubcode LIKE 'PUB%'")), 2);
    // the list is shown again: the lines now covered are gone from the unissued list
    EXPECT_EQ(invoices(), 2);
    EXPECT_EQ(markOf(QStringLiteral("260302000107")).isEmpty(), false);
}

TEST_F(FrmPrnTaxSendTest, WithoutARelayNeitherButtonNorKeyIssues) {
    setRelayService(nullptr);
    open();
    query();
    clickCell(Col::Mark, 1);
    auto opt = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) {
        EXPECT_FALSE(d->btnPrint[1]->isVisible());
        EXPECT_FALSE(d->btnPrint[2]->isVisible());
        QTest::keyClick(d, Qt::Key_F8);
        EXPECT_TRUE(d->isVisible());
        d->btnClose->click();
    });
    QTest::mouseClick(w->btnPrint, Qt::LeftButton);
    opt.wait();
    EXPECT_EQ(invoices(), 0);
}
