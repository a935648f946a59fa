#pragma once
// The closing benchmark's books: 2,000 customers, 10,000 products with opening stock and a
// number of slip lines spread evenly over 96 months (the closings) or 24 months (the month
// reports: about 41,700 lines a month at 1,000,000), with money and adjustments; one database per
// size, made when a benchmark first needs it. Customers and products are drawn with a skew: a
// fifth of them carry four fifths of the lines. With ZORIM_BENCH_DATA naming a folder, the made
// books are kept there and later runs start from a copy of them.
#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "BenchSpread.h"
#include "db/Connection.h"
#include "db/SchemaMain.h"
#include "db/Upgrade.h"

namespace closingbooks {

constexpr int kCustomers = 2000, kProducts = 10000, kMonths = 96;
constexpr int kReportMonths = 24;  // the month reports' books
const QDate kFirstDay(2009, 1, 1);

inline double cpuMs() { return benchspread::processCpuMs(); }

inline QString code(int n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }
inline QString dayText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// 1..n, four draws in five from the first fifth; the codes of that fifth are scattered over 1..n.
inline int skewed(std::mt19937& rnd, int n) {
    const int hot = n / 5;
    const int i = rnd() % 5 != 0 ? int(rnd() % unsigned(hot)) : hot + int(rnd() % unsigned(n - hot));
    return int((qint64(i) * 7919) % n) + 1;  // 7919 is prime to both counts
}

// The folder that keeps made books between runs; empty when none is named.
inline QString keptBooksFolder() { return qEnvironmentVariable("ZORIM_BENCH_DATA"); }

struct BenchDb {
    QTemporaryDir dir;
    Connection db;
    sqlite3* raw = nullptr;
    std::mt19937 rnd{7};
    qint64 lines = 0;  // slip lines written
    int months = kMonths;
    int closed = 0;  // months closed so far
    std::vector<qint64> monthLines;

    // The books of `total` lines over `monthCount` months, written once (or copied from the kept ones).
    explicit BenchDb(qint64 total, int monthCount = kMonths) : months(monthCount) {
        const QString path = dir.filePath(QStringLiteral("dbMain.db"));
        const QString folder = keptBooksFolder();
        const QString kept =
            folder.isEmpty()
                ? QString()
                : QDir(folder).filePath(QStringLiteral("closing-%1-%2-v2.db").arg(total).arg(monthCount));
        const qint64 perMonth = total / months;
        if (!kept.isEmpty() && QFile::exists(kept) && QFile::copy(kept, path)) {
            db.open(path, Connection::Mode::ReadWrite);
            // as the program starts on it: the indexes of this build made, retired ones dropped
            upgradeDatabaseStructure(
                db, [](QString& names) { return names.clear(), 1; }, UpgradeHooks{});
            lines = perMonth * months;
            monthLines.assign(size_t(months), perMonth);
        } else {
            db.open(path, Connection::Mode::Create);
            createMainSchema(db);
            masters();
            for (int m = 0; m < months; ++m) month(m, perMonth);
            if (!kept.isEmpty()) {
                QDir().mkpath(folder);
                const QString part = kept + QStringLiteral(".part");
                QFile::remove(part);
                db.exec(QStringLiteral("VACUUM INTO ?"), {part});
                QFile::rename(part, kept);
            }
        }
        openRaw();
    }
    // A copy of other books' file as it is now (no write open on them), with their counts.
    struct CopyOf {
        const BenchDb& from;
        QString kept;  // a kept copy to start from instead, when it exists
    };
    explicit BenchDb(const CopyOf& c)
        : lines(c.from.lines), months(c.from.months), closed(c.from.closed), monthLines(c.from.monthLines) {
        const QString path = dir.filePath(QStringLiteral("dbMain.db"));
        keptCopy = !c.kept.isEmpty() && QFile::exists(c.kept) && QFile::copy(c.kept, path);
        if (!keptCopy) QFile::copy(c.from.db.path(), path);
        db.open(path, Connection::Mode::ReadWrite);
        openRaw();
    }
    ~BenchDb() { sqlite3_close_v2(raw); }
    bool keptCopy = false;  // started from a kept copy

