// Seeded random books: the three stock builds and the stock at a date agree on every quantity,
// and closing months in between changes no quantity; on books of one office with one purchase
// price per product, prices without VAT and no discounts, it changes no value either.
#include <QDate>
#include <map>
#include <random>

#include "StockReportsFixture.h"
#include "services/MonthClosing.h"
#include "services/StockAtDate.h"

namespace {

// Totals over the rows of one key. net is in minus out, and value is the current quantity times
// the price; value is filled from the first-in-first-out lots only and stays 0 for the other
// build.
struct Figures {
    double pre = 0, net = 0, cur = 0, value = 0;
};
using FigureMap = std::map<QString, Figures>;

// Writes random books, takes the figures of every build, then closes month after month and
// compares the figures again. oneOffice must be set before books, because it decides both how the
// books are drawn and which offices are compared.
struct StockPropertyTest : StockReportsFixture {
    std::mt19937 rnd;
    bool oneOffice = false;
    std::vector<QString> products;
    std::map<QString, double> prices;

    // Gives 0 to n - 1; n must be above zero. Each call advances the generator, so adding,
    // removing or reordering a call changes all the books that follow for a seed.
    int pick(int n) { return int(rnd() % unsigned(n)); }
    // Hides the product helper of SlipFixture within this class; item still reaches that one,
    // being a member of the base. The list must not be empty.
    QString product() { return products[size_t(pick(int(products.size())))]; }
    int office() { return oneOffice ? 1 : 1 + pick(2); }

    void books(unsigned seed) {
        rnd.seed(seed);
        for (int p = 1; p <= 4; ++p) {
            const QString code = QStringLiteral("P%1").arg(p, 5, 10, QLatin1Char('0'));
            // Prices run from 10 to 200 in steps of 10. Office 2 pays 5 more, unless the books
            // have one office, where -1 gives both the same price.
            prices[code] = 10 * (1 + pick(20));
            item(code, prices[code], oneOffice ? -1 : prices[code] + 5);
            products.push_back(code);
            baseLot(QStringLiteral("000000"), code, QStringLiteral("0000-00-00"), prices[code], pick(6));
        }
        // The 70 entries fall from 2009-01-01 to 2009-04-28, so some can lie before, within and
        // after the periods compared.
        for (int i = 0; i < 70; ++i) {
            const QString date = QDate(2009, 1, 1).addDays(pick(118)).toString(QStringLiteral("yyyy-MM-dd"));
            const QString p = product();
            // Of ten kinds, three are purchases, three sales, one an adjustment, one a transfer
            // and two makings. gatype is 0 in 11 of 15 draws on average.
            const int o = office(), s = 1 + pick(2), kind = pick(10), gatype = pick(5) < 3 ? 0 : pick(3);
            const double q = 1 + pick(9);
            if (kind < 3) {
                // About one purchase in six is a return, of at most 3 units.
                const double qty = pick(6) == 0 ? -std::min(q, 3.0) : q;
                // one purchase price, VAT on top and no discount on books of one office
                const double price = oneOffice ? prices[p] : prices[p] + 10 * pick(3);
                // At price 100, 4 units in one-office books carry tax 40 and total 440. In
                // two-office books the tax is 0 and the total is 400, or 396 when the discount of
                // 1 a unit is drawn.
                const double tax = oneOffice ? price * qty / 10 : 0;
                slip("buy", date, p, qty, price, tax, price * qty + tax - (oneOffice ? 0 : pick(2) * qty),
                     gatype, o, s);
            } else if (kind < 6) {
                const double qty = pick(5) == 0 ? -std::min(q, 2.0) : q;
                // returns of one office's books come back at the purchase price: every lot costs it
                const double price = oneOffice && qty < 0 ? prices[p] : prices[p] * 1.5;
                slip("sale", date, p, qty, price, 0, price * qty, gatype, o, s);
            } else if (kind == 6) {
                // Quarters, like the halves made below, are exact in binary, so these quantities
                // add up without rounding.
                adjust(date, p, pick(2) ? q / 4 : -q / 4, o, s);
            } else if (kind == 7) {
                // The target is drawn independently of the source, so a transfer can end where it
                // began.
                move(date, p, q, o, s, office(), 1 + pick(2));
            } else {
                // The component can be the very product being made, which puts both sides of the
                // making on one product.
                QString part = product();
                making(date, p, q / 2, pick(3), {{part, q}}, o, s);
            }
        }
    }

    // The office is not in the key, so a figure for both offices adds them together by storehouse.
    static QString key(const QString& pcode, int scode) {
        return pcode + QLatin1Char('/') + QString::number(scode);
    }

