// 100 tax invoices of kind 1 (the A4 half-page form on blank paper, both halves) of 3 lines each,
// printed by the print driver to PDF files, one document each (target < 5 s).
#include <benchmark/benchmark.h>

#include <QLatin1Char>

#include "BenchDb.h"
#include "SlipBenchDb.h"
#include "taxinvoice/issue/TaxPrint.h"

namespace {

struct Database {
    QTemporaryDir dir;
    slipbench::SilentPresenter silent;  // the PDF printer's "saved" notice
    // The one customer has the code that all the printed rows carry.
    Database() {
        setPresenter(&silent);
        Connection& db = benchdb::openNew(dir);
        db.exec(
            QStringLiteral("INSERT INTO customer (code, ocode, compname, compsn, ceoname, addr1, addr2,"
                           " part) VALUES ('C00001', 1, '가나상사', '123-45-67890', '홍길동',"
                           " '서울시 종로구', '1번지', 1)"));
        benchdb::finish(QStringLiteral("01"));
    }
};

void BM_Print100Kind1TaxInvoicesToPdf(benchmark::State& state) {
    // The reference itself is not used; the call has the database and the presenter in place
    // before mainDb() is needed.
    Database& d = benchdb::once<Database>();
    (void)d;
    std::vector<TaxIssueRow> rows;
    for (int k = 0; k < 100; ++k)
        for (int l = 0; l < 3; ++l) {
            // The three rows of one k share serial, invoice code and issue number, which change
            // with k: k = 99 gives serial 100, code T0099 and issue 100. Key and book are the same
            // in all 300 rows.
            TaxIssueRow r;
            r.ticked = true;
            r.custCode = QStringLiteral("C00001");
            r.custName = QStringLiteral("가나상사");
            r.issueDate = QStringLiteral("2024-03-31");
            r.serial = QString::number(k + 1);
            r.dealDate = QStringLiteral("2024-03-15");
            r.item = QStringLiteral("상품 %1 번").arg(l);
            r.unit = QStringLiteral("EA");
            // The amounts agree with each other: 12 * 1250 = 15000, a tenth of it as tax, 16500
            // together.
            r.qnt = 12;
            r.price = 1250;
            r.supply = 15000;
            r.vat = 1500;
            r.total = 16500;
            r.key = QStringLiteral("1");
            r.invoiceCode = QStringLiteral("T%1").arg(k, 4, 10, QLatin1Char('0'));
            r.book = QStringLiteral("001");
            r.issue = QStringLiteral("%1").arg(k + 1, 3, 10, QLatin1Char('0'));
            rows.push_back(r);
        }
    int documents = 0;
    for (auto _ : state) {
        // A new print state for each round, so nothing that one round leaves in it reaches the
        // next.
        TaxPrintState s;
        s.db = &mainDb();
        s.set.layout = 1;
        s.set.printer = QStringLiteral("PDF");  // each job a new file in the program's "PDF" folder
        s.supplier = {{QStringLiteral("compsn"), QStringLiteral("111-22-33333")},
                      {QStringLiteral("compname"), QStringLiteral("공급회사")}};
        documents = printTaxBills(s, rows, nullptr).documents;
    }
    state.counters["documents"] = documents;
    // The number is that of the last round. With any other count the time would be for different
    // work than the benchmark's name says, so the run ends as an error.
    if (documents != 100) state.SkipWithError("not 100 documents");
}

}  // namespace

BENCHMARK(BM_Print100Kind1TaxInvoicesToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
