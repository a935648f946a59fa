// Typing sales lines into the slip window on a database of 1,000,000 sales lines: for each of
// 100 lines the product name, Enter, the quantity and Enter, through QTest keys, each line
// stored with its balance, stock and totals as a person types it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "grid/SpreadGrid.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "master/products/ProductWindows.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipColumns.h"
#include "slips/SlipWindows.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kCustomers = 400;
constexpr int kOwnPerMonth = 3000;
constexpr int kTyped = 100;

class SilentPresenter : public Presenter {
public:
    void box(Icon, const QString&, const QString&) override {}
    int ask(const QString&, const QString&, bool, int def) override { return def; }
    void floatNotice(const QString&, int) override {}
};

struct Database {
    QTemporaryDir dir;
    SilentPresenter silent;
    Database() {
        setPresenter(&silent);
        resetAppState();
        appState().programFolder = dir.path();
        setSettingsFolderForTests(dir.filePath(QStringLiteral("settings")));
        saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
        Connection& db = mainDb();
        db.open(dir.filePath(QStringLiteral("dbMain.db")), Connection::Mode::Create);
        createMainSchema(db);
        Transaction tr(db);
        PreparedStatement cust =
            db.prepare(QStringLiteral("INSERT INTO customer (code, compname, part, ocode, hidden, gcode, "
                                      "taxmode, charge, curn_baln_sale) "
                                      "VALUES (?, ?, 1, 1, 0, 1, 2, '00', ?)"));
        for (int i = 0; i < kCustomers; ++i)
            cust.bindAll({QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')),
                          QStringLiteral("거래처%1").arg(i), i * 1000.0})
                .exec();
        PreparedStatement prod = db.prepare(QStringLiteral(
            "INSERT INTO product_m (code, name, norm, taxmode, packqnt, unit, bmanage, hidden, classcode) "
            "VALUES (?, ?, ?, 1, 12, 'EA', 0, 0, '0001')"));
        for (int p = 1; p <= 2000; ++p)
            prod.bindAll({QStringLiteral("P%1").arg(p, 5, 10, QLatin1Char('0')),
                          QStringLiteral("품목%1").arg(p, 4, 10, QLatin1Char('0')),
                          QStringLiteral("규격%1").arg(p % 40)})
                .exec();
        PreparedStatement line =
            db.prepare(QStringLiteral("INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, "
                                      "qnt, price, amount, tax, dc, total, "
                                      "dealdate, charge, regucode, dealtime, deallistno, taxlistno, prnbigo, "
                                      "gatype, tcode, delcarcode, "
                                      "cartage, gcode) VALUES (?, 1, ?, 1, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, "
                                      "'00', '00', ?, '', '', ?, 0, 1, 0, 0, "
                                      "0)"));
        // the benched customer C00000: 3,000 lines in every month of 2024; the others the rest
        int serial = 0;
        auto add = [&](const QString& cust, int month, int day, int n) {
            const QString date = QStringLiteral("2024-%1-%2")
                                     .arg(month, 2, 10, QLatin1Char('0'))
                                     .arg(day, 2, 10, QLatin1Char('0'));
            const int p = 1 + n % 2000;
            const double qnt = 1 + n % 50, price = 100 + n % 900, amount = qnt * price;
            line.bindAll({QStringLiteral("24%1%2%3")
                              .arg(month, 2, 10, QLatin1Char('0'))
                              .arg(day, 2, 10, QLatin1Char('0'))
                              .arg(serial++, 6, 36, QLatin1Char('0')),
                          cust, QStringLiteral("P%1").arg(p, 5, 10, QLatin1Char('0')),
                          QStringLiteral("상품%1").arg(p), QStringLiteral("규격%1").arg(p % 40), qnt, price,
                          amount, amount / 10, amount * 1.1, date,
                          QStringLiteral("%1").arg(900 + n % 800, 4, 10, QLatin1Char('0')),
                          n % 10 == 0 ? QStringLiteral("메모") : QString()})
                .exec();
        };
        for (int m = 1; m <= 12; ++m)
            for (int i = 0; i < kOwnPerMonth; ++i) add(QStringLiteral("C00000"), m, 1 + i % 28, i);
        for (int i = 0; i < kLines - 12 * kOwnPerMonth; ++i)
            add(QStringLiteral("C%1").arg(1 + i % (kCustomers - 1), 5, 10, QLatin1Char('0')), 1 + i % 12,
                1 + (i / 12) % 28, i);
        db.exec(QStringLiteral("INSERT OR IGNORE INTO pclass (code, name, listview, plevel, fullpath)"
                               " VALUES ('0001', '기본', 0, 0, '01000000')"));
        db.exec(QStringLiteral(
            "INSERT INTO product_d (pcode, ocode, saleprice, buyprice) SELECT code, 1, 500, 300"
            " FROM product_m WHERE code LIKE 'P%'"));
        db.exec(
            QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt) SELECT 1, 1, code, 100000"
                           " FROM product_m WHERE code LIKE 'P%'"));
        PreparedStatement money =
            db.prepare(QStringLiteral("INSERT INTO receive (ocode, dealdate, ccode, amount, dc, regucode) "
                                      "VALUES (1, ?, ?, ?, 0, '00')"));
        for (int i = 0; i < 50000; ++i)
            money
                .bindAll({QStringLiteral("2024-%1-%2")
                              .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                              .arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                          QStringLiteral("C%1").arg(i % kCustomers, 5, 10, QLatin1Char('0')), 1000.0})
                .exec();
        tr.commit();
        db.exec(QStringLiteral("ANALYZE"));
        appState().loginOffice = 1;
        appState().loginUserCode = QStringLiteral("00");
    }
};

