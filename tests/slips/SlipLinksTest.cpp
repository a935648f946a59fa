// The slip window's command bar and links as a person uses them: the receipt dialog, the price
// history, the product filter, the spreadsheet export, the popup of related windows by side and
// switch, and the links to windows that are offered only once they are registered.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <functional>

#include "SlipLinksFixture.h"
#include "controls/DateControls.h"
#include "grid/SpreadExport.h"
#include "grid/XlsxRead.h"
#include "master/products/FrmProd_sel.h"
#include "master/products/FrmSPrice_list.h"
#include "master/products/ProductPickerGrid.h"
#include "money/FrmSlip_recv.h"
#include "slips/SlipLinks.h"

namespace {
using namespace slipcol;

// The dialog is inspected from inside its own modal loop: the handler copies what it sees into
// locals, and the checks run once F5 has returned.
TEST_F(SlipLinksTest, ReceiptDialogGetsSideCustomerAndLineDateAndTotalsFollow) {
    openMarch();
    EXPECT_EQ(w->btnPay->text().trimmed(), "입금 F5");
    // The slip is opened for a whole month, so the day handed to the dialog has to come from the
    // line the cursor is on.
    clickOn(Qnt, rowOf(QStringLiteral("240320000102")));
    ASSERT_EQ(sum(6, 1), 0);  // nothing received on the 20th
    // Starting values that differ from the expected ones, so a dialog that never appears fails the
    // checks below.
    int side = -1, mode = -1;
    QString cust, date;
    bool continueShown = false;
    QPoint offset;
    int raise = 0, overflow = 0;
    {
        auto dlg = answerNextModal<FrmSlip_recv>([&](FrmSlip_recv* d) {
            side = d->side();
            mode = d->mode();
            cust = d->fbCust->code();
            date = d->hdDate->text();
            continueShown = d->chkContinueAdd->isVisible();
            // centred over the list, raised by half the list's top
            const QWidget* list = w->findChild<QWidget*>(QStringLiteral("pnlList"));
            // Both centres are taken in screen coordinates, since the dialog is a window of its
            // own and the list is a child of the slip window.
            const QPoint c = list->mapToGlobal(list->rect().center());
            offset = d->frameGeometry().center() - c;
            raise = list->y() / 2;
            // moved left just as far as the screen needs
            const QRect f = d->frameGeometry(), screen = d->screen()->availableGeometry();
            // The right edge of a dialog centred on c, less the screen's right edge. With a centre
            // at 1400, a width of 500 and a screen ending at 1599 the edge would be 1649, so the
            // dialog has to stand 50 further left; if it fits, the result is 0.
            overflow = std::max(0, c.x() - f.width() / 2 + f.width() - 1 - screen.right());
            // what the dialog would store on the line's day
            mainDb().exec(
                QStringLiteral("INSERT INTO receive (ocode, dealdate, ccode, amount, dc, regucode)"
                               " VALUES (1, '2024-03-20', 'S00001', 7000, 0, '01')"));
            d->close();
        });
        press(Qt::Key_F5);
    }
    EXPECT_EQ(side, 1);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(cust, "S00001");
    EXPECT_EQ(date, "2024-03-20");
    EXPECT_TRUE(continueShown);
    // A dialog moved left by the overflow has a negative offset of the same size, so the sum is
    // close to 0; the raise works the same way vertically.
    EXPECT_LE(std::abs(offset.x() + overflow), 3);  // whole pixels of the halvings
    EXPECT_LE(std::abs(offset.y() + raise), 3);
    EXPECT_EQ(sum(6, 1), 7000);  // the day's totals refreshed after the dialog closed
    reactivate();
    EXPECT_TRUE(grid().hasFocus());  // not the button that F5 pressed
}

// The side and the day must reach the dialog even when no customer is chosen.
TEST_F(SlipLinksTest, PaymentDialogOnThePurchaseSideAndWithoutCustomer) {
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {0, "B00001", "대한물산", "출금 F5"}, {1, "", "", "입금 F5"}};
    for (const auto& [s, code, name, caption] : cases) {
        open(s, QStringLiteral("2024-03-15"), QString::fromLatin1(code), QString::fromUtf8(name));
        EXPECT_EQ(w->btnPay->text().trimmed(), QString::fromUtf8(caption));
        int side = -1;
        // The question mark tells a dialog that was never read from one that really had an empty
        // customer code.
        QString cust = QStringLiteral("?"), date;
        {
            auto dlg = answerNextModal<FrmSlip_recv>([&](FrmSlip_recv* d) {
                side = d->side();
                cust = d->fbCust->code();
                date = d->hdDate->text();
                d->close();
            });
            QTest::mouseClick(w->btnPay, Qt::LeftButton);
        }
        EXPECT_EQ(side, s) << code;
        EXPECT_EQ(cust, QString::fromLatin1(code));
        EXPECT_EQ(date, "2024-03-15");
    }
}

