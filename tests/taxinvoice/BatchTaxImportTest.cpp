// The batch issue from real .xls and .xlsx workbooks: field map, recognitions, cuts, numbering per
// issue day, one transaction per row, the job log and the capped on-screen log.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "BatchTaxSheets.h"
#include "TaxFixture.h"
#include "common/CappedLog.h"

using namespace batchtax;

namespace {

// Runs the batch issue on workbooks that are written to disk and read back, then checks the stored
// invoices, the log lines and the settings check. A sheet's headers go through autoMap into the
// settings, and an import takes the data rows with those settings, first as a checking pass and
// then as a writing one. Cases that depend on the file format run for both .xls and .xlsx; the
// others use .xlsx or no workbook. Invoices made by an import carry immd = 1, which is how the
// queries tell them from the rows a test puts in beforehand.
struct FormatCase {
    const char* name;
    const char* file;
    Writer write;
};

// Failure messages show the format's name instead of the parameter's bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class BatchTaxFormats : public TaxTest, public ::testing::WithParamInterface<FormatCase> {
protected:
    // The cells pass through a real file, so the import sees the types the reader of that format
    // gives and not those written here. The first row becomes the headers and the rest the data.
    Sheet sheet(const std::vector<std::vector<SheetCell>>& rows) {
        return roundTrip(folder.path(QString::fromLatin1(GetParam().file)), GetParam().write, rows);
    }
    // The user code "07" matters to the tests: an invoice code is expected to end with it. The
    // product key keeps its default, which goes by 상품코드.
    Settings settings(const Sheet& s) const {
        Settings out;
        out.office = 1;
        out.userCode = QStringLiteral("07");
        out.columns = autoMap(s.headers);
        out.customerCode = QStringLiteral("C00001");
        return out;
    }
    // Reads one invoice head as a list in the order of the SELECT, so a test can compare it whole
    // or take a part with mid(). An unknown code gives an empty list, which then fails the
    // comparison.
    static QVariantList head(const QString& code) {
        const Recordset rs = mainDb().query(
            QStringLiteral(
                "SELECT taxsn, bookno, issueno, taxtype, ccode, issuedate, bigo, recved, iscard, immd,"
                " part, ocode FROM taxlist_m WHERE code = ?"),
            {code});
        QVariantList v;
        for (int c = 0; c < rs.columnCount() && rs.rowCount(); ++c) v << rs.value(0, c);
        return v;
    }
};

// Only 51 characters, so a limit counted in characters would let it pass. Counted as two bytes for
// each of the 50 Hangul and one for the x, it is one byte over, and the cut takes off just the x.
const QString kLongRemark = QString(50, QChar(0xAC00)) + QStringLiteral("x");  // 101 bytes

