// The copy settings dialog as a person uses it: its checks on OK, its answers, the remembered
// price mode and percent, the side and office that filter the customer search, and the site box.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "SlipFixture.h"
#include "common/Settings.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "controls/ucFindBox.h"
#include "master/customers/CustomerWindows.h"
#include "services/Options.h"
#include "shell/Fonts.h"
#include "slips/FrmSlip_sale_copy.h"
#include "slips/store/SlipCopy.h"

namespace {
// Clicks an option button on its round mark (a stretched button takes clicks only there and on its caption).
void clickOption(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

struct CopyDialogTest : SlipTest {
    std::unique_ptr<FrmSlip_sale_copy> d;

    void SetUp() override {
        SlipTest::SetUp();
        registerCustomerWindows();
        mainDb().execScript(QStringLiteral(
            "INSERT INTO office (code, compname) VALUES (2, '부산지점');"
            "INSERT INTO customer (code, compname, compalias, part, ocode, hidden, gcode) VALUES"
            " ('B00002', '부산물산', '부산', 0, 2, 0, 1), ('S00004', '부산상사', '부산상', 1, 2, 0, 1);"));
    }
    void TearDown() override {
        d.reset();
        SlipTest::TearDown();
    }
    // A fresh dialog for a sales copy of 한빛상사, shown.
    void show(int side = 1) {
        d = std::make_unique<FrmSlip_sale_copy>();
        d->InitForm(side, QStringLiteral("S00001"), QStringLiteral("한빛상사"), 1, 2);
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    }
    void typePercent(const QString& t) {
        QLineEdit* box = d->htPct->txtBox();
        box->setFocus();
        box->selectAll();
        typeText(t);
    }
};

TEST_F(CopyDialogTest, OkChecksTheCustomerTheClosedMonthAndThePercent) {
    struct Case {
        const char* closing;
        const char* date;
        bool customer;
        const char* percent;
        int priceMode;
        QString refusal;  // empty: accepted
    };
    const QString closed = slipClosedMonthText();
    const Case cases[] = {
        {"202401", "2024-01-15", true, "100", 0, closed},
        {"202401", "2024-02-01", true, "100", 0, QString()},
        {"000000", "2024-01-15", true, "100", 0, QString()},
        {"000000", "", true, "100", 0, closed},
        {"000000", "2024-02-01", false, "100", 0, QStringLiteral("거래처를 입력하세요.")},
        {"000000", "2024-02-01", true, "40000", 0,
         QStringLiteral("적용율은 0에서 32767 사이의 정수로 입력하세요.")},
        // the percent counts only for the slip price
        {"000000", "2024-02-01", true, "40000", 1, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closing) + " " + c.date + " " + c.percent);
        appState().closingMonth = QString::fromLatin1(c.closing);
        show();
        if (!c.customer) d->fbCust->setText(QString());
        d->hcDate->setText(QString::fromLatin1(c.date));
        clickOption(d->optPType[c.priceMode]);
        typePercent(QString::fromLatin1(c.percent));
        rec.clear();
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(rec.lastText(), c.refusal);
            EXPECT_TRUE(d->isVisible());
            EXPECT_FALSE(d->isOK());
            continue;
        }
        ASSERT_EQ(rec.texts(), QStringList{QStringLiteral("정말로 복사할까요?")});
        EXPECT_EQ(rec.entries.back().defaultAnswer, MsgYes);
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(d->isOK());
        EXPECT_EQ(d->CCode(), "S00001");
        EXPECT_EQ(d->CName(), "한빛상사");
        EXPECT_EQ(d->sDate(), QString::fromLatin1(c.date));
        EXPECT_EQ(d->sType(), 1);
        EXPECT_EQ(d->PType(), c.priceMode);
        EXPECT_EQ(d->nPCT(), QString::fromLatin1(c.percent).toInt());
        EXPECT_EQ(d->oCode(), 1);
        EXPECT_EQ(d->sCode(), 2);
        EXPECT_EQ(d->GCODE(), 0);
    }
}

TEST_F(CopyDialogTest, NoToTheQuestionKeepsTheDialogOpen) {
    show();
    rec.answer(MsgNo);
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isOK());
    QTest::mouseClick(d->btnCancel, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->isOK());
}