// The dates count back from the day of the run, so these lines stay recent whenever the test runs.
// The seeded pen lines at 500 lie in 2023 and 2024 and are not among the expected prices.
TEST_F(SlipLinksTest, PriceHistoryInViewModeForCustomerAndProduct) {
    const QString d1 = QDate::currentDate().addDays(-20).toString(Qt::ISODate);
    const QString d2 = QDate::currentDate().addDays(-3).toString(Qt::ISODate);
    line("sale",
         "9901010001"
         "01",
         "S00001", "P00001", "볼펜", "흑색", d1.toLatin1().constData(), 4, 450, 0, "", "0800", "", "", "", 0);
    line("sale",
         "9901010002"
         "01",
         "S00001", "P00001", "볼펜", "흑색", d2.toLatin1().constData(), 6, 480, 0, "", "0800", "", "", "", 0);
    // Another product for the same customer on the same day; its price of 2000 must stay out of
    // the pen's history.
    line("sale",
         "9901010003"
         "01",
         "S00001", "P00002", "공책", "A4", d2.toLatin1().constData(), 1, 2000, 0, "", "0800", "", "", "", 0);
    // no customer yet
    open(1, QStringLiteral("2024-03"));
    QTest::mouseClick(w->btnPriceList, Qt::LeftButton);
    settle();
    EXPECT_EQ(rec.texts(), QStringList{"먼저 거래처를 입력하세요."});
    EXPECT_TRUE(w->fbCust->txtName()->hasFocus());
    // the entry row holds no product
    openMarch();
    // texts() returns every message so far, so the first one has to be cleared before the next
    // exact comparison.
    rec.clear();
    clickOn(Qnt, entryRow());
    QTest::mouseClick(w->btnPriceList, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{"먼저 상품이 입력된 라인에 커서를 두고 클릭하세요."});
    // a line of the pen
    clickOn(Qnt, rowOf(QStringLiteral("240320000102")));
    // Starts as true, so only a dialog that really hides its choose button can turn it false.
    bool chooseShown = true;
    QString product;
    QList<double> prices;
    {
        auto dlg = answerNextModal<FrmSPrice_list>([&](FrmSPrice_list* d) {
            chooseShown = d->btnSel->isVisible();
            product = d->lblPName->text();
            for (int r = 1; r <= d->spList->maxRows(); ++r)
                prices << d->spList->getNumber(FrmSPrice_list::CPrice, r);
            d->btnClose->click();
        });
        QTest::mouseClick(w->btnPriceList, Qt::LeftButton);
    }
    EXPECT_FALSE(chooseShown);
    EXPECT_TRUE(product.startsWith(QStringLiteral("볼펜"))) << product.toStdString();
    // The newest price comes first: 480 from 3 days ago, then 450 from 20 days ago.
    EXPECT_EQ(prices, (QList<double>{480, 450}));
}

TEST_F(SlipLinksTest, ProductFilterListsOneProductAndAllAgainWhenCancelled) {
    open(1, QStringLiteral("2024-03"));
    QTest::mouseClick(w->btnFindProd, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), "먼저 거래처를 입력하세요.");
    openMarch();
    // The notebook of the 15th stands before the pen of that day although its code is higher, so
    // the list does not simply follow the codes.
    ASSERT_EQ(listedProducts(), (QStringList{"P00002", "P00001", "P00001", "P00002"}));
    {
        // The row is looked up by product code, so the test does not depend on how the picker
        // sorts its list.
        auto picker = answerNextModal<FrmProd_sel>([](FrmProd_sel* p) {
            SpreadGrid* g = p->spPList;
            for (int r = 1; r <= g->maxRows(); ++r)
                if (g->getText(pcol::Code, r) == QLatin1String("P00002")) g->setActiveCell(pcol::Name, r);
            p->btnSel->click();
        });
        QTest::mouseClick(w->btnFindProd, Qt::LeftButton);
    }
    settle();
    // One notebook line of the 15th and one of the 20th; both pen lines are gone.
    EXPECT_EQ(listedProducts(), (QStringList{"P00002", "P00002"}));
    {
        // Closing the picker without a choice ends the filter instead of keeping the last one.
        auto picker = answerNextModal<FrmProd_sel>([](FrmProd_sel* p) { p->btnClose->click(); });
        QTest::mouseClick(w->btnFindProd, Qt::LeftButton);
    }
    settle();
    EXPECT_EQ(listedProducts(), (QStringList{"P00002", "P00001", "P00001", "P00002"}));
}