// The two invoices put in first fix the numbering. Serial 40 of 1 March must have no effect, while
// serial 5 of 2 April makes that day's rows 6 and 7; the row of 9 April begins at 1.
TEST_P(BatchTaxFormats, RowsBecomeInvoicesNumberedPerIssueDay) {
    // An invoice of an earlier day of the year and one of the first import day.
    mainDb().exec(
        QStringLiteral("INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd, issuedate)"
                       " VALUES ('2603010001', 40, 3, 7, 1, 1, 0, '2026-03-01')"));
    mainDb().exec(
        QStringLiteral("INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd, issuedate)"
                       " VALUES ('2604020001', 5, 1, 5, 1, 1, 0, '2026-04-02')"));
    mainDb().exec(QStringLiteral("UPDATE product_m SET bcode = '8801' WHERE code = 'P00002'"));
    // The first row fills each column, the second has an unknown product code and fractions, and
    // the third leaves remark, kinds and unit empty. The header 발 행 일 자 has blanks that the
    // mapping must ignore.
    const Sheet s = sheet({
        {"발 행 일 자", "비고", "청구/영수", "일반/카드", "거래일자", "상품코드", "단위", "수량", "공급가액",
         "부가세"},
        {QDate(2026, 4, 2), kLongRemark, "청구", "카드", QDate(2026, 3, 30), "P00001", "BOX", 2, 20000, 2000},
        {QDate(2026, 4, 2), "", "영수", "일반", QDate(2026, 4, 1), "NOPE", "", 1.5, 3000.5, 0},
        {QDate(2026, 4, 9), "", "", "", QDate(2026, 4, 9), "P00002", "", 1, 100, 10},
    });
    EXPECT_EQ(s.data.usedRows(), 3);
    const ImportRun r = runImport(s.data, settings(s));
    ASSERT_TRUE(r.ok) << r.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.imported, (QList<int>{1, 2, 3}));
    EXPECT_EQ(r.log.count(QStringLiteral(
                              "Row:1 비고 길이가 너무 깁니다.(최대 100자) 길이만큼 자동으로 짤립니다. -> ") +
                          kLongRemark),
              2);  // once by each pass
    EXPECT_EQ(r.log.last(), QStringLiteral("3건의 자료를 가져오기 하였습니다."));
    // The filter on immd leaves out the two invoices put in above, and the codes begin with the
    // issue day as yymmdd, so sorting by code gives the sheet's order here.
    const Recordset rs = mainDb().query(QStringLiteral(
        "SELECT m.code, d.dealdate, d.pname, d.unit, d.qnt, d.price, d.amount, d.tax FROM taxlist_m m"
        " JOIN taxlist_d d ON d.code = m.code WHERE m.immd = 1 ORDER BY m.code"));
    ASSERT_EQ(rs.rowCount(), 3);
    const QString c1 = rs.text(0, 0), c2 = rs.text(1, 0), c3 = rs.text(2, 0);
    EXPECT_TRUE(c1.startsWith(QStringLiteral("260402")) && c1.endsWith(QStringLiteral("07")))
        << c1.toStdString();
    EXPECT_TRUE(c3.startsWith(QStringLiteral("260409"))) << c3.toStdString();
    // serial, book, issue, taxtype, customer, issue date, remark, recved, iscard, immd, part, office
    EXPECT_EQ(head(c1), (QVariantList{6, 1, 6, 1, QStringLiteral("C00001"), QStringLiteral("2026-04-02"),
                                      QString(50, QChar(0xAC00)), 0, 1, 1, 1, 1}));
    // Continues the day's numbering from 6 to 7. The last value is taxtype: 0 for this row, whose
    // 부가세 is 0, against 1 for the first row with 2000.
    EXPECT_EQ(head(c2).mid(0, 4), (QVariantList{7, 1, 7, 0}));
    // Positions 7 and 8 are recved and iscard: 영수 and 일반 give 1 and 0, where 청구 and 카드 gave 0 and
    // 1 in the first row.
    EXPECT_EQ(head(c2).mid(7, 2), (QVariantList{1, 0}));
    EXPECT_EQ(head(c3).mid(0, 3), (QVariantList{1, 1, 1}));  // a new day starts again
    EXPECT_EQ(rs.text(0, 1), QStringLiteral("2026-03-30"));
    EXPECT_EQ(rs.text(0, 2), QStringLiteral("콜라(500ml)"));
    EXPECT_EQ(rs.text(0, 3), QStringLiteral("BOX"));
    // The sheet has no unit price column, and the price stays 0 instead of being worked out as
    // 20000 / 2.
    EXPECT_EQ(rs.toDouble(0, 5), 0.0);
    EXPECT_EQ(rs.text(1, 2), QString());  // no such product: the row goes on without a name
    EXPECT_DOUBLE_EQ(rs.toDouble(1, 4), 1.5);
    EXPECT_DOUBLE_EQ(rs.toDouble(1, 6), 3000.5);
    EXPECT_EQ(rs.text(2, 2), QStringLiteral("생수(2L)"));
    EXPECT_EQ(r.jobLines.size(), 3);
    EXPECT_TRUE(r.jobLines[0].contains(QLatin1Char(';')) && r.jobLines[0].contains(c1));
}

