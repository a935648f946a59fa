// The customer picker answering a typed word over 10,000 customers in two offices: FindRecords
// as the find box calls it (the list query with the default search fields and the grid fill),
// for a word of one customer, of fifty and of about a third of them.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchDb.h"
#include "BenchSpread.h"
#include "common/AppState.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "master/customers/FrmCust_sel.h"

namespace {

// With 20 first and 10 second syllables, i / 200 runs from 0 to 49, so each alias occurs once (20
// * 10 * 50 = 10,000). A larger count would make "한빛12" match 한빛120 and so on as well.
constexpr int kCustomers = 10000;

const char* const kFirst[] = {"가", "나", "다", "라", "마", "바", "사", "아", "자", "차",
                              "카", "타", "파", "하", "한", "대", "동", "서", "남", "북"};
const char* const kSecond[] = {"나", "람", "빛", "별", "길", "성", "진", "원", "영", "우"};
const char* const kTail[] = {"상사", "유통", "상회"};

struct Database {
    QTemporaryDir dir;
    Database() {
        Connection& db = benchdb::openNew(dir);
        // One transaction holds all the inserts; without it SQLite would commit each row on its
        // own.
        Transaction tr(db);
        db.exec(QStringLiteral("INSERT INTO office (code, compname) VALUES (2, '지점')"));
        db.exec(QStringLiteral("INSERT INTO custgroup (code, name) VALUES (2, '서울'), (3, '부산')"));
        PreparedStatement cust = db.prepare(QStringLiteral(
            "INSERT INTO customer (code, code2, compname, compalias, ceoname, part, ocode, custshare, hidden,"
            " gcode, telno1, addr1, addr2, bigo) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < kCustomers; ++i) {
            // For i = 2454: 2454 % 20 = 14 gives 한, 122 % 10 = 2 gives 빛, 2454 / 200 = 12, so the
            // alias is 한빛12. The 50 한빛 rows are i = 200k + 54: all even, hence office 1, and none
            // hidden.
            const QString alias = QString::fromUtf8(kFirst[i % 20]) +
                                  QString::fromUtf8(kSecond[(i / 20) % 10]) + QString::number(i / 200);
            // The same i % 3 picks the ending, the part and the group, so the 3,333 names with 유통
            // all have part 1 and group 2.
            const QString name = alias + QString::fromUtf8(kTail[i % 3]);
            cust.bindAll(
                    {QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("M%1").arg(i),
                     name, alias, QStringLiteral("대표%1").arg(i % 500), i % 3, 1 + i % 2,
                     i % 50 == 0 ? 1 : 0, 1 + i % 3,
                     QStringLiteral("02-%1-%2").arg(100 + i % 900).arg(1000 + i, 4, 10, QLatin1Char('0')),
                     QStringLiteral("서울시 중구"), QStringLiteral("%1번지").arg(i),
                     QStringLiteral("메모 %1").arg(i)})
                .exec();
        }
        tr.commit();
        benchdb::finish(QStringLiteral("01"));
    }
};

Database& database() { return benchdb::once<Database>(); }

// Kind "2" (both sides) of the user's office, as the statement windows ask.
void findWord(benchmark::State& state, const QString& word) {
    // Called for its effect: the books must be there before the picker is built.
    database();
    FrmCust_sel picker;
    picker.resize(860, 480);
    picker.show();
    // This untimed first call sets the row count that each timed call must repeat, and takes the
    // costs of a first search.
    const int want = picker.FindRecords(word, QStringLiteral("2"));
    int rows = 0;
    for (auto _ : state) {
        rows = picker.FindRecords(word, QStringLiteral("2"));
        // Handles the events the fill has posted, so that their work counts in the same iteration.
        QApplication::processEvents();
        if (rows != want) state.SkipWithError("rows read changed");
    }
    state.counters["rows"] = rows;
    // A word without a match would give a fine time for an empty search, so it counts as an error.
    if (rows == 0) state.SkipWithError("nothing found");
}

void BM_CustomerPickerOneMatch(benchmark::State& state) { findWord(state, QStringLiteral("한빛12")); }
void BM_CustomerPickerFifty(benchmark::State& state) { findWord(state, QStringLiteral("한빛")); }
void BM_CustomerPickerAThird(benchmark::State& state) { findWord(state, QStringLiteral("유통")); }

}  // namespace

BENCHMARK(BM_CustomerPickerOneMatch)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_CustomerPickerFifty)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);
BENCHMARK(BM_CustomerPickerAThird)->Unit(benchmark::kMillisecond)->Apply(benchspread::spread);

int main(int argc, char** argv) { return benchdb::run(argc, argv); }