TEST_F(SlipLinksTest, ExcelButtonWritesTheSlipGrid) {
    QStringList opened;
    // The opener only notes the path, so no spreadsheet program is started during the test.
    setExcelExportOpener([&](const QString& p) { opened << p; });
    openMarch();
    rec.answer(MsgYes);
    QTest::mouseClick(w->btnExcel, Qt::LeftButton);
    // Taken back before the first check: the opener refers to the local list, and a failed ASSERT
    // would leave the test with it still installed.
    setExcelExportOpener(nullptr);
    EXPECT_EQ(rec.entries.at(0).kind, "ask");
    const QDir out(folder.path(QStringLiteral("ExpExcel")));
    const QStringList files = out.entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const XlsxSheet s = readXlsx(out.filePath(files[0]));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, "Sheet1");
    EXPECT_EQ(s.value(QStringLiteral("M1")), w->spList->headerText(PCode, 0));  // the header row first
    EXPECT_EQ(s.value(QStringLiteral("M2")), "P00002");
    EXPECT_EQ(s.value(QStringLiteral("P3")), "볼펜");
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("X5")).toDouble(), 5);  // quantity of the 4th line
    EXPECT_EQ(opened, QStringList{out.filePath(files[0])});
}

TEST_F(SlipLinksTest, PopupEntriesBySideSwitchAndRegisteredWindows) {
    const QStringList ship = {"출고List 출력", "출고List 엑셀전환"};
    const QStringList reports = {"거래 내역    F8", "반품 내역    F6", "-", "거래 원장",
                                 "거래 원장(일자검색)"};
    struct Case {
        int side;
        bool shipSwitch, reportsThere;
        QStringList entries;  // empty: the button is not offered
    };
    // Shipment entries need the sales side and the switch together; report entries need only their
    // windows. The separator between the groups appears only when both are there.
    const Case cases[] = {
        {1, true, false, ship},   {0, true, false, {}},
        {1, false, false, {}},    {1, true, true, reports + QStringList{"-"} + ship},
        {0, true, true, reports}, {1, false, true, reports},
    };
    for (const Case& c : cases) {
        // The switch and the links are set before the window opens, because the offer of links is
        // settled at its start.
        appState().options.printShipmentDetail.set(c.shipSwitch);
        FakeLinks links;
        if (c.reportsThere) {
            links.add(sliplink::Analysis);
            links.add(sliplink::Ledger);
        }
        open(c.side, QStringLiteral("2024-03"));
        const QString what =
            QStringLiteral("side %1 switch %2 reports %3").arg(c.side).arg(c.shipSwitch).arg(c.reportsThere);
        EXPECT_EQ(w->btnLinkForm->isVisible(), !c.entries.isEmpty()) << what.toStdString();
        if (!c.entries.isEmpty()) EXPECT_EQ(menuEntries(), c.entries) << what.toStdString();
        // The window is closed while the openers are still registered; links removes them at the
        // end of each round.
        w.reset();
    }
}

// The two ledger entries differ only in the date, the line's day or an empty text. F8 and F6 open
// the same analysis window and differ in the last argument, 1 or 2.
TEST_F(SlipLinksTest, ReportLinksAndTheirKeysOnceTheWindowsAreRegistered) {
    FakeLinks links;
    links.add(sliplink::Analysis);
    links.add(sliplink::Ledger);
    openMarch();
    clickOn(Qnt, rowOf(QStringLiteral("240320000102")));
    chooseEntry(QStringLiteral("거래 원장(일자검색)"));
    chooseEntry(QStringLiteral("거래 원장"));
    press(Qt::Key_F8);
    press(Qt::Key_F6);
    // The leading null stands for the widget that was passed, which FakeLinks does not keep.
    EXPECT_EQ(links.calls[sliplink::Ledger],
              (QList<QVariantList>{{QVariant(), 1, "2024-03-20", "S00001", "한빛상사"},
                                   {QVariant(), 1, "", "S00001", "한빛상사"}}));
    EXPECT_EQ(links.calls[sliplink::Analysis],
              (QList<QVariantList>{{QVariant(), 1, "S00001", "한빛상사", 1},
                                   {QVariant(), 1, "S00001", "한빛상사", 2}}));
    // cancelling the menu runs nothing
    menuEntries();
    // Still the two calls from above, as the menu was closed without a choice.
    EXPECT_EQ(links.calls[sliplink::Ledger].size(), 2);
}