// The third data row has a date as free text. The checking pass reports it and writes nothing; a
// writing pass stops at the same row but keeps rows 1 and 2, as each row is committed by itself.
// Row 4 is good and still not reached.
TEST_P(BatchTaxFormats, ABadDateStopsThePassAndEarlierRowsStay) {
    const Sheet s = sheet({
        {"발행일자", "품목명", "수량", "공급가액", "부가세"},
        {QDate(2026, 5, 1), "볼트", 1, 100, 10},
        {QDate(2026, 5, 2), "너트", 1, 100, 10},
        {"5월 3일", "와셔", 1, 100, 10},
        {QDate(2026, 5, 4), "핀", 1, 100, 10},
    });
    Settings st = settings(s);
    st.productKey = ProductKey::Name;
    // Import is used directly here to run the checking pass alone: run(false) only looks,
    // run(true) writes. The log callback has to be set before the run to receive its lines.
    Import check(mainDb(), s.data, st);
    QStringList log;
    check.log = [&](const QString& l) { log << l; };
    EXPECT_FALSE(check.run(false));
    EXPECT_EQ(log.last(), QStringLiteral("Row:3 일자형식이 잘못되었습니다.(5월 3일)"));
    EXPECT_EQ(directInvoices(), 0);
    // With false as the last argument the rows before the bad one are written, although the
    // checking pass above refused this sheet.
    const ImportRun r = runImport(s.data, st, false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.imported, (QList<int>{1, 2}));
    EXPECT_EQ(directInvoices(), 2);
    // A range past the last data row stops at the first empty row.
    st.startRow = 4;
    st.endRow = 6;
    // The data ends at row 4, so row 4 is imported and row 5 reads as empty. Its date is empty
    // text, hence the empty brackets in the message, and row 6 is never looked at.
    const ImportRun past = runImport(s.data, st, false);
    EXPECT_EQ(past.log.last(), QStringLiteral("Row:5 일자형식이 잘못되었습니다.()"));
    EXPECT_EQ(past.imported, (QList<int>{4}));
}

using BatchTaxFormulaDates = TaxTest;

// An .xls sheet whose dates are formulas under date formats (a format of y, m, d and the built-in
// M/D/YY), their results stored as a program that computes stores them.
TEST_F(BatchTaxFormulaDates, DatesThatFormulasGiveImportAsDates) {
    const QString path = folder.path(QStringLiteral("formula-dates.xls"));
    const QString ymd = QStringLiteral("yyyy-mm-dd"), builtin = QStringLiteral("M/D/YY");
    // The formulas build a chain: A2 is 2 April, B2 is A2 - 1 and A3 is A2 + 7. One plain date
    // stands beside them in the second row to show that both kinds mix.
    ASSERT_TRUE(writeXlsWorkbook(
        path,
        {{QStringLiteral("계산서"),
          {{"발행일자", "거래일자", "품목명", "수량", "공급가액", "부가세"},
           {SheetCell::formula("DATE(2026,4,2)", ymd), SheetCell::formula("A2-1", ymd), "볼트", 1, 100, 10},
           {SheetCell::formula("A2+7", builtin), SheetCell(QDate(2026, 4, 8)), "너트", 1, 200, 20}}}}));
    // The serial number a spreadsheet stores for a date, counted in days from 30 December 1899: 2
    // April 2026 is 46114.
    const double day = double(QDate(1899, 12, 30).daysTo(QDate(2026, 4, 2)));
    // Rows and columns count from 0 with the header as row 0, so (1, 0) is cell A2. The results
    // have to be stored after the workbook is written and before it is opened, which is why this
    // test does not use roundTrip.
    ASSERT_TRUE(storeXlsFormulaNumber(path, 1, 0, day));
    ASSERT_TRUE(storeXlsFormulaNumber(path, 1, 1, day - 1));
    ASSERT_TRUE(storeXlsFormulaNumber(path, 2, 0, day + 7));
    auto book = workbook::open(path);
    ASSERT_TRUE(book);
    auto sheet = book->readSheet(0);
    ASSERT_TRUE(sheet);
    Settings st;
    st.office = 1;
    st.userCode = QStringLiteral("07");
    st.columns = autoMap(sheet->cells.front());
    st.customerCode = QStringLiteral("C00001");
    st.productKey = ProductKey::Name;
    // rowsFrom(1) leaves out the header row, which autoMap has already used.
    const ImportRun r = runImport(sheet->rowsFrom(1), st);
    ASSERT_TRUE(r.ok) << r.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.imported, (QList<int>{1, 2}));
    // Joins issue date, deal date and product name into one text per invoice, so a date in the
    // wrong column shows at once.
    const Recordset rs = mainDb().query(QStringLiteral(
        "SELECT m.issuedate || '|' || d.dealdate || '|' || d.pname FROM taxlist_m m JOIN taxlist_d d"
        " ON d.code = m.code WHERE m.immd = 1 ORDER BY m.issuedate"));
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.text(0, 0), QStringLiteral("2026-04-02|2026-04-01|볼트"));
    EXPECT_EQ(rs.text(1, 0), QStringLiteral("2026-04-09|2026-04-08|너트"));
}

