// The issuing window opened by a link that names no customer (F11 in a sales slip with none
// chosen): it opens on the day and waits. Two customers have lines of that day without an
// invoice; neither is listed, ticked or handed to the print. The detail list, which only lists,
// still shows its invoice.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipWindows.h"
#include "taxinvoice/issue/TaxInvoiceWindows.h"

namespace {

struct TaxLinkWithoutCustomerTest : TaxWindowTest {
    void SetUp() override {
        TaxWindowTest::SetUp();
        line({"260302000207", "2026-03-02", "C00002", "P00001", 2, 1000});  // a second customer's line
        registerSlipWindows();
        registerTaxInvoiceWindows();
        saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
    }
    void TearDown() override {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<FrmPrn_tax*>(t)) t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windowRegistry().unregister(QStringLiteral("FrmPrn_tax"));
        TaxWindowTest::TearDown();
    }
    static FrmPrn_tax* shownTaxWindow() {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<FrmPrn_tax*>(t); w && w->isVisible()) return w;
        return nullptr;
    }
    // Lets the work the window queued as it was shown (its access check and first activation)
    // run: a call queued after it has run.
    static void runQueued() {
        bool reached = false;
        QTimer::singleShot(0, qApp, [&reached] { reached = true; });
        ASSERT_TRUE(QTest::qWaitFor([&reached] { return reached; }, 5000));
    }
    static int issued() {
        return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE taxlistno <> ''")).toInt();
    }
};

TEST_F(TaxLinkWithoutCustomerTest, TheWindowOpensOnTheDayAndNothingIsListedOrPrinted) {
    const QVariant owner = QVariant::fromValue<QObject*>(nullptr);
    const struct {
        const char* how;
        std::function<void()> open;
    } cases[] = {
        {"F11 in a slip without a customer",
         [] {
             auto* slip = new FrmSlip_sale;
             slip->setAttribute(Qt::WA_DeleteOnClose);
             slip->InitForm(1, QString(), QString(), QStringLiteral("2026-03-02"), QString());
             slip->show();
             slip->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(slip));
             QTest::keyClick(slip, Qt::Key_F11);
             slip->close();
         }},
        {"the slip's link called without a customer",
         [owner] {
             windowRegistry().open(QStringLiteral("FrmPrn_tax"),
                                   {owner, QStringLiteral("2026-03-02"), QString(), QString(), QString(),
                                    QStringLiteral("frmslip_sale")});
         }},
    };
    const int before = issued();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QStringList modals;
        {
            auto any = answerModalIfShown<QWidget>([&](QWidget* d) {
                modals << d->windowTitle();
                closeOpenWindows();
            });
            c.open();
            runQueued();
        }
        FrmPrn_tax* t = shownTaxWindow();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->hmDate->Text1() + QLatin1Char(' ') + t->hmDate->Text2(), "2026-03-02 2026-03-02");
        EXPECT_EQ(t->fbCust->code(), "");
        EXPECT_EQ(modals, QStringList());  // no print settings, no box
        EXPECT_EQ(t->spList->maxRows(), 0);
        EXPECT_EQ(issued(), before);
        EXPECT_EQ(rec.texts(), QStringList());
        t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The detail list never prints: its invoice is listed whether or not it names the customer.
TEST_F(TaxLinkWithoutCustomerTest, TheDetailListsInvoiceIsListedWithoutACustomer) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_발행일임의지정"),
                QStringLiteral("2026-03-02"));
    open();
    query();
    clickCell(tax::Col::Mark, 2);  // the taxed row of 가나상사
    ASSERT_TRUE(w->MakeTaxInvoices(1));
    w.reset();
    const QString invoice =
        mainDb().scalar(QStringLiteral("SELECT taxlistno FROM sale WHERE code = '260302000107'")).toString();
    ASSERT_FALSE(invoice.isEmpty());
    QStringList modals;
    {
        auto any = answerModalIfShown<QWidget>([&](QWidget* d) {
            modals << d->windowTitle();
            closeOpenWindows();
        });
        windowRegistry().open(QStringLiteral("FrmPrn_tax"),
                              {QVariant::fromValue<QObject*>(nullptr), QStringLiteral("2026-03-02"),
                               QString(), QString(), invoice, QStringLiteral("frmtax_list")});
        runQueued();
    }
    FrmPrn_tax* t = shownTaxWindow();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(modals, QStringList());
    EXPECT_TRUE(t->chkRePrn->isChecked());  // its issued list
    QStringList codes;                      // the invoice's lines, then the total row
    for (int r = 1; r <= t->spList->maxRows(); ++r)
        codes << t->spList->getText(tax::col(tax::Col::InvoiceCode), r);
    EXPECT_EQ(codes, (QStringList{invoice, QString()}));
    EXPECT_EQ(t->tickedCount(), 0);
}

}  // namespace
