// The sales menu's estimate entry opens the one estimate window, and the opener of the search
// list shows a stored estimate in it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "common/AppState.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "estimates/FrmEsti_sel.h"
#include "estimates/FrmSlip_esti.h"
#include "grid/SpreadGrid.h"
#include "shell/Fonts.h"
#include "shell/FrmMain.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {
struct EstimateMenu : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    void SetUp() override {
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        mainDb().execScript(QStringLiteral(
            "UPDATE office SET compname = '조림상사' WHERE code = 1;"
            "INSERT INTO customer (code, compname, compalias, part, ocode, taxmode, salestop) VALUES"
            " ('S00001', '한빛상사', '한빛', 1, 1, 2, 0);"
            "INSERT INTO estimate_m (code, ocode, ccode, estidate, derivedate, title, amount, vattype, "
            "state, gcode)"
            " VALUES ('240305000100', 1, 'S00001', '2024-03-05', '2024-03-05', '견적', 1100, 0, 0, 0);"
            "INSERT INTO estimate_d (mcode, Seq, pcode, pname, pnorm, unit, qnt, price, amount, vat, dtlbigo)"
            " VALUES ('240305000100', 1, '000000', '품목', '', '', 1, 1000, 1000, 100, '');"));
        AppState& s = appState();
        s.loginUserCode = "00";
        s.loginUserId = "ADMIN";
        s.loginUserName = "관리자";
        s.companyName = "조림상사";
        saveSetting("Config", "MyMenuStartUp", "0");
    }
    void TearDown() override { mainDb().close(); }
};

TEST_F(EstimateMenu, TheEntryOpensTheOneEstimateWindowAndTheOpenerShowsAnEstimate) {
    FrmMain m;
    m.show();
    EXPECT_EQ(m.menuAction("mnuEstimate")->text(), QStringLiteral(" 1.견적서 관리(&E)"));
    m.runCommand("mnuEstimate");
    auto* w = qobject_cast<FrmSlip_esti*>(m.loadedWindow("FrmSlip_esti"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("견적서"));
    m.runCommand("mnuEstimate");
    EXPECT_EQ(m.loadedWindow("FrmSlip_esti"), w);
    EXPECT_EQ(m.mdiArea()->subWindowList().size(), 1);
    // the window opens wholly inside the main window's area
    QMdiSubWindow* frame = m.mdiArea()->subWindowList().value(0);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(m.mdiArea()->rect().contains(frame->geometry())) << frame->geometry().width();
    const auto shown =
        windowRegistry().open(QStringLiteral("OpenEstimate"), {QStringLiteral("240305000100")});
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->toBool());
    EXPECT_EQ(w->lblCode->text(), "240305000100");
    EXPECT_EQ(w->spList->maxRows(), 2);
    m.runCommand("mnuAllWinClose");
}

TEST_F(EstimateMenu, TheSearchButtonOpensOneListAndItsChoiceShowsTheEstimate) {
    FrmMain m;
    m.show();
    m.runCommand("mnuEstimate");
    auto* w = qobject_cast<FrmSlip_esti*>(m.loadedWindow("FrmSlip_esti"));
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->btnFind, Qt::LeftButton);
    auto* list = qobject_cast<FrmEsti_sel*>(m.loadedWindow("FrmEsti_sel"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("견적서 검색"));
    QTest::keyClick(w, Qt::Key_F3);
    EXPECT_EQ(m.loadedWindow("FrmEsti_sel"), list);
    EXPECT_EQ(m.mdiArea()->subWindowList().size(), 2);
    for (QMdiSubWindow* f : m.mdiArea()->subWindowList())
        EXPECT_TRUE(m.mdiArea()->rect().contains(f->geometry())) << f->widget()->objectName().toStdString();
    list->htDate->setText1(QStringLiteral("2024-03-01"));
    list->htDate->setText2(QStringLiteral("2024-03-31"));
    QTest::mouseClick(list->btnFind, Qt::LeftButton);
    ASSERT_EQ(list->spList->maxRows(), 1);
    QTest::mouseClick(list->btnSel, Qt::LeftButton);
    EXPECT_EQ(w->lblCode->text(), "240305000100");
    EXPECT_EQ(m.loadedWindow("FrmEsti_sel"), list);
    m.runCommand("mnuAllWinClose");
}
}  // namespace

namespace {

// The amount in words beside the estimate's options, in the window the menu opens in the main
// window's area: read whole for the widest amount, inside the window, under no other control.
TEST_F(EstimateMenu, TheAmountInWordsIsShownWholeForTheWidestAmount) {
    installKoreanFontSubstitutes();
    FrmMain m;
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    m.runCommand("mnuEstimate");
    auto* w = qobject_cast<FrmSlip_esti*>(m.loadedWindow("FrmSlip_esti"));
    ASSERT_NE(w, nullptr);
    for (const char* amount : {"1234", "12187654062", "-999999999999", "999999999999"}) {
        w->htField[4]->setText(QString::fromLatin1(amount));
        QApplication::processEvents();
        QLabel* words = w->lblHanKum;
        const QRect at(words->mapTo(w, QPoint(0, 0)), words->size());
        EXPECT_LE(words->fontMetrics().horizontalAdvance(words->text()), words->contentsRect().width())
            << amount;
        EXPECT_TRUE(w->rect().contains(at)) << amount;
        for (QWidget* other : w->findChildren<QWidget*>()) {
            if (other == words || other->parentWidget() != w || !other->isVisible()) continue;
            EXPECT_FALSE(other->geometry().intersects(words->geometry()))
                << amount << " under " << other->objectName().toStdString();
        }
    }
    m.runCommand("mnuAllWinClose");
}

}  // namespace