TEST_F(SlipLinksTest, LaterWindowsAreNotOfferedAndTheirKeysDoNothing) {
    // With the switch on, the shipment entries alone would make the links button appear.
    appState().options.printShipmentDetail.set(false);
    openMarch();
    for (QPushButton* b : {w->btnPrnSale, w->btnPrnTax, w->btnSMS, w->btnLinkForm})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    // a window registered after the slip window opened is offered from its next start only
    FakeLinks links;
    links.add(sliplink::Statement);
    links.add(sliplink::TaxInvoice);
    links.add(sliplink::Analysis);
    for (Qt::Key k : {Qt::Key_F10, Qt::Key_F11}) press(k);
    // The whole map is tested, since looking up one name with [] would add an empty entry to it.
    EXPECT_TRUE(links.calls.empty());
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(SlipLinksTest, StatementTaxInvoiceAndSmsLinksGetTheirPresets) {
    FakeLinks links;
    // The links are registered before the window opens; otherwise their buttons would stay hidden
    // and their keys idle.
    for (const QString& n :
         {sliplink::Statement, sliplink::TaxInvoice, sliplink::BuyTaxInvoice, sliplink::Sms})
        links.add(n);
    openMarch();
    EXPECT_EQ(w->btnPrnSale->text().trimmed(), "명세서");
    // the entry row stands for the line above it; a statement number goes without its dashes
    clickOn(Qnt, entryRow());
    // The line above is of 2024-03-20 and has no statement number, hence that date with an empty
    // number in the first call.
    press(Qt::Key_F10);
    clickOn(Qnt, rowOf(QStringLiteral("240315000101")));
    // Makes sure the grid really shows dashes, as otherwise the plain number expected below would
    // prove nothing about their removal.
    ASSERT_TRUE(text(DealNo, grid().activeRow()).contains(QLatin1Char('-')));
    press(Qt::Key_F10);
    EXPECT_EQ(links.calls[sliplink::Statement],
              (QList<QVariantList>{{QVariant(), 1, "2024-03-20", "S00001", "한빛상사", ""},
                                   {QVariant(), 1, "2024-03-15", "S00001", "한빛상사", "240315000101"}}));
    // the tax invoice: the line's invoice number, none on the entry row
    clickOn(Qnt, rowOf(QStringLiteral("240315000201")));
    press(Qt::Key_F11);
    clickOn(Qnt, entryRow());
    press(Qt::Key_F11);
    // The date expected for the entry row is asked of the window itself, so the check holds on
    // whatever day the test runs.
    const QString today = w->GetRowDealDate(-2);
    EXPECT_EQ(
        links.calls[sliplink::TaxInvoice],
        (QList<QVariantList>{{QVariant(), "2024-03-15", "S00001", "한빛상사", "T24031500001", "frmslip_sale"},
                             {QVariant(), today, "S00001", "한빛상사", "", "frmslip_sale"}}));
    QTest::mouseClick(w->btnSMS, Qt::LeftButton);
    // The number is the customer's hpno, not the telephone number in telno1.
    EXPECT_EQ(links.calls[sliplink::Sms], (QList<QVariantList>{{"010-1234-5678", "한빛상사", 0, ""}}));
    // no customer, an empty grid: no statement number (not the column's caption), no invoice
    // number and no opener for the tax window to act for
    open(1, QStringLiteral("2024-03-15"));
    ASSERT_EQ(grid().maxRows(), 0);
    press(Qt::Key_F10);
    press(Qt::Key_F11);
    // value(2) gives an empty list if the third call never came, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(links.calls[sliplink::Statement].value(2),
              (QVariantList{QVariant(), 1, "2024-03-15", "", "", ""}));
    EXPECT_EQ(links.calls[sliplink::TaxInvoice].value(2),
              (QVariantList{QVariant(), "2024-03-15", "", "", "", ""}));
    // the purchase side's tax window
    open(0, QStringLiteral("2024-03-15"), QStringLiteral("B00001"), QStringLiteral("대한물산"));
    // The purchase tax window gets four arguments; the invoice number and the window name of the
    // sales side are not passed.
    press(Qt::Key_F11);
    EXPECT_EQ(links.calls[sliplink::BuyTaxInvoice],
              (QList<QVariantList>{{QVariant(), "2024-03-15", "B00001", "대한물산"}}));
    EXPECT_TRUE(rec.entries.empty());
}

}  // namespace

TEST_F(SlipLinksTest, AWindowRegisteredWithoutAnOpenerIsNoLink) {
    // the statement window before it prints: made by the registry, opened by nobody
    ScopedWindow statement(sliplink::Statement, [] { return new QWidget; });
    // The slip window opens after the registration, so the missing button is due to the missing
    // opener and not to a late registration.
    openMarch();
    EXPECT_FALSE(w->btnPrnSale->isVisible());
    press(Qt::Key_F10);
    // The key stays silent as well: no message tells the user that nothing can be opened.
    EXPECT_TRUE(rec.entries.empty());
}
