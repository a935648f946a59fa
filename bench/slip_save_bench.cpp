// The slip line store on a database of 1,000,000 lines: a new line saved and committed (code,
// line, edit log, balance, stock), a changed quantity, and a delete, each under 10 ms; a copy of
// 100 lines in its one transaction beside five single committed line saves. Each checks the
// lines it wrote or removed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchSpread.h"
#include "SilentPresenter.h"
#include "common/AppState.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "db/Upgrade.h"
#include "services/MonthClosing.h"
#include "slips/store/SlipCopy.h"
#include "slips/store/SlipLineStore.h"

namespace {

// Line i of the made data belongs to customer i % 200, product i % 500 and day i % 730, so
// neighbouring lines differ in all three. With these sizes the largest serial of a day is 999999 /
// 730 + 1 = 1370, which fits the four digits lineCode gives it.
constexpr int kLines = 1000000;
constexpr int kCustomers = 200;
constexpr int kProducts = 500;
constexpr int kDays = 730;  // two years of about 1,370 lines a day

// Zero-padded to six digits and counted from 1, so index 0 is 000001; prodCode counts from 100, so
// its index 0 is 000100.
QString custCode(int i) { return QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')); }
QString prodCode(int i) { return QStringLiteral("%1").arg(i + 100, 6, 10, QLatin1Char('0')); }
// The remainder keeps any non-negative index inside the two filled years: 0 and 730 both give
// 2023-01-01, and 729 gives 2024-12-30.
QString dayOf(int i) { return QDate(2023, 1, 1).addDays(i % kDays).toString(Qt::ISODate); }
// The code of stored line i: its day, its serial of the day, user 01.
QString lineCode(int i) {
    return QDate::fromString(dayOf(i), Qt::ISODate).toString(QStringLiteral("yyMMdd")) +
           QStringLiteral("%1").arg(i / kDays + 1, 4, 10, QLatin1Char('0')) + QStringLiteral("01");
}

// The one database the benchmarks here share, with the counters that must outlive a single
// repetition. It is either copied from a kept file or filled from nothing, and both ways end with
// the same oldCodes.
struct BigDb {
    QTemporaryDir dir;
    SilentPresenter presenter;
    std::vector<QString> oldCodes;  // stored lines for the delete benchmark
    size_t deleted = 0;             // of oldCodes, on over the repetitions
    int saved = 0;                  // new lines, on over the repetitions
    BigDb() {
        // The presenter and the application state are set before the database is opened, so the
        // upgrade and the benchmarks run with the silent presenter, user 01 and office 1.
        setPresenter(&presenter);
        resetAppState();
        appState().loginUserCode = QStringLiteral("01");
        appState().loginOffice = 1;
        appState().options.safetyStockAlert.set(0);
        const QString path = dir.filePath(QStringLiteral("dbMain.db"));
        // with ZORIM_BENCH_DATA naming a folder, the made database is kept there and later runs
        // start from a copy of it
        const QString folder = qEnvironmentVariable("ZORIM_BENCH_DATA");
        // The name carries kLines only. After a change to the other constants or to the inserted
        // values, a file kept earlier has to be removed by hand, or it will be used as it is.
        const QString kept = folder.isEmpty()
                                 ? QString()
                                 : QDir(folder).filePath(QStringLiteral("slipsave-%1.db").arg(kLines));
        // The benchmarks write, so they work on a copy in the temporary folder and the kept file
        // stays as it was made. If the copy fails, control falls through to making the database.
        if (!kept.isEmpty() && QFile::exists(kept) && QFile::copy(kept, path)) {
            mainDb().open(path, Connection::Mode::ReadWrite);
            // as the program starts on it: the indexes of this build made, retired ones dropped
            upgradeDatabaseStructure(
                mainDb(), [](QString& names) { return names.clear(), 1; }, UpgradeHooks{});
            // The codes are computed again instead of read back, so lineCode, the step of 7 and
            // the cap must agree with the fill loop below. One line in seven of 1,000,000 gives
            // 142,858 codes, under the cap.
            for (int i = 0; i < kLines && oldCodes.size() < 200000; i += 7) oldCodes.push_back(lineCode(i));
            return;
        }
        mainDb().open(path, Connection::Mode::Create);
        Connection& db = mainDb();
        createMainSchema(db);
        // One transaction around the whole fill; without it SQLite would commit each of the
        // million inserts by itself.
        Transaction t(db);
        PreparedStatement cust =
            db.prepare(QStringLiteral("INSERT INTO customer (code, compname, compalias, taxmode, sale_dc, "
                                      "limitbaln, salestop, curn_baln_sale,"
                                      " curn_baln_buy) VALUES (?, ?, '', 2, 0, 0, 0, 0, 0)"));
        for (int i = 0; i < kCustomers; ++i)
            cust.bindAll({custCode(i), QStringLiteral("거래처") + custCode(i)}).exec();
        PreparedStatement prod =
            db.prepare(QStringLiteral("INSERT INTO product_m (code, name, norm, taxmode, bmanage, unit) "
                                      "VALUES (?, ?, 'M8', 1, 1, 'EA')"));
        PreparedStatement price = db.prepare(QStringLiteral(
            "INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES (?, 1, 600, 1000)"));
        PreparedStatement stock = db.prepare(
            QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) VALUES (1, 1, ?, 0)"));
        for (int i = 0; i < kProducts; ++i) {
            prod.bindAll({prodCode(i), QStringLiteral("상품") + prodCode(i)}).exec();
            price.bindAll({prodCode(i)}).exec();
            stock.bindAll({prodCode(i)}).exec();
        }
        // The fixed values agree with one another: 3 pieces at 1000 make 3000, with 300 tax a
        // total of 3300. Only code, customer, product and day change from line to line.
        PreparedStatement line =
            db.prepare(QStringLiteral("INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, "
                                      "qnt, weight, price, amount, tax, dc, total,"
                                      " dealdate, charge, regucode, boxqnt, piceqnt, delcarcode, cartage, "
                                      "tcode, gcode, gatype, dealtime, prnbigo,"
                                      " cost, input_type) VALUES (?, 1, ?, 1, ?, '상품', 'M8', 3, 0, 1000, "
                                      "3000, 300, 0, 3300, ?, '01', '01',"
                                      " 0, 0, 0, 0, 1, 0, 0, '1200', '', 0, 1)"));
        for (int i = 0; i < kLines; ++i) {
            const QString code = lineCode(i);
            line.bindAll({code, custCode(i % kCustomers), prodCode(i % kProducts), dayOf(i)}).exec();
            if (i % 7 == 0 && oldCodes.size() < 200000) oldCodes.push_back(code);
        }
        t.commit();
        if (!kept.isEmpty()) {
            // the file as made, page for page: no transaction is open and the journal is gone
            QDir().mkpath(folder);
            // The copy is made under another name and renamed when complete, so an interrupted
            // copy is never taken for a finished database by a later run. The remove comes first
            // because QFile::copy does not overwrite an existing file.
            const QString part = kept + QStringLiteral(".part");
            QFile::remove(part);
            if (QFile::copy(path, part)) QFile::rename(part, kept);
        }
    }
    // The condition is appended as it stands, so it must bring its own leading space and WHERE. It
    // counts rows of the whole table, which is why the benchmarks call it outside their timed
    // loops.
    qint64 lines(const QString& where = QString()) {
        return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM sale") + where).toLongLong();
    }
    // This body runs before the members are destroyed: the database is closed before QTemporaryDir
    // removes its folder, and the global presenter pointer is cleared before the presenter it
    // points to goes.
    ~BigDb() {
        mainDb().close();
        setPresenter(nullptr);
    }
};

// Built on the first call and then shared, so lines added or removed by one benchmark are still
// there for the next. That is why each check compares with a count taken at its own start and not
// with kLines.
BigDb& big() {
    static BigDb d;
    return d;
}

SlipContext context(int i) {
    SlipContext c;
    c.side = 1;
    c.customerCode = custCode(i % kCustomers);
    c.customerText = c.customerCode;
    c.userCode = QStringLiteral("01");
    c.editLog = 1;
    c.firstProdMsg = 1;
    return c;
}

// Successive rows move 37 days on; 37 shares no factor with 730, so 730 rows in a row fall on 730
// different days. Row 1 is product 000101 on 2023-02-07.
SlipRow newRow(int i) {
    SlipRow row;
    row.productCode = prodCode(i % kProducts);
    row.productName = QStringLiteral("상품");
    row.quantity = 3;
    row.dealDate = dayOf(i * 37);  // a day that already holds many lines
    return row;
}

void BM_NewLine(benchmark::State& state) {
    BigDb& d = big();
    SlipLineStore store(mainDb());
    const qint64 before = d.lines();
    for (auto _ : state) {
        // The running number picks customer, product and day, and goes on over repetitions and
        // into BM_CopyOrFiveSaves, so the saves do not start again at the first customer.
        if (!store.saveNew(context(d.saved), newRow(d.saved)).ok) state.SkipWithError("not saved");
        ++d.saved;
    }
    if (d.lines() != before + qint64(state.iterations())) state.SkipWithError("lines missing");
}
BENCHMARK(BM_NewLine)->Iterations(200)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);

void BM_ChangedQuantity(benchmark::State& state) {
    big();
    SlipLineStore store(mainDb());
    // The first 200 lines by rowid. The same condition serves the sums before and after, so both
    // must select the same lines; rows added later get higher rowids and stay out of it.
    const QString mine = QStringLiteral(" WHERE code IN (SELECT code FROM sale ORDER BY rowid LIMIT 200)");
    const double before = mainDb().scalar(QStringLiteral("SELECT TOTAL(qnt) FROM sale") + mine).toDouble();
    Recordset codes = mainDb().query(QStringLiteral("SELECT code FROM sale ORDER BY rowid LIMIT 200"));
    int i = 0;
    for (auto _ : state) {
        const QString code = codes.text(i % codes.rowCount(), 0);
        // The line is read again inside the timing, so a pass covers load, change and save. With
        // 200 iterations over 200 codes each line is changed once a repetition.
        const std::optional<SlipLine> line = loadSlipLine(mainDb(), 1, code);
        if (!line) {
            state.SkipWithError("line not found");
            break;
        }
        SlipRow row = SlipLineStore::rowFromLine(*line, SlipRow());
        // Taken before the increment, because saveChange is given both the old and the new text of
        // the field.
        const QString old = QString::number(row.quantity);
        row.quantity += 1;
        if (!store.saveChange(context(0), row, SlipField::Quantity, old, QString::number(row.quantity)).ok)
            state.SkipWithError("not saved");
        ++i;
    }
    const double after = mainDb().scalar(QStringLiteral("SELECT TOTAL(qnt) FROM sale") + mine).toDouble();
    // Each pass adds 1, so 200 passes raise the sum by 200, from 600 to 800 when the lines still
    // hold 3 each. Whole numbers of this size are exact in a double, so comparing with != is
    // sound.
    if (after != before + double(state.iterations())) state.SkipWithError("quantities not changed");
}
BENCHMARK(BM_ChangedQuantity)->Iterations(200)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);

