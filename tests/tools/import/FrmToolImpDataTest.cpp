// The import window over real workbooks of both formats: the sheets read back into the grid,
// the automatic matching of titles, the messages of files that are no workbook or cannot be
// opened, the required fields, the run's question after a check pass that found something,
// the log file, and the openings from the product and customer lists.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ImportFixture.h"
#include "common/Settings.h"
#include "controls/windows/WindowRegistry.h"
#include "tools/ToolWindows.h"
#include "tools/import/ImportFields.h"

using namespace dataimport;

namespace {

using Writer = bool (*)(const QString&, const std::vector<SheetSpec>&);

const QString kNotWorkbook = QStringLiteral(
    "엑셀파일이 아니거나, 지원되지 않는 버전입니다.\r\n만약 엑셀파일이 맞다면, 엑셀에서 [다른이름으로 "
    "저장]을 "
    "통하여\r\n[Microsoft Excel 3.0 워크시트] 이하 버전으로 만들어 주세요.\r\n4.0 이상은 지원되지 않습니다.");
const QString kProblems =
    QStringLiteral("자료검사도중 문제가 발견되었습니다.\r\n그래도 가져오기를 하시겠습니까?");

struct FormatCase {
    const char* file;
    Writer write;
};

class ImportWindowFormats : public ImportTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ImportWindowFormats, SheetsReadBackAndTitlesMatch) {
    const FormatCase& fc = GetParam();
    const QString path = folder.path(QString::fromLatin1(fc.file));
    const Rows products = {
        {"상품 명", "규격", "규격", "다중단가3", "매출가 비고", "매입가", "분류명"},
        {"콜라", "500ml", "x", 1200, "", 1000.5, "음료"},
        {"", "", "", "", "", "", ""},
        {"생수 2L", "", "", -3, "메모", 0, "음료"},
    };
    ASSERT_TRUE(fc.write(path, {{QStringLiteral("상품"), products},
                                {QStringLiteral("빈시트"), {}},
                                {QStringLiteral("거래처"), {{"상호", "코드"}, {"가나상사", "C1"}}}}));
    open(0);
    w->txtPathExcel->setText(path);
    QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
    ASSERT_EQ(w->cmbSheet->count(), 3);
    EXPECT_EQ(w->cmbSheet->itemText(1), QStringLiteral("빈시트"));
    EXPECT_EQ(w->lblDataCnt->text(), QStringLiteral("3"));
    const struct {
        int col, row;
        const char* text;
    } cells[] = {{1, 0, "상품 명"}, {1, 1, "콜라"},    {2, 1, "500ml"}, {4, 1, "1200"}, {6, 1, "1000.5"},
                 {1, 2, ""},        {1, 3, "생수 2L"}, {4, 3, "-3"},    {5, 3, "메모"}, {7, 3, "음료"}};
    for (const auto& c : cells)
        EXPECT_EQ(w->spList->getText(c.col, c.row), QString::fromUtf8(c.text)) << c.col << "," << c.row;
    // blanks inside a title, the first of two equal titles, a hidden field; a title with more
    // letters stays unmapped
    EXPECT_EQ(w->cmbColumn[prod::Name]->currentIndex(), 1);
    EXPECT_EQ(w->cmbColumn[prod::Norm]->currentIndex(), 2);
    EXPECT_EQ(w->cmbColumn[prod::MultiPrice1 + 2]->currentIndex(), 4);
    EXPECT_FALSE(w->cmbColumn[prod::MultiPrice1 + 2]->isVisible());
    EXPECT_EQ(w->cmbColumn[prod::SalePrice]->currentIndex(), 0);
    EXPECT_EQ(w->cmbColumn[prod::BuyPrice]->currentIndex(), 6);
    EXPECT_EQ(w->cmbColumn[prod::Code]->count(), 8);  // "*" and the seven titles

