// The issuing window's "일반"/"임의" choice: the direct invoices listed, reprinted and deleted from
// the menu's window, and the batch issue offered in the direct mode only.
#include <QPushButton>

#include "TaxPrintFixture.h"
#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "controls/windows/WindowRegistry.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "shell/Fonts.h"
#include "taxinvoice/batch/BatchTaxWindows.h"
#include "taxinvoice/direct/DirectTaxStore.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

using tax::Col;

namespace {
struct TaxDirectModeTest : TaxWindowTest {
    DocRecording printer{true};
    QWidget batch;
    QStringList direct;

    void SetUp() override {
        TaxWindowTest::SetUp();
        saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_양식종류"), QStringLiteral("0"));
        registerBatchTaxOpener([this] { return &batch; });
        directtax::Store store(mainDb());
        for (const char* cust : {"C00001", "C00002"}) {
            directtax::Head h;
            h.customer = QString::fromLatin1(cust);
            h.issueDate = QStringLiteral("2026-03-20");
            directtax::Line l;
            l.dealDate = h.issueDate;
            l.item = QStringLiteral("직접품목");
            l.quantity = 1;
            l.price = l.supply = 1000;
            l.vat = 100;
            direct << store.createWithFirstLine(h, l, appState().loginUserCode);
            ASSERT_FALSE(direct.last().isEmpty()) << store.error().toStdString();
        }
        // and one ordinary invoice of 가나상사's taxed lines
        saveSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_발행일임의지정"),
                    QStringLiteral("2026-03-31"));
        open();
        w->printerTarget = &printer;
        query();
        clickCell(Col::Mark, 2);
        ASSERT_TRUE(w->MakeTaxInvoices(1));
    }
    void TearDown() override {
        TaxWindowTest::TearDown();
        windowRegistry().unregister(QStringLiteral("FrmTool_BatchTax"));
    }
    QStringList codes() {
        QStringList c = column(Col::InvoiceCode);
        c.removeAll(QString());
        c.removeDuplicates();
        return c;
    }
    int heads() { return count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")); }
};
}  // namespace

TEST_F(TaxDirectModeTest, TheChoiceListsTheDirectInvoicesAndOffersTheBatchIssueInThatModeOnly) {
    ASSERT_TRUE(w->optType[0]->isVisible());
    ASSERT_TRUE(w->optType[1]->isVisible());
    EXPECT_TRUE(w->optType[0]->isChecked());
    EXPECT_FALSE(w->btnDataImp->isVisible());
    rec.clear();
    click(w->optType[1]);
    EXPECT_EQ(w->immdMode(), 1);
    EXPECT_TRUE(w->chkRePrn->isChecked());
    EXPECT_FALSE(w->chkRePrn->isEnabled());
    EXPECT_EQ(codes(), direct);
    EXPECT_EQ(tickCount(), "0");  // listed, no print started
    EXPECT_EQ(openModalWindow(), nullptr);
    ASSERT_TRUE(w->btnDataImp->isVisible());
    click(w->btnDataImp);
    EXPECT_TRUE(batch.isVisible());
    batch.hide();
    // back to the ordinary invoices: the issued list of those, the switch free again
    click(w->optType[0]);
    EXPECT_EQ(w->immdMode(), 0);
    EXPECT_TRUE(w->chkRePrn->isEnabled());
    EXPECT_FALSE(w->btnDataImp->isVisible());
    ASSERT_EQ(codes().size(), 1);
    EXPECT_FALSE(direct.contains(codes().first()));
}

TEST_F(TaxDirectModeTest, ADirectInvoiceIsReprintedAndDeletedFromTheList) {
    click(w->optType[1]);
    ASSERT_EQ(codes(), direct);
    clickCell(Col::Mark, 1);
    auto opt = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) { d->btnPrint[0]->click(); });
    auto pv = answerNextModal<FrmPrintPreview>([](FrmPrintPreview* p) { QTest::keyClick(p, Qt::Key_F7); });
    click(w->btnPrint);
    opt.wait();
    pv.wait();
    EXPECT_EQ(printer.docs, 1) << rec.texts().join(QLatin1Char('|')).toStdString();
    bool item = false;
    for (const PrnRecord& r : printer.records)
        item = item || (r.kind == PrnRecord::Text && r.text.text == "직접품목");
    EXPECT_TRUE(item);
    EXPECT_EQ(heads(), 3);  // a reprint makes nothing

    // the delete button on the ticked invoice: both questions, then it is gone from the list
    // and the books
    clickCell(Col::Mark, 1);
    ASSERT_EQ(tickCount(), "1");
    ASSERT_TRUE(w->btnRecDel->isEnabled());
    rec.clear();
    rec.answer(MsgYes);  // no reissue of a direct invoice: go on
    rec.answer(MsgYes);  // delete the ticked one
    click(w->btnRecDel);
    ASSERT_GE(rec.entries.size(), 2u);
    EXPECT_EQ(rec.entries[0].text, "임의발행내역은 삭제후 재발행되지 않습니다. 삭제를 계속하시겠습니까?");
    EXPECT_EQ(rec.entries[1].text, "선택된 계산서 발행 자료를 삭제 하시겠습니까?");
    EXPECT_EQ(codes(), QStringList{direct[1]});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE code = ?"), {direct[0]}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d WHERE code = ?"), {direct[0]}), 0);
    EXPECT_EQ(heads(), 2);
}

namespace {
// A picture of the window in the direct mode, saved into the folder named by ZORIM_SCREENSHOT_DIR
// (scripts/screenshot-windows.sh taxinvoice); skipped without it.
TEST_F(TaxDirectModeTest, Screenshot) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    w->move(0, 0);
    click(w->optType[1]);
    clickCell(Col::Mark, 1);
    w->repaint();
    QApplication::processEvents();
    ASSERT_TRUE(w->grab().save(QDir(folder).filePath(QStringLiteral("tax-invoice-direct.png")), "PNG"));
}
}  // namespace
