// The printer and margin dialogs of the document kinds, used as a person does.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/Settings.h"
#include "controls/HCText.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/setup/FrmPrn_CRPTmargin.h"
#include "print/engine/setup/FrmPrn_margin.h"
#include "print/engine/setup/FrmPrn_selPRT.h"
#include "print/engine/setup/PrnKinds.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
// Works the margin and printer choice dialogs with key and mouse events and checks what they leave
// in the settings. A test loads a dialog with InitForm, shows it with open, fills boxes with type
// and presses a button. It then reads the stored values back through config or crpt and the
// messages through rp. The constructor makes the PDF printer the current one, so the expected
// printer names do not depend on the machine, and the destructor takes that choice back.
struct PrnDialogTest : ::testing::Test {
    TestFolder tf;
    RecordingPresenter rp;
    PrnDialogTest() { prnSetCurrentPrinter(kPdfPrinterName); }
    ~PrnDialogTest() override { prnResetCurrentPrinter(); }
    static QString config(const QString& key) { return getSetting(QStringLiteral("Config"), key); }
    static QString crpt(const QString& key) { return getSetting(QStringLiteral("Config_CRPTMargin"), key); }
    // Replaces the text as a user would. The Delete key is needed besides the selection: with an
    // empty text keyClicks sends nothing, and the old value would stay in the box.
    static void type(HCText* box, const QString& text) {
        QLineEdit* edit = box->txtBox();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // A template, so that the margin, report margin and printer dialogs share it. The wait matters
    // because the tests go on to check focus and visibility, which need a window that is really on
    // screen. A failed ASSERT here leaves this helper and not the calling test.
    template <class W>
    static void open(W& w) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};
}  // namespace

