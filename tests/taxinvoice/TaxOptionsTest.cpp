// The print options dialog "세금계산서 발행 환경설정" and the issuing command that asks it.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "TaxWindowFixture.h"
#include "common/Settings.h"
#include "common/widgets/WebAddress.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/Typing.h"
#include "taxinvoice/issue/FrmPrn_taxopt.h"

using tax::Col;

namespace {
// The default "-" tells a setting that was never saved from one saved as empty; the tests below
// rely on that difference.
QString config(const char* key) {
    return getSetting(QStringLiteral("Config"), QString::fromUtf8(key), QStringLiteral("-"));
}
void setConfig(const char* key, const char* value) {
    saveSetting(QStringLiteral("Config"), QString::fromUtf8(key), QString::fromUtf8(value));
}
// The ASSERT returns only from this helper, so on failure the calling test is marked failed but
// runs on.
void showActive(QWidget& d) {
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}
struct TaxOptionsTest : TaxWindowTest {
    void SetUp() override {
        TaxWindowTest::SetUp();
        // With a second office there is something to choose in the office box. It comes after the
        // base SetUp, on the state that one prepares.
        appState().options.officeCount.set(2);
    }
};
}  // namespace

// The settings are stored before the dialog is built because its constructor does both the reading
// and the clearing; the dialog is not shown at all here.
TEST_F(TaxOptionsTest, OpeningClearsTheRunsOwnChoicesAndReadsTheRest) {
    setConfig("세금계산서_신용카드분", "1");
    setConfig("세금계산서_영세발행", "1");
    setConfig("세금계산서_종사업장코드", "0001");
    setConfig("세금계산서_영수청구", "청구");
    setConfig("세금계산서_부가세포함", "2");
    setConfig("세금계산서_양식종류", "2");
    setConfig("세금계산서_발행일임의지정", "2026-03-20");
    FrmPrn_taxopt d;
    EXPECT_FALSE(d.chkCard->isChecked());
    EXPECT_EQ(config("세금계산서_신용카드분"), "0");
    EXPECT_EQ(config("세금계산서_영세발행"), "0");
    EXPECT_EQ(config("세금계산서_종사업장코드"), "");
    EXPECT_TRUE(d.optBillType[0]->isChecked());
    EXPECT_TRUE(d.optVatType[2]->isChecked());
    // the dot form: no person in charge, no exempt form
    EXPECT_EQ(d.cmbPaperStyle->currentIndex(), 2);
    // isVisible() would be false for every control of a dialog that is not shown, so isHidden() is
    // used to see that this one was hidden on purpose.
    EXPECT_TRUE(d.chkDamDang->isHidden());
    EXPECT_FALSE(d.chkFreeTaxForm->isEnabled());
    // A stored issue date both ticks the box and fills the date field.
    EXPECT_TRUE(d.chkPrnDateCust->isChecked());
    EXPECT_EQ(d.hdDate->text(), "2026-03-20");
    // always the login office: the box shows it and cannot be changed
    EXPECT_EQ(d.hcmbBPlace->Text2(), "1");
    EXPECT_FALSE(d.hcmbBPlace->isEnabled());
    // an unknown layout leaves the list without a choice
    setConfig("세금계산서_양식종류", "7");
    // A new dialog is needed, since the changed setting is read when one is built.
    FrmPrn_taxopt other;
    EXPECT_EQ(other.cmbPaperStyle->currentIndex(), -1);
}

