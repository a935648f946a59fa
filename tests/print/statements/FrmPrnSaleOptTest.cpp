// The statement options dialog used through its controls: the layout list, settings stored only
// while visible, the result of each button and key, what each layout shows, the seal and the
// 규격 (norm) width.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "RegisteredBands.h"
#include "StatementFixture.h"
#include "common/Dates.h"
#include "common/Settings.h"
#include "controls/HCText.h"
#include "controls/InputDialogs.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/setup/FrmPrn_selPRT.h"
#include "print/statements/FrmPrn_saleFormTexts.h"
#include "print/statements/FrmPrn_saleopt.h"
#include "print/statements/StatementSettings.h"
#include "support/ModalAnswer.h"

namespace {
// Reads the stored setting back, so a check tells what was saved and not what a control shows.
// Most checks take an empty answer to mean that nothing was stored.
QString config(const char* key) { return getSetting(QStringLiteral("Config"), QString::fromUtf8(key)); }
// The layout numbers in list order. Item data that holds no number turns into 0, so a separator
// reads the same as layout 0; the check for neighbouring separators has to allow for that.
QList<int> modes(const QComboBox* c) {
    QList<int> out;
    for (int i = 0; i < c->count(); ++i) out << c->itemData(i).toInt();
    return out;
}
// Qt emits activated only when a user picks an item, not from setCurrentIndex, so the signal is
// sent by hand to make this count as a pick.
void choose(QComboBox* c, int index) {
    c->setCurrentIndex(index);
    emit c->activated(index);
}
}  // namespace

// The bands are declared before the dialog, so they are registered before any dialog is built and
// outlive it on destruction.
struct SaleOptTest : StatementTest {
    RegisteredBands bands{RegisteredBands::all()};
    std::unique_ptr<FrmPrn_saleopt> d;
    // The dialog goes before the base fixture is torn down. The two options live in the shared
    // application state and would otherwise change the layout list of the next test.
    void TearDown() override {
        closeOpenWindows();
        d.reset();
        appState().options.businessType.set(0);
        appState().options.customLayoutNo.set(0);
        StatementTest::TearDown();
    }
    // Every call replaces the dialog, so a reference from an earlier call is dead afterwards.
    // Waiting for the active window matters because the tests send keys and ask isVisible(), which
    // is false for the children of a dialog that is not shown.
    FrmPrn_saleopt& open() {
        d = std::make_unique<FrmPrn_saleopt>();
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return *d;
    }
    // Gives -1 when the layout is not in the list, which is how the tests see that a kind is not
    // offered.
    int indexOf(int mode) { return d->cmbPaperStyle->findData(mode); }
};

TEST_F(SaleOptTest, LayoutListPerBusinessTypeAndRegisteredBands) {
    // Each case changes at most one option. Layouts named in neither list are not checked, so a
    // new kind does not break the table.
    const struct {
        const char* what;
        std::function<void()> set;
        QList<int> present, absent;
    } cases[] = {
        {"plain",
         [] {},
         {0, 1, 10, 15, 16, 2, 3, 18, 20, 19, 21, 7, 8, 27, 6, 5, 12, 4, 14, 9, 13},
         {22, 23, 28, 31, 30, 11, 29, 24, 17, 25, 26}},
        {"books", [] { appState().options.businessType.set(3); }, {22}, {23, 28}},
        {"barcodes", [] { appState().options.businessType.set(6); }, {23}, {22}},
        {"Kafo and Merustan", [] { appState().options.businessType.set(11); }, {28, 31}, {22}},
        {"wide dot form", [] { appState().options.businessType.set(9); }, {24}, {}},
        {"quarter page", [] { appState().options.customLayoutNo.set(2); }, {25}, {17, 26}},
        {"estimate", [] { appState().options.customLayoutNo.set(1); }, {17}, {25, 26, 28}},
        {"contract", [] { appState().options.customLayoutNo.set(3); }, {26}, {17, 25, 31}},
        {"Molvane in any case",
         [] {
             // This option is a database row and not part of the application state. The mixed case
             // of the value is the point: layout 30 must appear however the name is written.
             mainDb().exec("INSERT INTO options (optname, optvalue) VALUES ('사용자주문명세표', 'MolVane')");
         },
         {30},
         {29}},
    };
    // The option is set before open(), since the list under test belongs to the dialog built
    // afterwards.
    for (const auto& c : cases) {
        fresh();
        c.set();
        open();
        const QList<int> m = modes(d->cmbPaperStyle);
        for (int k : c.present) EXPECT_TRUE(m.contains(k)) << c.what << " " << k;
        for (int k : c.absent) EXPECT_FALSE(m.contains(k)) << c.what << " " << k;
        EXPECT_EQ(d->cmbPaperStyle->itemText(0), "『 A4 반장 일반 』양식지") << c.what;
        // Two zeros in a row mean two separators, except at the top, where item 0 is layout 0
        // itself. Data of 0, 1, 0, 0, 10 would fail at i = 3, while 0, 0, 1 passes because i - 1
        // is 0.
        for (int i = 1; i < d->cmbPaperStyle->count(); ++i)
            EXPECT_FALSE(m[i] == 0 && m[i - 1] == 0 && i - 1 != 0) << c.what << " two separators at " << i;
        // Both options return to 0 so that the next case differs from the plain list by its own
        // option alone.
        d.reset();
        appState().options.businessType.set(0);
        appState().options.customLayoutNo.set(0);
    }
    // kinds without bands are not offered
    unregisterStatementBands(1);
    unregisterStatementBands(10);
    open();
    EXPECT_EQ(indexOf(1), -1);
    EXPECT_EQ(indexOf(10), -1);
    // Layout 15 still has its bands; finding it shows that only the two removed kinds left the
    // list.
    EXPECT_NE(indexOf(15), -1);
}