    w->cmbSheet->setCurrentIndex(1);
    emit w->cmbSheet->activated(1);
    EXPECT_EQ(w->lblDataCnt->text(), QStringLiteral("0"));
    EXPECT_EQ(w->spList->maxRows(), 0);
    EXPECT_EQ(w->cmbColumn[prod::Name]->count(), 1);

    // the customer sheet, then the data type switched: the customer combos take its titles
    w->cmbSheet->setCurrentIndex(2);
    emit w->cmbSheet->activated(2);
    QTest::mouseClick(w->optDataType[1], Qt::LeftButton);
    EXPECT_EQ(w->cmbColumn2[cust::Name]->currentIndex(), 1);
    EXPECT_EQ(w->cmbColumn2[cust::Code]->currentIndex(), 2);
    EXPECT_FALSE(w->cmbEditMode->isVisible());
    EXPECT_EQ(getSetting(QStringLiteral("DataImp"), QStringLiteral("DataType")), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Formats, ImportWindowFormats,
                         ::testing::Values(FormatCase{"book.xls", &writeXlsWorkbook},
                                           FormatCase{"book.xlsx", &writeXlsxWorkbook}),
                         [](const auto& info) {
                             return std::string(info.param.write == &writeXlsWorkbook ? "xls" : "xlsx");
                         });

TEST_F(ImportTest, FilesThatAreNoWorkbookKeepTheSheet) {
    load(0, {{"상품명"}, {"콜라"}});
    ASSERT_EQ(w->lblDataCnt->text(), QStringLiteral("1"));
    QFile text(folder.path(QStringLiteral("text.xls")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("상품명,규격\n콜라,1L\n");
    text.close();
    QDir(folder.path()).mkdir(QStringLiteral("folder.xlsx"));
    const struct {
        QString path, message;
    } cases[] = {
        {folder.path(QStringLiteral("text.xls")), kNotWorkbook},
        {folder.path(QStringLiteral("folder.xlsx")),
         QStringLiteral("파일을 열수 없습니다. 열려있는 엑셀파일을 닫아 주세요.")},
        {folder.path(QStringLiteral("missing.xls")),
         QStringLiteral("엑셀파일을 찾을수 없습니다.(존재하지 않는 파일경로 입니다.)")},
    };
    for (const auto& c : cases) {
        rec.clear();
        w->txtPathExcel->setText(c.path);
        QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
        EXPECT_EQ(rec.lastText(), c.message) << c.path.toStdString();
        EXPECT_EQ(w->lblDataCnt->text(), QStringLiteral("1"));
        EXPECT_EQ(w->spList->getText(1, 1), QStringLiteral("콜라"));
    }
    rec.clear();
    w->txtPathExcel->clear();
    QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("불러올 엑셀파일을 먼저 입력하세요."));
}

TEST_F(ImportTest, RequiredFieldsStopTheRun) {
    load(0, {{"이름"}, {"콜라"}});
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("상품명은 필수입니다. 필드를 지정하세요."));
    QTest::mouseClick(w->optDataType[1], Qt::LeftButton);
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("상호는 필수입니다. 필드를 지정하세요."));
    w->cmbColumn2[cust::Name]->setCurrentIndex(1);
    QTest::mouseClick(w->btnImport, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("부가세 계산방법을 선택하세요."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer")), 0);
}

TEST_F(ImportTest, CheckPassFindingsAskAndNoLeavesTheLogFileAlone) {
    // a name of 41 bytes (cut), a price that is no number (logged, not read as its leading 1),
    // and one with a thousands separator (read as the grid reads it)
    const QString longName = QString(20, QChar(0xAC00)) + QLatin1Char('x');
    load(0, {{"상품명", "매입가"}, {longName, "1,200원"}, {"생수", "1,500"}});
    run({MsgNo});
    EXPECT_TRUE(shown(kProblems));
    EXPECT_EQ(log(),
              QStringLiteral("자료검사중...\n1행의 상품명 길이가 너무 깁니다.(최대 40자) 길이만큼 자동으로 "
                             "짤립니다. -> ") +
                  longName + QStringLiteral("\n1행의 매입가 값이 숫자가 아닙니다. -> 1,200원\n작업중단!\n"));
    EXPECT_FALSE(QFile::exists(importOverflowLogPath()));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m")), 1);

    rec.clear();
    run({MsgYes});
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM product_m WHERE code = '000001'")).toString(),
              QString(20, QChar(0xAC00)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT buyprice FROM product_d WHERE pcode = '000001' AND ocode = 1"))
                  .toDouble(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT buyprice FROM product_d WHERE pcode = '000002' AND ocode = 1"))
                  .toDouble(),
              1500);
    EXPECT_EQ(rec.lastText(), QStringLiteral("가져오기가 완료되었습니다."));
    const QString file = logFile();
    EXPECT_TRUE(file.startsWith(QStringLiteral("자료검사중...\n1행의 상품명 길이가")));
    EXPECT_TRUE(file.contains(QStringLiteral("가져오기작업 시작 ")));
    EXPECT_TRUE(file.contains(QStringLiteral("2건의 자료를 가져오기 하였습니다.")));
    EXPECT_TRUE(file.endsWith(QString(36, QLatin1Char('-')) + QStringLiteral("\n\n")));
    EXPECT_TRUE(bold(1) && bold(2));
}

TEST_F(ImportTest, CleanCheckAsksNothingAndTheRangeLimitsTheRows) {
    load(0, {{"상품명"}, {"가"}, {"나"}, {"다"}, {"라"}});
    w->txtStartRow->setText(QStringLiteral("2"));
    w->txtEndRow->setText(QStringLiteral("3"));
    run();
    EXPECT_FALSE(shown(kProblems));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE name IN ('나', '다')")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m")), 3);
    EXPECT_FALSE(bold(1));
    EXPECT_TRUE(bold(2) && bold(3));
    EXPECT_FALSE(bold(4));
    EXPECT_EQ(w->ProgressBar1->maximum(), 4);
}

