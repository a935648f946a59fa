#pragma once
// The database both slip benchmarks run on, made once per program in a temporary folder:
// 1,000,000 sales lines over 400 customers, the benched customer C00000 holding 3,000 lines in
// every month of 2024; 2,000 products "품목0001".. of one class, each with its office price and
// stock; 50,000 receipts. Questions take their default answers and the usage tip is answered.
#include <QLatin1Char>
#include <QString>
#include <QTemporaryDir>

#include "BenchDb.h"
#include "SilentPresenter.h"
#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"

namespace slipbench {

using ::SilentPresenter;

constexpr int kLines = 1000000;
constexpr int kCustomers = 400;
constexpr int kOwnPerMonth = 3000;
constexpr int kProducts = 2000;

inline QString padded(int n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }
inline QString customerCode(int i) { return QStringLiteral("C") + padded(i, 5); }
inline QString productCode(int p) { return QStringLiteral("P") + padded(p, 5); }
inline QString productName(int p) { return QStringLiteral("품목") + padded(p, 4); }

struct Database {
    QTemporaryDir dir;
    SilentPresenter silent;
    Database() {
        setPresenter(&silent);
        Connection& db = benchdb::openNew(dir);
        saveSetting(QStringLiteral("MSGSKIP"), QStringLiteral("전표V칼럼설명"), QStringLiteral("1"));
        Transaction tr(db);
        PreparedStatement cust = db.prepare(
            QStringLiteral("INSERT INTO customer (code, compname, part, ocode, hidden, gcode, "
                           "taxmode, charge, curn_baln_sale) VALUES (?, ?, 1, 1, 0, 1, 2, '00', ?)"));
        for (int i = 0; i < kCustomers; ++i)
            cust.bindAll({customerCode(i), QStringLiteral("거래처%1").arg(i), i * 1000.0}).exec();
        PreparedStatement prod = db.prepare(QStringLiteral(
            "INSERT INTO product_m (code, name, norm, taxmode, packqnt, unit, bmanage, hidden, classcode) "
            "VALUES (?, ?, ?, 1, 12, 'EA', 0, 0, '0001')"));
        for (int p = 1; p <= kProducts; ++p)
            prod.bindAll({productCode(p), productName(p), QStringLiteral("규격%1").arg(p % 40)}).exec();
        PreparedStatement line = db.prepare(QStringLiteral(
            "INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, pnorm, qnt, price, amount, tax, dc, "
            "total, dealdate, charge, regucode, dealtime, deallistno, taxlistno, prnbigo, gatype, tcode, "
            "delcarcode, cartage, gcode) "
            "VALUES (?, 1, ?, 1, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, '00', '00', ?, '', '', ?, 0, 1, 0, 0, 0)"));
        int serial = 0;
        auto add = [&](const QString& cust, int month, int day, int n) {
            const QString date = QStringLiteral("2024-%1-%2").arg(padded(month, 2), padded(day, 2));
            const int p = 1 + n % kProducts;
            const double qnt = 1 + n % 50, price = 100 + n % 900, amount = qnt * price;
            line.bindAll({QStringLiteral("24%1%2%3")
                              .arg(padded(month, 2), padded(day, 2))
                              .arg(serial++, 6, 36, QLatin1Char('0')),
                          cust, productCode(p), productName(p), QStringLiteral("규격%1").arg(p % 40), qnt,
                          price, amount, amount / 10, amount * 1.1, date, padded(900 + n % 800, 4),
                          n % 10 == 0 ? QStringLiteral("메모") : QString()})
                .exec();
        };
        for (int m = 1; m <= 12; ++m)
            for (int i = 0; i < kOwnPerMonth; ++i) add(customerCode(0), m, 1 + i % 28, i);
        for (int i = 0; i < kLines - 12 * kOwnPerMonth; ++i)
            add(customerCode(1 + i % (kCustomers - 1)), 1 + i % 12, 1 + (i / 12) % 28, i);
        db.exec(
            QStringLiteral("INSERT OR IGNORE INTO pclass (code, name, listview, plevel, fullpath)"
                           " VALUES ('0001', '기본', 0, 0, '01000000')"));
        db.exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, saleprice, buyprice)"
                           " SELECT code, 1, 500, 300 FROM product_m WHERE code LIKE 'P%'"));
        db.exec(
            QStringLiteral("INSERT INTO invn_real (ocode, scode, pcode, qnt)"
                           " SELECT 1, 1, code, 100000 FROM product_m WHERE code LIKE 'P%'"));
        PreparedStatement money =
            db.prepare(QStringLiteral("INSERT INTO receive (ocode, dealdate, ccode, amount, dc, regucode) "
                                      "VALUES (1, ?, ?, ?, 0, '00')"));
        for (int i = 0; i < 50000; ++i)
            money
                .bindAll({QStringLiteral("2024-%1-%2").arg(padded(1 + i % 12, 2), padded(1 + i % 28, 2)),
                          customerCode(i % kCustomers), 1000.0})
                .exec();
        tr.commit();
        benchdb::finish(QStringLiteral("00"));
    }
};

inline Database& database() {
    static Database d;
    return d;
}

}  // namespace slipbench