TEST_F(SaleOptTest, SettingsAreStoredOnChangeOnlyWhileVisible) {
    // Both values are stored before any dialog exists. Picking a layout sets the notice board to
    // 0, so a 1 that survives the hidden dialog proves that loading layout 2 did not count as a
    // pick.
    saveStatementSetting(stmtset::layout, QStringLiteral("2"));
    saveStatementSetting(stmtset::useNoticeBoard, QStringLiteral("1"));
    {
        FrmPrn_saleopt hidden;  // loading and the layout change write nothing
        EXPECT_EQ(hidden.cmbPaperStyle->currentData().toInt(), 2);
        // click() works on a button that is not shown, so the box does change here and only the
        // storing is held back.
        hidden.chkDC->click();
        hidden.txtMoneySign->setText(QStringLiteral("$"));
    }
    EXPECT_EQ(config("거래명세표_DC계산법"), "");
    EXPECT_EQ(config("거래명세표_화폐기호"), "");
    EXPECT_EQ(config("거래명세표_알림판사용"), "1");
    open();
    d->chkDC->click();
    EXPECT_EQ(config("거래명세표_DC계산법"), "1");
    QTest::mouseClick(d->cmdMoneySign[1], Qt::LeftButton);
    EXPECT_EQ(config("거래명세표_화폐기호"), "$");
    QTest::mouseClick(d->cmdMoneySign[3], Qt::LeftButton);
    EXPECT_EQ(config("거래명세표_화폐기호"), "");
    // click() does nothing on a disabled button, so the setting stays empty. The same click stores
    // 2 once the balance box has enabled it.
    d->optPrevBalance[2]->click();  // disabled until balances are printed
    EXPECT_EQ(config("거래명세표_전미수계산법"), "");
    d->ChkNonKum->click();
    EXPECT_EQ(config("거래명세표_미수금인쇄"), "1");
    d->optPrevBalance[2]->click();
    EXPECT_EQ(config("거래명세표_전미수계산법"), "2");
    choose(d->cmbTotPrnPage, 1);
    EXPECT_EQ(config("거래명세표_합계인쇄위치"), "1");
    // the code box: its item's data + 1, 0 when unchecked
    d->chkPrnBCode->click();
    // The stored 3 means this item carries 2 as its data.
    choose(d->cmbPrnCode, d->cmbPrnCode->findText("기본코드"));
    EXPECT_EQ(config("거래명세표_바코드인쇄"), "3");
    d->chkPrnBCode->click();
    EXPECT_EQ(config("거래명세표_바코드인쇄"), "0");
    // a separator changes nothing; a layout stores its kind and turns the notice board off
    ASSERT_EQ(d->cmbPaperStyle->itemText(2), "");
    // The kind stored at the start, 2, must still be there after the separator is picked.
    choose(d->cmbPaperStyle, 2);
    EXPECT_EQ(config("거래명세표_양식종류"), "2");
    choose(d->cmbPaperStyle, indexOf(15));
    EXPECT_EQ(config("거래명세표_양식종류"), "15");
    EXPECT_EQ(config("거래명세표_알림판사용"), "0");
    EXPECT_TRUE(d->chkUseNotice->isVisible());
    EXPECT_FALSE(d->chkUseNotice->isChecked());
    // the issue date and the office wait for the print button
    d->chkPrnDateCust->click();
    EXPECT_EQ(config("거래명세표_발행일임의지정"), "");
    // This comes last because the print button also closes the dialog.
    QTest::mouseClick(d->btnPrint, Qt::LeftButton);
    EXPECT_EQ(config("거래명세표_발행일임의지정"), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(config("거래명세표_처리사업장"), "1");
}

// Rows cover keys whose button is hidden: F4 before prepareForIssued() and F12 after it. The keys
// must give their result without relying on a visible button.
TEST_F(SaleOptTest, ResultByEachButtonAndKeyAlsoHidden) {
    const struct {
        const char* what;
        std::function<void(FrmPrn_saleopt&)> act;
        int result;
    } cases[] = {
        {"print button", [](FrmPrn_saleopt& o) { QTest::mouseClick(o.btnPrint, Qt::LeftButton); }, 1},
        {"F7", [](FrmPrn_saleopt& o) { QTest::keyClick(&o, Qt::Key_F7); }, 1},
        {"number-only button", [](FrmPrn_saleopt& o) { QTest::mouseClick(o.btnIgnorePrint, Qt::LeftButton); },
         2},
        {"F12", [](FrmPrn_saleopt& o) { QTest::keyClick(&o, Qt::Key_F12); }, 2},
        {"F4 with the delete button hidden", [](FrmPrn_saleopt& o) { QTest::keyClick(&o, Qt::Key_F4); }, 9},
        {"delete button",
         [](FrmPrn_saleopt& o) {
             o.prepareForIssued();
             QTest::mouseClick(o.btnRecDel, Qt::LeftButton);
         },
         9},
        {"F12 with its button hidden",
         [](FrmPrn_saleopt& o) {
             o.prepareForIssued();
             QTest::keyClick(&o, Qt::Key_F12);
         },
         2},
        {"cancel", [](FrmPrn_saleopt& o) { QTest::mouseClick(o.btnClose, Qt::LeftButton); }, 0},
        {"close box", [](FrmPrn_saleopt& o) { o.close(); }, 0},
    };
    for (const auto& c : cases) {
        // Each action closes its dialog, so every case needs a new one. Result starts at 0, the
        // same value cancel gives; for the two cancelling cases it is the visibility check that
        // shows the action worked.
        FrmPrn_saleopt& o = open();
        EXPECT_EQ(o.Result(), 0) << c.what;
        c.act(o);
        EXPECT_EQ(o.Result(), c.result) << c.what;
        EXPECT_FALSE(o.isVisible()) << c.what;
    }
    // a separator selected: the print button refuses and the dialog stays
    FrmPrn_saleopt& o = open();
    // Setting the index without the activated signal is enough here: the print button looks at the
    // current item.
    o.cmbPaperStyle->setCurrentIndex(2);
    QTest::mouseClick(o.btnPrint, Qt::LeftButton);
    EXPECT_EQ(o.Result(), 0);
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(rec.lastText(), "용지를 선택해 주세요.");
}

TEST_F(SaleOptTest, WhatEachLayoutShows) {
    // The widgets are given as functions of the dialog because no dialog exists yet when the table
    // is built.
    const struct {
        int mode;
        std::vector<std::function<QWidget*(FrmPrn_saleopt&)>> shown, hidden;
    } cases[] = {
        {0,
         {[](auto& o) { return o.chkNormBigo; }, [](auto& o) { return o.chkUseNotice; },
          [](auto& o) { return o.cmbPaperUpDown; }},
         {[](auto& o) { return o.btnWhoUseSetUp; }, [](auto& o) { return o.btnInfo; }}},
        {1, {[](auto& o) { return o.btnWhoUseSetUp; }, [](auto& o) { return o.chkUseNotice; }}, {[](auto& o) {
             return o.chkTwoLn;
         }}},
        {9,
         {[](auto& o) { return o.chkTotalPrint; }, [](auto& o) { return o.btnTitle; },
          [](auto& o) { return o.chkTwoLn; }},
         {[](auto& o) { return o.cmbPaperUpDown; }, [](auto& o) { return o.chkUseNotice; }}},
        {6, {[](auto& o) { return o.chkUnit; }}, {[](auto& o) { return o.btnNote; }}},
        {24, {[](auto& o) { return o.btnNote; }}, {[](auto& o) { return o.btnWhoUseSetUp; }}},
        {28, {[](auto& o) { return o.btnInfo; }, [](auto& o) { return o.chkPay; }}, {[](auto& o) {
             return o.btnWhoUseSetUp;
         }}},
    };
    // Layout 24 is offered for business type 9 and layout 28 for type 11, so the type has to
    // change before the dialog for 28 is opened.
    appState().options.businessType.set(9);
    for (const auto& c : cases) {
        if (c.mode == 28) appState().options.businessType.set(11);
        FrmPrn_saleopt& o = open();
        choose(o.cmbPaperStyle, indexOf(c.mode));
        for (const auto& w : c.shown)
            EXPECT_TRUE(w(o)->isVisible()) << c.mode << " " << w(o)->objectName().toStdString();
        for (const auto& w : c.hidden)
            EXPECT_FALSE(w(o)->isVisible()) << c.mode << " " << w(o)->objectName().toStdString();
    }
    FrmPrn_saleopt& o = open();
    choose(o.cmbPaperStyle, indexOf(15));
    EXPECT_FALSE(o.chkPrnBox->isEnabled());
    o.prepareBuyMode();
    EXPECT_FALSE(o.ChkNonKum->isVisible());
    EXPECT_FALSE(o.chkReceive->isVisible());
}

TEST_F(SaleOptTest, SealPickedAndDeletedTheFileStays) {
    // A login office other than 1 shows that the seal's path is kept per office: the key ends in
    // _3 and the key without a number stays empty.
    appState().loginOffice = 3;
    const QString seal = folder.path(QStringLiteral("seal.png"));
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(seal));
    open();
    EXPECT_FALSE(d->sealLoaded());
    {
        // The answer is prepared before the click, because the click does not return while the
        // modal dialog is open. accept() is protected in QFileDialog, so it is called by name
        // through the meta object.
        auto a = answerNextModal<QFileDialog>([&](QFileDialog* f) {
            f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(seal);
            QMetaObject::invokeMethod(f, "accept");
        });
        QTest::mouseClick(d->cmdSeal, Qt::LeftButton);
    }
    EXPECT_TRUE(d->sealLoaded());
    EXPECT_EQ(config("거래명세표_공급자도장경로_3"), seal);
    EXPECT_EQ(config("거래명세표_공급자도장경로"), "");
    QTest::mouseClick(d->imgPic, Qt::LeftButton);
    ASSERT_TRUE(d->picSign->isVisible());
    // The same key is pressed twice: answering no keeps the seal, answering yes clears the picture
    // and its stored path but leaves the image file on disk.
    rec.answer(MsgNo);
    QTest::keyClick(d->picSign, Qt::Key_Delete);
    EXPECT_TRUE(d->sealLoaded());
    rec.answer(MsgYes);
    QTest::keyClick(d->picSign, Qt::Key_Delete);
    EXPECT_FALSE(d->sealLoaded());
    EXPECT_EQ(config("거래명세표_공급자도장경로_3"), "");
    EXPECT_TRUE(QFile::exists(seal));
    EXPECT_EQ(rec.entries.back().title, "공급자도장 삭제");
    EXPECT_EQ(rec.entries.back().defaultAnswer, MsgNo);
}

