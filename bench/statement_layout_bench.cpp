// 100 statements of kind 3 (the A4 full-page form on blank paper) of 42 lines each, printed
// through the page loop and the program's band set to PDF files, one document each (target < 5 s);
// 100 statements of kind 14 (the 46-line continuous form) of 46 lines each through the loop on
// the recording surface as a printer (target < 0.5 s); 100 contracts of kind 26 (the whole form
// drawn in centimetres on every page) of 12 lines each to PDF files, one document each (< 5 s).
#include <benchmark/benchmark.h>

#include <QLatin1Char>

#include "BenchDb.h"
#include "SlipBenchDb.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnSurfaces.h"
#include "print/statements/StatementBands.h"
#include "print/statements/StatementLoop.h"
#include "print/statements/StatementSettings.h"

namespace {

// The setup shared by all three benchmarks, which fetch it through benchdb::once before their
// timing loops. The presenter is registered by address, so this object must stay alive for as long
// as printing can raise a notice.
struct Database {
    QTemporaryDir dir;
    slipbench::SilentPresenter silent;  // the PDF printer's "saved" notice
    Database() {
        setPresenter(&silent);
        Connection& db = benchdb::openNew(dir);
        // The one customer of the books. Its code must stay the ccode that statementRows puts in
        // its rows.
        db.exec(
            QStringLiteral("INSERT INTO customer (code, ocode, compname, compsn, ceoname, addr1, addr2,"
                           " part, prnmisu) VALUES ('C00001', 1, '가나상사', '123-45-67890', '홍길동',"
                           " '서울시 종로구', '1번지', 1, 2)"));
        benchdb::finish(QStringLiteral("01"));
        // This is only the stored setting; each benchmark also puts its own kind in s.layout.
        saveStatementSetting(stmtset::layout, QStringLiteral("3"));
    }
};

// Makes 100 * lines rows, the lines of one statement next to each other. Rows of one statement
// share a dealNo, and every row has the same customer and date, so the deal number is what tells
// the 100 statements apart.
std::vector<StatementRow> statementRows(int lines) {
    std::vector<StatementRow> rows;
    for (int k = 0; k < 100; ++k)
        for (int l = 0; l < lines; ++l) {
            StatementRow r;
            r.ticked = true;
            // The statement index is padded to four digits: k = 7 gives 240315000701.
            r.dealNo = QStringLiteral("240315%1%2").arg(k, 4, 10, QLatin1Char('0')).arg(QStringLiteral("01"));
            // Counts on through all statements, so no two rows share a code: with 42 lines, k = 2
            // and l = 5 give X89.
            r.slipCode = QStringLiteral("X%1").arg(k * lines + l);
            r.ccode = QStringLiteral("C00001");
            r.dealDate = QStringLiteral("2024-03-15");
            r.productName = QStringLiteral("상품 %1 번").arg(l);
            r.spec = QStringLiteral("500ml");
            r.unit = QStringLiteral("EA");
            // The amounts agree with each other: 12 * 1250 = 15000, the tax is a tenth of that,
            // 1500, and the total is 16500.
            r.qnt = 12;
            r.price = 1250;
            r.amount = 15000;
            r.tax = 1500;
            r.dc = 0;
            r.total = 16500;
            r.lineKind = 0;
            rows.push_back(r);
        }
    return rows;
}

void BM_Print100Kind3StatementsOf42LinesToPdf(benchmark::State& state) {
    // Setup and the 4,200 rows are made before the loop, so their cost stays out of the measured
    // time.
    Database& d = benchdb::once<Database>();
    const std::vector<StatementRow> rows = statementRows(42);
    (void)d;
    // Declared outside the loop so that the counts of the last iteration are still there for the
    // counters and the check.
    int statements = 0, documents = 0;
    for (auto _ : state) {
        // Print state and bands are made anew in each iteration, so nothing one run leaves in them
        // reaches the next. Making them is part of the measured time.
        StatementPrintState s;
        s.layout = 3;
        s.set.printerName = QStringLiteral("PDF");  // each job a new file in the program's "PDF" folder
        s.supplier = {{QStringLiteral("compsn"), QStringLiteral("111-22-33333")},
                      {QStringLiteral("compname"), QStringLiteral("공급회사")}};
        s.today = QStringLiteral("2024-12-31");
        std::unique_ptr<StatementBandSet> bands = makeStatementBands(3);
        // No output object is passed here, unlike in the kind 14 benchmark, so the job goes to the
        // printer named in s.set.
        const StatementLoopResult r = printStatements(mainDb(), s, *bands, rows, nullptr);
        statements = r.statements;
        documents = r.documents;
    }
    state.counters["statements"] = statements;
    state.counters["documents"] = documents;
    // A run that split or merged statements would give a time for different work, so it is
    // reported as an error instead.
    if (statements != 100 || documents != 100) state.SkipWithError("not 100 statements in 100 documents");
}

void BM_Print100Kind26ContractsOf12LinesToPdf(benchmark::State& state) {
    benchdb::once<Database>();
    // 100 contracts of 12 lines make 1,200 rows.
    const std::vector<StatementRow> rows = statementRows(12);
    int statements = 0, documents = 0;
    for (auto _ : state) {
        StatementPrintState s;
        s.layout = 26;
        s.set.printerName = QStringLiteral("PDF");
        s.supplier = {{QStringLiteral("compname"), QStringLiteral("공급회사")},
                      {QStringLiteral("addr1"), QStringLiteral("서울시 종로구")},
                      {QStringLiteral("telno1"), QStringLiteral("02-111-2222")}};
        s.today = QStringLiteral("2024-12-31");
        std::unique_ptr<StatementBandSet> bands = makeStatementBands(26);
        const StatementLoopResult r = printStatements(mainDb(), s, *bands, rows, nullptr);
        statements = r.statements;
        documents = r.documents;
    }
    state.counters["statements"] = statements;
    state.counters["documents"] = documents;
    if (statements != 100 || documents != 100) state.SkipWithError("not 100 contracts in 100 documents");
}

}  // namespace

// Measures the page loop and the bands without writing PDF files: 4,600 rows go to a recording in
// memory.
void BM_Record100Kind14StatementsOf46Lines(benchmark::State& state) {
    benchdb::once<Database>();
    const std::vector<StatementRow> rows = statementRows(46);
    int statements = 0, documents = 0;
    for (auto _ : state) {
        // A new recording for each iteration, so records don't pile up from run to run.
        RecordingOutput out(true);
        StatementPrintState s;
        s.layout = 14;
        s.supplier = {{QStringLiteral("compsn"), QStringLiteral("111-22-33333")},
                      {QStringLiteral("compname"), QStringLiteral("공급회사")}};
        s.today = QStringLiteral("2024-12-31");
        std::unique_ptr<StatementBandSet> bands = makeStatementBands(14);
        const StatementLoopResult r = printStatements(mainDb(), s, *bands, rows, &out);
        statements = r.statements;
        documents = r.documents;
        // Uses the recording's size, so the compiler can't treat the result as unused.
        benchmark::DoNotOptimize(out.records.size());
    }
    state.counters["statements"] = statements;
    state.counters["documents"] = documents;
    if (statements != 100 || documents != 100) state.SkipWithError("not 100 statements in 100 documents");
}

// No iteration count is fixed, so the library chooses it; for the two PDF benchmarks each further
// iteration prints another 100 documents.
BENCHMARK(BM_Print100Kind3StatementsOf42LinesToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Record100Kind14StatementsOf46Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Print100Kind26ContractsOf12LinesToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
