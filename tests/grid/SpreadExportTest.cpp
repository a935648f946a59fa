// Export of a grid to an .xlsx file, read back from the written file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "GridFixture.h"
#include "XlsxRead.h"
#include "grid/SpreadExport.h"

namespace {

const QString kAsk = QStringLiteral(
    "엑셀로 자료를 내보내기 하시겠습니까?\r\n\r\n※내보낸 자료가 엑셀에서 편집되지 않을 경우,\r\n"
    "엑셀의 메뉴중 [도구] - [보호] -[시트보호 해제]를 클릭하세요.");

struct ExportEnv {
    TestFolder tf;
    RecordingPresenter rp;
    QDateTime clock = QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5));
    QStringList opened;
    ExportEnv() {
        setExcelExportClock([this] { return clock; });
        setExcelExportOpener([this](const QString& p) { opened << p; });
    }
    ~ExportEnv() {
        setExcelExportClock(nullptr);
        setExcelExportOpener(nullptr);
    }
    QString folder() const { return tf.path(QStringLiteral("ExpExcel")); }
};

// Codes, names, amounts and rates with a bold total row; two cells locked.
void fillSales(GridWindow& w) {
    SpreadGrid& g = w.g();
    g.setColHeaderRows(1);
    const char* heads[] = {"코드", "이름", "금액", "비율"};
    for (int c = 1; c <= 4; ++c) g.setHeaderText(c, 0, QString::fromUtf8(heads[c - 1]));
    g.setCellType(3, -1, SpreadCellType::number(2, true));
    g.setCellType(4, -1, SpreadCellType::percent(1));
    w.fill({{"A01", "사과", "1234.5", ""}, {"007", "배", "-3", ""}, {"", "합계", "1231.5", ""}});
    g.setValue(4, 1, 0.25);
    g.setLock(-1, -1, false);
    g.setLock(1, 1, true);
    g.setLock(3, 3, true);
    g.setBlockBold(1, 3, 4, 3, true);
    g.setColWidth(2, 25);
    g.setColHidden(4, true);
}

std::vector<bool> locks(const SpreadGrid& g) {
    std::vector<bool> l;
    for (int r = 1; r <= g.maxRows(); ++r)
        for (int c = 1; c <= g.maxCols(); ++c) l.push_back(g.isLocked(c, r));
    return l;
}

}  // namespace

