// The incentive window's bulk operations and the level-name window.
#include <QCheckBox>
#include <QDir>
#include <QInputDialog>
#include <QPushButton>

#include "IncentiveFixture.h"
#include "common/CrLf.h"
#include "common/Settings.h"
#include "controls/ProgressDialog.h"
#include "grid/SpreadExport.h"
#include "grid/XlsxRead.h"
#include "master/products/FrmProd_MBonusName.h"
#include "support/ModalAnswer.h"

namespace {
// Shared ground for the bulk tests. The question before each single edit is switched off in the
// settings before a window opens, so that the recorded messages are those of the bulk operation
// alone and a count of one entry means something.
struct MBonusBulkTest : IncentiveTest {
    void SetUp() override {
        IncentiveTest::SetUp();
        saveSetting(QStringLiteral("Config_Form"), QStringLiteral("상여금일괄수정_수정시묻기"),
                    QStringLiteral("0"));
    }
    // Runs the batch fill of the active column answering the input box with value.
    void batch(W& w, const QString& value) {
        // The answer must be waiting before the click, because the input box holds up mouseClick
        // until it closes. Tests that expect no input box click the button themselves.
        auto a = answerNextModal<QInputDialog>([value](QInputDialog* d) {
            d->setTextValue(value);
            d->accept();
        });
        QTest::mouseClick(w.btnBatch, Qt::LeftButton);
    }
};

// Each copy's progress window: its title with its steps counted and its range, read when it goes.
struct ProgressSeen : QObject {
    QStringList seen;
    // The progress window is made inside the copy, out of the test's reach, so the filter is set
    // on the whole application.
    ProgressSeen() { qApp->installEventFilter(this); }
    ~ProgressSeen() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // On hiding, the window still exists and its counter has its last value. Other progress
        // windows are left out by their title. A copy of two rows gives an entry ending in "2/2".
        if (e->type() == QEvent::Hide)
            if (auto* p = qobject_cast<FrmProgress*>(o);
                p && p->windowTitle().contains(QStringLiteral("복사")))
                seen << QStringLiteral("%1 %2/%3")
                            .arg(p->windowTitle())
                            .arg(p->blocks().upperValue)
                            .arg(p->blocks().upperMax);
        // Returning true would swallow the event and keep it from its receiver.
        return false;
    }
};
}  // namespace

TEST_F(MBonusBulkTest, BatchFillOfAnInputColumnStoresEveryRow) {
    prices(QStringLiteral("P00001"), 10000);
    // P00002 already has an incentive at level 2 with method 2, while P00001 has none. The fill
    // must therefore handle an existing row and a new one.
    bonus(QStringLiteral("P00002"), 2, 5, 2);
    saveSetting(QStringLiteral("Config"), QStringLiteral("LastMPriceType"), QStringLiteral("1"));
    auto w = open();
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    SpreadGrid& g = *w->spList;
    // A level's columns lie at a fixed distance from its first column, so level and kind of value
    // are added together.
    g.setActiveCell(kGold + W::LInput, 1);
    rec.answer(MsgYes);
    // The thousands separator is accepted: the question repeats the text as typed, while 1500 is
    // what gets stored.
    batch(*w, QStringLiteral("1,500"));
    EXPECT_EQ(rec.entries.front().text,
              QStringLiteral("현재 선택된 칼럼(붉은색)의 모든값을 1,500로 수정하시겠습니까?") + kCrLf +
                  QStringLiteral("※적용후 복구는 불가능합니다."));
    EXPECT_EQ(stored("price", QStringLiteral("P00001"), 2).toDouble(), 1500);
    EXPECT_EQ(stored("pricetype", QStringLiteral("P00001"), 2).toInt(), 1);  // the method shown
    EXPECT_EQ(stored("price", QStringLiteral("P00002"), 2).toDouble(), 1500);
    EXPECT_EQ(stored("pricetype", QStringLiteral("P00002"), 2).toInt(), 2);  // its own method stays
    // The calculated column follows at once: 10000 plus the incentive of 1500 is 11500.
    EXPECT_EQ(g.getNumber(kGold + W::LValue, rowOf(g, QStringLiteral("P00001"))), 11500);
    // The red that marked the column during the question is gone again.
    EXPECT_EQ(g.backColor(kGold + W::LInput, 1), QColor(255, 255, 255));
    EXPECT_EQ(rec.entries.size(), 1u) << rec.texts().join("|").toStdString();
}