Database& database() {
    static Database d;
    return d;
}

void typeKeys(SpreadGrid& g, const QString& s) {
    for (QChar c : s) {
        QWidget* target = g.isEditing() ? g.indexWidget(g.currentIndex()) : nullptr;
        if (!target) target = &g;
        const Qt::Key k = c.unicode() < 128 ? Qt::Key(QTest::asciiToKey(char(c.unicode()))) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, target, k, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, k, QString(c), Qt::NoModifier);
    }
}

void pressEnter(SpreadGrid& g) {
    QWidget* target = g.isEditing() ? g.indexWidget(g.currentIndex()) : nullptr;
    QTest::keyClick(target ? target : &g, Qt::Key_Return);
    QApplication::processEvents();
}

// 100 lines typed: product name, Enter, quantity, Enter.
void BM_SlipTyping100Lines(benchmark::State& state) {
    database();
    registerCustomerWindows();
    registerOfficeWindows();
    registerProductWindows();
    registerSlipWindows();
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표커서탭설정"), QStringLiteral("pname;qnt"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("전표수정묻지않기"), QStringLiteral("1"));
    int day = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // each run on a day of its own, so the listing starts empty
        ++day;
        auto w = std::make_unique<FrmSlip_sale>();
        w->resize(1200, 700);
        w->InitForm(1, QStringLiteral("C00007"), QStringLiteral("거래처7"),
                    QStringLiteral("2025-%1-%2")
                        .arg(1 + (day / 28) % 12, 2, 10, QLatin1Char('0'))
                        .arg(1 + day % 28, 2, 10, QLatin1Char('0')),
                    QString());
        w->show();
        w->activateWindow();
        QApplication::processEvents();
        SpreadGrid& g = *w->spList;
        g.setFocus();
        g.setActiveCell(slipcol::PName, g.maxRows());
        QApplication::processEvents();
        const int before = g.maxRows();
        state.ResumeTiming();
        for (int i = 0; i < kTyped; ++i) {
            typeKeys(g, QStringLiteral("품목%1").arg(1 + (i * 37) % 2000, 4, 10, QLatin1Char('0')));
            pressEnter(g);
            typeKeys(g, QString::number(1 + i % 9));
            pressEnter(g);
        }
        state.PauseTiming();
        if (g.maxRows() != before + kTyped) state.SkipWithError("lines were not stored");
        w.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_SlipTyping100Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
