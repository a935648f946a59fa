// The in-and-out ledger's lines with set makings, against a count by hand: a making (the set in,
// its components out), a break-up (a making of a negative quantity), a making of the set alone
// (kind 2) and one of the components alone (kind 1). Receipts less issues give each product's
// stock.
#include <map>

#include "../../services/StockReportsFixture.h"
#include "reports/stock/InvnIOQuery.h"

namespace {
const QString kSet = QStringLiteral("S00001"), kA = QStringLiteral("A00001"), kB = QStringLiteral("B00001");
}

TEST_F(StockReportsFixture, TheLedgersMakingLinesMoveTheSetAndItsComponentsByTheirKind) {
    item(kSet, 300);
    item(kA, 100);
    item(kB, 50);
    slip("buy", "2009-01-02", kA, 20, 100, 0, 2000);
    slip("buy", "2009-01-02", kB, 10, 50, 0, 500);
    making("2009-01-05", kSet, 4, 0, {{kA, 8}, {kB, 4}});
    making("2009-01-06", kSet, -1, 0, {{kA, -2}, {kB, -1}});
    making("2009-01-07", kSet, 2, 2, {{kA, 4}});
    making("2009-01-08", kSet, 3, 1, {{kB, 3}});
    InvnIOFilter f;
    f.build = period("2009-01-01", "2009-01-31");
    std::map<QString, double> stock;
    std::map<QString, QStringList> lines;
    for (const IOLine& l : readInvnIOLines(db, f, 0, 7)) {
        stock[l.pcode] += l.receipt() ? l.qnt : -l.qnt;
        lines[l.pcode] << QStringLiteral("%1 %2%3").arg(l.dealdate).arg(l.receipt() ? '+' : '-').arg(l.qnt);
    }
    // counted by hand
    EXPECT_NEAR(stock[kSet], 4 - 1 + 2, 1e-9) << lines[kSet].join(QLatin1Char('|')).toStdString();
    EXPECT_NEAR(stock[kA], 20 - 8 + 2, 1e-9) << lines[kA].join(QLatin1Char('|')).toStdString();
    EXPECT_NEAR(stock[kB], 10 - 4 + 1 - 3, 1e-9) << lines[kB].join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[kSet].size(), 3);  // the making, the break-up and the set alone
    EXPECT_EQ(lines[kA].size(), 3);    // the purchase, the making and the break-up
    EXPECT_EQ(lines[kB].size(), 4);    // and the components alone
}