// Most choices are saved at the moment they change, but the issue date and the office only when an
// issue button or its key is used.
TEST_F(TaxOptionsTest, ChangesAreSavedOnlyWhileShownAndTheRulesFollowThem) {
    FrmPrn_taxopt d;
    d.chkSeal->setChecked(false);  // before it is shown: nothing saved
    EXPECT_EQ(config("세금계산서_도장인쇄"), "-");
    showActive(d);
    // The box was unticked above, so this click ticks it again and "1" is saved.
    d.chkSeal->click();  // clicks as on its caption
    EXPECT_EQ(config("세금계산서_도장인쇄"), "1");
    d.cmbPaperStyle->setCurrentIndex(1);
    EXPECT_EQ(config("세금계산서_양식종류"), "1");
    EXPECT_TRUE(d.chkFreeTaxForm->isEnabled());
    EXPECT_TRUE(d.chkDamDang->isVisible());
    d.optVatType[1]->click();
    EXPECT_EQ(config("세금계산서_부가세포함"), "1");
    d.optBillType[0]->click();
    EXPECT_EQ(config("세금계산서_영수청구"), "청구");
    // The click releases the office from the login office, which unlocks the office box for the
    // choice of office 2 further down.
    d.chkLoginOCode->click();
    EXPECT_TRUE(d.hcmbBPlace->isEnabled());
    // "공란" leaves no issue date to fix, while the issue without printing is offered
    d.optPrnDate[0]->click();
    EXPECT_FALSE(d.chkPrnDateCust->isEnabled());
    d.optPrnDate[1]->click();
    EXPECT_TRUE(d.chkPrnDateCust->isEnabled());
    d.chkPrnDateCust->click();
    EXPECT_TRUE(d.hdDate->isEnabled());
    // the issue date and the office wait for the issue button
    d.hcmbBPlace->FindCODE(QStringLiteral("2"), true);
    // Still "-", never saved, although office 2 is already chosen in the box.
    EXPECT_EQ(config("세금계산서_처리사업장"), "-");
    QTest::keyClick(&d, Qt::Key_F12);
    EXPECT_EQ(d.Result(), FrmPrn_taxopt::IssueOnly);
    EXPECT_EQ(d.SelOCode(), 2);
    EXPECT_EQ(config("세금계산서_처리사업장"), "2");
    // No date was stored or entered, so the fixed issue date is today's.
    EXPECT_EQ(config("세금계산서_발행일임의지정"), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_FALSE(d.isVisible());
}

// Each answer needs a dialog of its own, because pressing a button or key ends it.
TEST_F(TaxOptionsTest, TheAnswersOfTheButtonsAndKeys) {
    {
        FrmPrn_taxopt d;
        d.show();
        d.btnClose->click();
        EXPECT_EQ(d.Result(), FrmPrn_taxopt::Cancel);
        // Closing must not save the office, unlike the issue buttons.
        EXPECT_EQ(config("세금계산서_처리사업장"), "-");
    }
    {
        FrmPrn_taxopt d;
        // For invoices already issued the dialog offers deletion and drops the VAT choice and the
        // issue without printing. It is called before the dialog is shown.
        d.prepareForIssued();
        showActive(d);
        EXPECT_TRUE(d.btnRecDel->isVisible());
        EXPECT_FALSE(d.btnIgnorePrint->isVisible());
        EXPECT_FALSE(d.fraVat->isVisible());
        QTest::keyClick(&d, Qt::Key_F4);
        EXPECT_EQ(d.Result(), FrmPrn_taxopt::DeleteIssued);
    }
    FrmPrn_taxopt d;
    d.disableZeroRate();
    EXPECT_FALSE(d.chkZeroTaxForm->isEnabled());
    // paper is offered; the electronic sending not yet
    EXPECT_FALSE(d.btnPrint[0]->isHidden());
    EXPECT_TRUE(d.btnPrint[1]->isHidden());
    EXPECT_TRUE(d.btnPrint[2]->isHidden());
}

// The typed code is saved whichever answer is given; the question decides only whether the issue
// goes ahead.
TEST_F(TaxOptionsTest, PaperIssueSavesATypedSubOfficeCodeAndAsksAboutItFirst) {
    const QString question = QStringLiteral(
        "선택된 모든 계산서에 설정하신 종사업장코드로 등록됩니다.\r\n정말로 종사업장 코드를 "
        "사용하시겠습니까?");
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // Opening clears the stored sub-office code, so the second turn starts from an empty field
        // and the typed text is again exactly 0002.
        FrmPrn_taxopt d;
        showActive(d);
        QTest::mouseClick(d.txtSubSN, Qt::LeftButton);
        typeText(QStringLiteral("0002"));
        rec.clear();
        // The answer has to be queued before the key, because the question is asked while the key
        // is being handled.
        rec.answer(yes ? MsgYes : MsgNo);
        QTest::keyClick(&d, Qt::Key_F7);
        EXPECT_EQ(rec.texts(), QStringList{question});
        EXPECT_EQ(config("세금계산서_종사업장코드"), "0002");
        // No keeps the dialog open without an answer; Yes issues on paper
        EXPECT_EQ(d.Result(), yes ? FrmPrn_taxopt::Paper : FrmPrn_taxopt::Cancel);
        // Result() is Cancel both for a closed dialog and for one not yet answered, so visibility
        // is what shows that No left it open.
        EXPECT_EQ(d.isVisible(), !yes);
    }
    // without a code: no question
    FrmPrn_taxopt d;
    // The 0002 saved by the last turn was cleared when this dialog was built, which is why no
    // question follows.
    showActive(d);
    rec.clear();
    QTest::mouseClick(d.btnPrint[0], Qt::LeftButton);
    EXPECT_TRUE(rec.texts().isEmpty());
    EXPECT_EQ(d.Result(), FrmPrn_taxopt::Paper);
}