// Runs each TEST_P of the fixture once per format; the lambda puts "xlsx" or "xls" at the end of
// the test's name.
INSTANTIATE_TEST_SUITE_P(Both, BatchTaxFormats,
                         ::testing::Values(FormatCase{"xlsx", "batch.xlsx", writeXlsxWorkbook},
                                           FormatCase{"xls", "batch.xls", writeXlsWorkbook}),
                         [](const auto& info) { return std::string(info.param.name); });

// The map holds a column index counted from 0 for each field, or -1 when no header matches. Blanks
// inside a header are ignored, but other characters count.
TEST(BatchTaxMap, HeadersMapByTheirWordsWithoutBlanks) {
    const auto map = autoMap({QStringLiteral("발 행 일 자"), QStringLiteral("거래처"),
                              QStringLiteral("품목명"), QStringLiteral("수량"), QStringLiteral("공급가액"),
                              QStringLiteral("부가세:"), QStringLiteral("부가세"), QStringLiteral("수량")});
    EXPECT_EQ(map[IssueDate], 0);
    EXPECT_EQ(map[Customer], 1);
    EXPECT_EQ(map[ItemName], 2);
    EXPECT_EQ(map[Quantity], 3);  // the first equal header
    EXPECT_EQ(map[Supply], 4);
    EXPECT_EQ(map[Vat], 6);  // "부가세:" keeps its colon and is no match
    EXPECT_EQ(map[Remark], -1);
}

