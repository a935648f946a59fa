// The statement window on a database of 1,000,000 sales lines over two offices and 2024: office
// 1's March holds about 20,000 unissued lines and as many issued ones; every other month of
// office 1 is issued, office 2's lines are unissued. Listed: office 1's unissued March, one
// customer's day, the issued view of March (its number-date range on the deallistno index), and
// 100 statements of 10 lines numbered (and taken back outside the timing), and 500 statements of
// 10 lines printed with balances through the page loop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLatin1Char>

#include "BenchDb.h"
#include "SlipBenchDb.h"
#include "common/messages.h"
#include "controls/HCTerm.h"
#include "grid/SpreadGrid.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnSurfaces.h"
#include "print/statements/FrmPrn_sale.h"
#include "print/statements/StatementBands.h"
#include "print/statements/StatementList.h"
#include "print/statements/StatementLoop.h"
#include "print/statements/StatementNumbering.h"

namespace {

// These sizes are the file's own; the codes and padding come from slipbench. A change to kLines or
// kCustomers shifts how many lines a customer has on a day, and the loop below fixes which office,
// month and day they fall on.
constexpr int kLines = 1000000;
constexpr int kCustomers = 400;
constexpr int kProducts = 2000;

using slipbench::customerCode;
using slipbench::padded;
using slipbench::productCode;
using slipbench::SilentPresenter;

// Fills its own database in a temporary folder, in one transaction, with the silent presenter
// installed first.
struct Database {
    QTemporaryDir dir;
    SilentPresenter silent;
    Database() {
        setPresenter(&silent);
        Connection& db = benchdb::openNew(dir);
        Transaction tr(db);
        PreparedStatement cust = db.prepare(QStringLiteral(
            "INSERT INTO customer (code, compname, part, ocode, hidden, gcode, taxmode, charge,"
            " curn_baln_sale, prnmisu) VALUES (?, ?, 1, 1, 0, 1, 2, '00', 0, 0)"));
        for (int i = 0; i < kCustomers; ++i)
            cust.bindAll({customerCode(i), QStringLiteral("거래처%1").arg(i)}).exec();
        PreparedStatement prod =
            db.prepare(QStringLiteral("INSERT INTO product_m (code, name, norm, taxmode, packqnt, unit, "
                                      "bmanage, hidden, classcode, bigo)"
                                      " VALUES (?, ?, '규격', 1, 12, 'EA', 0, 0, '0001', '')"));
        for (int p = 1; p <= kProducts; ++p)
            prod.bindAll({productCode(p), QStringLiteral("품목%1").arg(p)}).exec();
        db.exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, saleprice, buyprice, loadplace)"
                           " SELECT code, 1, 500, 300, 'A' FROM product_m WHERE code LIKE 'P%'"));
        PreparedStatement line = db.prepare(QStringLiteral(
            "INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount, tax, dc,"
            " total, dealdate, charge, regucode, dealtime, deallistno, taxlistno, prnbigo, gatype, tcode,"
            " delcarcode, cartage, gcode) VALUES (?, ?, ?, 1, ?, '품목', '규격', ?, 100, ?, ?, 0, ?, ?, "
            "'00', '00',"
            " '0900', ?, '', '', 0, 1, 0, 0, 0)"));
        for (int i = 0; i < kLines; ++i) {
            const int office = 1 + i % 2, month = 1 + (i / 2) % 12, day = 1 + (i / 24) % 28;
            const int cust = (i / 24 / 28) % kCustomers;
            const QString date = QStringLiteral("2024-%1-%2").arg(padded(month, 2), padded(day, 2));
            // office 1: March half unissued, the rest issued ten lines a statement
            const bool issued = office == 1 && (month != 3 || (i / 24) % 2 == 1);
            const QString number = issued ? QStringLiteral("24%1%2%3%4")
                                                .arg(padded(month, 2), padded(day, 2))
                                                .arg((i / 10) % 10000, 4, 16, QLatin1Char('0'))
                                                .arg(QStringLiteral("00"))
                                                .toUpper()
                                          : QString();
            const double qnt = 1 + i % 20, amount = qnt * 100;
            // The code is B and the line index in 11 digits, so ordering by code is ordering by i.
            line.bindAll({QStringLiteral("B%1").arg(i, 11, 10, QLatin1Char('0')), office, customerCode(cust),
                          productCode(1 + i % kProducts), qnt, amount, amount / 10, amount * 1.1, date,
                          number})
                .exec();
        }
        tr.commit();
        benchdb::finish(QStringLiteral("00"));
    }
};