TEST(SpreadExport, WritesTextsNumbersWidthsBoldAndLocks) {
    ExportEnv env;
    GridWindow w(4);
    fillSales(w);
    const auto before = locks(w.g());
    env.rp.answer(MsgYes);

    const QString path = exportToExcelFile(w.g(), QStringLiteral("Sheet1"), false, false, false, true, true);
    EXPECT_EQ(path, QDir(env.folder()).filePath(QStringLiteral("Exp240315_143005.xlsx")));
    ASSERT_EQ(env.rp.entries.size(), 1u);
    EXPECT_EQ(env.rp.entries[0].kind, QStringLiteral("ask"));
    EXPECT_EQ(env.rp.entries[0].text, kAsk);
    EXPECT_EQ(env.rp.entries[0].defaultAnswer, MsgYes);
    EXPECT_EQ(env.opened, QStringList{path});

    const XlsxSheet s = readXlsx(path);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.sheetName, QStringLiteral("Sheet1"));
    EXPECT_TRUE(s.protectedSheet);
    // header row first, bold
    EXPECT_EQ(s.value("A1"), QStringLiteral("코드"));
    EXPECT_EQ(s.value("D1"), QStringLiteral("비율"));
    EXPECT_TRUE(s.at("B1")->bold);
    // texts stay texts, also when they look like numbers
    EXPECT_EQ(s.value("A3"), QStringLiteral("007"));
    EXPECT_FALSE(s.at("A3")->number);
    EXPECT_EQ(s.value("B2"), QStringLiteral("사과"));
    // numbers as numbers with their display format
    ASSERT_NE(s.at("C2"), nullptr);
    EXPECT_TRUE(s.at("C2")->number);
    EXPECT_DOUBLE_EQ(s.value("C2").toDouble(), 1234.5);
    EXPECT_EQ(s.at("C2")->numFmt, QStringLiteral("#,##0.00"));
    EXPECT_DOUBLE_EQ(s.value("C3").toDouble(), -3);
    EXPECT_DOUBLE_EQ(s.value("D2").toDouble(), 0.25);
    EXPECT_EQ(s.at("D2")->numFmt, QStringLiteral("0.0%"));
    // the total row bold
    EXPECT_TRUE(s.at("B4")->bold);
    EXPECT_TRUE(s.at("C4")->bold);
    EXPECT_FALSE(s.at("B2")->bold);
    // the grid's locks
    EXPECT_TRUE(s.at("A2")->locked);
    EXPECT_FALSE(s.at("B2")->locked);
    EXPECT_FALSE(s.at("C3")->locked);
    EXPECT_TRUE(s.at("C4")->locked);
    EXPECT_FALSE(s.at("A4")->locked);  // empty but unlocked in the grid
    // widths and hidden columns
    EXPECT_NEAR(s.colWidths.value(2), 25, 1);  // the writer adds its padding
    EXPECT_LT(s.colWidths.value(1), 20);
    EXPECT_TRUE(s.colHidden.value(4));
    EXPECT_FALSE(s.colHidden.value(1));

    // The grid is as it was.
    EXPECT_EQ(w.g().maxRows(), 3);
    EXPECT_EQ(w.g().getText(1, 1), QStringLiteral("A01"));
    EXPECT_EQ(w.g().headerText(1, 0), QStringLiteral("코드"));
    EXPECT_EQ(locks(w.g()), before);
    EXPECT_TRUE(w.g().redraw());

    QFile log(QDir(env.folder()).filePath(QStringLiteral("Exp240315_143005LOG.TXT")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("자료행: 3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("결과: 성공"))) << text.toStdString();
}

TEST(SpreadExport, UnlockingWritesEditableCellsAndKeepsTheGridLocks) {
    ExportEnv env;
    GridWindow w(4);
    fillSales(w);
    const auto before = locks(w.g());
    const QString path = exportToExcelFile(w.g(), QStringLiteral("Sheet1"), true, true, false, false, false);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(env.rp.entries.empty());
    EXPECT_TRUE(env.opened.isEmpty());
    const XlsxSheet s = readXlsx(path);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.value("A1"), QStringLiteral("A01"));  // no header rows asked
    for (const char* ref : {"A1", "B1", "C3", "B3"}) {
        ASSERT_NE(s.at(ref), nullptr) << ref;
        EXPECT_FALSE(s.at(ref)->locked) << ref;
    }
    for (int c = 1; c <= 4; ++c) EXPECT_FALSE(s.colLocked.value(c, true)) << c;
    EXPECT_TRUE(s.protectedSheet);
    EXPECT_EQ(locks(w.g()), before);
}

TEST(SpreadExport, SpansBecomeMergedRangesWithTheirAnchorsText) {
    ExportEnv env;
    GridWindow w(4);
    SpreadGrid& g = w.g();
    g.setColHeaderRows(2);
    const char* heads[2][4] = {{"코드", "금액", "덮임", "비고"}, {"", "입금", "출금", ""}};
    for (int h = 0; h < 2; ++h)
        for (int c = 1; c <= 4; ++c) g.setHeaderText(c, h, QString::fromUtf8(heads[h][c - 1]));
    g.addHeaderSpan(1, 0, 1, 2);  // 코드 over both header rows
    g.addHeaderSpan(2, 0, 2, 1);  // 금액 over 입금 and 출금
    g.setCellType(3, -1, SpreadCellType::number(0, true));
    w.fill({{"A01", "x", "10", "y"},
            {"A02", "", "20", ""},
            {"소계", "가려짐", "30", "z"},
            {"A03", "", "5", ""}});
    g.addCellSpan(3, 1, 1, 2);  // a number over two rows
    g.addCellSpan(1, 3, 2, 1);  // the subtotal caption over two columns
    g.addCellSpan(2, 3, 2, 1);  // overlaps the caption: left out
    g.addCellSpan(4, 4, 1, 5);  // reaches past the data: one cell, nothing to merge
    const QString path = exportToExcelFile(g, QStringLiteral("Sheet1"), false, true, false, false, true);
    ASSERT_FALSE(path.isEmpty());
    const XlsxSheet s = readXlsx(path);
    ASSERT_TRUE(s.ok);
    QStringList merged = s.merged;
    merged.sort();
    EXPECT_EQ(merged, (QStringList{"A1:A2", "A5:B5", "B1:C1", "C3:C4"}));
    EXPECT_EQ(s.value("A1"), QStringLiteral("코드"));
    EXPECT_EQ(s.value("A2"), QString());
    EXPECT_EQ(s.value("B1"), QStringLiteral("금액"));
    EXPECT_EQ(s.value("C1"), QString());
    EXPECT_EQ(s.value("C2"), QStringLiteral("출금"));
    ASSERT_NE(s.at("C3"), nullptr);
    EXPECT_TRUE(s.at("C3")->number);
    EXPECT_EQ(s.value("C3"), QStringLiteral("10"));
    EXPECT_EQ(s.value("C4"), QString());
    EXPECT_EQ(s.value("A5"), QStringLiteral("소계"));
    EXPECT_EQ(s.value("B5"), QString());
    EXPECT_EQ(s.value("C5"), QStringLiteral("30"));
    EXPECT_TRUE(s.at("A1")->bold);
    // The grid keeps its rows and spans.
    EXPECT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.getText(2, 3), QStringLiteral("가려짐"));
    EXPECT_EQ(g.cellSpans().size(), 4u);
}

