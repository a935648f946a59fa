// The spreadsheet import: 5,000 product rows (two offices, three storehouses, five price levels,
// 50 classes) and 5,000 customer rows (20 groups, two closed months), each checked and imported;
// the rows written are taken back outside the timing. And 10,000 products read from an .xlsx file
// into the closing benchmark's books of 1,000,000 lines: the read, the check and the write, the
// write's wall time beside its CPU time; of 8 columns, and of 13 columns with five price levels,
// the last also from a workbook with shared strings into the books with their months closed.
#include <zip.h>

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <string_view>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "ClosedBooks.h"
#include "ClosingBooks.h"
#include "SilentPresenter.h"
#include "grid/Workbook.h"
#include "tools/import/CustomerImport.h"
#include "tools/import/ImportFields.h"
#include "tools/import/ProductImport.h"

using namespace dataimport;

namespace {

constexpr int kRows = 5000;

// New books of two offices, three storehouses and a small class, the program's database.
void newImportBooks(const QTemporaryDir& dir) {
    Connection& db = benchdb::openNew(dir);
    db.exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '지점')"));
    db.exec(
        QStringLiteral("INSERT INTO storehouse (code, name, hidden) VALUES (2, '둘째', 0), (3, '셋째', 0)"));
    db.exec(QStringLiteral(
        "INSERT INTO pclass (code, name, plevel, fullpath) VALUES ('0003', '소분류', 2, '01010003')"));
    db.exec(
        QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES"
                       " ('202601', 'X', 0, 0), ('202602', 'X', 0, 0)"));
    benchdb::finish(QStringLiteral("00"));
}

// Opens the books of that folder as the program's database again, when another benchmark moved on.
void useImportBooks(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("dbMain.db"));
    // When these books are already open nothing is done, so the two 5,000-row benchmarks can
    // follow each other without a reopen. The .xlsx benchmark points mainDb() at another file, and
    // then the path differs.
    if (mainDb().isOpen() && mainDb().path() == path) return;
    mainDb().close();
    // The program folder is set after the reset, as the reset could otherwise undo it, and both
    // folders are in place before the books are opened.
    resetAppState();
    appState().programFolder = dir.path();
    setSettingsFolderForTests(dir.filePath(QStringLiteral("settings")));
    mainDb().open(path, Connection::Mode::ReadWrite);
    benchdb::finish(QStringLiteral("00"));
}

// The order is that of the cells in productRow and in the .xlsx rows, because autoMatch sees just
// these titles. The five price levels stand last, so that the first 8 titles alone make the narrow
// workbook.
const QStringList kProductTitles = {"상품명",    "규격",      "바코드",   "분류명",    "매입가",
                                    "매출가",    "기초재고",  "단위",     "다중단가1", "다중단가2",
                                    "다중단가3", "다중단가4", "다중단가5"};

// One product row of the 13 columns.
QStringList productRow(int r, const QString& prefix) {
    // Row 250 becomes barcode 8800000250, class 분류2, buying price 1250, selling price 1750 and
    // opening stock 0. The class changes every 100 rows: rows 1 to 99 are in 분류0, and row 5000
    // alone is in 분류50.
    return {prefix + QString::number(r),
            QStringLiteral("1kg"),
            QStringLiteral("880%1").arg(r, 7, 10, QLatin1Char('0')),
            QStringLiteral("분류%1").arg(r / 100),
            QString::number(1000 + r),
            QString::number(1500 + r),
            QString::number(r % 10),
            QStringLiteral("EA"),
            QStringLiteral("1400"),
            QStringLiteral("1300"),
            QStringLiteral("1200"),
            QStringLiteral("1100"),
            QStringLiteral("1000")};
}

