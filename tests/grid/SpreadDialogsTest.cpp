// Find in grid, the report column chooser, the right-click menu, the edit
// question and the layout file of a grid.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <deque>

#include "GridFixture.h"
#include "common/IniFile.h"
#include "common/widgets/LayoutFile.h"
#include "grid/FrmFindInSpread.h"
#include "grid/FrmSprRPTCol.h"
#include "grid/SpreadLayout.h"
#include "grid/SpreadMenu.h"
#include "grid/SpreadTotals.h"

namespace {

struct ScriptedUi : SpreadMenuUi {
    std::deque<QString> answers;  // "" = cancel
    QStringList prompts;
    int shown = 0;
    ScriptedUi() { setSpreadMenuUi(this); }
    ~ScriptedUi() override { setSpreadMenuUi(nullptr); }
    int popup(QWidget*, const QStringList&) override { return 0; }
    bool input(QWidget*, const QString&, const QString&, QString& text) override {
        prompts << text;
        if (answers.empty()) return false;
        QString a = answers.front();
        answers.pop_front();
        if (a.isEmpty()) return false;
        text = a;
        return true;
    }
    void showModal(QDialog&) override { ++shown; }
};

QString iniValue(const QString& file, const QString& section, const QString& key) {
    return IniFile(layoutFilePath(file)).value(section, key, "<none>");
}

}  // namespace

TEST(FindInSpread, WrapsHidesAndRemembers) {
    TestFolder tf;
    RecordingPresenter rp;
    GridWindow w(4);
    w.fill({{"", "kiwi", "", ""}, {"", "", "", ""}, {"", "", "apple", ""}, {"", "pear", "", "apple"}});
    {
        FrmFindInSpread f;
        f.SetFormInit(w.grid, -1, -1);
        f.txtFindWd->setText("apple");
        w.g().setActiveCell(3, 3);
        f.cmdFind->click();  // along the rows: the next one
        EXPECT_EQ(w.g().activeCol(), 4);
        EXPECT_EQ(w.g().activeRow(), 4);
        f.cmdFind->click();  // wraps back to the first
        EXPECT_EQ(w.g().activeCol(), 3);
        EXPECT_EQ(w.g().activeRow(), 3);
        w.g().setColHidden(4, true);
        f.cmdFind->click();  // the only other hit is hidden: back on itself
        EXPECT_EQ(rp.lastText(), "일치하는 데이터가 없습니다.");
        EXPECT_EQ(rp.entries.back().title, "검색실패");
        w.g().setColHidden(4, false);
        // down the columns: the only other hit above in the active column
        f.txtFindWd->setText("kiwi");
        f.cboFindDir->setCurrentIndex(1);
        f.chkSameAll->setChecked(true);
        w.g().setActiveCell(2, 4);
        f.cmdFind->click();
        EXPECT_EQ(w.g().activeCol(), 2);
        EXPECT_EQ(w.g().activeRow(), 1);
        f.cmdClose->click();
    }
    FrmFindInSpread again;
    EXPECT_EQ(again.txtFindWd->text(), "kiwi");
    EXPECT_EQ(again.cboFindDir->currentIndex(), 1);
    EXPECT_TRUE(again.chkSameAll->isChecked());
    again.SetFormInit(w.grid, -1, -1);
    again.txtFindWd->setText("ki");  // whole cell: no partial hit
    w.g().setActiveCell(1, 1);
    rp.clear();
    again.cmdFind->click();
    EXPECT_EQ(rp.lastText(), "일치하는 데이터가 없습니다.");
    again.chkSameAll->setChecked(false);
    again.cmdFind->click();
    EXPECT_EQ(w.g().activeCol(), 2);
    EXPECT_EQ(w.g().activeRow(), 1);
}