Database& database() { return benchdb::once<Database>(); }

StatementFilter month(bool issued) {
    StatementFilter f;
    f.fromDate = QStringLiteral("2024-03-01");
    f.toDate = QStringLiteral("2024-03-31");
    f.issuedView = issued;
    return f;
}

// The indexes the query plan uses, for the label.
std::string planOf(const StatementFilter& f) {
    // saleSql fills p while it builds the text, so it must run before the query that binds p.
    // SQLite gives the readable step in the fourth column of EXPLAIN QUERY PLAN, hence index 3;
    // the listing itself is not run.
    QVariantList p;
    const QString sql = StatementList::saleSql(f, p);
    const Recordset plan = mainDb().query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, p);
    QStringList steps;
    for (int i = 0; i < plan.rowCount(); ++i) steps << plan.text(i, 3);
    return steps.join(QStringLiteral("; ")).toStdString();
}

void BM_UnissuedMonthOfOneOffice(benchmark::State& state) {
    database();
    size_t rows = 0;
    // The list object is made anew in each pass and counts in the time; the plan for the label is
    // read after the loop.
    for (auto _ : state) rows = StatementList(mainDb()).query(month(false)).size();
    state.counters["rows"] = double(rows);
    state.SetLabel(planOf(month(false)));
}

void BM_UnissuedMonthIntoTheWindow(benchmark::State& state) {
    database();
    FrmPrn_sale w;
    w.resize(1200, 700);
    w.show();
    w.hmDate->setText1(QStringLiteral("2024-03-01"));
    w.hmDate->setText2(QStringLiteral("2024-03-31"));
    // Events left from showing the window and setting the dates are handled before the timing
    // starts. The call inside the loop then counts the events each refill posts.
    QApplication::processEvents();
    for (auto _ : state) {
        w.QueryStatementLines();
        QApplication::processEvents();
    }
    state.counters["rows"] = w.spList->maxRows();
}

void BM_OneCustomersDay(benchmark::State& state) {
    database();
    StatementFilter f = month(false);
    // The day has to be an odd one: the day number follows i / 24, and the issued half of office
    // 1's March falls on the even days. A customer has three or four unissued lines of office 1 on
    // this day.
    f.fromDate = f.toDate = QStringLiteral("2024-03-05");
    f.customer =
        mainDb()
            .scalar(QStringLiteral("SELECT ccode FROM sale WHERE ocode = 1 AND dealdate = '2024-03-05'"
                                   " AND deallistno = '' LIMIT 1"))
            .toString();
    size_t rows = 0;
    for (auto _ : state) rows = StatementList(mainDb()).query(f).size();
    state.counters["rows"] = double(rows);
    if (rows == 0) state.SkipWithError("no lines");
}

void BM_IssuedViewOfAMonth(benchmark::State& state) {
    database();
    size_t rows = 0;
    for (auto _ : state) rows = StatementList(mainDb()).query(month(true)).size();
    state.counters["rows"] = double(rows);
}