// Each repetition deletes lines not deleted before.
void BM_DeleteLine(benchmark::State& state) {
    BigDb& d = big();
    SlipLineStore store(mainDb());
    const qint64 before = d.lines();
    for (auto _ : state) {
        // The position in oldCodes only moves forward, over all repetitions, so the list must hold
        // at least 200 codes for each repetition run.
        if (d.deleted >= d.oldCodes.size()) {
            state.SkipWithError("no lines left to delete");
            break;
        }
        if (!store.remove(context(0), d.oldCodes[d.deleted++]).ok) state.SkipWithError("not deleted");
    }
    if (d.lines() != before - qint64(state.iterations())) state.SkipWithError("lines not deleted");
}
BENCHMARK(BM_DeleteLine)->Iterations(200)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);

// One copy of 100 lines (range 100) committed at once, beside five single line saves
// (range 0), each committed: the copy must take less time than the five.
void BM_CopyOrFiveSaves(benchmark::State& state) {
    BigDb& d = big();
    SlipLineStore store(mainDb());
    const int copied = int(state.range(0));
    std::vector<SlipCopySource> rows;
    // The source rows are made once, outside the timing; with range 0 the list stays empty and the
    // other branch of the loop runs.
    for (int i = 0; i < copied; ++i) {
        SlipCopySource s;
        s.row = i + 1;
        s.productCode = prodCode(i % kProducts);
        s.productName = QStringLiteral("상품");
        s.spec = QStringLiteral("M8");
        s.quantity = 3;
        s.price = 1000;
        s.amount = 3000;
        s.tax = 300;
        rows.push_back(s);
    }
    SlipCopySettings settings;
    settings.userCode = QStringLiteral("01");
    const qint64 before = d.lines();
    int day = 0;
    for (auto _ : state) {
        if (copied > 0) {
            SlipCopyTarget to;
            to.custCode = custCode(day % kCustomers);
            // The increment stands in the last use of day, so customer and date come from the same
            // number: pass 1 copies to customer 000002 on 2023-02-07.
            to.date = dayOf(day++ * 37);
            const SlipCopyReport r = CopyChosenLines(mainDb(), to, settings, rows);
            if (r.copied != copied) state.SkipWithError("not copied");
        } else {
            for (int k = 0; k < 5; ++k, ++d.saved)
                if (!store.saveNew(context(d.saved), newRow(d.saved)).ok) state.SkipWithError("not saved");
        }
    }
    // Lines written per pass, 100 or 5, so 20 passes must add 2,000 or 100. The reported time is
    // likewise for the whole pass, the five saves together and not one of them.
    const qint64 per = copied > 0 ? copied : 5;
    if (d.lines() != before + per * qint64(state.iterations())) state.SkipWithError("lines missing");
    state.SetLabel(copied > 0 ? "copy of 100 lines" : "five single saves");
}
BENCHMARK(BM_CopyOrFiveSaves)
    ->Arg(100)
    ->Arg(0)
    ->Iterations(20)
    ->Apply(benchspread::spread)
    ->Unit(benchmark::kMillisecond);