TEST(ReportColumnChooser, TicksSavesAndAsksBeforeLosingChanges) {
    TestFolder tf;
    RecordingPresenter rp;
    GridWindow w(4, 1, "FrmCust_admin");
    for (int c = 1; c <= 4; ++c) w.g().setText(c, 0, QString("col%1").arg(c));
    w.g().setColHidden(3, true);
    {
        FrmSprRPTCol f;
        f.SetParam(&w.form, w.grid);
        ASSERT_EQ(f.List1->count(), 3);
        EXPECT_EQ(f.List1->item(2)->text(), "col4");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.List1->item(i)->checkState(), Qt::Checked);
        EXPECT_FALSE(f.changed());
        f.show();
        f.List1->item(1)->setCheckState(Qt::Unchecked);
        EXPECT_TRUE(f.changed());
        rp.answer(MsgNo);
        f.cmdClose->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(rp.lastText(), "수정된 내용이 저장되지 않았습니다. 그래도, 닫으시겠습니까?");
        EXPECT_EQ(rp.entries.back().defaultAnswer, MsgNo);
        f.cmdSave->click();
        EXPECT_EQ(rp.lastText(), "저장을 완료하였습니다.");
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(iniValue("FrmCust_admin", "spList_RPTCOL", "1"), "1");
    EXPECT_EQ(iniValue("FrmCust_admin", "spList_RPTCOL", "2"), "0");
    EXPECT_EQ(iniValue("FrmCust_admin", "spList_RPTCOL", "3"), "<none>");
    EXPECT_EQ(iniValue("FrmCust_admin", "spList_RPTCOL", "4"), "1");

    IniFile ini(layoutFilePath("FrmCust_admin"));
    ini.setValue("spList_RPTCOL", "4", "x");
    ini.save();
    FrmSprRPTCol f;
    f.SetParam(&w.form, w.grid);
    EXPECT_EQ(f.List1->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.List1->item(2)->checkState(), Qt::Unchecked);  // "x" is not "1"
    w.g().setColHidden(3, false);
    hideReportColumns(&w.form, w.g(), true);
    EXPECT_TRUE(w.g().colHidden(2));
    EXPECT_FALSE(w.g().colHidden(4));  // printing leaves out only "0"
    hideReportColumns(&w.form, w.g(), false);
    EXPECT_FALSE(w.g().colHidden(2));
}

TEST(SpreadLayout, ColumnWidthsFontSizeAndRowHeightRoundTrip) {
    TestFolder tf;
    GridWindow w(3, 2, "FrmProd_admin");
    w.g().setColWidth(1, 15.5);
    w.g().setColWidth(2, 4);
    for (int c = 1; c <= 3; ++c) saveSpreadColWidth(&w.form, w.g(), c);
    saveSpreadIniGn(&w.form, w.g(), "RowHeight", "20");
    saveSpreadIniGn(&w.form, w.g(), "FontSize", "12");
    IniFile ini(layoutFilePath("FrmProd_admin"));
    ini.setValue("spList_ColsWidth", "3", "7.25000000001");  // only 9 characters count
    ini.setValue("spList_ColsWidth", "0", "30");
    ini.save();

    GridWindow again(3, 2, "FrmProd_admin");
    double header = again.g().colWidth(0);
    loadFormSpreadsIni(&again.form);
    EXPECT_DOUBLE_EQ(again.g().colWidth(1), 15.5);
    EXPECT_DOUBLE_EQ(again.g().colWidth(2), 4);
    EXPECT_DOUBLE_EQ(again.g().colWidth(3), 7.25);
    EXPECT_DOUBLE_EQ(again.g().colWidth(0), header);
    EXPECT_DOUBLE_EQ(again.g().rowHeight(1), 20);
    EXPECT_DOUBLE_EQ(again.g().rowHeight(0), 22);
    EXPECT_DOUBLE_EQ(again.g().fontSize(1, 1), 12);
    EXPECT_DOUBLE_EQ(again.g().fontSize(1, 0), 12);

    saveSpreadIniGn(&w.form, w.g(), "RowHeight", "0");
    GridWindow third(3, 2, "FrmProd_admin");
    double before = third.g().rowHeight(1);
    installSpreadLayoutLoader();  // the window's own layout load reaches its grids
    loadFormIni(&third.form, true);
    setLayoutGridLoader(nullptr);
    EXPECT_DOUBLE_EQ(third.g().rowHeight(1), before);
    EXPECT_DOUBLE_EQ(third.g().colWidth(1), 15.5);
}

