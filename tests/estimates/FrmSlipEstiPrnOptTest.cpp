// "견적서 인쇄옵션": every setting stored by "확인 &O" and none by "취소 &C", the seal stored at
// once and kept after Cancel, the font size list, the layout options only with a layout in the
// RPT folder, and the margin dialog of each layout.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "EstimatePrintFixture.h"
#include "controls/HCText.h"
#include "estimates/EstimateLayout.h"
#include "estimates/FrmSlip_esti_prnopt.h"
#include "print/engine/setup/FrmPrn_CRPTmargin.h"
#include "print/engine/setup/FrmPrn_margin.h"

namespace {
// A key that was never stored reads as an empty string, which the tests use to tell "not written"
// from a stored "0".
QString config(const char* key) { return getSetting(QStringLiteral("Config"), QString::fromUtf8(key)); }
QString form(const char* key) { return getSetting(QStringLiteral("Config_Form"), QString::fromUtf8(key)); }

// The RPT folder lies in the test's temporary folder and starts empty, so a test has no layouts
// until it calls writeEstimateLayouts().
struct PrnOptTest : EstimateWindowTest {
    std::unique_ptr<FrmSlip_esti_prnopt> d;
    void SetUp() override {
        EstimateWindowTest::SetUp();
        appState().rptFolder = QDir(folder.path()).filePath(QStringLiteral("RPT"));
        QDir().mkpath(appState().rptFolder);
    }
    void TearDown() override {
        d.reset();
        // Cleared so that the shared state does not keep pointing into this test's folder.
        appState().rptFolder.clear();
        EstimateWindowTest::TearDown();
    }
    void openDialog() {
        // Called again, it builds a new dialog, which reads the stored settings afresh, and then
        // destroys the old one.
        d = std::make_unique<FrmSlip_esti_prnopt>();
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    }
    // Every choice turned from its default.
    void changeAll() {
        // click() toggles a check box, so this works only on a dialog showing the defaults. On one
        // that shows stored changes it would turn the boxes back.
        d->optForm[1]->click();
        for (QCheckBox* b :
             {d->chkPrnBCode, d->chkPrnNorm, d->chkPrnNo, d->chkPrnComp, d->chkPrnOutDate, d->chkPrnSum})
            b->click();
        d->optPrnDate[2]->click();
        d->opTitle[1]->click();
        d->htTitle->setText(QStringLiteral("O'Neil 견적"));
        // The list runs from 8 to 12, so index 4 is the size 12.
        d->cmbFontSize->setCurrentIndex(4);
    }
};
}  // namespace

TEST_F(PrnOptTest, OkStoresEverySettingAndCancelNone) {
    writeEstimateLayouts(appState().rptFolder);
    openDialog();
    EXPECT_TRUE(d->optForm[0]->isChecked());
    // The free title can be typed only while the second title option is chosen, which changeAll()
    // does.
    EXPECT_FALSE(d->htTitle->isEnabled());
    changeAll();
    EXPECT_TRUE(d->htTitle->isEnabled());
    d->btnCancel->click();
    for (const char* key : {"견적번호인쇄", "견적서공급자인쇄", "견적서납품예정일인쇄", "견적서합계인쇄",
                            "견적년월만인쇄", "견적서_제목설정", "견적서_사용자제목", "견적서_인쇄폰트크기"})
        EXPECT_EQ(config(key), QString()) << key;
    for (const char* key : {"견적서양식종류", "견적서바코드인쇄", "견적서규격인쇄"})
        EXPECT_EQ(form(key), QString()) << key;

    openDialog();
    // The cancelled dialog stored nothing, so this one starts from the defaults again and the same
    // clicks give the same changes.
    changeAll();
    d->btnOK->click();
    EXPECT_EQ(form("견적서양식종류"), "1");
    EXPECT_EQ(form("견적서바코드인쇄"), "1");
    // The specification is printed by default, so its toggle stores 0, while the bar code is off
    // by default and stores 1.
    EXPECT_EQ(form("견적서규격인쇄"), "0");
    EXPECT_EQ(config("견적번호인쇄"), "0");
    EXPECT_EQ(config("견적서공급자인쇄"), "0");
    EXPECT_EQ(config("견적서납품예정일인쇄"), "0");
    EXPECT_EQ(config("견적서합계인쇄"), "0");
    EXPECT_EQ(config("견적년월만인쇄"), "2");
    EXPECT_EQ(config("견적서_제목설정"), "1");
    EXPECT_EQ(config("견적서_사용자제목"), QStringLiteral("O'Neil 견적"));
    // The size itself is stored, not its index 4 in the list.
    EXPECT_EQ(config("견적서_인쇄폰트크기"), "12");

    // the stored choices come back
    openDialog();
    EXPECT_TRUE(d->optForm[1]->isChecked());
    EXPECT_TRUE(d->chkPrnBCode->isChecked());
    EXPECT_FALSE(d->chkPrnNorm->isChecked());
    EXPECT_TRUE(d->optPrnDate[2]->isChecked());
    EXPECT_TRUE(d->opTitle[1]->isChecked());
    EXPECT_TRUE(d->htTitle->isEnabled());
    EXPECT_EQ(d->cmbFontSize->currentText(), "12");
}

