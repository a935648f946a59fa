/*
 * Extends the slip books with lines whose price, tax and total are set separately, and reads back
 * what a stock build leaves in invnlist. A test writes products with item, adds lots and slips,
 * makes a filter with period, and then runs a build and calls rows. fifo joins these last two
 * steps for the first-in-first-out build. While reading, rows also checks the arithmetic of each
 * row, so a test that only compares totals still fails on a row that doesn't balance.
 */
#pragma once
// Books for the stock report builds: products without opening lots, slip lines with their own
// price and VAT, and the rows the builds leave in invnlist.
#include <vector>

#include "SlipFixture.h"
#include "common/AppState.h"
#include "services/StockReports.h"

struct StockReportsFixture : SlipFixture {
    struct Row {
        QString pcode;
        int scode;
        QString indate;
        double pre, in, out, cur, price;
        bool operator==(const Row&) const = default;
    };

    // The base SetUp must come first, since it opens the database that customer writes to. K1 is
    // the customer that slip puts on every line.
    void SetUp() override {
        SlipFixture::SetUp();
        appState().loginUserCode = QStringLiteral("00");
        customer(QStringLiteral("K1"));
    }
    // A product with its purchase price in both offices and no opening lots.
    void item(const QString& code, double buyPrice, double buyPrice2 = -1) {
        product(code, buyPrice, 0, 0, 1, buyPrice2);
        // product writes opening lots even for a zero quantity, so they are removed here. The
        // delete covers every month, so baseLot has to be called after item for the same product.
        db.exec(QStringLiteral("DELETE FROM invn_base WHERE pcode = ?"), {code});
    }
    void baseLot(const QString& month, const QString& pcode, const QString& indate, double price, double qnt,
                 int ocode = 1, int scode = 1) {
        db.exec(QStringLiteral("INSERT INTO invn_base (yyyymm, ocode, scode, pcode, price, indate, qnt) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {month, ocode, scode, pcode, price, indate, qnt});
    }
    // A purchase or sale line with its price, VAT and total (amount = total - tax).
    void slip(const char* table, const QString& date, const QString& pcode, double qnt, double price,
              double tax, double total, int gatype = 0, int ocode = 1, int scode = 1) {
        // The given price is stored as it is and not checked against the total. A total of 1100
        // with tax 100 gives an amount of 1000.
        db.exec(
            QStringLiteral("INSERT INTO %1 (code, ocode, ccode, scode, pcode, qnt, price, amount, tax, dc, "
                           "total, dealdate, gatype, deallistno) VALUES (?, ?, 'K1', ?, ?, ?, ?, ?, ?, 0, ?, "
                           "?, ?, '')")
                .arg(QLatin1String(table)),
            {QStringLiteral("%1").arg(++slipNo, 12, 10, QLatin1Char('0')), ocode, scode, pcode, qnt, price,
             total - tax, tax, total, date, gatype});
    }
    void movePriced(const QString& date, const QString& pcode, double qnt, double price, int oFrom, int sFrom,
                    int oTo, int sTo) {
        db.exec(
            QStringLiteral("INSERT INTO invn_move (ocode_o, scode_o, ocode_i, scode_i, pcode, qnt, price, "
                           "dealdate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {oFrom, sFrom, oTo, sTo, pcode, qnt, price, date});
    }
    // Sets only the two dates; the other filter fields keep their defaults until the caller
    // changes them.
    static StockFilter period(const char* start, const char* end) {
        StockFilter f;
        f.start = QLatin1String(start);
        f.end = QLatin1String(end);
        return f;
    }
    // Lots and quantity rows balance; carried-forward rows hold preqnt only.
    std::vector<Row> rows(bool balanced = true) {
        Recordset rs = rpt.query(QStringLiteral(
            "SELECT pcode, scode, indate, preqnt, inqnt, outqnt, curqnt, price, amount FROM invnlist "
            "ORDER BY seq"));
        std::vector<Row> out;
        for (int r = 0; r < rs.rowCount(); ++r) {
            out.push_back({rs.text(r, 0), int(rs.toInt(r, 1)), rs.text(r, 2), rs.toDouble(r, 3),
                           rs.toDouble(r, 4), rs.toDouble(r, 5), rs.toDouble(r, 6), rs.toDouble(r, 7)});
            const Row& x = out.back();
            // The row is already in the result, so an unbalanced build still returns all its rows.
            if (!balanced) continue;
            // A negative out adds stock: 12 carried in, 0 in and -2 out must give 14. EXPECT is
            // used because a fatal ASSERT can't stand in a function that returns a value.
            EXPECT_NEAR(x.pre + x.in - x.out, x.cur, 1e-9)
                << x.pcode.toStdString() << " " << x.indate.toStdString();
            EXPECT_NEAR(rs.toDouble(r, 8), x.cur * x.price, 1e-6);
        }
        return out;
    }
    std::vector<Row> fifo(const StockFilter& f, int decimals = 0) {
        EXPECT_TRUE(buildFifoStock(db, rpt, f, decimals));
        return rows();
    }
};

// GoogleTest finds this overload through the namespace of Row and uses it in failure messages. A
// row reads like (A00001/1 2009-01-02 20 +0 -8 =12 @100).
inline void PrintTo(const StockReportsFixture::Row& r, std::ostream* os) {
    *os << "(" << r.pcode.toStdString() << "/" << r.scode << " " << r.indate.toStdString() << " " << r.pre
        << " +" << r.in << " -" << r.out << " =" << r.cur << " @" << r.price << ")";
}