TEST(SpreadMenu, ItemsAndRowHeightAndFontSizeBoxes) {
    TestFolder tf;
    RecordingPresenter rp;
    EXPECT_EQ(spreadMenuItems(false, true, false),
              (QStringList{"01그리드 【줄높이】변경", "02【글자크기】       변경", "-",
                           "03폼 및 그리드 설정【초기화】", "-", "00메    뉴      닫    기"}));
    EXPECT_EQ(spreadMenuItems(true, true, true).size(), 13);
    GridWindow w(2, 3, "FrmList");
    ScriptedUi ui;
    int cur = int(w.g().rowHeight(-1));

    struct Case {
        int cmd;
        std::deque<QString> answers;
        QString stored;
        int asked;
    } cases[] = {
        {1, {QString::number(cur)}, "<none>", 1},
        {1, {"5", "101", "8"}, "8", 3},
        {1, {""}, "<none>", 1},
        {1, {"abc"}, "abc", 1},
        {2, {"7", "61", "60"}, "60", 3},
        {2, {"0"}, "0", 1},
    };
    for (const Case& c : cases) {
        delFormIni("FrmList");
        ui.prompts.clear();
        ui.answers = c.answers;
        runSpreadMenuCommand(c.cmd, &w.form, w.g(), QString());
        QString key = c.cmd == 1 ? "RowHeight" : "FontSize";
        EXPECT_EQ(iniValue("FrmList", "spList_General", key), c.stored) << c.answers.front().toStdString();
        EXPECT_EQ(ui.prompts.size(), c.asked);
    }
    EXPECT_DOUBLE_EQ(w.g().rowHeight(2), 8);
    EXPECT_DOUBLE_EQ(w.g().rowHeight(0), 10);
    EXPECT_DOUBLE_EQ(w.g().fontSize(1, 1), 60);  // the 0 after it changed nothing

    rp.answer(MsgYes);
    runSpreadMenuCommand(3, &w.form, w.g(), QString());
    EXPECT_FALSE(QFile::exists(layoutFilePath("FrmList")));
    EXPECT_EQ(
        rp.lastText(),
        "초기화를 완료하였습니다.\r\n\r\n현재창을 닫고 다시 열어 주셔야 초기화된 형태가 제대로 보여집니다.");
    runSpreadMenuCommand(4, &w.form, w.g(), QString());
    EXPECT_EQ(ui.shown, 1);
}

TEST(SpreadMenu, SubtotalViews) {
    GridWindow w(2);
    w.fill({{"a"}, {"sub"}, {"b"}, {"total"}});
    w.g().setCellTag(0, 2, "subtot");
    w.g().setRowHiddenFlag(3, true);  // hidden by other means before
    runSpreadMenuCommand(7, &w.form, w.g(), QString());
    EXPECT_TRUE(w.g().rowHiddenFlag(1));
    EXPECT_FALSE(w.g().rowHiddenFlag(2));
    EXPECT_FALSE(w.g().rowHiddenFlag(3));
    runSpreadMenuCommand(7, &w.form, w.g(), QString());
    EXPECT_FALSE(w.g().rowHiddenFlag(1));
    EXPECT_TRUE(w.g().rowHiddenFlag(3));
    runSpreadMenuCommand(6, &w.form, w.g(), QString());
    EXPECT_TRUE(w.g().rowHiddenFlag(2));
}

TEST(ReallyEdit, NoPutsTheOldValueBackAndColoursReturn) {
    RecordingPresenter rp;
    GridWindow w(2, 2);
    w.g().setOddEvenRowColor(QColor(255, 255, 255), Qt::black, QColor(243, 249, 251), Qt::black);
    w.g().setText(1, 2, "new");
    rp.answer(MsgNo);
    EXPECT_FALSE(reallyEdit(w.g(), "old", 1, 2, true));
    EXPECT_EQ(rp.lastText(), "정말 수정하시겠습니까?\r\n이전 데이터: old");
    EXPECT_EQ(rp.entries.back().defaultAnswer, MsgYes);
    EXPECT_EQ(w.g().getText(1, 2), "old");
    EXPECT_EQ(w.g().backColor(1, 2), QColor(243, 249, 251));
    w.g().setText(1, 2, "new");
    rp.answer(MsgYes);
    EXPECT_TRUE(reallyEdit(w.g(), "old", 1, 2, false, "이번달 자료가 아닙니다."));
    EXPECT_EQ(rp.lastText(), "이번달 자료가 아닙니다.\r\n이전 데이터: old");
    EXPECT_EQ(w.g().getText(1, 2), "new");
    EXPECT_EQ(w.g().backColor(1, 2), QColor(243, 249, 251));
    EXPECT_EQ(w.g().foreColor(1, 2), QColor(Qt::black));
}

// Once answered, the cell is an ordinary one again: current, it shows the current cell's colour.
TEST(ReallyEdit, TheAnsweredCellShowsTheCurrentCellsColourAgain) {
    for (int answer : {MsgYes, MsgNo}) {
        SCOPED_TRACE(answer == MsgYes ? "Yes" : "No");
        RecordingPresenter rp;
        GridWindow w(2, 3);
        SpreadGrid& g = w.g();
        g.setText(1, 2, "new");
        g.setActiveCell(1, 2);
        rp.answer(answer);
        reallyEdit(g, "old", 1, 2, true);
        g.setActiveCell(2, 3);
        g.setActiveCell(1, 2);
        QApplication::processEvents();
        ASSERT_EQ(g.activeRow(), 2);
        ASSERT_FALSE(g.isEditing());
        const QImage cell = g.viewport()->grab(g.visualRect(g.model()->index(1, 0))).toImage();
        // the text stands on the left: the right of the cell is its back
        EXPECT_EQ(cell.pixelColor(cell.width() - 4, cell.height() / 2), g.selBackColor());
    }
}
