// The month calendar drawing a month (its one query, the placement of the rows and the grid)
// with 10,000 rows in schedules, 500 of them repeating.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QSpinBox>
#include <QTemporaryDir>

#include "common/AppState.h"
#include "common/Settings.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "grid/SpreadGrid.h"
#include "messaging/FrmTool_SCED.h"

namespace {

constexpr int kRows = 10000;
constexpr int kRepeating = 500;

// Fills schedules in one transaction, so the 10,000 inserts share a single commit. The first
// kRepeating rows get cyclic 1 or 2 by parity, the others 0.
void fillSchedules() {
    Connection& db = mainDb();
    Transaction t(db);
    const QDate first(2020, 1, 1);
    for (int i = 0; i < kRows; ++i) {
        const bool repeating = i < kRepeating;
        // 7919 and 3650 share no factor, so 3650 rows in a row hit each day once and 10,000 rows
        // put two or three on a day. Row 1 gets 7919 % 3650 = 619, which is 2021-09-11.
        const QDate d = first.addDays((i * 7919) % 3650);
        const int ocode = i % 3 == 0 ? 0 : 1;
        const QString charge = i % 5 == 0 ? QStringLiteral("01") : QString();
        db.exec(QStringLiteral(
                    "INSERT INTO schedules (ocode, sdate, stime, `note`, hidden, cyclic, charge, gubun) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {ocode, d.toString(QStringLiteral("yyyy-MM-dd")),
                 i % 2 ? QStringLiteral("%1:30").arg(i % 24, 2, 10, QLatin1Char('0')) : QString(),
                 QStringLiteral("거래처 방문 일정 %1\r\n준비물 확인").arg(i), i % 9 == 0 ? 1 : 0,
                 repeating ? 1 + i % 2 : 0, charge, i % 4 ? QStringLiteral("회의") : QString()});
    }
    t.commit();
}

void BM_CalendarDrawsAMonth(benchmark::State& state) {
    QTemporaryDir dir;
    setSettingsFolderForTests(dir.path());
    mainDb().open(dir.filePath(QStringLiteral("dbMain.db")), Connection::Mode::Create);
    createMainSchema(mainDb());
    fillSchedules();
    AppState& s = appState();
    s.loginUserCode = QStringLiteral("01");
    s.loginOffice = 1;
    FrmTool_SCED w;
    w.show();
    // Set before the loop, so it stays untimed; 2024 lies wholly within the filled dates.
    w.udYear->setValue(2024);
    int month = 0;
    for (auto _ : state) {
        w.cmbMonth->setCurrentIndex(month);  // draws the month with one query
        // QComboBox signals only a changed index, so the month must move on each pass; 11 wraps to
        // 0.
        month = (month + 1) % 12;
    }
    // Counts the text cells of the last month drawn, 6 rows by 7 columns, so a calendar left blank
    // fails instead of giving a fast time.
    int filled = 0;
    for (int r = 2; r <= 12; r += 2)
        for (int c = 1; c <= 7; ++c) filled += !w.spList->getText(c, r).isEmpty();
    if (filled == 0) state.SkipWithError("no entries drawn");
    state.counters["filled_cells"] = filled;
    // Closed while dir still exists, as its folder is removed on return.
    mainDb().close();
}
BENCHMARK(BM_CalendarDrawsAMonth)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this when QApplication is constructed, so it has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
