// The analysis window's by-date, by-product and grouped tabs on the shared books of 1,000,000 slip lines
// over 24 months (about 41,700 lines a month, both sides): F5 to a filled grid for the last month as lines
// and summed per day and customer, one customer's lines of the last year and the year per customer and
// product; each beside a raw SQLite twin of its statement that keeps its rows as text cells. Timed in CPU
// time of this process (the machine may be shared); the wall time is a counter. groupedPeak gives the
// highest resident size of the process during one F5 of the biggest report (peak_mb, from the kernel's
// high-water mark reset just before it) beside the size before it (base_mb). The timed queries follow
// one untimed query of another month.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmapCache>
#include <QScrollBar>
#include <QTabBar>
#include <charconv>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSpread.h"
#include "ClosingBooks.h"
#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "db/ReportDb.h"
#include "grid/SpreadGrid.h"
#include "reports/sales/ByDateQuery.h"
#include "reports/sales/CustomerProductLines.h"
#include "reports/sales/FrmRPT_sales.h"
#include "reports/sales/MonthPivot.h"

namespace {

using namespace closingbooks;
constexpr int kBenchMonths = kReportMonths;

class QuietPresenter : public Presenter {
public:
    void box(Icon, const QString&, const QString&) override {}
    int ask(const QString&, const QString&, bool, int def) override { return def; }
    void floatNotice(const QString&, int) override {}
};

void warmUp();

// The books of `lines` slip lines over the report months, one size at a time: asked for another
// size, the books before are closed and given back first.
BenchDb& books(qint64 lines = 1000000) {
    static std::unique_ptr<BenchDb> b;
    if (b && b->lines != lines - lines % kReportMonths) {
        mainDb().close();
        b.reset();
        malloc_trim(0);
    }
    if (!b) {
        b = std::make_unique<BenchDb>(lines, kReportMonths);
        b->db.exec(
            QStringLiteral("INSERT OR IGNORE INTO pclass (code, name, listview, plevel, fullpath) VALUES "
                           "('0001', '기본', 0, 2, '00010000')"));
        b->db.exec(QStringLiteral("UPDATE customer SET compalias = compname"));
        mainDb().open(b->db.path(), Connection::Mode::ReadWrite);
        static QTemporaryDir rpt;
        createRPTFile(rpt.path());
        appState().loginUserCode = QStringLiteral("00");
        appState().loginOffice = 1;
        static QuietPresenter quiet;
        setPresenter(&quiet);
        warmUp();
    }
    return *b;
}

QString monthStart(int m) { return dayText(kFirstDay.addMonths(m)); }
QString monthEnd(int m) { return dayText(kFirstDay.addMonths(m + 1).addDays(-1)); }

struct Case {
    int kind;
    bool oneCustomer;
};

void prepare(FrmRPT_sales& w, const Case& c) {
    w.InitForm(1);
    w.hcmbBPlace->setListIndex(0);
    w.hmDate->setText1(monthStart(c.oneCustomer ? kBenchMonths - 12 : kBenchMonths - 1));
    w.hmDate->setText2(monthEnd(kBenchMonths - 1));
    w.cmb1SumType->setCurrentIndex(c.kind);
    if (c.oneCustomer) {
        w.fbCust->setText(code(17));
        w.fbCust->setCode(code(17));
    }
}

// A running program has its fonts, statements and grid code warm: one untimed query of the
// month before, whose pages are not the timed month's.
void warmUp() {
    FrmRPT_sales w;
    w.InitForm(1);
    w.hcmbBPlace->setListIndex(0);
    w.hmDate->setText1(monthStart(kBenchMonths - 2));
    w.hmDate->setText2(monthEnd(kBenchMonths - 2));
    w.query();
}

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0;
}

// The process's peak resident size while `run` ran, its high-water mark reset after the memory
// freed before was given back: as peak_mb, the resident size before as base_mb.
template <class F>
void peakMeasured(benchmark::State& state, F&& run) {
    double base = 0, peak = 0;
    for (auto _ : state) {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        base = statusMb("VmRSS");
        run();
        peak = statusMb("VmHWM");
    }
    state.counters["base_mb"] = base;
    state.counters["peak_mb"] = peak;
}