TEST_F(CopyDialogTest, ProposesTodayWhateverTheSlipShows) {
    show();
    EXPECT_EQ(d->hcDate->text(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(d->windowTitle(), "거래복사 설정");
}

TEST_F(CopyDialogTest, RemembersThePriceModeAndThePercent) {
    const QString mode = slipcopykey::priceMode(), pct = slipcopykey::percent();
    // the stored mode selects its button; one outside the three changes none
    for (const auto& [stored, checked] :
         std::initializer_list<std::pair<const char*, int>>{{"2", 2}, {"1", 1}, {"3", -1}, {"-1", -1}}) {
        SCOPED_TRACE(stored);
        saveSetting(QStringLiteral("Config"), mode, QString::fromLatin1(stored));
        show();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(d->optPType[i]->isChecked(), i == checked);
    }
    // a click and a typed percent are kept at once, also when the copy is cancelled
    show();
    clickOption(d->optPType[1]);
    EXPECT_EQ(getSetting(QStringLiteral("Config"), mode), "1");
    typePercent(QStringLiteral("90"));
    QTest::mouseClick(d->btnCancel, Qt::LeftButton);
    EXPECT_FALSE(d->isOK());
    show();
    EXPECT_EQ(d->htPct->text(), "90");
    EXPECT_TRUE(d->optPType[1]->isChecked());
    // what the caller sets before showing it is not kept
    d.reset();
    d = std::make_unique<FrmSlip_sale_copy>();
    d->optPType[2]->setChecked(true);
    d->htPct->setText(QStringLiteral("100"));
    EXPECT_EQ(getSetting(QStringLiteral("Config"), mode), "1");
    EXPECT_EQ(getSetting(QStringLiteral("Config"), pct), "90");
}

TEST_F(CopyDialogTest, SideAndOfficeFilterTheCustomerSearch) {
    const QChar nul(0);
    show();
    EXPECT_EQ(d->fbCust->filterVal(), QStringLiteral("1") + nul + nul + QStringLiteral("1"));
    EXPECT_TRUE(d->optSType[1]->isChecked());
    EXPECT_TRUE(d->hcmbBPlace->isEnabled());
    clickOption(d->optSType[0]);
    EXPECT_EQ(d->fbCust->text(), "");
    EXPECT_EQ(d->fbCust->code(), "");
    d->hcmbBPlace->FindCODE(QStringLiteral("2"), true);
    EXPECT_EQ(d->fbCust->filterVal(), QStringLiteral("0") + nul + nul + QStringLiteral("2"));
    // the search now finds the purchase customers of office 2 only
    d->fbCust->txtName()->setFocus();
    typeText(QStringLiteral("부산"));
    QTest::keyClick(d->fbCust->txtName(), Qt::Key_Return);
    EXPECT_EQ(d->fbCust->code(), "B00002");
    rec.clear();
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    ASSERT_TRUE(d->isOK());
    EXPECT_EQ(d->sType(), 0);
    EXPECT_EQ(d->oCode(), 2);
    EXPECT_EQ(d->CCode(), "B00002");

    // a user of another office keeps the office
    appState().loginOffice = 2;
    show();
    EXPECT_FALSE(d->hcmbBPlace->isEnabled());
}

TEST_F(CopyDialogTest, SiteBoxForSalesAndForPurchasesWhenAsked) {
    appState().options.useConstructionSites.set(true);
    show(1);
    EXPECT_TRUE(d->fbConst->isVisible());
    EXPECT_EQ(d->fbConst->filterVal(), QStringLiteral("S00001") + QChar(0) + QStringLiteral("한빛상사"));
    show(0);
    EXPECT_FALSE(d->fbConst->isVisible());
    ASSERT_TRUE(setOption(QStringLiteral("매입전표현장사용"), QStringLiteral("1")));
    show(0);
    EXPECT_TRUE(d->fbConst->isVisible());
    appState().options.useConstructionSites.set(false);
    show(1);
    EXPECT_FALSE(d->fbConst->isVisible());
}

// A picture of the dialog, saved into the folder named by ZORIM_SCREENSHOT_DIR; skipped without it.
TEST_F(CopyDialogTest, Screenshot) {
    const QString folder = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT_DIR not set";
    installKoreanFontSubstitutes();
    show();
    d->move(0, 0);
    d->repaint();
    QApplication::processEvents();
    ASSERT_TRUE(d->grab().save(QDir(folder).filePath(QStringLiteral("slip-copy-dialog.png")), "PNG"));
}
}  // namespace