// F7 with nothing ticked stops at a message, before the options dialog is asked for.
TEST_F(TaxOptionsTest, TheIssuingCommandMakesTheTickedRowsWithoutPrinting) {
    open();
    QTest::keyClick(w.get(), Qt::Key_F7);
    EXPECT_EQ(rec.lastText(), "발행할 자료가 선택되지 않았습니다.");
    query();
    clickCell(Col::Mark, 2);
    clickCell(Col::Mark, 4);
    // Set up before the click, so that it is in place when the options dialog opens; wait() then
    // makes sure it was answered before the tables are checked.
    auto answer = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) {
        d->chkPrnDateCust->setChecked(true);
        d->hdDate->setText(QStringLiteral("2026-03-31"));
        d->optBillType[0]->click();  // 청구
        d->btnIgnorePrint->click();
    });
    QTest::mouseClick(w->btnPrint, Qt::LeftButton);
    answer.wait();
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE issuedate = '2026-03-31' AND ocode = 1")),
        2);
    // the list is read again: the lines just issued are gone
    EXPECT_EQ(column(Col::CustName), (QStringList{"가나상사", "마바건설", "[합 계]"}));
    EXPECT_EQ(tickCount(), "0");
}

// Unlike the store, which leaves the finished invoices of a stopped run, the command removes them
// itself, so both tables end up empty.
TEST_F(TaxOptionsTest, AMakingThatStopsTakesTheRunsInvoicesBack) {
    open();
    query();
    for (int r : {1, 2, 4}) clickCell(Col::Mark, r);
    // Marked after the list was read: the window still takes the line for free, and the making
    // comes upon the mark only while it runs.
    mainDb().exec(QStringLiteral("UPDATE sale SET taxlistno = 'X' WHERE code = '260311000107'"));
    auto answer = answerNextModal<FrmPrn_taxopt>([](FrmPrn_taxopt* d) { d->btnIgnorePrint->click(); });
    QTest::keyClick(w.get(), Qt::Key_F7);
    answer.wait();
    EXPECT_EQ(rec.lastText(), "계산서 번호 부여중 오류가 발생했습니다.");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d")), 0);
    EXPECT_EQ(markOf(QStringLiteral("260302000107")), "");
    EXPECT_EQ(column(Col::InvoiceCode).mid(0, 2), (QStringList{"미발행", "미발행"}));
    EXPECT_EQ(w->htTaxSn->text(), "0");
}

// Only an https address is opened; an empty one and those with the http or file scheme bring up a
// message instead.
TEST_F(TaxOptionsTest, ThePaperSampleOpensOnlyASecureAddress) {
    QStringList opened;
    // Stands in for the real opener, so no browser starts and the addresses are collected;
    // returning true reports success.
    setUrlOpener([&](const QUrl& u) {
        opened << u.toString();
        return true;
    });
    struct Case {
        const char* site;
        bool opens;
    };
    for (const Case& c : {Case{"", false}, Case{"http://example.com/paper", false},
                          Case{"file:///etc/passwd", false}, Case{"https://example.com/paper", true}}) {
        opened.clear();
        rec.entries.clear();
        setConfig("세금계산서_용지견본주소", c.site);
        FrmPrn_taxopt d;
        d.show();
        click(d.btnPaperSample);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.site;
        // A message must appear exactly when nothing was opened.
        EXPECT_EQ(rec.entries.empty(), c.opens) << c.site;
    }
    // The opener refers to the local list, so it has to be reset before the test returns and the
    // list is gone.
    setUrlOpener({});
}