TEST(SpreadExport, RefusalsWriteNothing) {
    struct Case {
        bool deny;
        bool data;
        int answer;
        QString message;
    } cases[] = {
        {true, false, MsgYes,
         QStringLiteral("[엑셀로 자료 내보내기] 사용권한이 없습니다.\r\n프로그램 관리자에게 사용권한에 대해 "
                        "문의바랍니다.")},
        {false, false, MsgYes,
         QStringLiteral("엑셀로 보낼 데이터가 없습니다.\r\n자료 검색후 엑셀로 보내세요.")},
        {false, true, MsgNo, kAsk},
    };
    for (const auto& c : cases) {
        ExportEnv env;
        appState().denyExcelExport = c.deny;
        GridWindow w(3, 5);
        w.g().setColHeaderRows(2);
        w.g().setHeaderText(1, 0, QStringLiteral("머리"));
        if (c.data) w.g().setText(2, 4, QStringLiteral("x"));
        env.rp.answer(c.answer);
        EXPECT_EQ(exportToExcelFile(w.g(), QStringLiteral("Sheet1"), true, false, false, true, true),
                  QString());
        ASSERT_EQ(env.rp.entries.size(), 1u);
        EXPECT_EQ(env.rp.entries[0].text, c.message);
        EXPECT_FALSE(QDir(env.folder()).exists() && !QDir(env.folder()).isEmpty());
        EXPECT_TRUE(env.opened.isEmpty());
        EXPECT_EQ(w.g().maxRows(), 5);
    }
}

TEST(SpreadExport, ExportsInOneSecondGetTheirOwnFiles) {
    ExportEnv env;
    GridWindow w(2);
    w.fill({{"a", "1"}});
    EXPECT_FALSE(QDir(env.folder()).exists());
    const QString p1 = exportToExcelFile(w.g(), QStringLiteral("Sheet1"), true, true, false, false, false);
    w.g().setText(1, 1, QStringLiteral("b"));
    const QString p2 = exportToExcelFile(w.g(), QStringLiteral("Sheet1"), true, true, false, false, false);
    env.clock = env.clock.addSecs(1);
    const QString p3 = exportToExcelFile(w.g(), QStringLiteral("Sheet1"), true, true, false, false, false);
    const QDir d(env.folder());
    EXPECT_EQ(p1, d.filePath(QStringLiteral("Exp240315_143005.xlsx")));
    EXPECT_EQ(p2, d.filePath(QStringLiteral("Exp240315_143005_2.xlsx")));
    EXPECT_EQ(p3, d.filePath(QStringLiteral("Exp240315_143006.xlsx")));
    EXPECT_EQ(readXlsx(p1).value("A1"), QStringLiteral("a"));
    EXPECT_EQ(readXlsx(p2).value("A1"), QStringLiteral("b"));
    for (const char* log :
         {"Exp240315_143005LOG.TXT", "Exp240315_143005_2LOG.TXT", "Exp240315_143006LOG.TXT"})
        EXPECT_TRUE(QFile::exists(d.filePath(QString::fromLatin1(log)))) << log;
}

TEST(SpreadExport, FailureWarnsAndReturnsNothing) {
    ExportEnv env;
    QFile blocker(env.folder());  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    GridWindow w(2);
    w.fill({{"a", "1"}});
    EXPECT_EQ(exportToExcelFile(w.g(), QStringLiteral("Sheet1"), true, true, false, true, false), QString());
    EXPECT_EQ(env.rp.lastText(), QStringLiteral("엑셀로 내보내기에 실패했습니다."));
    EXPECT_EQ(env.rp.entries.back().kind, QStringLiteral("warn"));
    EXPECT_TRUE(env.opened.isEmpty());
}

TEST(SpreadExport, BadSheetNameFallsBackToSheet1) {
    ExportEnv env;
    GridWindow w(1);
    w.fill({{"a"}});
    const QString p = exportToExcelFile(w.g(), QStringLiteral("a/b:c"), false, true, true, false, false);
    EXPECT_EQ(readXlsx(p).sheetName, QStringLiteral("Sheet1"));
    const QString q = exportToExcelFile(w.g(), QStringLiteral("매출"), false, true, true, false, false);
    EXPECT_EQ(readXlsx(q).sheetName, QStringLiteral("매출"));
}

TEST(SpreadExport, TellsWhereTheFileIsWhenNothingOpensIt) {
    ExportEnv env;
    setExcelExportOpener(nullptr);  // the desktop's opener: none under the offscreen platform
    GridWindow w(4);
    fillSales(w);
    const QString path = exportToExcelFile(w.g(), QStringLiteral("Sheet1"), false, true, false, true, true);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(env.rp.lastText(),
              QStringLiteral("엑셀 파일을 열 수 있는 프로그램이 없어, 다음 위치에 저장했습니다.\r\n") +
                  QDir::toNativeSeparators(path));
}