TEST_F(SaleOptTest, NormWidthFromTwoToForty) {
    open();
    d->chkSplitNorm->click();
    // The values just outside both ends of the range, one far too large and one that is no number.
    // The recorder is cleared each time so that a message from the previous value cannot pass for
    // a new one.
    for (const char* bad : {"1", "41", "99999", "abc"}) {
        rec.clear();
        d->htNormLen1->setText(QString::fromLatin1(bad));
        EXPECT_FALSE(d->validateSpecWidth()) << bad;
        EXPECT_EQ(rec.lastText(), "입력된 규격길이가 범위를 벗어납니다. 2 ~ 40 사이의 값을 입력하세요.")
            << bad;
    }
    EXPECT_EQ(config("거래명세표_규격넓이"), "");
    // A fraction is rounded to the nearest whole number: 12.6 is stored as 13, where cutting it
    // off would give 12.
    d->htNormLen1->setText(QStringLiteral("12.6"));
    EXPECT_TRUE(d->validateSpecWidth());
    EXPECT_EQ(config("거래명세표_규격넓이"), "13");
}

TEST_F(SaleOptTest, ThePrinterChosenInItsDialogIsStoredAndShown) {
    const QStringList printers = prnInstalledPrinters();
    ASSERT_FALSE(printers.isEmpty());
    open();
    // The last printer is taken, so with several installed the choice differs from the first in
    // the list.
    const QString wanted = printers.back();
    {
        auto a = answerNextModal<FrmPrn_selPRT>([&](FrmPrn_selPRT* s) {
            const QList<QListWidgetItem*> items = s->List1->findItems(wanted, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            s->List1->setCurrentItem(items[0]);
            QTest::mouseClick(s->btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->btnPrnterSetup, Qt::LeftButton);
    }
    EXPECT_EQ(config("거래명세표_Printer"), wanted);
    EXPECT_EQ(d->Label2->text(), QStringLiteral("프린터: ") + wanted);
}

TEST_F(SaleOptTest, TheNoticeBoardTakesThreeLinesAndKeepsThemOnCancel) {
    // Layout 24, whose notice board button is used here, is only in the list for this business
    // type.
    appState().options.businessType.set(9);
    open();
    ASSERT_GE(indexOf(24), 0);
    choose(d->cmbPaperStyle, indexOf(24));
    ASSERT_TRUE(d->btnNote->isVisible());
    {
        auto a = answerNextModal<FrmMLnInput>([](FrmMLnInput* m) {
            EXPECT_EQ(m->windowTitle(), "거래명세표 알림판 입력");
            m->text1()->setPlainText(QStringLiteral("월말 결제 부탁드립니다.\n계좌 110-123\n감사합니다."));
            QTest::mouseClick(m->btnOK(), Qt::LeftButton);
        });
        QTest::mouseClick(d->btnNote, Qt::LeftButton);
    }
    // Kept for the comparison after cancelling. The first and last lines are looked for
    // separately, so the check does not depend on how the lines are joined in the setting.
    const QString stored = config("명세서_알림판");
    EXPECT_TRUE(stored.contains(QStringLiteral("월말 결제 부탁드립니다.")));
    EXPECT_TRUE(stored.contains(QStringLiteral("감사합니다.")));
    {
        // the text shown again; cancelling leaves it as it was
        auto a = answerNextModal<FrmMLnInput>([&](FrmMLnInput* m) {
            EXPECT_EQ(m->text1()->toPlainText().split(QLatin1Char('\n')).size(), 3);
            m->text1()->setPlainText(QStringLiteral("다른 글"));
            QTest::mouseClick(m->btnCancel(), Qt::LeftButton);
        });
        QTest::mouseClick(d->btnNote, Qt::LeftButton);
    }
    EXPECT_EQ(config("명세서_알림판"), stored);
}

TEST_F(SaleOptTest, FormTextsOfTheQuarterAndContractFormsAreTypedInTheirDialog) {
    // Custom layout 3 is what puts layout 26 in the list.
    appState().options.customLayoutNo.set(3);
    open();
    choose(d->cmbPaperStyle, indexOf(26));
    EXPECT_TRUE(d->btnFormTexts->isVisible());
    auto answer = answerNextModal<FrmPrn_saleFormTexts>([](FrmPrn_saleFormTexts* t) {
        QTest::keyClicks(t->txtForm[5], QStringLiteral("Since 1990"));
        QTest::keyClicks(t->txtForm[3], QStringLiteral("NH 1-2"));
        QTest::mouseClick(t->btnClose, Qt::LeftButton);
    });
    QTest::mouseClick(d->btnFormTexts, Qt::LeftButton);
    // The settings are read only after the answer has finished, since the typed texts come from
    // it.
    answer.wait();
    EXPECT_EQ(statementSettingText(stmtset::contractSlogan), QStringLiteral("Since 1990"));
    EXPECT_EQ(statementSettingText(stmtset::quarterAccount), QStringLiteral("NH 1-2"));
    EXPECT_EQ(statementSettingText(stmtset::quarterFirm), QString()) << "untouched texts stay empty";
    // Going back to layout 0 shows that the button follows the chosen layout and does not stay
    // once shown.
    choose(d->cmbPaperStyle, indexOf(0));
    EXPECT_FALSE(d->btnFormTexts->isVisible());
}
