// The SMS commands of the slip window and the customer list reach the sender through the
// registered hand-off: offered only while it is registered, and the customer's line handed over.
#include <QPushButton>
#include <QTest>
#include <memory>

#include "SmsSenderFixture.h"
#include "controls/windows/WindowRegistry.h"
#include "master/customers/CustomerAdminGrid.h"
#include "master/customers/CustomerFixture.h"
#include "master/customers/CustomerWindows.h"
#include "master/customers/FrmCust_admin.h"
#include "messaging/SmsWindows.h"
#include "slips/SlipWindowFixture.h"

namespace {

struct SlipSmsTest : SlipWindowTest {
    // Built after the members of the base fixture, whose folder it needs for its root.
    SmsSenders senders{folder.path(QStringLiteral("senders"))};
    void SetUp() override {
        SlipWindowTest::SetUp();
        // The constructor of senders has set these options already, before the base SetUp ran;
        // setting them again makes them hold whatever that did to them.
        SmsSenders::setOptions();
    }
    void TearDown() override {
        SlipWindowTest::TearDown();
        // The registry is shared by the whole program. An entry left behind would show the SMS
        // button in a later test that expects it hidden.
        windowRegistry().unregister(QStringLiteral("TransSMS"));
        windowRegistry().unregister(QStringLiteral("FrmTool_SMS"));
    }
};

struct CustomerListSmsTest : CustomerTest {
    SmsSenders senders{folder.path(QStringLiteral("senders"))};
    std::unique_ptr<FrmCust_admin> w;
    void SetUp() override {
        CustomerTest::SetUp();
        SmsSenders::setOptions();
        registerCustomerWindows();
        // The semicolon in the name shows that the hand-off cleans it, and the second phone number
        // that the mobile one is taken. The other customer has an empty mobile number.
        insertCustomer("B00001", "가나;상사", "가나", 1, 1, 0,
                       "hpno = '010-1111-2222', telno1 = '02-100-1000'");
        insertCustomer("B00002", "다라상사", "다라", 1, 1, 0, "hpno = ''");
    }
    void TearDown() override {
        // The window goes first, while the registry entries and the database it was opened with
        // are still there.
        w.reset();
        windowRegistry().unregister(QStringLiteral("TransSMS"));
        windowRegistry().unregister(QStringLiteral("FrmTool_SMS"));
        CustomerTest::TearDown();
    }
    void openList() {
        // Built anew on each call, so the window meets the registry as it is at that moment.
        w = std::make_unique<FrmCust_admin>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    int rowOf(const QString& code) const {
        for (int r = 1; r <= w->spList->maxRows(); ++r)
            if (w->spList->getText(col(AdminCol::Code), r) == code) return r;
        // Grid rows count from 1, so 0 means that the customer is not listed.
        return 0;
    }
};

}  // namespace

// Opens the slip three times: without the hand-off, with it, and for a customer without a mobile
// number. The button is looked at after a fresh open(), since the registration comes between the
// first two.
TEST_F(SlipSmsTest, TheSlipWindowHandsItsCustomersMobileToTheSmsSender) {
    open(1, QStringLiteral("2024-03-20"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    EXPECT_FALSE(w->btnSMS->isVisible());
    registerSmsWindows();
    StandInSender sender = senders.installSms();
    open(1, QStringLiteral("2024-03-20"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    ASSERT_TRUE(w->btnSMS->isVisible());
    QTest::mouseClick(w->btnSMS, Qt::LeftButton);
    EXPECT_EQ(
        sender.startedWith(),
        (QStringList{"1", QDir::toNativeSeparators(sender.inFolder(sms::kTelListFile)), senders.smsFolder}));
    // The number comes from the customer record of S00001, as the test itself passes only code and
    // name.
    EXPECT_EQ(sender.gotList(), cp949Lines({"한빛상사,010-1234-5678"}));
    // a customer without a mobile number: asked, and No starts nothing
    open(1, QStringLiteral("2024-03-20"), QStringLiteral("S00002"), QStringLiteral("중지상회"));
    // The answer is laid ready before the click, because the question comes up while the click is
    // being handled.
    rec.answer(MsgNo);
    QTest::mouseClick(w->btnSMS, Qt::LeftButton);
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries.back().text, QStringLiteral("전화번호가 입력되지 않았습니다.\r\n"
                                                      "그래도, 문자전송 프로그램을 실행할까요?"));
    // Still the one run of the first click, so No did not reach the sender.
    EXPECT_EQ(sender.runs(), 1);
}

TEST_F(CustomerListSmsTest, TheCustomerListHandsTheActiveRowsMobileToTheSmsSender) {
    openList();
    EXPECT_FALSE(w->btnSMS->isVisible());
    // The first window was built while nothing was registered; a new one is needed to see the
    // button.
    w.reset();
    registerSmsWindows();
    StandInSender sender = senders.installSms();
    openList();
    ASSERT_TRUE(w->btnSMS->isVisible());
    const int row = rowOf(QStringLiteral("B00001"));
    ASSERT_GT(row, 0);
    // The button works on the row of the active cell, so the row is chosen before the click.
    w->spList->setActiveCell(col(AdminCol::CompName), row);
    QTest::mouseClick(w->btnSMS, Qt::LeftButton);
    // Called for its waiting alone; the list may be read once the script has finished.
    sender.startedWith();
    EXPECT_EQ(sender.gotList(), cp949Lines({"가나상사,010-1111-2222"}));
    // no mobile number: the question, Yes starts the sender without a list
    sender.forget();
    w->spList->setActiveCell(col(AdminCol::CompName), rowOf(QStringLiteral("B00002")));
    rec.answer(MsgYes);
    QTest::mouseClick(w->btnSMS, Qt::LeftButton);
    // One argument, the 0 that stands for no list, followed by the working folder.
    EXPECT_EQ(sender.startedWith(), (QStringList{"1", "0", senders.smsFolder}));
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries.back().kind, "ask");
    EXPECT_EQ(sender.runs(), 2);
}
