// What the imports refuse below the window: numbers no column can hold, told with their row and
// field and leaving their row out, and a run by anyone but the administrator.
#include "ImportFixture.h"
#include "services/MonthClosing.h"
#include "support/XlsHelperStandIn.h"
#include "tools/import/CustomerImport.h"
#include "tools/import/ImportFields.h"
#include "tools/import/ProductImport.h"

using namespace dataimport;

namespace {
// Builds the exact log line expected for a refused number. The row counts data rows below the
// heading, so the first product is row 1. The text must be spelled as the log prints the number,
// not as the sheet holds it.
QString unstorable(int row, const char* field, const char* text) {
    return QStringLiteral(
               "%1행의 %2 값은 저장할 수 없는 숫자입니다.(-999,999,999,999 ~ 999,999,999,999)"
               " 이 행은 가져오지 않습니다. -> %3")
        .arg(row)
        .arg(QString::fromUtf8(field), QString::fromUtf8(text));
}

TEST_F(ImportTest, ProductNumbersNoColumnCanHoldLeaveTheirRowOut) {
    // Rows 1 to 5 each carry one number past the limit, each in a different column, and rows 4 and
    // 5 hold theirs as text cells. Row 6 puts its prices exactly on both limits, so it must still
    // be imported.
    load(0, {{"상품명", "상품코드", "매입가", "매출가", "기초재고", "다중단가1", "적정재고량(최소)"},
             {"하나", "A1", 100, 1e300, 1, 0, 0},
             {"둘", "A2", 100, 200, 1e15, 0, 0},
             {"셋", "A3", 100, 200, 1, -1e300, 0},
             {"넷", "A4", "1E+300", 200, 1, 0, 0},
             {"다섯", "A5", 100, 200, 1, 0, "-1000000000000"},
             {"여섯", "A6", 999999999999.0, -999999999999.0, 7, 5, 0}});
    run({MsgYes});  // the check found the rows
    // The text cell "1E+300" is told as 1e+300, like a number cell, while "-1000000000000" is told
    // digit for digit.
    for (const QString& line : {unstorable(1, "매출가", "1e+300"), unstorable(2, "기초재고", "1e+15"),
                                unstorable(3, "다중단가1", "-1e+300"), unstorable(4, "매입가", "1e+300"),
                                unstorable(5, "적정재고량(최소)", "-1000000000000")})
        EXPECT_TRUE(log().contains(line)) << line.toStdString() << "\n" << log().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("1건의 자료를 가져오기 하였습니다.")));
    // The row coded '000000' is not from the sheet, so it is left out of the comparison.
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(code) FROM product_m WHERE code <> '000000'")),
              QStringLiteral("A6"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE ABS(buyprice) > 999999999999"
                                   " OR ABS(saleprice) > 999999999999")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM multy_price")), 1);
    // 7 is the opening stock of A6, the one row let in. NULL is asked for separately because NULL
    // > 7 is not true in SQL and would go uncounted.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_base WHERE qnt > 7 OR qnt IS NULL")), 0);
}

TEST_F(ImportTest, ACustomersOpeningBalanceNoColumnCanHoldLeavesItsRowOut) {
    load(1, {{"상호", "거래구분", "기초잔액", "코드"},
             {"큰잔액", 1, 1e300, "C1"},
             {"보통", 1, 2000, "C2"},
             {"큰구분", 1e20, 0, "C3"}});
    w->cmbVATType->setCurrentIndex(1);
    run({MsgYes});  // the check found the two rows
    EXPECT_TRUE(log().contains(unstorable(1, "기초잔액", "1e+300"))) << log().toStdString();
    EXPECT_TRUE(log().contains(unstorable(3, "거래구분", "1e+20"))) << log().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(code) FROM customer")), QStringLiteral("C2"));
}

// Builds the two imports directly, without the window's button, so the refusal has to come from
// run() itself.
TEST_F(ImportTest, TheImportRunsRefuseAnyoneButTheAdministrator) {
    workbook::SheetCells cells;
    cells.cells = {QStringList{QStringLiteral("이름"), QStringLiteral("A9")}};
    ProductSettings p;
    // -1 marks a field that no column feeds. Name and code then get zero-based column indexes,
    // while startRow and endRow count from 1.
    p.columns.assign(prod::FieldCount, -1);
    p.columns[prod::Name] = 0;
    p.columns[prod::Code] = 1;
    p.startRow = p.endRow = 1;
    readDefaultClass(mainDb(), &p.defaultClassCode, &p.defaultClassPath);
    CustomerSettings c;
    c.columns.assign(cust::FieldCount, -1);
    c.columns[cust::Name] = 0;
    c.columns[cust::Code] = 1;
    c.startRow = c.endRow = 1;
    appState().loginUserCode = QStringLiteral("01");
    ProductImport products(mainDb(), cells, p);
    products.run(true);
    CustomerImport customers(mainDb(), cells, c);
    customers.run(true);
    // One box for each refused run, and nothing else told.
    EXPECT_EQ(rec.texts(), (QStringList{closingAdminOnlyText(), closingAdminOnlyText()}));
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("warn"));
    // Products are looked up by code because product_m may hold rows of its own; the customer
    // table must be wholly empty.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code = 'A9'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer")), 0);
    // the administrator's run writes them
    appState().loginUserCode = QStringLiteral("00");
    rec.clear();
    // The same two objects run again, so the user is judged at each run and not when the import is
    // built.
    products.run(true);
    customers.run(true);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code = 'A9'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code = 'A9'")), 1);
}
TEST_F(ImportTest, AnXlsFileWhoseReadingCrashesIsToldDamagedAndTheWindowStays) {
    // the reading helper crashes on whatever it is given
    auto helper =
        std::make_unique<XlsHelperStandIn>(folder.path(QStringLiteral("crashing-helper")), "kill -SEGV $$");
    const QString path = folder.path(QStringLiteral("sheet.xls"));
    // The workbook is well formed, so the damage told below can come only from the crashing
    // helper.
    ASSERT_TRUE(writeXlsWorkbook(path, {{QStringLiteral("자료"), {{"상품명"}, {"하나"}}}}));
    open(0);
    w->txtPathExcel->setText(path);
    QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
    helper.reset();
    EXPECT_EQ(rec.lastText(), workbook::damagedWorkbookText());
    EXPECT_TRUE(w->isVisible());
    // the same file read by the real helper loads
    rec.clear();
    QTest::mouseClick(w->btnFileLoad, Qt::LeftButton);
    EXPECT_TRUE(rec.entries.empty()) << rec.lastText().toStdString();
    // The sheet has two rows; the heading is not counted, which leaves one.
    EXPECT_EQ(w->spList->maxRows(), 1);
}
}  // namespace