    // opened as the layer opens its connections: one thread, no lock on each call
    void openRaw() {
        sqlite3_open_v2(db.path().toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        sqlite3_busy_timeout(raw, 30000);
        sqlite3_exec(raw, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);  // as the layer opens
    }

    void masters() {
        Transaction tr(db);
        PreparedStatement cust =
            db.prepare(QStringLiteral("INSERT INTO customer (code, compname, compalias, ocode, part, charge, "
                                      "hidden) VALUES (?, ?, '', 1, 2, '', 0)"));
        PreparedStatement base = db.prepare(QStringLiteral(
            "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', ?, 0, 0)"));
        for (int c = 1; c <= kCustomers; ++c) {
            cust.bindAll({code(c), code(c)}).exec();
            base.bindAll({code(c)}).exec();
        }
        PreparedStatement prod =
            db.prepare(QStringLiteral("INSERT INTO product_m (code, name, norm, classcode, bmanage, hidden) "
                                      "VALUES (?, ?, '', '0001', 1, 0)"));
        PreparedStatement pd = db.prepare(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES (?, 1, ?, ?)"));
        PreparedStatement lot =
            db.prepare(QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, "
                                      "qnt) VALUES ('000000', 1, 1, ?, ?, '0000-00-00', ?)"));
        for (int p = 1; p <= kProducts; ++p) {
            const double price = 100 + p % 900;
            prod.bindAll({code(p), code(p)}).exec();
            pd.bindAll({code(p), price, price * 1.3}).exec();
            lot.bindAll({code(p), price, double(p % 50)}).exec();
        }
        tr.commit();
    }

    // One month of slip lines, money and adjustments, spread evenly over its days.
    void month(int m, qint64 n) {
        const QString insLine = QStringLiteral(
            "INSERT INTO %1 (code, ocode, ccode, scode, pcode, qnt, price, amount, tax, dc, total, dealdate, "
            "gatype, deallistno) VALUES (?, 1, ?, 1, ?, ?, ?, ?, 0, 0, ?, ?, ?, '')");
        Transaction tr(db);
        PreparedStatement buy = db.prepare(insLine.arg(QStringLiteral("buy")));
        PreparedStatement sale = db.prepare(insLine.arg(QStringLiteral("sale")));
        PreparedStatement money[2] = {
            db.prepare(QStringLiteral("INSERT INTO payment (ocode, dealdate, ccode, amount, dc, usepoint) "
                                      "VALUES (1, ?, ?, ?, 0, 0)")),
            db.prepare(QStringLiteral("INSERT INTO receive (ocode, dealdate, ccode, amount, dc, usepoint) "
                                      "VALUES (1, ?, ?, ?, 0, 0)"))};
        PreparedStatement edit = db.prepare(QStringLiteral(
            "INSERT INTO invn_edit (dealdate, ocode, scode, pcode, qnt, price) VALUES (?, 1, 1, ?, ?, 0)"));
        const QDate first = kFirstDay.addMonths(m);
        const int days = first.daysInMonth();
        for (qint64 i = 0; i < n; ++i, ++lines) {
            const QString date = dayText(first.addDays(int(i * days / n)));
            const int p = skewed(rnd, kProducts), c = skewed(rnd, kCustomers);
            const double qnt = 1 + rnd() % 10, price = 100 + p % 900;
            const bool isBuy = rnd() % 100 < 45;
            PreparedStatement& st = isBuy ? buy : sale;
            st.bindAll({QStringLiteral("%1").arg(lines, 12, 10, QLatin1Char('0')), code(c), code(p), qnt,
                        price, qnt * price, qnt * price, date, int(rnd() % 20 == 0 ? 1 + rnd() % 2 : 0)})
                .exec();
            if (lines % 25 == 0) money[rnd() % 2].bindAll({date, code(c), double(rnd() % 100000)}).exec();
            if (lines % 100 == 0) edit.bindAll({date, code(p), double(int(rnd() % 7) - 3)}).exec();
        }
        tr.commit();
        monthLines.push_back(n);
    }
    // The first day after the written months: the stock at it counts every line.
    QString endDate() const { return dayText(kFirstDay.addMonths(months)); }
    // The first and last day of the last written month.
    QString lastMonthStart() const { return dayText(kFirstDay.addMonths(months - 1)); }
    QString lastMonthEnd() const { return dayText(kFirstDay.addMonths(months).addDays(-1)); }
    qint64 count(const QString& sql, const QVariantList& params = {}) {
        return db.scalar(sql, params).toLongLong();
    }
};

// One database per size, made when a benchmark first needs it.
inline BenchDb& bench(qint64 lines, int months = kMonths) {
    static std::map<std::pair<qint64, int>, std::unique_ptr<BenchDb>> dbs;
    std::unique_ptr<BenchDb>& b = dbs[{lines, months}];
    if (!b) b = std::make_unique<BenchDb>(lines, months);
    return *b;
}

// A statement as raw SQLite runs it: bound, stepped, every column read as text (typed: each column
// read as what it holds, a number as a number).
inline void rawRead(benchmark::State& state, sqlite3* db, const QString& sql, const QVariantList& params,
                    bool typed = false) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr);
    qint64 rows = 0;
    benchspread::cpuTimed(state, [&] {
        sqlite3_reset(s);
        for (int i = 0; i < params.size(); ++i) {
            const QVariant& v = params[i];
            if (v.typeId() == QMetaType::Int)
                sqlite3_bind_int(s, i + 1, v.toInt());
            else {
                const QByteArray t = v.toString().toUtf8();
                sqlite3_bind_text(s, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
        rows = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int col = 0; col < sqlite3_column_count(s); ++col) {
                if (typed && sqlite3_column_type(s, col) != SQLITE_TEXT)
                    sqlite3_column_double(s, col);
                else
                    sqlite3_column_text(s, col);
            }
            ++rows;
        }
    });
    sqlite3_finalize(s);
    state.counters["rows"] = double(rows);
    benchspread::failWhenEmpty(state, double(rows));
}

}  // namespace closingbooks