TEST_F(MBonusBulkTest, BatchFillRefusalsChangeNothing) {
    auto w = open();
    QTest::mouseClick(w->btnBatch, Qt::LeftButton);  // empty list
    EXPECT_EQ(rec.lastText(),
              QStringLiteral("[일괄수정]은 현재 선택된 칼럼의 모든값을 동시에 수정하는 기능입니다.\n"
                             "먼저 수정할 자료를 조회하세요."));
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    SpreadGrid& g = *w->spList;
    g.setActiveCell(W::CBarcode, 1);  // below the safety stock
    rec.clear();
    // Clicked without an answer prepared, since this column is refused by a message before any
    // input box appears.
    QTest::mouseClick(w->btnBatch, Qt::LeftButton);
    EXPECT_EQ(rec.entries.size(), 1u);

    g.setActiveCell(W::CSafe, 1);
    rec.clear();
    rec.answer(MsgYes);
    batch(*w, QStringLiteral("abc"));
    EXPECT_EQ(rec.lastText(), QStringLiteral("입력된 값이 숫자가 아닙니다.(abc)"));
    // an empty value asks nothing
    rec.clear();
    batch(*w, QString());
    EXPECT_TRUE(rec.entries.empty());
    // calculated values store nothing
    g.setActiveCell(kGold + W::LValue, 1);
    // The fill of a calculated column goes as far as the confirmation and fails only then. The
    // table stays empty and the column's mark is still removed.
    rec.answer(MsgYes);
    batch(*w, QStringLiteral("100"));
    EXPECT_EQ(rec.lastText(), QStringLiteral("다중인센티브 수정중 오류발생"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM multy_bonus")).toInt(), 0);
    EXPECT_EQ(g.backColor(kGold + W::LValue, 1), QColor(255, 255, 255));
}

TEST_F(MBonusBulkTest, BatchFillOfTheUnitWritesEveryListedProduct) {
    auto w = open();
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    // The active cell is in row 2, but only its column matters: all three products get the unit.
    w->spList->setActiveCell(W::CUnit, 2);
    rec.answer(MsgYes);
    batch(*w, QStringLiteral("BOX"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE unit = 'BOX'")).toInt(),
              3);
}

TEST_F(MBonusBulkTest, CopyFromTheBaseOfficeIsOneTransactionAndCounts) {
    appState().loginOffice = 2;
    appState().companyName = QStringLiteral("지점");
    appState().options.officeCount.set(2);
    // Office 1 is the base and office 2 the one logged in. The base has two rows, hence the
    // progress of 2/2. One replaces the 99 of office 2 and the other is new there, so with the
    // surviving 77 office 2 ends up with three.
    bonus(QStringLiteral("P00001"), 2, 10, 2, 1);
    bonus(QStringLiteral("P00002"), 3, 500, 1, 1);
    bonus(QStringLiteral("P00001"), 2, 99, 0, 2);  // updated
    bonus(QStringLiteral("P00003"), 3, 77, 0, 2);  // only here: survives
    auto w = open();
    EXPECT_TRUE(w->btnPriceSame->isVisible());
    rec.answer(MsgYes);
    {
        // The filter lives only in this block and does not watch the second copy.
        ProgressSeen progress;
        QTest::mouseClick(w->btnPriceSame, Qt::LeftButton);
        EXPECT_EQ(progress.seen, QStringList{QStringLiteral("다중인센티브 복사중... 2/2")});
    }
    EXPECT_TRUE(rec.entries[0].text.startsWith(
        QStringLiteral("기본 사업장(상호를 입력하세요.)의 다중인센티브를 가져와\r\n\r\n"
                       "현재 사업장(지점)의 다중인센티브와 일치시키겠습니까?")));
    EXPECT_EQ(rec.lastText(), QStringLiteral("복사가 완료되었습니다."));
    EXPECT_EQ(stored("price", QStringLiteral("P00001"), 2, 2).toDouble(), 10);
    EXPECT_EQ(stored("pricetype", QStringLiteral("P00001"), 2, 2).toInt(), 2);
    EXPECT_EQ(stored("price", QStringLiteral("P00002"), 3, 2).toDouble(), 500);
    EXPECT_EQ(stored("price", QStringLiteral("P00003"), 3, 2).toDouble(), 77);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM multy_bonus WHERE ocode = 2")).toInt(), 3);
    // a refused row rolls the whole copy back
    mainDb().exec(QStringLiteral("UPDATE multy_bonus SET price = 11 WHERE ocode = 1 AND pcode = 'P00001'"));
    // Level 2 of P00003 is new to office 2, so the copy has to insert it and meets the trigger.
    bonus(QStringLiteral("P00003"), 2, 1, 0, 1);
    mainDb().execScript(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON multy_bonus WHEN NEW.ocode = 2"
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    rec.clear();
    rec.answer(MsgYes);
    QTest::mouseClick(w->btnPriceSame, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("다중인센티브 복사를 실패하였습니다. 복사된 자료는 없습니다."));
    // The base now says 11. Finding 10 here shows that nothing of the failed copy was kept.
    EXPECT_EQ(stored("price", QStringLiteral("P00001"), 2, 2).toDouble(), 10);
}

TEST_F(MBonusBulkTest, ACopyWithNothingInTheBaseOfficeShowsNoProgressAndEndsAsAnother) {
    appState().loginOffice = 2;
    appState().options.officeCount.set(2);
    bonus(QStringLiteral("P00003"), 3, 77, 0, 2);
    auto w = open();
    rec.answer(MsgYes);
    ProgressSeen progress;
    QTest::mouseClick(w->btnPriceSame, Qt::LeftButton);
    // With no rows to copy the progress window does not appear, yet the closing message is the
    // usual one and the office's own row is left alone.
    EXPECT_EQ(progress.seen, QStringList{});
    EXPECT_EQ(rec.lastText(), QStringLiteral("복사가 완료되었습니다."));
    EXPECT_EQ(stored("price", QStringLiteral("P00003"), 3, 2).toDouble(), 77);
}

TEST_F(MBonusBulkTest, TheCopyButtonIsHiddenForTheBaseOfficeOrASingleOffice) {
    // Each condition is tested by itself: first a single office with login 2, then two offices
    // with the base logged in. Either is enough to hide the button.
    appState().options.officeCount.set(1);
    appState().loginOffice = 2;
    EXPECT_FALSE(open()->btnPriceSame->isVisible());
    appState().options.officeCount.set(2);
    appState().loginOffice = 1;
    EXPECT_FALSE(open()->btnPriceSame->isVisible());
}

TEST_F(MBonusBulkTest, WithoutTheBuyPriceRightTheColumnIsEmptyHiddenAndExportedEmpty) {
    appState().options.hideBuyPrice.set(true);
    // The figure 4321 serves as a marker to look for in the exported sheet.
    prices(QStringLiteral("P00001"), 4321);
    // An opener that does nothing keeps the exported file from being launched during the test.
    setExcelExportOpener([](const QString&) {});
    auto w = open();
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    SpreadGrid& g = *w->spList;
    EXPECT_TRUE(g.colHidden(W::CBuy));
    EXPECT_EQ(g.getText(W::CBuy, rowOf(g, QStringLiteral("P00001"))), QString());
    EXPECT_TRUE(g.isLocked(W::CBuy, 1));
    rec.answer(MsgYes);
    QTest::mouseClick(w->btnExcel, Qt::LeftButton);
    const QStringList files =
        QDir(folder.path(QStringLiteral("ExpExcel"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(files[0]));
    ASSERT_TRUE(s.ok);
    // The column is still in the file, only hidden, and a reader could unhide it. That is why the
    // cells themselves must not contain the price.
    EXPECT_TRUE(s.colHidden.value(W::CBuy));
    for (int r = 1; r <= 6; ++r)
        EXPECT_NE(s.value(QStringLiteral("E%1").arg(r)), QStringLiteral("4321")) << r;
    // The opener is not tied to this window and would last beyond the test, so it is put back.
    setExcelExportOpener(nullptr);
}

TEST_F(MBonusBulkTest, LevelNamesAreAddedInTheEntryRowAndRenamed) {
    // The level with code 1 stays in the table but is not listed, so the grid starts with just the
    // entry row. It also explains the final count: this one plus the two added make 3.
    mainDb().exec(QStringLiteral("DELETE FROM bonus_list WHERE code <> 1"));
    FrmProd_MBonusName n;
    show(n);
    SpreadGrid& g = *n.spList;
    EXPECT_EQ(g.maxRows(), 1);  // the entry row alone
    typeCell(g, FrmProd_MBonusName::CName, 1, QStringLiteral("Gold"));
    const QString code =
        mainDb().scalar(QStringLiteral("SELECT code FROM bonus_list WHERE name = 'Gold'")).toString();
    EXPECT_FALSE(code.isEmpty());
    // The row typed into receives the new code and becomes an ordinary one, and a new entry row is
    // added below it.
    EXPECT_EQ(g.getText(FrmProd_MBonusName::CCode, 1), code);
    EXPECT_EQ(g.maxRows(), 2);
    typeCell(g, FrmProd_MBonusName::CName, 2, QStringLiteral("Bronze"));
    EXPECT_EQ(g.maxRows(), 3);
    // sorted by name the entry row stays last and is still the one that adds
    g.sortByCol(FrmProd_MBonusName::CName, true);
    EXPECT_EQ(g.getText(FrmProd_MBonusName::CName, 1), QStringLiteral("Bronze"));
    EXPECT_EQ(g.getText(FrmProd_MBonusName::CCode, 3), QString());
    // Sorting has moved Gold from row 1 to row 2. The rename has to follow the code held in the
    // row and not the position at which it was entered.
    typeCell(g, FrmProd_MBonusName::CName, 2, QStringLiteral("Platinum"));  // renames Gold
    EXPECT_EQ(
        mainDb().scalar(QStringLiteral("SELECT name FROM bonus_list WHERE code = ?"), {code}).toString(),
        QStringLiteral("Platinum"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM bonus_list")).toInt(), 3);
    EXPECT_EQ(g.maxRows(), 3);
}

TEST_F(MBonusBulkTest, LevelNameConfirmationAndTheButtonOfTheIncentiveWindow) {
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("상여금명칭관리_EditLock"),
                QStringLiteral("1"));
    auto w = open();
    {
        auto a = answerNextModal<FrmProd_MBonusName>([this](FrmProd_MBonusName* n) {
            EXPECT_TRUE(n->chkEditLock->isChecked());
            EXPECT_EQ(n->spList->getText(FrmProd_MBonusName::CName, 1), QStringLiteral("골드"));
            // With the edit lock on, changing a name asks first. After No the cell must show the
            // old name again and the table must be unchanged.
            rec.answer(MsgNo);
            typeCell(*n->spList, FrmProd_MBonusName::CName, 1, QStringLiteral("X"));
            EXPECT_EQ(n->spList->getText(FrmProd_MBonusName::CName, 1), QStringLiteral("골드"));
            QTest::mouseClick(n->btnClose, Qt::LeftButton);
        });
        // The click returns only once the name window is closed, so the checks below see the final
        // state.
        QTest::mouseClick(w->btnPriceName, Qt::LeftButton);
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT name FROM bonus_list WHERE code = 2")).toString(),
              QStringLiteral("골드"));
    EXPECT_EQ(rec.lastText(),
              QStringLiteral("다중인센티브명을 변경한 경우 다중인센티브 관리창을 닫고 다시열때 적용됩니다."));
}

TEST_F(MBonusBulkTest, BatchFillReportsTheRowsItCouldNotStore) {
    // The trigger refuses P00002 alone. Unlike the copy between offices, the fill keeps what it
    // could store: of three rows, two are written and one is reported.
    mainDb().execScript(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON multy_bonus WHEN NEW.pcode = 'P00002'"
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    auto w = open();
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    SpreadGrid& g = *w->spList;
    g.setActiveCell(kSilver + W::LInput, 1);
    rec.answer(MsgYes);
    batch(*w, QStringLiteral("250"));
    EXPECT_EQ(rec.lastText(), QStringLiteral("일괄수정 중 1건(전체 3건)을 저장하지 못했습니다."));
    EXPECT_EQ(mainDb()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM multy_bonus WHERE pseq = 3 AND price = 250"))
                  .toInt(),
              2);
    // the refused row keeps its old (empty) value
    EXPECT_EQ(g.getText(kSilver + W::LInput, rowOf(g, QStringLiteral("P00002"))), QString());
    // The row code is empty too, so the refused row is not taken for a stored one.
    EXPECT_EQ(g.getText(kSilver + W::LRowCode, rowOf(g, QStringLiteral("P00002"))), QString());
}
