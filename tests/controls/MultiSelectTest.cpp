#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "Typing.h"
#include "controls/MultiSelectDialog.h"
#include "db/Connection.h"
#include "grid/SpreadGrid.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

struct MultiSelect : ::testing::Test {
    TestFolder folder;
    RecordingPresenter msgs;
    Connection db;
    FrmMultiSelect dlg;
    const QString sql = "SELECT code AS 코드, name AS 상품명, norm AS 규격 FROM p ORDER BY code";
    void SetUp() override {
        db.open(folder.path("m.db"), Connection::Mode::Create);
        db.execScript(
            "CREATE TABLE p (code TEXT, name TEXT, norm TEXT);"
            "INSERT INTO p VALUES ('000012','볼펜','흑'),('000015','연필','HB'),('000031','지우개',''),"
            "('0001''9','자','30cm');");
    }
    void open(const QStringList& earlier = {}) {
        dlg.Refresh_Sheet("1", sql, earlier, 3, &db);
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    int rowOf(const QString& code) {
        for (int r = 1; r <= dlg.spList()->maxRows(); ++r)
            if (dlg.spList()->getText(FrmMultiSelect::COL_CODE, r) == code) return r;
        return -1;
    }
};

TEST_F(MultiSelect, OkGivesQuotedCodesCountAndName) {
    open();
    for (const char* c : {"000012", "000015", "000031"}) dlg.setTicked(rowOf(c), true);
    EXPECT_EQ(dlg.spList()->headerText(1, 0), "3");
    EXPECT_EQ(dlg.spList()->backColor(2, rowOf("000012")), QColor(254, 254, 186));
    press(Qt::Key_F2);
    EXPECT_TRUE(dlg.confirmed());
    EXPECT_EQ(dlg.m_sSelCodes(), "'000012','000015','000031'");
    EXPECT_EQ(dlg.m_nSelCount(), 3);
    EXPECT_EQ(dlg.m_sSelName(), "볼펜 외 2건 선택");
    EXPECT_EQ(FrmMultiSelect::sqlCondition(dlg.selectedCodes()), " IN ('000012','000015','000031')");
}

TEST_F(MultiSelect, CodesReachSqlQuotedAndRunAsAList) {
    open();
    dlg.setTicked(rowOf("0001'9"), true);
    QTest::mouseClick(dlg.btnOK(), Qt::LeftButton);
    EXPECT_EQ(dlg.m_sSelName(), "자");
    const QString cond = FrmMultiSelect::sqlCondition(dlg.selectedCodes());
    EXPECT_EQ(cond, " = '0001''9'");
    EXPECT_EQ(db.scalar("SELECT name FROM p WHERE code" + cond).toString(), "자");
}

TEST_F(MultiSelect, CloseAndEscKeepTheEarlierSelection) {
    open({"000015", "000031"});
    EXPECT_TRUE(dlg.isTicked(rowOf("000015")));
    EXPECT_EQ(dlg.spList()->headerText(1, 0), "2");
    dlg.setTicked(rowOf("000012"), true);
    press(Qt::Key_Escape);
    EXPECT_FALSE(dlg.confirmed());
    EXPECT_EQ(dlg.selectedCodes(), (QStringList{"000015", "000031"}));
    EXPECT_EQ(dlg.m_sSelName(), "연필 외 1건 선택");
    FrmMultiSelect other;
    other.Refresh_Sheet("1", sql, {"000015"}, 3, &db);
    QTest::mouseClick(other.btnClose(), Qt::LeftButton);
    EXPECT_EQ(other.m_nSelCount(), 1);
}

TEST_F(MultiSelect, DeselectAllEmptiesTheResults) {
    open({"000015"});
    QTest::mouseClick(dlg.btnDeSelectAll(), Qt::LeftButton);
    EXPECT_TRUE(dlg.confirmed());
    EXPECT_EQ(dlg.m_nSelCount(), 0);
    EXPECT_EQ(dlg.m_sSelCodes(), "");
    EXPECT_EQ(dlg.m_sSelName(), "");
    EXPECT_EQ(FrmMultiSelect::sqlCondition(dlg.selectedCodes()), "");
}

TEST_F(MultiSelect, SearchShowsMatchesAndKeepsTicks) {
    open({"000031"});
    dlg.spList()->setActiveCell(1, 1);  // the check column: the name column is searched
    dlg.txtSearch()->setFocus();
    typeText("연");
    press(Qt::Key_Return);
    EXPECT_FALSE(dlg.spList()->rowHiddenFlag(rowOf("000015")));
    EXPECT_TRUE(dlg.spList()->rowHiddenFlag(rowOf("000031")));
    EXPECT_TRUE(dlg.isTicked(rowOf("000031")));
    dlg.txtSearch()->setFocus();
    dlg.txtSearch()->selectAll();
    typeText("없음");
    press(Qt::Key_Return);
    ASSERT_EQ(msgs.entries.size(), 1u);
    EXPECT_EQ(msgs.entries[0].text,
              "현재 선택된 열(상품명)에서 해당자료를 찾을 수 없습니다.\r\n"
              "검색어를 다시 입력하거나, 다른 열을 선택 후 검색바랍니다.");
    EXPECT_FALSE(dlg.spList()->rowHiddenFlag(rowOf("000031")));
    dlg.chkSelectedOnly()->click();
    EXPECT_TRUE(dlg.spList()->rowHiddenFlag(rowOf("000012")));
    EXPECT_FALSE(dlg.spList()->rowHiddenFlag(rowOf("000031")));
    dlg.chkSelectedOnly()->click();
    EXPECT_FALSE(dlg.spList()->rowHiddenFlag(rowOf("000012")));
}

}  // namespace
