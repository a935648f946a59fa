// Tax invoices on the slip benchmarks' database (1,000,000 sales lines of one office over 2024):
// the per-customer list of March (about 83,000 lines of 134 customers), and 300 invoices of
// three lines made from the per-line list of one day for the relay (taken back outside the
// timing).
#include <benchmark/benchmark.h>

#include "BenchSpread.h"
#include "SlipBenchDb.h"
#include "taxinvoice/TaxInvoiceStore.h"
#include "taxinvoice/issue/TaxIssueList.h"

namespace {

// Both benchmarks start from this filter, with office 1 and one row per customer; the one that
// makes invoices changes the grouping afterwards.
TaxIssueFilter period(const QString& from, const QString& to) {
    TaxIssueFilter f;
    f.fromDate = from;
    f.toDate = to;
    f.office = 1;
    f.grouping = tax::Grouping::PerCustomer;
    return f;
}

void BM_PerCustomerMonthOfOneOffice(benchmark::State& state) {
    slipbench::database();
    size_t rows = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        const std::vector<TaxIssueRow> list = listUnissuedTaxLines(
            mainDb(), period(QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31")));
        rows = list.size();
        // Counted afresh in each round, as the sum would otherwise grow with the number of
        // iterations. A row keeps the codes of the slip lines it stands for, so the sizes add up
        // to the lines behind the list.
        lines = 0;
        for (const TaxIssueRow& r : list) lines += r.lineCodes.size();
    }
    if (rows < 100 || lines < 80000)
        state.SkipWithError(("the month is not listed: " + std::to_string(rows) + " rows, " +
                             std::to_string(lines) + " lines")
                                .c_str());
    state.counters["rows"] = double(rows);
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_PerCustomerMonthOfOneOffice)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);

void BM_ThreeHundredInvoicesMade(benchmark::State& state) {
    slipbench::database();
    TaxIssueFilter f = period(QStringLiteral("2024-03-05"), QStringLiteral("2024-03-05"));
    f.grouping = tax::Grouping::PerLine;
    std::vector<TaxIssueRow> day = listUnissuedTaxLines(mainDb(), f);
    // tick rows until 300 invoices of at most three lines of one customer
    int invoices = 0, inInvoice = 0;
    qsizetype lines = 0;
    QString customer;
    for (TaxIssueRow& r : day) {
        // A new invoice starts at a change of customer or after three lines: customers A A A A B
        // give three invoices of 3, 1 and 1 lines. The stop at 300 comes before the next one would
        // open, so the last invoice still gets its lines.
        if (r.custCode != customer || inInvoice == 3) {
            if (invoices == 300) break;
            ++invoices;
            inInvoice = 0;
            customer = r.custCode;
        }
        r.ticked = true;
        ++inInvoice;
        ++lines;
    }
    if (invoices < 300) {
        state.SkipWithError("fewer than 300 invoices on the day");
        return;
    }
    TaxMakeContext ctx;
    ctx.way = 4;
    ctx.grouping = tax::Grouping::PerLine;
    ctx.issueDate = ctx.periodTo = QStringLiteral("2024-03-31");
    ctx.announce = false;
    TaxInvoiceStore store(mainDb());
    for (auto _ : state) {
        // A fresh copy for each round, so that whatever make does to its rows does not reach the
        // next one.
        std::vector<TaxIssueRow> rows = day;
        const TaxMakeOutcome out = store.make(rows, ctx);
        state.PauseTiming();
        if (!out.ok || out.codes.size() != 300) state.SkipWithError("not made");
        // This counts over the whole table, so it matches only while no other sales line carries
        // an invoice number. The removal has to come after it, and puts the lines back for the
        // next round.
        const qint64 marked =
            mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM sale WHERE taxlistno <> ''")).toLongLong();
        if (marked != lines) state.SkipWithError("lines not marked");
        for (const QString& code : out.codes) store.remove(code, false);
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
}
// The number of rounds is fixed: left to itself the library goes by the timed part alone and does
// not see what the removals cost.
BENCHMARK(BM_ThreeHundredInvoicesMade)
    ->Iterations(3)
    ->Apply(benchspread::spread)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