TEST_F(PrnDialogTest, MarginDialogOfPlainA4ShowsItsDefaultsAndStoresThem) {
    FrmPrn_margin w;
    w.InitForm(PrnKindA4);
    open(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("A4일반 여백설정"));
    EXPECT_EQ(w.htInput[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(w.htInput[1]->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(w.lblPrinter->isVisible());
    EXPECT_TRUE(w.btnPrnterSetup->isVisible());
    // OK is pressed with nothing edited, so the defaults shown must themselves be written to the
    // settings.
    QTest::mouseClick(w.btnOK, Qt::LeftButton);
    EXPECT_EQ(config(QStringLiteral("A4일반_Margin_T")), QStringLiteral("3"));
    EXPECT_EQ(config(QStringLiteral("A4일반_Margin_L")), QStringLiteral("1.5"));
    // back() on an empty list is undefined, so the test has to stop here when no message was
    // recorded.
    ASSERT_FALSE(rp.entries.empty());
    EXPECT_EQ(rp.entries.back().kind, QStringLiteral("float"));
    EXPECT_EQ(rp.entries.back().text, QStringLiteral("여백설정이 적용 되었습니다."));
    EXPECT_EQ(rp.entries.back().defaultAnswer, 500);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(PrnDialogTest, MarginsAreStoredAsPlainNumbers) {
    // The text is normalised before it is stored: "1.50" becomes "1.5", ".5" gains its leading
    // zero, "2.0" loses its decimals and " 3 " its blanks. A negative margin is valid.
    const struct {
        const char *top, *left, *storedTop, *storedLeft;
    } cases[] = {{"-0.3", "1.50", "-0.3", "1.5"}, {".5", "2.0", "0.5", "2"}, {" 3 ", "-1", "3", "-1"}};
    for (const auto& c : cases) {
        FrmPrn_margin w;
        w.InitForm(PrnKindStatement);
        open(w);
        type(w.htInput[0], QString::fromLatin1(c.top));
        type(w.htInput[1], QString::fromLatin1(c.left));
        QTest::mouseClick(w.btnOK, Qt::LeftButton);
        EXPECT_EQ(config(QStringLiteral("거래명세표_Margin_T")), QString::fromLatin1(c.storedTop)) << c.top;
        EXPECT_EQ(config(QStringLiteral("거래명세표_Margin_L")), QString::fromLatin1(c.storedLeft)) << c.left;
        // the next opening shows what was stored
        FrmPrn_margin again;
        // InitForm alone fills the boxes from the settings, so this second dialog need not be
        // shown.
        again.InitForm(PrnKindStatement);
        EXPECT_EQ(again.htInput[0]->text(), QString::fromLatin1(c.storedTop));
    }
}

TEST_F(PrnDialogTest, MarginThatIsNoNumberIsRefusedWithTheFocusOnTheTop) {
    // One bad box is enough for a refusal, and the focus goes to the top box even when the left
    // one is wrong, as in {"1", "x"}. A comma does not count as a decimal point.
    const struct {
        const char *top, *left;
    } cases[] = {{"", "1"}, {"abc", "1"}, {"1.2.3", "1"}, {"1", "x"}, {"1,5", "1"}};
    for (const auto& c : cases) {
        // The cases share one presenter; without clearing it the count of exactly one message
        // would fail from the second case on.
        rp.clear();
        FrmPrn_margin w;
        w.InitForm(PrnKindDM);
        open(w);
        type(w.htInput[0], QString::fromLatin1(c.top));
        type(w.htInput[1], QString::fromLatin1(c.left));
        QTest::mouseClick(w.btnOK, Qt::LeftButton);
        ASSERT_EQ(rp.entries.size(), 1u) << c.top;
        EXPECT_EQ(rp.entries[0].kind, QStringLiteral("info"));
        EXPECT_EQ(rp.entries[0].text, QStringLiteral("여백은 숫자만 입력가능합니다."));
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.htInput[0]->txtBox()->hasFocus()) << c.top;
        // Both keys must stay empty, so a good margin is not stored beside a bad one: {"1", "x"}
        // must not leave 1 as the top.
        EXPECT_EQ(config(QStringLiteral("DM_Margin_T")), QString());
        EXPECT_EQ(config(QStringLiteral("DM_Margin_L")), QString());
    }
}

TEST_F(PrnDialogTest, CancelStoresNothing) {
    FrmPrn_margin w;
    w.InitForm(PrnKindTaxInvoice);
    open(w);
    type(w.htInput[0], QStringLiteral("2"));
    QTest::mouseClick(w.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(config(QStringLiteral("세금계산서_Margin_T")), QString());
}

TEST_F(PrnDialogTest, TaxInvoicesAndStatementsShowNoPrinterLine) {
    for (int kind : {0, 1, 2, 3}) {
        FrmPrn_margin w;
        w.InitForm(kind);
        open(w);
        // Kinds 0 and 1 hide the printer line, 2 and 3 show it. Of these four, kind 3 alone starts
        // with a top margin of 3 instead of 0.
        const bool shown = kind >= 2;
        EXPECT_EQ(w.lblPrinter->isVisible(), shown) << kind;
        EXPECT_EQ(w.btnPrnterSetup->isVisible(), shown) << kind;
        EXPECT_EQ(w.htInput[0]->text(), kind == 3 ? QStringLiteral("3") : QStringLiteral("0"));
    }
}

TEST_F(PrnDialogTest, PrinterLineShowsTheStoredPrinterElseTheCurrentOne) {
    FrmPrn_margin w;
    w.InitForm(PrnKindDM);
    EXPECT_EQ(w.lblPrinter->text(), QStringLiteral("프린터: ") + prnCurrentPrinter());
    // The blanks around the stored name must be gone from the label. Calling InitForm again on the
    // same dialog reads the settings anew.
    saveSetting(QStringLiteral("Config"), QStringLiteral("DM_Printer"), QStringLiteral("  라벨 프린터 "));
    w.InitForm(PrnKindDM);
    EXPECT_EQ(w.lblPrinter->text(), QStringLiteral("프린터: 라벨 프린터"));
}

TEST_F(PrnDialogTest, PrinterButtonChoosesThePrinterOfTheSameKind) {
    FrmPrn_margin w;
    w.InitForm(PrnKindDM);
    open(w);
    // The current printer is moved away from PDF first, so finding PDF stored below proves that it
    // came from the pick in the list.
    prnSetCurrentPrinter(QStringLiteral("사용자프린터"));
    QString caption;
    // The answer is set up before the click, because the click opens the modal chooser, which has
    // to be answered while it is open.
    auto chooser = answerNextModal<FrmPrn_selPRT>([&](FrmPrn_selPRT* d) {
        caption = d->windowTitle();
        const auto found = d->List1->findItems(kPdfPrinterName, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        d->List1->setCurrentItem(found.first());
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(w.btnPrnterSetup, Qt::LeftButton);
    EXPECT_EQ(caption, QStringLiteral("DM 프린터 드라이버 선택"));
    EXPECT_EQ(config(QStringLiteral("DM_Printer")), kPdfPrinterName);
    EXPECT_EQ(w.lblPrinter->text(), QStringLiteral("프린터: PDF"));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PrnDialogTest, PrinterChoiceListsThePrintersWithTheCurrentOneChosen) {
    FrmPrn_selPRT w;
    // InitForm has not been called yet: the constructor already fills the list and selects the
    // current printer.
    QStringList listed;
    for (int i = 0; i < w.List1->count(); ++i) listed << w.List1->item(i)->text();
    EXPECT_EQ(listed, prnInstalledPrinters());
    ASSERT_NE(w.List1->currentItem(), nullptr);
    EXPECT_EQ(w.List1->currentItem()->text(), prnCurrentPrinter());
    // a stored name that no printer bears leaves the current printer chosen
    saveSetting(QStringLiteral("Config"), QStringLiteral("영수증_Printer"), QStringLiteral("없는 프린터"));
    w.InitForm(PrnKindReceipt);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("영수증 프린터 드라이버 선택"));
    EXPECT_EQ(w.List1->currentItem()->text(), prnCurrentPrinter());
}

TEST_F(PrnDialogTest, PrinterChoiceOfANamedKindReadsAndWritesItsOwnKey) {
    saveSetting(QStringLiteral("Config"), QStringLiteral("라벨_Printer"), kPdfPrinterName);
    FrmPrn_selPRT w;
    w.InitForm(PrnKindNamed, QStringLiteral("라벨"));
    open(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("라벨 프린터 드라이버 선택"));
    EXPECT_EQ(w.List1->currentItem()->text(), kPdfPrinterName);
    // The setting is changed behind the open dialog, so the PDF name read back afterwards must
    // have been written by the Return key, which acts as OK.
    saveSetting(QStringLiteral("Config"), QStringLiteral("라벨_Printer"), QStringLiteral("다른것"));
    w.List1->setFocus();
    QTest::keyClick(w.List1, Qt::Key_Return);
    EXPECT_EQ(config(QStringLiteral("라벨_Printer")), kPdfPrinterName);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PrnDialogTest, DefaultPrinterStoresAnEmptyNameAndEscapeStoresNothing) {
    {
        FrmPrn_selPRT w;
        w.InitForm(PrnKindStatement);
        open(w);
        ASSERT_NE(w.List1->currentItem(), nullptr);
        QTest::mouseClick(w.btnDefaultPrn, Qt::LeftButton);
        // The fallback "?" tells a stored empty name from a missing key: an empty result means the
        // button wrote the setting, while "?" after Escape below means nothing was written.
        EXPECT_TRUE(
            getSetting(QStringLiteral("Config"), QStringLiteral("거래명세표_Printer"), QStringLiteral("?"))
                .isEmpty());
    }
    {
        FrmPrn_selPRT w;
        w.InitForm(PrnKindTaxInvoice);
        open(w);
        QTest::keyClick(w.List1, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(
            getSetting(QStringLiteral("Config"), QStringLiteral("세금계산서_Printer"), QStringLiteral("?")),
            QStringLiteral("?"));
    }
}

TEST_F(PrnDialogTest, ReportSetUpShowsAndStoresItsFourMarginsAndThePreviewChoice) {
    saveSetting(QStringLiteral("Config_CRPTMargin"), QStringLiteral("FrmSlip_esti0_Margin"),
                QStringLiteral("1.5,2,0,0"));
    FrmPrn_CRPTmargin w;
    w.InitForm(QStringLiteral("FrmSlip_esti0"));
    open(w);
    QStringList shown;
    for (HCText* h : w.htInput) shown << h->text();
    EXPECT_EQ(shown, (QStringList{"1.5", "2", "0", "0"}));
    EXPECT_FALSE(w.chkSkipPreview->isChecked());
    // Text that is no number is not refused in the third box but stored as 0, and "0.70" is
    // shortened, so the four boxes end as "1.5,2,0,0.7" under one key.
    type(w.htInput[2], QStringLiteral("abc"));
    type(w.htInput[3], QStringLiteral("0.70"));
    w.chkSkipPreview->setChecked(true);
    QTest::mouseClick(w.btnOK, Qt::LeftButton);
    EXPECT_EQ(crpt(QStringLiteral("FrmSlip_esti0_Margin")), QStringLiteral("1.5,2,0,0.7"));
    EXPECT_EQ(crpt(QStringLiteral("FrmSlip_esti0_SkipPreview")), QStringLiteral("1"));
    EXPECT_EQ(rp.lastText(), QStringLiteral("여백설정이 적용 되었습니다."));
    const CrptSetting s = crptSetting(QStringLiteral("FrmSlip_esti0"));
    EXPECT_EQ(s.margins[3], 0.7);
    EXPECT_TRUE(s.skipPreview);
}

TEST_F(PrnDialogTest, ReportSetUpWithTwoStoredMarginsFillsTopAndLeft) {
    // Only two values are stored; they fill the first two boxes and the remaining two show 0.
    saveSetting(QStringLiteral("Config_CRPTMargin"), QStringLiteral("k_Margin"), QStringLiteral("1,2"));
    FrmPrn_CRPTmargin w;
    w.InitForm(QStringLiteral("k"));
    QStringList shown;
    for (HCText* h : w.htInput) shown << h->text();
    EXPECT_EQ(shown, (QStringList{"1", "2", "0", "0"}));
}

TEST_F(PrnDialogTest, ReportSetUpRefusesATopMarginThatIsNoNumber) {
    FrmPrn_CRPTmargin w;
    w.InitForm(QStringLiteral("k"));
    open(w);
    type(w.htInput[0], QStringLiteral("top"));
    QTest::mouseClick(w.btnOK, Qt::LeftButton);
    EXPECT_EQ(rp.lastText(), QStringLiteral("여백은 숫자만 입력가능합니다."));
    EXPECT_TRUE(w.htInput[0]->txtBox()->hasFocus());
    EXPECT_EQ(crpt(QStringLiteral("k_Margin")), QString());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PrnDialogTest, ReportSetUpChoosesThePrinterOfPlainA4) {
    FrmPrn_CRPTmargin w;
    w.InitForm(QStringLiteral("k"));
    open(w);
    QString caption;
    auto chooser = answerNextModal<FrmPrn_selPRT>([&](FrmPrn_selPRT* d) {
        caption = d->windowTitle();
        // OK is pressed without picking anything, so the preselected current printer is stored. It
        // goes under the plain A4 key, not under the report's own key "k".
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(w.btnPrnterSetup, Qt::LeftButton);
    EXPECT_EQ(caption, QStringLiteral("A4일반 프린터 드라이버 선택"));
    EXPECT_EQ(config(QStringLiteral("A4일반_Printer")), prnCurrentPrinter());
}
