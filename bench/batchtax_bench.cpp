// The batch issue of direct tax invoices: a workbook of 2,000 rows (customers by short name,
// products by code, 20 issue days) read, checked and imported; the invoices are taken back
// outside the timing.
#include <xlsxwriter.h>

#include <QDir>
#include <QFile>

#include "BenchDb.h"
#include "grid/Workbook.h"
#include "taxinvoice/batch/BatchTaxImport.h"

namespace {

// Builds a database and a matching workbook in one temporary folder, then times the whole path
// from opening the file to the finished import. Customers and products are numbered alike in both,
// so each sheet row finds its master records. Each iteration reads the sheet, splits off the
// header row, maps the columns from it and passes the rest to one Import, run twice. The invoice
// tables are emptied before the next iteration.
constexpr int kRows = 2000;

struct BatchDb {
    QTemporaryDir dir;
    QString book;
    BatchDb() {
        Connection& db = benchdb::openNew(dir);
        Transaction t(db);
        for (int i = 1; i <= 200; ++i) {
            // Name and alias hold the same text, so the sheet's customer cell matches either
            // column.
            db.exec(QStringLiteral(
                        "INSERT INTO customer (code, ocode, compname, compalias, part, custshare, hidden)"
                        " VALUES (?, 1, ?, ?, 1, 0, 0)"),
                    {QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("거래처%1").arg(i),
                     QStringLiteral("거래처%1").arg(i)});
            db.exec(QStringLiteral("INSERT INTO product_m (code, name, norm, unit, taxmode, hidden)"
                                   " VALUES (?, ?, '1kg', 'EA', 1, 0)"),
                    {QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("상품%1").arg(i)});
        }
        t.commit();
        benchdb::finish(QStringLiteral("01"));
        book = dir.filePath(QStringLiteral("batch.xlsx"));
        lxw_workbook* wb = workbook_new(QFile::encodeName(book).constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
        lxw_format* date = workbook_add_format(wb);
        // A date cell stores only a serial number; this format is what marks it as a date.
        format_set_num_format(date, "yyyy-mm-dd");
        // The order must follow the column numbers written below, since autoMap sees only these
        // texts.
        const char* headers[] = {"발행일자", "거래처", "상품코드", "수량", "공급가액", "부가세", "비고"};
        for (int c = 0; c < 7; ++c) worksheet_write_string(ws, 0, lxw_col_t(c), headers[c], nullptr);
        for (int r = 1; r <= kRows; ++r) {
            // Days run from 1 to 20: r = 19 gives the 20th, r = 20 the 1st.
            lxw_datetime d = {2026, 3, 1 + r % 20, 0, 0, 0};
            worksheet_write_datetime(ws, lxw_row_t(r), 0, &d, date);
            // Customer and product share the number 1 + r % 200, and 20 divides 200, so the day
            // repeats with them. Rows 1, 201, 401 and so on all carry customer 2, product P00002
            // and 2 March: ten rows for each customer, on one day.
            worksheet_write_string(ws, lxw_row_t(r), 1, QStringLiteral("거래처%1").arg(1 + r % 200).toUtf8(),
                                   nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 2,
                                   QStringLiteral("P%1").arg(1 + r % 200, 5, 10, QLatin1Char('0')).toUtf8(),
                                   nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 3, 1 + r % 7, nullptr);
            worksheet_write_number(ws, lxw_row_t(r), 4, 1000.0 * (1 + r % 50), nullptr);
            // Tax is a tenth of the supply amount in column 4: r = 1 gives 2000 and 200, r = 50
            // gives 1000 and 100.
            worksheet_write_number(ws, lxw_row_t(r), 5, 100.0 * (1 + r % 50), nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 6, "일괄", nullptr);
        }
        // Writes the file to disk and frees the workbook with its sheet and format, so none of
        // them may be used afterwards.
        workbook_close(wb);
    }
};

void BM_TwoThousandRowsCheckedAndImported(benchmark::State& state) {
    BatchDb& b = benchdb::once<BatchDb>();
    int imported = 0;
    for (auto _ : state) {
        auto book = workbook::open(b.book);
        auto sheet = book ? book->readSheet(0) : std::nullopt;
        if (!sheet) {
            state.SkipWithError("the workbook cannot be read");
            return;
        }
        // Copied before the erase below removes the row; left in place, the headers would be
        // imported as data.
        const QStringList headers = sheet->cells.front();
        sheet->cells.erase(sheet->cells.begin());
        batchtax::Settings s;
        s.columns = batchtax::autoMap(headers);
        s.customerFromSheet = true;
        s.customerKey = batchtax::CustomerKey::ShortName;
        s.userCode = QStringLiteral("01");
        batchtax::Import imp(mainDb(), *sheet, s);
        // The second pass runs only if the first succeeds, on the same Import object.
        const bool ok = imp.run(false) && imp.run(true);
        imported = imp.imported();
        // Emptying the tables is untimed and comes before the check of ok, so a stopped import
        // leaves no invoices behind either.
        state.PauseTiming();
        mainDb().exec(QStringLiteral("DELETE FROM taxlist_d"));
        mainDb().exec(QStringLiteral("DELETE FROM taxlist_m"));
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the import stopped");
            return;
        }
    }
    // Checks the last iteration's count, as imported is overwritten each time.
    if (imported != kRows) state.SkipWithError(("imported " + std::to_string(imported)).c_str());
    state.counters["rows"] = imported;
}
BENCHMARK(BM_TwoThousandRowsCheckedAndImported)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