// Takes back the products (and classes) an import wrote.
void removeImportedProducts() {
    // Product 000000 stays in all these tables, as it is not one of the imported rows. The rows
    // that refer to a product go before product_m itself.
    for (const char* t : {"product_d", "invn_base", "invn_real", "multy_price"})
        mainDb().exec(QStringLiteral("DELETE FROM %1 WHERE pcode <> '000000'").arg(QLatin1String(t)));
    mainDb().exec(QStringLiteral("DELETE FROM product_m WHERE code <> '000000'"));
    // The pattern is tied to the start of the name, so the class 소분류 of newImportBooks stays.
    mainDb().exec(QStringLiteral("DELETE FROM pclass WHERE name LIKE '분류%'"));
}

// The input of both 5,000-row benchmarks, made before their timed loops: the folder of the books,
// the cells as a reader would give them, and the column each field was matched to. The cells have
// no title row; the titles go to autoMatch only.
struct ImportDb {
    QTemporaryDir dir;
    workbook::SheetCells products, customers;
    std::vector<int> productColumns, customerColumns;
    ImportDb() {
        newImportBooks(dir);
        productColumns = autoMatch(DataType::Products, kProductTitles);
        for (int r = 1; r <= kRows; ++r) products.cells.push_back(productRow(r, QStringLiteral("상품")));
        const QStringList cTitles = {"상호", "대표자",   "사업자번호", "전화",
                                     "주소", "거래구분", "기초잔액",   "그룹"};
        customerColumns = autoMatch(DataType::Customers, cTitles);
        // The opening balance runs through seven values from -30000 to 30000: r = 7 gives -30000,
        // r = 3 gives 0, r = 6 gives 30000. So debts, credits and empty balances all occur. The
        // group changes every 250 rows, and the business number is the same in every row.
        for (int r = 1; r <= kRows; ++r)
            customers.cells.push_back({QStringLiteral("(주)거래처%1").arg(r), QStringLiteral("홍길동"),
                                       QStringLiteral("123-45-67890"), QStringLiteral("02-123-4567"),
                                       QStringLiteral("서울시 중구 세종대로 %1").arg(r),
                                       QString::number(r % 3), QString::number((r % 7 - 3) * 10000),
                                       QStringLiteral("그룹%1").arg(r / 250)});
    }
};
// Fills the settings that products and customers have in common. Rows count from 1 and endRow is
// included: 1 to kRows covers all the cells, and the benchmarks demand that written() equals
// kRows.
template <class S>
S passSettings(const std::vector<int>& columns) {
    S s;
    s.columns = columns;
    s.startRow = 1;
    s.endRow = kRows;
    s.progressTotal = kRows;
    s.office = 1;
    return s;
}