// The raw twin of the copy: the same 100 lines, stock moves and balance in one transaction
// through prepared statements, with the reads the copy makes inside it (the closed month, the
// customer, the date's last code) and without its prices.
void BM_RawCopyTwin(benchmark::State& state) {
    BigDb& d = big();
    Connection& db = mainDb();
    const qint64 before = d.lines();
    static int day = 0;  // every iteration of every repetition on a new day
    for (auto _ : state) {
        try {
            const QString date = dayOf(day * 37 + 11);
            const QString cust = custCode(day++ % kCustomers);
            Transaction t(db);
            const QString closed = db.scalar(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"),
                                             {kClosingMonthOption})
                                       .toString();
            // The date is cut to year and month, 2023-01-12 to 202301, and compared as text. An
            // empty closing month sorts before any month and lets the date through.
            if (QString(date).remove(QLatin1Char('-')).left(6) <= closed) {
                state.SkipWithError("closed month");
                break;
            }
            const QString charge =
                db.scalar(QStringLiteral("SELECT charge FROM customer WHERE code = ?"), {cust}).toString();
            const QString prefix = QDate::fromString(date, Qt::ISODate).toString(QStringLiteral("yyMMdd"));
            // The serial stands before the user digits, so the greatest code of the day carries
            // the greatest serial; the tilde sorts after every digit and closes the range. A top
            // code of 230112137001 gives 1370 and the new lines take 1371 to 1470. With no code
            // that day the empty text converts to 0 and numbering starts at 1.
            const qint64 top =
                db.scalar(QStringLiteral("SELECT MAX(code) FROM sale WHERE code >= ? AND code < ? AND"
                                         " length(code) = 12"),
                          {prefix, prefix + QLatin1Char('~')})
                    .toString()
                    .mid(6, 4)
                    .toLongLong();
            // Both statements are prepared anew in each pass, so their preparation is part of the
            // measured time.
            PreparedStatement line =
                db.prepare(QStringLiteral("INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, "
                                          "qnt, price, amount, tax, dc, "
                                          "total, dealdate, charge, regucode, boxqnt, piceqnt, delcarcode, "
                                          "cartage, tcode, gcode, dealtime, "
                                          "cost, input_type) VALUES (?, 1, ?, 1, ?, '상품', 'M8', 3, 1000, "
                                          "3000, 300, 0, 3300, ?, ?, '01', "
                                          "0, 0, 0, 0, 1, 0, '1200', 0, 40)"));
            PreparedStatement stock =
                db.prepare(QStringLiteral("UPDATE invn_real SET qnt = qnt + ?, lastmodify = ? WHERE pcode = "
                                          "? AND ocode = 1 AND scode = 1"));
            for (int i = 0; i < 100; ++i) {
                const QString code = prefix +
                                     QString::number(top + 1 + i).rightJustified(4, QLatin1Char('0')) +
                                     QStringLiteral("01");
                line.bindAll({code, cust, prodCode(i % kProducts), date, charge}).exec();
                stock.bindAll({-3.0, QStringLiteral("2026-01-01 00:00:00"), prodCode(i % kProducts)}).exec();
            }
            // 100 lines of 3300 each, booked in one update. The amount is written out and must
            // follow the line count and the total in the insert above.
            db.exec(
                QStringLiteral("UPDATE customer SET curn_baln_sale = curn_baln_sale + 330000, lastmodify = ?"
                               " WHERE code = ?"),
                {QStringLiteral("2026-01-01 00:00:00"), cust});
            t.commit();
        } catch (const DbError& e) {
            state.SkipWithError(e.message().toStdString().c_str());
            break;
        }
    }
    if (d.lines() != before + 100 * qint64(state.iterations())) state.SkipWithError("lines missing");
    state.SetLabel("raw copy of 100 lines");
}
BENCHMARK(BM_RawCopyTwin)->Iterations(20)->Apply(benchspread::spread)->Unit(benchmark::kMillisecond);

}  // namespace

// No database is made here: the first benchmark that calls big() makes it, so listing the
// benchmarks or filtering all of them out costs no fill.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