TEST(BatchTaxMap, TheFirstMissingRequiredFieldIsNamed) {
    Settings all;
    // Gives each field a column, so a case fails only for what it takes away itself.
    for (int f = 0; f < FieldCount; ++f) all.columns[size_t(f)] = f;
    all.customerCode = QStringLiteral("C00001");
    const QString tail = QStringLiteral("는 필수입니다. 필드를 지정하세요.");
    const QString check = QStringLiteral("\r\n또는 [상품 인식방법]을 확인하세요.");
    struct Case {
        std::function<void(Settings&)> change;
        QString message;
        // -2 means nothing is missing, and -1 that the customer code of the settings is empty,
        // which has no column to point at. Other values are the field whose column is missing.
        int field;
    };
    // Which fields are required depends on the settings: the customer column only when customers
    // come from the sheet, and of the product columns only the one the product key uses. With 발행일자
    // and 부가세 both missing, the first is named. Remark, deal date and unit may all be absent.
    const Case cases[] = {
        {[](Settings&) {}, QString(), -2},
        {[](Settings& s) { s.customerCode.clear(); }, QStringLiteral("거래처") + tail, -1},
        {[](Settings& s) { s.customerFromSheet = true, s.customerCode.clear(), s.columns[Customer] = -1; },
         QStringLiteral("거래처") + tail, Customer},
        {[](Settings& s) { s.columns[IssueDate] = -1, s.columns[Vat] = -1; },
         QStringLiteral("발행일자") + tail, IssueDate},
        {[](Settings& s) { s.columns[ProductCode] = -1; }, QStringLiteral("상품코드") + tail + check,
         ProductCode},
        {[](Settings& s) { s.productKey = ProductKey::Barcode, s.columns[Barcode] = -1; },
         QStringLiteral("바코드") + tail + check, Barcode},
        {[](Settings& s) {
             // 상품코드 is missing here too, but recognition by name does not need it, so 품목명 is the
             // field named.
             s.productKey = ProductKey::Name, s.columns[ProductCode] = -1, s.columns[ItemName] = -1;
         },
         QStringLiteral("품목명") + tail, ItemName},
        {[](Settings& s) { s.columns[Supply] = -1; }, QStringLiteral("공급가액") + tail, Supply},
        {[](Settings& s) { s.columns[Remark] = s.columns[DealDate] = s.columns[Unit] = -1; }, QString(), -2},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so nothing it takes away carries over to the next.
        Settings s = all;
        c.change(s);
        const MissingField m = firstMissingField(s);
        EXPECT_EQ(m.message, c.message);
        EXPECT_EQ(m.field, c.field) << c.message.toStdString();
    }
}

// The fixture for rules that do not depend on the file format. Products go by name here, so a
// sheet needs no product code column.
struct BatchTax : TaxTest {
    Sheet sheet(const std::vector<std::vector<SheetCell>>& rows) {
        return roundTrip(folder.path(QStringLiteral("b.xlsx")), writeXlsxWorkbook, rows);
    }
    Settings byName(const Sheet& s) const {
        Settings out;
        out.columns = autoMap(s.headers);
        out.productKey = ProductKey::Name;
        out.customerCode = QStringLiteral("C00001");
        return out;
    }
};

TEST_F(BatchTax, CustomersAreRecognisedByEachKey) {
    Connection& db = mainDb();
    db.exec(QStringLiteral("UPDATE customer SET compsn = '111-11-11111' WHERE code = 'C00002'"));
    // These customers test the limits of the search: part 0 is the purchase side only and 2 both
    // sides, and custshare 1 lets another office find the customer.
    db.exec(QStringLiteral(
        "INSERT INTO customer (code, ocode, compname, compalias, compsn, part, custshare, hidden)"
        " VALUES ('C00009', 2, '남의지점', '남의지점', '999-99-99999', 1, 0, 0),"
        " ('C00010', 2, '공유처', '공유처', '', 2, 1, 0),"
        " ('C00011', 1, '매입처', '매입처', '', 0, 0, 0)"));
    const struct {
        CustomerKey key;
        const char* text;
        const char* want;  // "" when not found
    } cases[] = {
        {CustomerKey::RegistrationNo, "111-11-11111", "C00002"},
        {CustomerKey::ShortName, "마바건설", "C00003"},
        {CustomerKey::Code, "C00001", "C00001"},
        {CustomerKey::ShortName, "공유처", "C00010"},       // another office, shared, both sides
        {CustomerKey::RegistrationNo, "999-99-99999", ""},  // another office, not shared
        {CustomerKey::ShortName, "매입처", ""},             // purchase side only
    };
    for (const auto& c : cases) {
        const Sheet s = sheet({{"발행일자", "품목명", "수량", "공급가액", "부가세", "거래처"},
                               {QDate(2026, 6, 1), "볼트", 1, 100, 10, c.text}});
        Settings st = byName(s);
        st.customerFromSheet = true;
        // Without a fixed customer in the settings, only the sheet's 거래처 column can supply one.
        st.customerCode.clear();
        st.customerKey = c.key;
        const int before = directInvoices();
        const ImportRun r = runImport(s.data, st);
        // Compares the first character of the expected code with the terminator: an empty want
        // means that the import must fail.
        EXPECT_EQ(r.ok, *c.want != 0) << c.text;
        if (*c.want) {
            // Cases before this one have left invoices of their own, so the newest row is put
            // first and scalar() takes its customer.
            EXPECT_EQ(mainDb().scalar(
                          QStringLiteral("SELECT ccode FROM taxlist_m WHERE immd = 1 ORDER BY rowid DESC")),
                      QString::fromUtf8(c.want));
        } else {
            EXPECT_EQ(r.log.last(),
                      QStringLiteral("Row:1 해당 거래처가 등록되어 있지 않습니다.(약칭명 비교)"));
            EXPECT_EQ(directInvoices(), before);
        }
    }
}