void BM_FiveThousandProductsCheckedAndImported(benchmark::State& state) {
    ImportDb& d = benchdb::once<ImportDb>();
    useImportBooks(d.dir);
    for (auto _ : state) {
        ProductSettings s = passSettings<ProductSettings>(d.productColumns);
        // Read anew in each iteration, inside the timing, because s is made afresh for each
        // import.
        readDefaultClass(mainDb(), &s.defaultClassCode, &s.defaultClassPath);
        ProductImport imp(mainDb(), d.products, s);
        // The pass with false is the check, the one with true writes. Both go through the same
        // object, and written() is read after the second.
        imp.run(false);
        imp.run(true);
        state.PauseTiming();
        if (imp.written() != kRows) state.SkipWithError("not every product was written");
        // Every iteration has to start from the same books; otherwise the next import would meet
        // the products of this one.
        removeImportedProducts();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_FiveThousandProductsCheckedAndImported)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FiveThousandCustomersCheckedAndImported(benchmark::State& state) {
    ImportDb& d = benchdb::once<ImportDb>();
    useImportBooks(d.dir);
    for (auto _ : state) {
        CustomerSettings s = passSettings<CustomerSettings>(d.customerColumns);
        CustomerImport imp(mainDb(), d.customers, s);
        imp.run(false);
        imp.run(true);
        state.PauseTiming();
        if (imp.written() != kRows) state.SkipWithError("not every customer was written");
        // The two months of customer X were put in by newImportBooks and must stay for the next
        // iteration. No customer row was put in there, so that table is emptied whole, and of the
        // groups only number 1 is kept.
        mainDb().exec(QStringLiteral("DELETE FROM cust_base WHERE ccode <> 'X'"));
        mainDb().exec(QStringLiteral("DELETE FROM customer"));
        mainDb().exec(QStringLiteral("DELETE FROM custgroup WHERE code <> 1"));
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_FiveThousandCustomersCheckedAndImported)->Unit(benchmark::kMillisecond)->Iterations(3);

// A workbook of one sheet: with inline texts, or as spreadsheet programs write it, every text once
// in the shared strings and the numbers as numbers.
bool writeXlsx(const QString& path, const QStringList& titles, const std::vector<QStringList>& rows,
               bool sharedStrings = false) {
    // The escapes Qt makes for HTML (&lt; &gt; &amp; &quot;) are all predefined in XML too, so the
    // result can stand in a cell.
    auto esc = [](const QString& t) { return t.toHtmlEscaped().toUtf8(); };
    QByteArray sheet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    // Maps each text to its place in the shared strings. The places follow the order of first use,
    // which is also the order in which the entries are added to strings; a cell refers to its text
    // by this number alone.
    QHash<QString, int> shared;
    QByteArray strings;
    int uses = 0;
    auto row = [&](const QStringList& cells) {
        sheet += "<row>";
        for (const QString& c : cells) {
            bool number = false;
            // Any text that reads as a number counts as one, so with shared strings the barcode
            // 9900000001 becomes a number cell, while "1kg" stays a text. With inline strings
            // every cell is written as text.
            c.toDouble(&number);
            if (!sharedStrings) {
                sheet += "<c t=\"inlineStr\"><is><t>" + esc(c) + "</t></is></c>";
            } else if (number) {
                sheet += "<c><v>" + c.toUtf8() + "</v></c>";
            } else {
                auto it = shared.constFind(c);
                if (it == shared.constEnd()) {
                    // The size is taken before the insert, so the first text gets 0, the next new
                    // one 1.
                    it = shared.insert(c, int(shared.size()));
                    strings += "<si><t>" + esc(c) + "</t></si>";
                }
                // Counts the references, not the texts: "1kg" in 10,000 rows adds 10,000 here and
                // one entry to the strings. The two totals become count and uniqueCount below.
                ++uses;
                sheet += "<c t=\"s\"><v>" + QByteArray::number(it.value()) + "</v></c>";
            }
        }
        sheet += "</row>";
    };
    // The titles are the first row of the sheet, so a reader finds one row more than there are
    // products.
    row(titles);
    for (const QStringList& r : rows) row(r);
    sheet += "</sheetData></worksheet>";
    const QByteArray sst =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
        QByteArray::number(uses) + "\" uniqueCount=\"" + QByteArray::number(shared.size()) + "\">" + strings +
        "</sst>";
    // With inline strings this and the relationship below stay empty, so that the package does not
    // announce a part that is left out when the archive is filled.
    const QByteArray sstType = sharedStrings
                                   ? "<Override PartName=\"/xl/sharedStrings.xml\" "
                                     "ContentType=\"application/"
                                     "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
                                   : "";
    const QByteArray sstLink = sharedStrings ? "<Relationship Id=\"rId2\" "
                                               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                               "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                                             : "";
    const std::pair<const char*, QByteArray> parts[] = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
         "Extension=\"xml\" "
         "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>" +
             sstType + "</Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
         "name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/>" +
             sstLink + "</Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
        {"xl/sharedStrings.xml", sst},
    };
    int err = 0;
    // An older file at this path is replaced, not added to.
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return false;
    for (const auto& [name, bytes] : parts) {
        if (!sharedStrings && std::string_view(name) == "xl/sharedStrings.xml") continue;
        // The last argument 0 means that libzip neither copies nor frees the bytes. It reads them
        // in zip_close, so parts has to outlive that call.
        zip_source_t* src = zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!src || zip_file_add(z, name, src, ZIP_FL_OVERWRITE) < 0) {
            // Drops the archive without writing anything to the disk.
            zip_discard(z);
            return false;
        }
    }
    // The file is written only here, so a full disk or a bad path shows up as a failed close.
    return zip_close(z) == 0;  // the buffers live until here
}