TEST_F(PrnOptTest, AStoredFontSizeOutsideEightToTwelveShowsTen) {
    // One value above the range, one below, one that is no number, and 9, which is in the range
    // and must be kept.
    for (const char* stored : {"15", "7", "abc", "9"}) {
        setConfig("견적서_인쇄폰트크기", QString::fromUtf8(stored));
        openDialog();
        const QString shown =
            QString::fromUtf8(stored) == QLatin1String("9") ? QStringLiteral("9") : QStringLiteral("10");
        EXPECT_EQ(d->cmbFontSize->currentText(), shown) << stored;
        EXPECT_EQ(d->cmbFontSize->count(), 5);
        d->btnOK->click();
        // OK writes the size shown, so a stored 15 is replaced by 10 even if the user touched
        // nothing.
        EXPECT_EQ(config("견적서_인쇄폰트크기"), shown) << stored;
    }
}

TEST_F(PrnOptTest, WithoutALayoutTheLayoutOptionsAreHiddenAndOkStoresTheDrawnPage) {
    // A choice left from a time when layouts were there. With the options hidden, OK has to bring
    // it back to 0, the drawn page.
    setForm("견적서양식종류", QStringLiteral("1"));
    openDialog();
    EXPECT_FALSE(d->optForm[0]->isVisible());
    EXPECT_FALSE(d->optForm[1]->isVisible());
    EXPECT_FALSE(d->lblFormNote->isVisible());
    d->btnOK->click();
    EXPECT_EQ(form("견적서양식종류"), "0");

    writeEstimateLayouts(appState().rptFolder);
    // Set again because the OK above has just stored 0.
    setForm("견적서양식종류", QStringLiteral("1"));
    openDialog();
    EXPECT_TRUE(d->optForm[1]->isVisible());
    EXPECT_TRUE(d->optForm[1]->isChecked());
    EXPECT_EQ(d->lblFormNote->text(), QStringLiteral("- 주문개발 양식은 아래사항이 지원되지 않습니다."));
}

TEST_F(PrnOptTest, TheSealAndItsSwitchAreStoredAtOnceAndStayAfterCancel) {
    QImage seal(32, 32, QImage::Format_RGB32);
    seal.fill(Qt::red);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("seal.png"));
    ASSERT_TRUE(seal.save(path));
    saveStampImagePath(3, path);
    openDialog();
    EXPECT_TRUE(d->sealLoaded());
    // The switch is on although no setting was stored: with a seal loaded, on is the default.
    EXPECT_TRUE(d->chkSeal->isChecked());
    d->chkSeal->click();
    // Read before any OK, which shows that the click itself stored the value.
    EXPECT_EQ(config("견적서_도장인쇄"), "0");
    // delete the seal with the Delete key on the enlarged picture, answering Yes
    QTest::mouseClick(d->imgPic, Qt::LeftButton);
    ASSERT_TRUE(d->picSign->isVisible());
    rec.answer(MsgYes);
    QTest::keyClick(d->picSign, Qt::Key_Delete);
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries.back().text,
              QStringLiteral("공급자도장을 삭제하시겠습니까?\r\n삭제시 도장인쇄를 하지 않게 됩니다.\r\n"
                             "※도장파일이 삭제되지는 않습니다. 언제든지 재지정 가능합니다."));
    d->btnCancel->click();
    // Cancel does not bring the path back. The picture file is still there, as the question
    // promised, so it can be chosen again.
    EXPECT_EQ(getStampImagePath(3), QString());
    EXPECT_EQ(config("견적서_도장인쇄"), "0");
    EXPECT_TRUE(QFile::exists(path));
    openDialog();
    EXPECT_FALSE(d->sealLoaded());
    EXPECT_FALSE(d->chkSeal->isChecked());
}

TEST_F(PrnOptTest, TheMarginButtonOpensTheMarginDialogOfTheChosenLayout) {
    writeEstimateLayouts(appState().rptFolder);
    openDialog();
    {
        // the drawn page: the A4 margins and printer
        auto m = answerNextModal<FrmPrn_margin>([](FrmPrn_margin* m) {
            m->htInput[0]->setText(QStringLiteral("2.5"));
            m->btnOK->click();
        });
        d->btnMargin->click();
    }
    EXPECT_EQ(config("A4일반_Margin_T"), "2.5");
    // The margin button follows the option chosen at the moment. No OK is needed in between.
    d->optForm[1]->click();
    {
        // the layouts: the report set-up of FrmSlip_esti0
        auto m = answerNextModal<FrmPrn_CRPTmargin>([](FrmPrn_CRPTmargin* m) {
            m->chkSkipPreview->setChecked(true);
            m->btnOK->click();
        });
        d->btnMargin->click();
    }
    // The key is built with the form name FrmSlip_esti0, so this set-up is kept apart from the A4
    // margins stored above.
    EXPECT_EQ(getSetting(QStringLiteral("Config_CRPTMargin"), QStringLiteral("FrmSlip_esti0_SkipPreview")),
              "1");
}

TEST_F(PrnOptTest, TheWindowsButtonOpensTheDialog) {
    open();
    bool opened = false;
    auto a = answerNextModal<FrmSlip_esti_prnopt>([&](FrmSlip_esti_prnopt* dlg) {
        // Stays false if no dialog opens, and also if one opens with another title.
        opened = dlg->windowTitle() == QStringLiteral("견적서 인쇄옵션");
        dlg->btnCancel->click();
    });
    QTest::mouseClick(w->btnPrnterSetup, Qt::LeftButton);
    // The handler writes to a local variable, so it has to be finished before the value is
    // checked.
    a.wait();
    EXPECT_TRUE(opened);
    EXPECT_EQ(w->btnPrint->text(), QStringLiteral("인쇄 F7"));
    EXPECT_EQ(w->btnPrnSale->text(), QStringLiteral("납품서(&P)"));
}