    // Every figure of every build for the period and office, checked against each other.
    FigureMap figures(const char* start, const char* end, int office) {
        // All three builds are read back from the same table, so each one's rows are collected
        // before the next build runs. Office 0 stands for both offices.
        StockFilter f = period(start, end);
        f.office = office;
        f.noBuyVat = true;
        FigureMap lots, qnts;
        for (const auto& r : fifo(f)) {
            Figures& x = lots[key(r.pcode, r.scode)];
            x.pre += r.pre, x.net += r.in - r.out, x.cur += r.cur, x.value += r.cur * r.price;
        }
        EXPECT_TRUE(buildStockQuantities(db, rpt, f));
        for (const auto& r : rows()) {
            Figures& x = qnts[key(r.pcode, r.scode)];
            x.pre += r.pre, x.net += r.in - r.out, x.cur += r.cur;
        }
        std::map<QString, double> carried, preByProduct;
        EXPECT_TRUE(buildCarriedForward(db, rpt, f));
        // Carried-forward rows fail the balance check by design, hence false. They are added up
        // per product, without the storehouse.
        for (const auto& r : rows(false)) carried[r.pcode] += r.pre;
        // stockAtDate counts movements before its date, so the closing stock of a period ending
        // 2009-03-31 is asked for 2009-04-01. The opening stock uses the start date itself.
        const QString after = QDate::fromString(QLatin1String(end), QStringLiteral("yyyy-MM-dd"))
                                  .addDays(1)
                                  .toString(QStringLiteral("yyyy-MM-dd"));
        std::map<QString, double> atEnd, atStart;
        for (int o : {1, 2}) {
            if (office != 0 && o != office) continue;
            for (int s : {1, 2}) {
                for (const auto& r : stockAtDate(db, after, o, s, QString(), 1))
                    atEnd[key(r.pcode, s)] += r.qnt;
                for (const auto& r : stockAtDate(db, QLatin1String(start), o, s, QString(), 1))
                    atStart[key(r.pcode, s)] += r.qnt;
            }
        }
        const std::string where = std::string(start) + " office " + std::to_string(office) + " ";
        for (const auto& [k, x] : lots) {
            const Figures q = qnts.count(k) ? qnts[k] : Figures{};
            EXPECT_NEAR(x.pre, q.pre, 1e-9) << where << k.toStdString();
            EXPECT_NEAR(x.net, q.net, 1e-9) << where << k.toStdString();
            EXPECT_NEAR(x.cur, q.cur, 1e-9) << where << k.toStdString();
            EXPECT_NEAR(x.cur, atEnd[k], 1e-9) << where << k.toStdString();
            EXPECT_NEAR(x.pre, atStart[k], 1e-9) << where << k.toStdString();
            // Takes the product back out of the key: P00001/2 gives P00001.
            preByProduct[k.section(QLatin1Char('/'), 0, 0)] += x.pre;
        }
        // A key without lots is accepted only if it holds no stock at either end of the period.
        for (const auto& [k, q] : qnts)
            EXPECT_TRUE(lots.count(k) || (q.pre == 0 && q.cur == 0)) << where << k.toStdString();
        for (const auto& [k, v] : atEnd) EXPECT_TRUE(lots.count(k) || v == 0) << where << k.toStdString();
        for (const auto& [p, v] : preByProduct) EXPECT_NEAR(carried[p], v, 1e-9) << where << p.toStdString();
        // The comparison runs both ways, because a product found in only one of the maps has to be
        // compared with 0.
        for (const auto& [p, v] : carried) EXPECT_NEAR(preByProduct[p], v, 1e-9) << where << p.toStdString();
        return lots;
    }

    // The first period ends with March, the last month that run closes, while the second starts
    // inside March and reaches into April, which stays open. The position in the list is the
    // number shown in failures: with two offices, 0 to 2 are the first period for offices 0, 1 and
    // 2.
    std::vector<FigureMap> all() {
        std::vector<FigureMap> out;
        for (const auto& [s, e] :
             {std::pair{"2009-02-01", "2009-03-31"}, std::pair{"2009-03-10", "2009-04-25"}})
            for (int o : oneOffice ? std::vector<int>{0} : std::vector<int>{0, 1, 2})
                out.push_back(figures(s, e, o));
        return out;
    }

    void expectSame(const std::vector<FigureMap>& want, const std::vector<FigureMap>& got, const char* when) {
        ASSERT_EQ(want.size(), got.size());
        for (size_t i = 0; i < want.size(); ++i) {
            for (const auto& [k, w] : want[i]) {
                auto it = got[i].find(k);
                // A key that has vanished counts as all zeros, so it passes only if its old
                // figures were zero too.
                const Figures g = it == got[i].end() ? Figures{} : it->second;
                EXPECT_NEAR(g.pre, w.pre, 1e-9) << when << " " << i << " " << k.toStdString();
                EXPECT_NEAR(g.cur, w.cur, 1e-9) << when << " " << i << " " << k.toStdString();
                if (oneOffice) {
                    EXPECT_NEAR(g.value, w.value, 1e-6) << when << " " << i << " " << k.toStdString();
                }
            }
        }
    }

    // The figures of the open books are taken before any closing and stay the reference for every
    // round, so small shifts can't build up unnoticed from month to month.
    void run(unsigned seed) {
        books(seed);
        const auto open = all();
        MonthClosing closing(db);
        for (const char* m : {"2009-01", "2009-02", "2009-03"}) {
            // The first open month is asked for again in each round, since the round before has
            // moved it on.
            ASSERT_TRUE(closing.closeMonths(closing.firstOpenMonth(), QLatin1String(m)));
            expectSame(open, all(), m);
        }
        EXPECT_TRUE(rec.entries.empty());
    }
};

struct SeededBooks : StockPropertyTest, ::testing::WithParamInterface<std::tuple<bool, unsigned>> {};

TEST_P(SeededBooks, BuildsAgreeAndClosingChangesNoQuantityNorOnOneOfficeValue) {
    oneOffice = std::get<0>(GetParam());
    run(std::get<1>(GetParam()));
}

// Range leaves out its end, so seeds 1 to 4 run with both values of the flag, eight cases in all.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededBooks, ::testing::Combine(::testing::Bool(), ::testing::Range(1u, 5u)));

}  // namespace