TEST_F(ImportTest, LongLogSpillsIntoTheLogFile) {
    Rows rows = {{"상품명", "매입가"}};
    for (int i = 0; i < 400; ++i)
        rows.push_back({SheetCell(QStringLiteral("상품%1").arg(i)), "12,000원 (부가세 별도)"});
    load(0, rows);
    run({MsgYes, MsgYes});
    EXPECT_LE(log().size(), 32000);
    const QString file = logFile();
    // every line once: those spilled during the run and the rest appended at its end
    EXPECT_TRUE(file.contains(QStringLiteral("1행의 매입가 값이 숫자가 아닙니다.")));
    EXPECT_TRUE(file.contains(QStringLiteral("400행의 매입가 값이 숫자가 아닙니다.")));
    EXPECT_TRUE(file.contains(QStringLiteral("400건의 자료를 가져오기 하였습니다.")));
    EXPECT_EQ(file.count(QStringLiteral("\n250행의 매입가")), 2);  // check pass and import pass
}

TEST_F(ImportTest, ListsOpenTheWindowWithTheirDataType) {
    registerToolWindows();
    QWidget owner;
    for (int type : {1, 0}) {
        ASSERT_TRUE(windowRegistry().open(QStringLiteral("FrmTool_ImpData"),
                                          {type, QVariant::fromValue<QObject*>(&owner)}));
        FrmTool_ImpData* opened = nullptr;
        for (FrmTool_ImpData* f : owner.findChildren<FrmTool_ImpData*>())
            if (f->isVisible()) opened = f;
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->optDataType[type]->isChecked());
        EXPECT_EQ(opened->FraFields[1]->isVisible(), type == 1);
        EXPECT_EQ(opened->cmbEditMode->isVisible(), type == 0);
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