// 100 statements of 10 lines each from office 2's unissued lines of one day.
void BM_Number100StatementsOf10Lines(benchmark::State& state) {
    database();
    const Recordset rs = mainDb().query(QStringLiteral(
        "SELECT code, dealdate FROM sale WHERE ocode = 2 AND deallistno = '' ORDER BY code LIMIT 1000"));
    std::vector<StatementRow> base;
    for (int i = 0; i < rs.rowCount(); ++i) {
        StatementRow r;
        r.slipCode = rs.text(i, 0);
        r.dealDate = rs.text(i, 1);
        // The customer is set from the row's place and not from the stored line, ten rows each:
        // rows 0 to 9 are C0, rows 990 to 999 are C99. This is where the 100 statements expected
        // below come from.
        r.customerText = QStringLiteral("C%1").arg(i / 10);
        r.ccode = customerCode(i / 10);
        r.ticked = true;
        base.push_back(r);
    }
    NumberingContext ctx;
    ctx.office = 2;
    ctx.announce = false;
    StatementNumbering n(mainDb(), ctx);
    int numbered = 0;
    for (auto _ : state) {
        // Each pass starts from a fresh copy of the unnumbered rows; the copying is inside the
        // timing. The rows that issue worked on are then handed to cancel with the clock stopped,
        // so the next pass can number the same lines again.
        std::vector<StatementRow> rows = base;
        numbered = int(n.issue(rows).numbers.size());
        state.PauseTiming();
        n.cancel(rows);
        state.ResumeTiming();
    }
    state.counters["statements"] = numbered;
    if (numbered != 100) state.SkipWithError("not 100 statements");
}

// 500 statements of 10 lines, balances printed, through the page loop onto the recording surface
// as a printer (layout 2, a band set that draws one text per band).
class OneTextBands : public StatementBandSet {
public:
    void pageHeader(StatementPrintState& s, const StatementHeaderTexts&) override { prnText(1, 1, s.dealNo); }
    void detailLine(StatementPrintState& s, const StatementRow&) override {
        prnText(2 + s.pageLine, 1, s.line.name);
    }
    // The text is the difference of the two balances, so both go into the recorded output.
    void pageFooter(StatementPrintState&, double cur, double prev) override {
        prnText(50, 1, QString::number(cur - prev));
    }
};

void BM_Print500StatementsWithBalances(benchmark::State& state) {
    database();
    std::vector<StatementRow> rows;
    // The rows live in memory only, and their X codes match none of the B codes stored. Each k is
    // one number with ten rows: k = 499 is 01F3 in hexadecimal and gives 24031501F300. Customers
    // repeat after 400, so the first 100 have two statements.
    for (int k = 0; k < 500; ++k)
        for (int l = 0; l < 10; ++l) {
            StatementRow r;
            r.ticked = true;
            r.dealNo = QStringLiteral("240315%1%2")
                           .arg(k, 4, 16, QLatin1Char('0'))
                           .arg(QStringLiteral("00"))
                           .toUpper();
            r.slipCode = QStringLiteral("X%1").arg(k * 10 + l);
            r.ccode = customerCode(k % kCustomers);
            r.custSide = 1;
            r.dealDate = QStringLiteral("2024-03-15");
            r.productName = QStringLiteral("품목%1").arg(l);
            r.qnt = 2;
            r.price = 100;
            r.amount = 200;
            r.tax = 20;
            r.dc = 0;
            r.total = 220;
            r.lineKind = 0;
            rows.push_back(r);
        }
    RecordingOutput surface(true);
    OneTextBands bands;
    int statements = 0;
    for (auto _ : state) {
        // Emptied on each pass, so the records do not pile up over the iterations; the print state
        // below is new each time for the same reason, and no page or balance carries over.
        surface.records.clear();
        StatementPrintState s;
        s.layout = 2;
        s.set.printBalance = 1;
        s.periodFrom = QStringLiteral("2024-03-01");
        s.periodTo = QStringLiteral("2024-03-31");
        // A fixed day, so the run does not depend on the date it is started.
        s.today = QStringLiteral("2024-12-31");
        statements = printStatements(mainDb(), s, bands, rows, &surface).statements;
    }
    state.counters["statements"] = statements;
    if (statements != 500) state.SkipWithError("not 500 statements");
}

}  // namespace

// No iteration count is set here or below, so the library repeats each loop until its time is long
// enough, and each body must be able to run any number of times.
BENCHMARK(BM_Print500StatementsWithBalances)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnissuedMonthOfOneOffice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnissuedMonthIntoTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneCustomersDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IssuedViewOfAMonth)->Unit(benchmark::kMillisecond);
// Registered last, and benchmarks run in the order of registration unless told otherwise, so the
// listings above are measured before this one numbers stored lines and takes the numbers back.
BENCHMARK(BM_Number100StatementsOf10Lines)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