constexpr int kBigRows = 10000;

// 10,000 new products from an .xlsx file into the books of 1,000,000 lines, committed every
// range(0) rows (0: the import's own batch), of range(1) columns: 8, or 13 with five price levels;
// range(2) 1: a workbook with shared strings (as spreadsheet programs write it) into the books with
// every month before the last closed, 0: inline strings into the books with none closed.
void BM_TenThousandProductsFromXlsxIntoLargeBooks(benchmark::State& state) {
    const bool sharedStrings = state.range(2) == 1;
    // The last argument chooses the books as well as the kind of workbook, so a run with shared
    // strings differs from the others in two ways at once.
    closingbooks::BenchDb& b = sharedStrings ? closingbooks::closedBench(1000000)
                                             : closingbooks::bench(1000000, closingbooks::kReportMonths);
    // Every month but the last must be closed; with fewer, the run would measure other books than
    // its counters claim.
    if (sharedStrings && b.closed != closingbooks::kReportMonths - 1) {
        state.SkipWithError("the books could not be closed");
        return;
    }
    // Static, so the folder outlives this call: it holds the settings and the workbooks for all
    // the argument sets.
    static QTemporaryDir dir;
    resetAppState();
    appState().programFolder = dir.path();
    setSettingsFolderForTests(dir.filePath(QStringLiteral("settings")));
    appState().loginOffice = 1;
    appState().loginUserCode = QStringLiteral("00");
    // The books may still be open from the argument set before; they are changed only when the
    // path differs.
    if (mainDb().path() != b.db.path()) {
        mainDb().close();
        mainDb().open(b.db.path(), Connection::Mode::ReadWrite);
    }
    const int columns13 = state.range(1) == 13;
    const QStringList titles = kProductTitles.mid(0, columns13 ? 13 : 8);
    std::vector<QStringList> rows;
    // The names begin with 새상품 and 새분류, and the clean-up below finds the imported rows by these
    // beginnings. The class changes every 200 rows, so 10,000 rows name the classes 새분류0 to 새분류50.
    for (int r = 1; r <= kBigRows; ++r) {
        rows.push_back({QStringLiteral("새상품%1").arg(r), QStringLiteral("1kg"),
                        QStringLiteral("990%1").arg(r, 7, 10, QLatin1Char('0')),
                        QStringLiteral("새분류%1").arg(r / 200), QString::number(1000 + r),
                        QString::number(1500 + r), QString::number(r % 10), QStringLiteral("EA")});
        // The five prices fall by 100 from level to level and vary a little by row: row 1 gets
        // 1401, 1301, 1201, 1101 and 1001, row 7 gets 1400 down to 1000.
        if (columns13)
            for (int k = 0; k < 5; ++k) rows.back() << QString::number(1400 - 100 * k + r % 7);
    }
    // Gives products8.xlsx, products13.xlsx or products13s.xlsx, so the argument sets do not share
    // a file unless its contents are the same.
    const QString file =
        dir.filePath(QStringLiteral("products%1%2.xlsx").arg(titles.size()).arg(sharedStrings ? "s" : ""));
    if (!writeXlsx(file, titles, rows, sharedStrings)) {
        state.SkipWithError("the workbook could not be written");
        return;
    }
    const std::vector<int> matched = autoMatch(DataType::Products, titles);
    YesPresenter yes;  // the books hold products already: imported all the same
    setPresenter(&yes);
    double readMs = 0, checkMs = 0, writeCpu = 0, writeWall = 0;
    int written = 0;
    qint64 priceRows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Four readings of the process's CPU time split the iteration: c0 to c1 is the read, c1 to
        // c2 the check, c2 to c3 the write.
        const double c0 = benchspread::processCpuMs();
        std::unique_ptr<workbook::Reader> book = workbook::open(file);
        std::optional<workbook::SheetCells> sheet = book ? book->readSheet(0) : std::nullopt;
        // Also catches a workbook that opens but comes back short: 10,000 products and the title
        // row make 10,001.
        if (!sheet || sheet->usedRows() != kBigRows + 1) {
            state.SkipWithError("the workbook could not be read");
            return;
        }
        // After this the first product is row 1, as startRow expects. The removal counts as part
        // of the read.
        sheet->cells.erase(sheet->cells.begin());  // the title row
        ProductSettings s;
        s.columns = matched;
        s.startRow = 1;
        s.endRow = kBigRows;
        s.progressTotal = kBigRows;
        s.office = 1;
        readDefaultClass(mainDb(), &s.defaultClassCode, &s.defaultClassPath);
        ProductImport imp(mainDb(), *sheet, s);
        // With 0 the import keeps the batch size it was built with.
        if (state.range(0) > 0) imp.batchSize = int(state.range(0));
        // Taken after the settings and the import object are made, so the default class query and
        // the constructor count in the read.
        const double c1 = benchspread::processCpuMs();
        readMs += c1 - c0;
        imp.run(false);
        const double c2 = benchspread::processCpuMs();
        checkMs += c2 - c1;
        // Wall time is taken for the write alone, in nanoseconds, and turned into milliseconds.
        // What it has over the CPU time of the same pass is mostly waiting, for instance for the
        // disk.
        const qint64 w0 = t.nsecsElapsed();
        imp.run(true);
        writeWall += double(t.nsecsElapsed() - w0) / 1e6;
        const double c3 = benchspread::processCpuMs();
        writeCpu += c3 - c2;
        // The time reported is the CPU time of read, check and write together; the division by
        // 1000 turns milliseconds into the seconds the library expects.
        state.SetIterationTime((c3 - c0) / 1000.0);
        written = imp.written();
        state.PauseTiming();
        // Counted before the clean-up, as the subquery finds the new products by name in
        // product_m.
        priceRows =
            mainDb()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM multy_price WHERE pcode IN (SELECT code FROM"
                                       " product_m WHERE name LIKE '새상품%')"))
                .toLongLong();
        // These tables must be emptied while product_m still holds the new products: their rows
        // are known only by codes looked up there. With product_m first, the subquery would find
        // nothing and the rows would stay.
        for (const char* table : {"product_d", "invn_base", "invn_real", "multy_price"})
            mainDb().exec(
                QStringLiteral("DELETE FROM %1 WHERE pcode IN (SELECT code FROM product_m WHERE name"
                               " LIKE '새상품%')")
                    .arg(QLatin1String(table)));
        mainDb().exec(QStringLiteral("DELETE FROM product_m WHERE name LIKE '새상품%'"));
        mainDb().exec(QStringLiteral("DELETE FROM pclass WHERE name LIKE '새분류%'"));
        state.ResumeTiming();
    }
    setPresenter(nullptr);
    // The four times are averages per iteration, while rows and price_rows are those of the last
    // one.
    const double n = double(state.iterations());
    state.counters["read_cpu_ms"] = readMs / n;
    state.counters["check_cpu_ms"] = checkMs / n;
    state.counters["write_cpu_ms"] = writeCpu / n;
    state.counters["write_wall_ms"] = writeWall / n;
    state.counters["rows"] = written;
    state.counters["batch"] = state.range(0) > 0 ? double(state.range(0)) : 0;
    state.counters["columns"] = double(titles.size());
    state.counters["price_rows"] = double(priceRows);
    state.counters["shared_strings"] = sharedStrings ? 1 : 0;
    state.counters["closed_months"] = double(b.closed);
    if (written != kBigRows) state.SkipWithError("not every product was written");
}
// The sets are meant to be read in pairs: 50 against the import's own batch, then 8 against 13
// columns, then inline strings and open months against shared strings and closed months. One
// iteration each, timed by SetIterationTime.
BENCHMARK(BM_TenThousandProductsFromXlsxIntoLargeBooks)
    ->ArgNames({"batch", "columns", "shared"})
    ->Args({50, 8, 0})
    ->Args({0, 8, 0})
    ->Args({0, 13, 0})
    ->Args({0, 13, 1})
    ->Iterations(1)
    ->Apply(benchspread::spread3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
