// Two PCs invoicing the same purchase lines at once never cover a line twice.
#include <QCoreApplication>
#include <QSet>

#include "PurchaseTaxFixture.h"
#include "support/WorkerLines.h"

TEST_F(PurchaseTaxTest, TwoProcessesInvoicingTheSameLinesNeverCoverALineTwice) {
    // forty suppliers of three lines each; both PCs mark all of them
    QStringList all;
    for (int c = 1; c <= 40; ++c) {
        const QString cust = QStringLiteral("K%1").arg(c, 4, 10, QLatin1Char('0'));
        supplier(cust, QStringLiteral("공급") + cust);
        for (int k = 0; k < 3; ++k)
            buy({QStringLiteral("L%1%2").arg(c, 4, 10, QLatin1Char('0')).arg(k), "2026-03-09", cust, "P00001",
                 1, 100});
        all << cust;
    }
    const QString worker = QCoreApplication::applicationDirPath() + QStringLiteral("/purchase_tax_worker");
    // users 07 and 08, serial numbers from 1 and from 500
    const QStringList made = taggedLines(
        runWorkers(worker, {QStringList{mainDb().path(), QStringLiteral("07"), QStringLiteral("1")} + all,
                            QStringList{mainDb().path(), QStringLiteral("08"), QStringLiteral("500")} + all}),
        QStringLiteral("MADE "));
    EXPECT_EQ(QSet<QString>(made.begin(), made.end()).size(), made.size());
    EXPECT_GE(made.size(), 40);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m")), made.size());
    // every line on exactly one invoice, and every invoice has exactly the lines that carry its code
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM buy WHERE taxlistno = ''")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_d")), 120);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM taxlist_m m WHERE (SELECT COUNT(*) FROM taxlist_d d"
                  " WHERE d.code = m.code) <> (SELECT COUNT(*) FROM buy s WHERE s.taxlistno = m.code)")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxlist_m m WHERE NOT EXISTS"
                                   " (SELECT 1 FROM taxlist_d d WHERE d.code = m.code)")),
              0);
}