TEST_F(BatchTax, ProductsAreRecognisedByBarcode) {
    // Two products share the barcode on purpose; the test holds the import to the name of P00002.
    mainDb().exec(QStringLiteral("UPDATE product_m SET bcode = '8801' WHERE code IN ('P00002', 'P00003')"));
    const Sheet s = sheet(
        {{"발행일자", "바코드", "수량", "공급가액", "부가세"}, {QDate(2026, 6, 1), "8801", 1, 100, 10}});
    Settings st = byName(s);
    st.productKey = ProductKey::Barcode;
    ASSERT_TRUE(runImport(s.data, st).ok);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT pname FROM taxlist_d")), QStringLiteral("생수(2L)"));
}

TEST_F(BatchTax, ALineThatCannotBeWrittenLeavesNoHead) {
    // The trigger makes the database refuse the invoice line named 거부, a failure that the checking
    // pass does not see. It strikes in the middle of saving an invoice.
    mainDb().exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON taxlist_d WHEN NEW.pname = '거부'"
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const Sheet s = sheet({{"발행일자", "품목명", "수량", "공급가액", "부가세"},
                           {QDate(2026, 6, 1), "볼트", 1, 100, 10},
                           {QDate(2026, 6, 1), "거부", 1, 100, 10}});
    const ImportRun r = runImport(s.data, byName(s));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.log.last().startsWith(QStringLiteral("Row:2 전표저장중 오류발생")))
        << r.log.last().toStdString();
    // Row 1 stays, as it was committed before row 2 failed. Counting direct invoices shows that
    // row 2 added none.
    EXPECT_EQ(directInvoices(), 1);
    // Looks for heads without a single line, which is what a row saved only in part would leave.
    EXPECT_EQ(mainDb()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM taxlist_m m WHERE NOT EXISTS"
                                         " (SELECT 1 FROM taxlist_d d WHERE d.code = m.code)"))
                  .toInt(),
              0);
}

// Issue number 999 is the last of a book. After it the serial runs on to 1000, while the book goes
// from 1 to 2 and the issue number starts again at 1.
TEST_F(BatchTax, AFullBookGoesOnInTheNextAndAnEmptyRangeImportsNothing) {
    mainDb().exec(
        QStringLiteral("INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd, issuedate)"
                       " VALUES ('2606010001', 999, 1, 999, 1, 1, 0, '2026-06-01')"));
    const Sheet s = sheet(
        {{"발행일자", "품목명", "수량", "공급가액", "부가세"}, {QDate(2026, 6, 1), "볼트", 1, 100, 10}});
    Settings st = byName(s);
    // A start after the end is an empty range: the import succeeds, logs a count of 0 and writes
    // nothing.
    st.startRow = 2;
    st.endRow = 1;
    const ImportRun none = runImport(s.data, st);
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.log, QStringList{QStringLiteral("0건의 자료를 가져오기 하였습니다.")});
    st.startRow = 1;
    // An end row of 0 sets no end, so the sheet is imported to its last row.
    st.endRow = 0;
    ASSERT_TRUE(runImport(s.data, st).ok);
    const Recordset rs =
        mainDb().query(QStringLiteral("SELECT taxsn, bookno, issueno FROM taxlist_m WHERE immd = 1"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.toInt(0, 0), 1000);
    EXPECT_EQ(rs.toInt(0, 1), 2);
    EXPECT_EQ(rs.toInt(0, 2), 1);
}