// The raw twin of a statement: bound, stepped, each row kept as text cells by `row`, then
// `finish` adds what follows the last one.
using TextRows = std::vector<std::vector<std::string>>;
template <class Row, class Finish>
void rawRows(benchmark::State& state, sqlite3* db, const QString& sql, const QVariantList& params, Row&& row,
             Finish&& finish) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr);
    TextRows rows;
    benchspread::cpuTimed(state, [&] {
        rows = TextRows();
        sqlite3_reset(s);
        for (int i = 0; i < params.size(); ++i) {
            const QVariant& v = params[i];
            if (v.typeId() == QMetaType::Int) {
                sqlite3_bind_int(s, i + 1, v.toInt());
            } else {
                const QByteArray t = v.toString().toUtf8();
                sqlite3_bind_text(s, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
        while (sqlite3_step(s) == SQLITE_ROW) row(s, rows);
        finish(rows);
    });
    sqlite3_finalize(s);
    state.counters["rows"] = double(rows.size());
    if (rows.empty()) state.SkipWithError("the statement read nothing");
}

std::string columnText(sqlite3_stmt* s, int col) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return t ? std::string(t, size_t(sqlite3_column_bytes(s, col))) : std::string();
}

// Every column of the row as a text cell.
void allColumns(sqlite3_stmt* s, TextRows& rows) {
    std::vector<std::string>& r = rows.emplace_back();
    const int n = sqlite3_column_count(s);
    r.reserve(size_t(n));
    for (int col = 0; col < n; ++col) r.push_back(columnText(s, col));
}

void window(benchmark::State& state, Case c) {
    books();
    FrmRPT_sales w;
    prepare(w, c);
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = w.sp1List->maxRows();
    if (w.sp1List->maxRows() == 0) state.SkipWithError("the grid is empty");
}

void rawTwin(benchmark::State& state, Case c) {
    BenchDb& b = books();
    FrmRPT_sales w;
    prepare(w, c);
    const SqlCondition st = byDateStatement(w.slipTable(), w.currentFilter(), w.byDateOptions());
    rawRows(state, b.raw, st.sql, st.params, allColumns, [](TextRows&) {});
}

// The grouped tabs: a tab, its mode and the months up to the last one.
struct GroupedCase {
    int tab, mode, months;
    qint64 lines = 1000000;
};

// The window on the case's months, with the tab's mode chosen.
void prepareGrouped(FrmRPT_sales& w, GroupedCase c) {
    w.InitForm(1);
    w.hcmbBPlace->setListIndex(0);
    w.hmDate->setText1(monthStart(kBenchMonths - c.months));
    w.hmDate->setText2(monthEnd(kBenchMonths - 1));
    w.cmb3SUMType->setCurrentIndex(c.tab == 2 ? c.mode : 0);
    w.cmb4SumType->setCurrentIndex(c.tab == 3 ? c.mode : 0);
    w.cmb5SumType->setCurrentIndex(c.tab == 4 ? c.mode : 0);
}

void grouped(benchmark::State& state, GroupedCase c) {
    books(c.lines);
    FrmRPT_sales w;
    prepareGrouped(w, c);
    w.SSTab1->setCurrentIndex(c.tab);
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = w.grid(c.tab)->maxRows();
    if (w.grid(c.tab)->maxRows() == 0) state.SkipWithError("the grid is empty");
}

// The memory of the same: one F5 on a fresh window.
void groupedPeak(benchmark::State& state, GroupedCase c) {
    books(c.lines);
    FrmRPT_sales w;
    prepareGrouped(w, c);
    w.SSTab1->setCurrentIndex(c.tab);
    peakMeasured(state, [&] { w.query(); });
    state.counters["rows"] = w.grid(c.tab)->maxRows();
    if (w.grid(c.tab)->maxRows() == 0) state.SkipWithError("the grid is empty");
}

// The per-customer tab's statement as the GROUP BY it stands for (same groups, sums and sort),
// run by raw SQLite; its rows kept as the grid's text cells (code, name, product code, name,
// specification and unit, the date, the five sums), a subtotal row after each customer of two
// rows or more and the total row last.
void groupedTwin(benchmark::State& state, GroupedCase c) {
    BenchDb& b = books(c.lines);
    FrmRPT_sales w;
    prepareGrouped(w, c);
    const SalesFilter f = w.currentFilter();
    QString keys = QStringLiteral("c.compalias, c.compname, s.ccode");
    QString extra;
    if (c.mode == 1) {
        keys += QStringLiteral(", s.pcode, s.pname, s.pnorm, p.unit");
        extra = QStringLiteral(", s.pname, s.pnorm, s.pcode");
    } else if (c.mode == 2) {
        keys += QStringLiteral(", s.dealdate");
        extra = QStringLiteral(", s.dealdate");
    }
    QVariantList params;
    const QString source = salesSource(w.slipTable(), f, QString(), params);
    const SqlCondition common = buildSalesCondition(f);
    params += common.params;
    const QString sql =
        QStringLiteral("SELECT ") + keys +
        QStringLiteral(", s.gatype, SUM(s.qnt), SUM(s.amount), SUM(s.tax), SUM(s.dc), SUM(s.total)") +
        source + common.sql + QStringLiteral(" GROUP BY ") + keys +
        QStringLiteral(", s.gatype ORDER BY c.compalias, c.compname, s.ccode, s.gatype") + extra;
    const int nKeys = c.mode == 1 ? 7 : c.mode == 2 ? 4 : 3;
    std::string customer;
    int runRows = 0;
    double run[5] = {}, all[5] = {};
    auto number = [](double v) {
        char buf[32];
        return std::string(buf, size_t(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
    };
    auto sumRow = [&](TextRows& rows, const char* caption, const double* v) {
        std::vector<std::string>& r = rows.emplace_back(13);
        r[2] = caption;
        for (int i = 0; i < 5; ++i) r[size_t(8 + i)] = number(v[i]);
    };
    auto closeRun = [&](TextRows& rows) {
        if (runRows >= 2) sumRow(rows, "[소 계]", run);
        runRows = 0;
        std::fill(std::begin(run), std::end(run), 0.0);
    };
    auto row = [&](sqlite3_stmt* s, TextRows& rows) {
        if (rows.empty()) {
            customer.clear();
            runRows = 0;
            std::fill(std::begin(run), std::end(run), 0.0);
            std::fill(std::begin(all), std::end(all), 0.0);
        }
        std::string code = columnText(s, 2);
        if (runRows > 0 && code != customer) closeRun(rows);
        std::vector<std::string>& r = rows.emplace_back(13);
        r[1] = code;
        r[2] = columnText(s, 0);
        if (c.mode == 1)
            for (int i = 0; i < 4; ++i) r[size_t(3 + i)] = columnText(s, 3 + i);
        if (c.mode == 2) r[7] = columnText(s, 3);
        const bool provisional = sqlite3_column_int(s, nKeys) == 2;
        for (int i = 0; i < 5; ++i) {
            r[size_t(8 + i)] = columnText(s, nKeys + 1 + i);
            if (provisional && i != 3) continue;
            const double v = sqlite3_column_double(s, nKeys + 1 + i);
            run[i] += v;
            all[i] += v;
        }
        customer = std::move(code);
        ++runRows;
    };
    rawRows(state, b.raw, sql, params, row, [&](TextRows& rows) {
        closeRun(rows);
        sumRow(rows, "[합 계]", all);
    });
}

// The same without the grid: the statement read and the row model built.
void groupedModel(benchmark::State& state, GroupedCase c) {
    books(c.lines);
    FrmRPT_sales w;
    prepareGrouped(w, c);
    const SalesFilter f = w.currentFilter();
    const GroupedOptions o = w.groupedOptions(c.tab);
    const SheetRowOptions ro = w.sheetRowOptions(c.tab);
    size_t rows = 0;
    benchspread::cpuTimed(state, [&] {
        const auto lines = readGroupedLines(mainDb(), w.slipTable(), f, o);
        rows = c.tab == 4 ? pivotRows(lines, o.mode, f.from, 12).size() : groupedRows(lines, ro).size();
    });
    state.counters["rows"] = double(rows);
}

// The same lines summed into their groups, sorted and handed on: no row built.
void groupedLinesSummed(benchmark::State& state, GroupedCase c) {
    books(c.lines);
    FrmRPT_sales w;
    prepareGrouped(w, c);
    const SalesFilter f = w.currentFilter();
    const GroupedOptions o = w.groupedOptions(c.tab);
    size_t n = 0;
    benchspread::cpuTimed(state, [&] {
        n = 0;
        forEachCustomerProductLine(mainDb(), w.slipTable(), f, o, [&](const GroupedLine&) { ++n; });
    });
    state.counters["rows"] = double(n);
}

// The same lines read as what each column holds (the numbers not turned into text).
void groupedLinesTyped(benchmark::State& state, GroupedCase c) {
    BenchDb& b = books(c.lines);
    FrmRPT_sales w;
    prepareGrouped(w, c);
    QVariantList params;
    const QString sql = customerProductLinesSql(w.slipTable(), w.currentFilter(), params);
    rawRead(state, b.raw, sql, params, true);
}

// The grouped statement's lines as raw SQLite reads them, before they are summed.
void groupedRaw(benchmark::State& state, GroupedCase c) {
    BenchDb& b = books(c.lines);
    FrmRPT_sales w;
    prepareGrouped(w, c);
    const GroupedStatement st = groupedStatement(w.slipTable(), w.currentFilter(), w.groupedOptions(c.tab));
    rawRead(state, b.raw, st.sql, st.params);
}

// The lines the per-customer, per-product mode reads without joins, as raw SQLite reads them.
void groupedLinesRaw(benchmark::State& state, GroupedCase c) {
    BenchDb& b = books(c.lines);
    FrmRPT_sales w;
    prepareGrouped(w, c);
    QVariantList params;
    const QString sql = customerProductLinesSql(w.slipTable(), w.currentFilter(), params);
    rawRead(state, b.raw, sql, params);
}

// The by-product tab: a kind over the months up to the last one, F5 to the filled grid.
struct ProductCase {
    int kind, months;
};

// The window on the case's months, with the kind chosen.
void prepareProduct(FrmRPT_sales& w, ProductCase c) {
    w.InitForm(1);
    w.hcmbBPlace->setListIndex(0);
    w.hmDate->setText1(monthStart(kBenchMonths - c.months));
    w.hmDate->setText2(monthEnd(kBenchMonths - 1));
    w.cmb2SumType->setCurrentIndex(c.kind);
}

void byProduct(benchmark::State& state, ProductCase c) {
    books();
    FrmRPT_sales w;
    prepareProduct(w, c);
    w.SSTab1->setCurrentIndex(1);
    benchspread::cpuTimed(state, [&] { w.query(); });
    state.counters["rows"] = w.grid(1)->maxRows();
}

// The same without the grid: the statement read and the row model built.
void byProductModel(benchmark::State& state, ProductCase c) {
    books();
    FrmRPT_sales w;
    prepareProduct(w, c);
    const SalesFilter f = w.currentFilter();
    const ProductOptions o = w.productOptions();
    const ProductRowOptions ro = w.productRowOptions();
    size_t rows = 0, lines = 0;
    benchspread::cpuTimed(state, [&] {
        const auto read = readProductLines(mainDb(), w.slipTable(), f, o);
        lines = read.size();
        rows = productRows(read, ro).size();
    });
    state.counters["lines"] = double(lines);
    state.counters["rows"] = double(rows);
}

// The by-product statement's lines as raw SQLite reads them, before they are summed.
void byProductRaw(benchmark::State& state, ProductCase c) {
    BenchDb& b = books();
    FrmRPT_sales w;
    prepareProduct(w, c);
    const ProductStatement st = productStatement(w.slipTable(), w.currentFilter(), w.productOptions());
    rawRead(state, b.raw, st.sql, st.params);
}

// Every product with a picture of its own: a year per product fills 10,000 rows with their
// picture cells, then the grid scrolls through its first 50 screens; counted are the pictures
// decoded (only those drawn) against the rows.
void byProductPictures(benchmark::State& state) {
    BenchDb& b = books();
    static QTemporaryDir program;
    appState().programFolder = program.path();
    const QString folder = QDir(program.path()).filePath(QStringLiteral("DBS/상품이미지"));
    static bool made = false;
    if (!made) {
        QDir().mkpath(folder);
        QImage img(48, 48, QImage::Format_RGB32);
        for (int n = 1; n <= kProducts; ++n) {
            img.fill(QColor::fromHsv(n % 360, 200, 200));
            img.save(QDir(folder).filePath(QStringLiteral("p%1.png").arg(n)));
        }
        b.db.exec(QStringLiteral("UPDATE product_m SET pic1 = 'p' || CAST(code AS INTEGER) || '.png'"));
        made = true;
    }
    FrmRPT_sales w;
    w.InitForm(1);
    w.hcmbBPlace->setListIndex(0);
    w.hmDate->setText1(monthStart(kBenchMonths - 12));
    w.hmDate->setText2(monthEnd(kBenchMonths - 1));
    w.resize(1200, 800);
    w.show();
    w.SSTab1->setCurrentIndex(1);
    w.cmb2SumType->setCurrentIndex(0);
    SpreadGrid& g = *w.grid(1);
    g.setColWidth(6, 6);
    benchspread::cpuTimed(state, [&] {
        QPixmapCache::clear();
        w.query();
    });
    QPixmapCache::setCacheLimit(1024 * 1024);
    QScrollBar* bar = g.verticalScrollBar();
    for (int i = 0; i < 50 && bar->value() < bar->maximum(); ++i) {
        g.viewport()->grab();
        bar->setValue(bar->value() + bar->pageStep());
    }
    int decoded = 0;
    QPixmap pm;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const QString f = g.getText(6, r);
        decoded += !f.isEmpty() && QPixmapCache::find(f, &pm);
    }
    state.counters["rows"] = g.maxRows();
    state.counters["decoded"] = decoded;
}

BENCHMARK_CAPTURE(byProduct, month_per_product, ProductCase{0, 1})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(byProduct, month_per_product_customer, ProductCase{1, 1})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(byProduct, year_per_product_month, ProductCase{3, 12})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(byProductModel, year_per_product_month, ProductCase{3, 12})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(byProductRaw, year_per_product_month, ProductCase{3, 12})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK(byProductPictures)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedModel, month_per_class_customer, GroupedCase{6, 0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedModel, year_pivot_per_product, GroupedCase{4, 3, 12})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedModel, year_per_customer_product, GroupedCase{2, 1, 12})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedRaw, year_per_customer_product, GroupedCase{2, 1, 12})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedLinesRaw, year_per_customer_product, GroupedCase{2, 1, 12})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(grouped, month_per_customer, GroupedCase{2, 0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(grouped, month_per_person_customer, GroupedCase{3, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(grouped, month_per_class_product, GroupedCase{5, 0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(grouped, month_per_class_customer, GroupedCase{6, 0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(grouped, year_pivot_per_product, GroupedCase{4, 3, 12})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(grouped, year_per_customer_product, GroupedCase{2, 1, 12})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedTwin, year_per_customer_product, GroupedCase{2, 1, 12})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedPeak, year_per_customer_product, GroupedCase{2, 1, 12})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(window, month_lines, Case{0, false})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(rawTwin, month_lines, Case{0, false})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(window, month_per_day_customer, Case{1, false})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(rawTwin, month_per_day_customer, Case{1, false})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(window, customer_year, Case{0, true})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(rawTwin, customer_year, Case{0, true})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);

// The same year per customer and product on books of three million lines.
BENCHMARK_CAPTURE(grouped, year_per_customer_product_3m, GroupedCase{2, 1, 12, 3000000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedTwin, year_per_customer_product_3m, GroupedCase{2, 1, 12, 3000000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedPeak, year_per_customer_product_3m, GroupedCase{2, 1, 12, 3000000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedLinesRaw, year_per_customer_product_3m, GroupedCase{2, 1, 12, 3000000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedLinesTyped, year_per_customer_product_3m, GroupedCase{2, 1, 12, 3000000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedLinesSummed, year_per_customer_product_3m, GroupedCase{2, 1, 12, 3000000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);
BENCHMARK_CAPTURE(groupedModel, year_per_customer_product_3m, GroupedCase{2, 1, 12, 3000000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(benchspread::spread3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