// Connects an import's jobLog callback to a JobLog file, as two separate parts: the import only
// hands out lines, and the file is opened before the run and closed by the caller.
TEST_F(BatchTax, TheJobLogFileHoldsOneLinePerInvoice) {
    const Sheet s = sheet({{"발행일자", "품목명", "수량", "공급가액", "부가세"},
                           {QDate(2026, 6, 1), "볼트", 1, 100, 10},
                           {QDate(2026, 6, 2), "너트", 2, 200, 20}});
    JobLog job;
    // A fixed start time makes the file name predictable.
    const QDateTime start(QDate(2024, 5, 3), QTime(15, 45, 12));
    ASSERT_TRUE(job.open(1, start, QStringLiteral("/x/invoices.xls")));
    // The name is built from the number given to open(), the start as yymmdd_hhmmss and the
    // workbook's name without its folder and ending: /x/invoices.xls becomes
    // 1_240503_154512_invoices.log.
    EXPECT_EQ(job.path(), QDir(folder.path(QStringLiteral("DBS/엑셀가져오기_로그")))
                              .filePath(QStringLiteral("1_240503_154512_invoices.log")));
    Import imp(mainDb(), s.data, byName(s));
    imp.jobLog = [&](const QString& l) { job.write(l); };
    ASSERT_TRUE(imp.run(true));
    // Closed before the file is read back below, so the check sees the finished log.
    job.close();
    QFile f(job.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("너트")) && lines[1].contains(QStringLiteral("2026-06-02")));
}

TEST(CappedLogBox, TextPastTheCapGoesToTheOverflowFile) {
    // Has to exist before the path is asked for on the next line, as the overflow file is expected
    // inside this folder.
    TestFolder folder;
    CappedLog log(importOverflowLogPath());
    EXPECT_EQ(log.overflowPath(), folder.path(QStringLiteral("엑셀가져오기Log.txt")));
    const QString line = QString(99, QLatin1Char('a'));  // 100 characters with its line break
    // 320 lines of 100 characters make exactly 32000, which still fits: the cap itself is allowed
    // and only going past it spills.
    for (int i = 0; i < 320; ++i) log.add(line);
    EXPECT_EQ(log.text().size(), 32000);
    EXPECT_EQ(log.spills(), 0);
    // add() answers true when the line caused a spill. The box is emptied and the line that did
    // not fit goes to the file with the old text, so the next line starts a fresh box.
    ASSERT_TRUE(log.add(QStringLiteral("넘침")));
    EXPECT_EQ(log.spills(), 1);
    EXPECT_TRUE(log.text().isEmpty());
    log.add(QStringLiteral("다음"));
    EXPECT_EQ(log.text(), QStringLiteral("다음\n"));
    QFile f(log.overflowPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString spilled = QString::fromUtf8(f.readAll());
    // The 32000 characters held before, one more character, and 3 for 넘침 with its line break. The
    // size is taken after decoding, so it counts characters and not the file's UTF-8 bytes.
    EXPECT_EQ(spilled.size(), 32000 + 1 + 3);
    EXPECT_TRUE(spilled.endsWith(QStringLiteral("\n넘침\n")));
}

}  // namespace
